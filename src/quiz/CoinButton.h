#pragma once
// A coin button of the flag game. Its styled face is drawn once per look and kept as an image in
// device pixels, with what its parent shows under the rounded corners: the reveal repaints parts of
// all 14 buttons every 20 ms, and the style's scaled bevel and the parent below were most of it.
// Siblings below a button are not part of its face; none lie under the coin buttons.

#include <QImage>
#include <QPushButton>

class Muenzknopf : public QPushButton
{
    Q_OBJECT
public:
    explicit Muenzknopf(QWidget *parent = nullptr);

    // How often the face was drawn by the style (a new size, state, palette or style).
    int gesichterGezeichnet() const { return m_gezeichnet; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    struct Schluessel
    {
        QRect lage;
        QSize unterGroesse;
        qreal dpr = 0;
        int zustand = 0;
        int merkmale = 0;
        qint64 palette = 0;
        qint64 unterPalette = 0;
        const QStyle *stil = nullptr;
        QString text;
        qint64 symbol = 0;
        QSize symbolgroesse;
        bool operator==(const Schluessel &) const = default;
    };
    QImage m_gesicht;
    Schluessel m_schluessel;
    int m_gezeichnet = 0;
};
