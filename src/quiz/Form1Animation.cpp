// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The current-coin row gliding one place to the left with the new coin uncovered from its rim
// (Timer2), and the same uncovering on the coin buttons of the flag game (Timer3). The rules in
// Animation.h say what moves and what is painted each tick; this file moves and paints it.
//
// The overlays keep their canvas between ticks, in device pixels: each tick paints one ring into
// it and repaints only the band the ring changed. Uncovered means transparent in the canvas's
// alpha, so no colour needs cutting out when painted. While a reveal runs, an overlay shows the
// coin below it itself where that coin is opaque (Bildfeld::legeUeber), so a ring repaints neither
// the coin nor the styled button or group box under it.

#include "core/PictureControl.h"
#include "quiz/Gleitbuehne.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>

namespace {

void leere(Bildfeld *bild)
{
    // An overlay that never held a canvas shows nothing already: its canvas is made by the first
    // stroke, not at start-up (14 window-sized canvases, each also painted once at the first show).
    if (bild->leer())
        return;
    bild->pixelleinwand().fill(Qt::transparent);
    bild->aktualisieren();
}

// What an overlay still covers once this stroke is painted: the ellipse inside the ring's inner
// edge. Once the coin below is opaque all over it (a round coin as soon as the rings have passed
// its soft rim, a notched one once they have passed the notches), the overlay can stand in for
// the coin there. Until then, or for a coin with a hole, the controls below repaint.
QRegion deckbereich(const QImage &unten, QSize groesse, const quiz::Blendenstrich &s)
{
    const qreal dpr = unten.devicePixelRatio();
    if (s.mitte || unten.isNull() || unten.depth() != 32 || unten.size() != (QSizeF(groesse) * dpr).toSize())
        return {};
    const auto deckend = [&](const QRegion &deckt) {
        if (!unten.hasAlphaChannel())
            return true;
        for (const QRect &r : deckt) {
            const QRect pixel =
                QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect() & unten.rect();
            for (int y = pixel.top(); y <= pixel.bottom(); ++y) {
                const auto *zeile = reinterpret_cast<const QRgb *>(unten.constScanLine(y));
                if (std::any_of(zeile + pixel.left(), zeile + pixel.right() + 1,
                                [](QRgb p) { return qAlpha(p) != 255; }))
                    return false;
            }
        }
        return true;
    };
    // Two pixels short of the ring's inner edge: all of the white and its soft edge lie in the mask,
    // however the region rounds the ellipse.
    const int rand = s.bereich.left() + std::max(0, s.stift / 2 - 2);
    const QRect r = QRect(QPoint(), groesse).adjusted(rand, rand, -rand, -rand);
    if (r.width() < 2 || r.height() < 2)
        return {};
    const QRegion deckt(r, QRegion::Ellipse);
    return deckend(deckt) ? deckt : QRegion();
}

void male(Bildfeld *bild, const quiz::Blendenstrich &s, Bildfeld *unten)
{
    if (unten && !bild->liegtUeber() && !unten->isHidden())
        bild->legeUeber(unten, deckbereich(unten->gezeigtesBild(), bild->size(), s));
    quiz::maleStrich(bild->pixelleinwand(), s);
    QRegion bereich;
    for (const QRect &r : quiz::geaenderterBereich(s, bild->size()))
        bereich += r;
    // Outside its mask an overlay paints nothing: what lies there is below it, and unchanged.
    if (bild->liegtUeber())
        bereich &= bild->mask();
    bild->aktualisieren(bereich);
}

} // namespace

