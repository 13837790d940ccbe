// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A picture control: shows a picture file stretched to its size, or a canvas the game draws on,
// optionally with one colour transparent. Clicks and mouse presses are passed on as signals.

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;
class QRegion;

// Copies these parts (control coordinates) of a picture that holds exactly the control's device
// pixels, 1:1, the fast way for the per-tick repaints of the animations.
void kopiereBild(QPainter &p, const QRegion &bereich, const QImage &bild);

class Bildfeld : public QWidget
{
    Q_OBJECT
public:
    explicit Bildfeld(QWidget *parent = nullptr);

    // Shows the file; it is rendered for the current size whenever the control is painted.
    void ladeBild(const QString &datei, const QString &format = {});
    const QString &datei() const { return m_datei; }
    // Shows an image as given (stretched to the control).
    void setzeBild(const QImage &bild);
    // The off-screen canvas, sized to the control; call aktualisieren() after drawing.
    QImage &leinwand();
    // A canvas of the control's present size that maler fills when the control is first painted (or
    // the canvas is asked for): a control hidden at start costs no canvas until it shows.
    void leinwandBeimZeigen(std::function<void(QImage &)> maler);
    void aktualisieren()
    {
        m_maskiert = QImage();
        loeseVomBild();
        update();
    }
    // The canvas in device pixels, so drawings stay sharp on a high-DPI screen; a painter on it
    // works in the control's own coordinates. Drawn by the animations each tick, it is kept.
    QImage &pixelleinwand();
    // Shows what was drawn into this part of the canvas (control coordinates).
    void aktualisieren(const QRegion &bereich)
    {
        m_maskiert = QImage();
        update(bereich);
    }
    // Renders the picture file for the current size ahead of its first paint, so a picture that
    // comes into view during an animation is not decoded in the middle of it.
    void vorbereiten();
    // Has the picture made on a worker for the control's present size, ready for its first paint.
    void vorausRendern();
    void leeren();
    // Shows nothing at all: no file, no picture or canvas, no frame.
    bool leer() const { return m_datei.isEmpty() && m_bild.isNull() && !m_rahmen && !m_maler; }

    // The picture as painted at the present size, in device pixels; null for a canvas or a frame.
    QImage gezeigtesBild();
    // An overlay lying exactly over `unten`: within `deckt` (where that picture is opaque) it shows
    // the picture below its canvas and counts as opaque, so that a change of its canvas there
    // repaints neither the picture nor the controls below. Let go of as soon as either picture
    // changes, moves or hides, and by a whole new canvas.
    void legeUeber(Bildfeld *unten, const QRegion &deckt);
    bool liegtUeber() const { return m_unten; }

    void setzeTransparentfarbe(std::optional<QColor> farbe);
    // Shows only a rectangle outline along the control's edges (frames around pictures); drawn
    // directly, so a frame costs no picture of its own.
    void setzeRahmen(const QColor &farbe, int stiftbreite);

    int Tag = 0;

signals:
    void geklickt();
    void mausGedrueckt(Qt::MouseButton knopf, QPoint position);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void moveEvent(QMoveEvent *) override;
    void hideEvent(QHideEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void rendere();
    void maleLeinwand();
    void loeseVomBild();
    // The overlay lying over this picture, and the picture below this overlay.
    QPointer<Bildfeld> m_ueber, m_unten;
    qreal m_untenDpr = 0; // the pixel ratio at which the picture below was found opaque within the mask

    QString m_datei;
    QString m_format;
    QImage m_bild;
    std::optional<QColor> m_transparent;
    std::optional<QPen> m_rahmen;
    std::function<void(QImage &)> m_maler; // draws the canvas at its first paint
    QSize m_malergroesse;
    QImage m_gerendert; // the file rendered for the size and ratio below
    QString m_gerendertDatei, m_gerendertFormat;
    QSize m_gerendertGroesse;
    qreal m_gerendertDpr = 0;
    QImage m_maskiert;         // the canvas with the transparent colour cut out, made when first painted
    bool m_unsichtbar = false; // nothing of the masked canvas shows (an idle overlay)
    bool m_gedrueckt = false;
};

// A button showing a picture that holds its normal and its disabled look side by side (or one look).
class Bildknopf : public QPushButton
{
    Q_OBJECT
public:
    explicit Bildknopf(QWidget *parent = nullptr);

    // zweiBilder: the left half is the normal look, the right half the disabled one.
    void setzeBild(const QImage &bild, bool zweiBilder);
    // The same for a picture of this size (device pixels, at that ratio) that macher draws when the
    // button first shows, and each look only when first shown: a button hidden at start costs no
    // picture until then, a disabled one only its disabled look.
    void setzeBildBeimZeigen(QSize pixel, qreal pixelverhaeltnis, bool zweiBilder,
                             std::function<QImage()> macher);
    QImage bild() const { return m_macher ? m_macher() : m_bild; }
    // Size of one look, in the control's units (a picture for a high-DPI screen holds more pixels).
    QSize bildgroesse() const;

    int Tag = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QPixmap look(const QImage &bild, bool gesperrt) const;
    void macheLook();

    QImage m_bild;
    std::function<QImage()> m_macher; // draws the picture for the looks and for bild()
    QPixmap m_normal, m_gesperrt;     // the looks made so far
    QSize m_pixel;
    qreal m_pixelverhaeltnis = 1.0;
    bool m_zweiBilder = false;
};
