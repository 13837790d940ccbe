#pragma once
// Controls that keep their styled face as a picture in device pixels, with what their parent shows
// below them (background, frame) already in it, and copy it 1:1 when painted. They are opaque, so
// nothing below is painted again. The animations repaint parts of them every 20 ms: the coin
// buttons under the reveal in the flag game, the row's group box under the gliding coins; drawing
// the style's scaled bevels and frames (and the parent below) was most of those ticks.
// Siblings below such a control are not part of its face; none lie below these.

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <functional>

class QStyleOption;

// The kept face of one control, drawn anew when its look changes.
class Gesicht
{
public:
    // Paints the control for this paint event, from the face; a face made only for parts is not
    // made for a whole paint, which draws band by band through a small picture, the same pixels.
    void zeige(QWidget &w, const QPaintEvent &e, const QStyleOption &opt, const QString &eigenes,
               const std::function<void(QPainter &)> &male);
    // eigenes: what else of the control's look the style option does not carry (text, font ...).
    const QImage &fuer(QWidget &w, const QStyleOption &opt, const QString &eigenes,
                       const std::function<void(QPainter &)> &male);
    // How often the face was drawn by the style (a new size, place, state, palette or style).
    int gezeichnet() const { return m_gezeichnet; }
    bool vorhanden() const { return !m_bild.isNull(); }
    // The face is made only once the control animates (bewegt()); until then every paint, whole or
    // part, draws band by band, so a control that never moves (no animation) costs no face.
    void erstFuerTeile() { m_erstFuerTeile = true; }
    void bewegt() { m_bewegt = true; }
    // Opaque from its polish on (before it is first painted), or once the face is made; styles may
    // clear the attribute when they polish a widget, so it is set after them.
    void bleibtDeckend(QWidget &w, const QEvent *e) const;

private:
    struct Schluessel
    {
        QRect lage;
        QSize unterGroesse;
        qreal dpr = 0;
        int zustand = 0;
        qint64 palette = 0;
        qint64 unterPalette = 0;
        const QStyle *stil = nullptr;
        QString eigenes;
        bool operator==(const Schluessel &) const = default;
    };
    QImage m_bild;
    Schluessel m_schluessel;
    int m_gezeichnet = 0;
    bool m_erstFuerTeile = false;
    bool m_bewegt = false;
};

// A control of the given kind with a kept face; the kind's paintEvent draws through m_gesicht.
template <typename Art> class MitGesicht : public Art
{
public:
    using Art::Art;
    int gesichterGezeichnet() const { return m_gesicht.gezeichnet(); }

protected:
    bool event(QEvent *e) override
    {
        const bool r = Art::event(e);
        m_gesicht.bleibtDeckend(*this, e);
        return r;
    }
    Gesicht m_gesicht;
};

// A coin button of the flag game.
class Muenzknopf : public MitGesicht<QPushButton>
{
    Q_OBJECT
public:
    explicit Muenzknopf(QWidget *parent = nullptr) : MitGesicht(parent) {}

protected:
    void paintEvent(QPaintEvent *e) override;
};

// The group box of the current-coin row. It stands on the first screen, still until a game moves
// its coins, so its face waits for the first tick of the row's animation.
class Zeilengruppe : public MitGesicht<QGroupBox>
{
    Q_OBJECT
public:
    explicit Zeilengruppe(const QString &titel, QWidget *parent = nullptr) : MitGesicht(titel, parent)
    {
        m_gesicht.erstFuerTeile();
    }
    // The row's coins glide: from now on parts are repainted every tick, from the kept face.
    void bewegt() { m_gesicht.bewegt(); }

protected:
    void paintEvent(QPaintEvent *e) override;
};