void TForm1::verbindeAnimationen()
{
    gleitTimer->setInterval(quiz::Animationstakt);
    aufdeckTimer->setInterval(quiz::Animationstakt);
    connect(gleitTimer, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(aufdeckTimer, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

void TForm1::starteZeilenanimation()
{
    const bool sichtbar = m_einstellungen.animation;
    if (sichtbar)
        leere(Blendenbild);
    const quiz::Zeilenanimation::Lagen lagen = m_zeilenanimation.starte(spiel.Bildpositionen, sichtbar);
    for (std::size_t i = 0; i < lagen.size(); ++i)
        Aktuellimages[i]->move(lagen[i], Aktuellimages[i]->y());
    Aktuellimages[2]->setVisible(!sichtbar);
    // The new coin shows when the glide ends and the next kind slides in from outside.
    Aktuellimages[2]->vorbereiten();
    Aktuellimages[4]->vorbereiten();
    if (m_zeilenanimation.laeuft()) {
        gleitTimer->start();
        zeigeGleitbuehne();
    } else {
        gleitTimer->stop();
        if (m_gleitbuehne)
            m_gleitbuehne->weg();
    }
}

void TForm1::zeigeGleitbuehne()
{
    if (!m_einstellungen.animation)
        return;
    if (!m_gleitbuehne)
        m_gleitbuehne = new Gleitbuehne(muenzreihe);
    // The band the coins glide in, across the whole row: the next kind slides in from its edge.
    QRect band;
    for (std::size_t i = 0; i < Aktuellimages.size(); ++i)
        band |= Aktuellimages[i]->geometry() | Rahmenimages[i]->geometry();
    band = QRect(0, band.top(), muenzreihe->width(), band.height()) & muenzreihe->rect();
    m_gleitbuehne->zeige(band, QList<Bildfeld *>(Aktuellimages.begin(), Aktuellimages.end()), Blendenbild);
}

void TForm1::Timer2Timer()
{
    quiz::Zeilenanimation::Lagen lagen{};
    for (std::size_t i = 0; i < lagen.size(); ++i)
        lagen[i] = Aktuellimages[i]->x();
    const quiz::Zeilenanimation::Schritt s =
        m_zeilenanimation.tick(spiel.Bildpositionen, lagen, Animationsstift, Blendenbild->size());
    if (s.gleitet) {
        QRect zeile;
        for (std::size_t i = 0; i < lagen.size(); ++i) {
            if (s.lagen[i] != lagen[i]) {
                zeile |= Aktuellimages[i]->geometry();
                Aktuellimages[i]->move(s.lagen[i], Aktuellimages[i]->y());
                zeile |= Aktuellimages[i]->geometry();
            }
        }
        // One rectangle over the whole glide: the pictures' old and new places as separate
        // rectangles give every layer below a clip of many, which sends Qt's drawing down its
        // slow span path.
        if (m_gleitbuehne && m_gleitbuehne->isVisible())
            m_gleitbuehne->bewegt(zeile);
        else
            muenzreihe->update(zeile);
    }
    // The reveal that follows has overlays of its own: the stage goes with the glide's last move.
    if (!s.gleitet && m_gleitbuehne && m_gleitbuehne->isVisible())
        m_gleitbuehne->weg();
    if (s.slot2Zeigen && Aktuellimages[2]->isHidden()) {
        Aktuellimages[2]->show();
        if (m_gleitbuehne && m_gleitbuehne->isVisible())
            m_gleitbuehne->bewegt(Aktuellimages[2]->geometry());
    }
    if (s.strich)
        male(Blendenbild, *s.strich, Aktuellimages[2]);
    if (s.fertig) {
        gleitTimer->stop();
        if (m_gleitbuehne)
            m_gleitbuehne->weg();
    }
}

void TForm1::starteKnopfanimation()
{
    if (!m_einstellungen.animation) {
        deckeKnoepfeAuf();
        return;
    }
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
        leere(Muenzbuttonimages[i]);
    m_knopfanimation.starte();
    aufdeckTimer->start();
    // The first discs at once: the new coins would otherwise flash up for one tick before them.
    Timer3Timer();
}

void TForm1::Timer3Timer()
{
    QList<QSize> groessen;
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
        groessen.append(Muenzbuttonimages[i]->size());
    const quiz::Knopfanimation::Schritt s = m_knopfanimation.tick(groessen, Animationsstift);
    for (int i = 0; i < s.striche.size(); ++i)
        male(Muenzbuttonimages[std::size_t(14 + i)], s.striche[i], Muenzbuttonimages[std::size_t(i)]);
    if (s.fertig)
        aufdeckTimer->stop();
}

void TForm1::deckeKnoepfeAuf()
{
    aufdeckTimer->stop();
    m_knopfanimation.beenden();
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
        leere(Muenzbuttonimages[i]);
}

void TForm1::blendenLeeren()
{
    leere(Blendenbild);
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
        leere(Muenzbuttonimages[i]);
    // A reveal under way covers its coin again from where it is.
    m_zeilenanimation.fortsetzen();
    m_knopfanimation.fortsetzen();
}

void TForm1::beendeAnimationen()
{
    gleitTimer->stop();
    if (m_gleitbuehne)
        m_gleitbuehne->weg();
    if (m_zeilenanimation.laeuft()) {
        for (std::size_t i = 0; i < Aktuellimages.size(); ++i)
            Aktuellimages[i]->move(spiel.Bildpositionen[i + 1], Aktuellimages[i]->y());
    }
    m_zeilenanimation.beenden();
    Aktuellimages[2]->show();
    deckeKnoepfeAuf();
    leere(Blendenbild);
}

void TForm1::setzeAnimationenFort()
{
    // The pause filled the coin-button overlays anew.
    m_knopfanimation.fortsetzen();
    if (m_zeilenanimation.laeuft()) {
        gleitTimer->start();
        zeigeGleitbuehne();
    }
    if (m_knopfanimation.laeuft())
        aufdeckTimer->start();
}
