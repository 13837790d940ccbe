// The current-coin row gliding one place to the left with the new coin uncovered from its rim
// (Timer2), and the same uncovering on the coin buttons of the flag game (Timer3). The rules in
// Animation.h say what moves and what is painted each tick; this file moves and paints it.
//
// The overlays keep their canvas between ticks, in device pixels: each tick paints one ring into
// it and repaints only the box around the ring; the coin pictures below are kept by their controls.
// Uncovered means transparent in the canvas's alpha, so no colour needs cutting out when painted.

#include "KeptFace.h"
#include "PictureControl.h"
#include "TForm1.h"

#include <QAction>
#include <QGroupBox>
#include <QTimer>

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

void male(Bildfeld *bild, const quiz::Blendenstrich &s)
{
    quiz::maleStrich(bild->pixelleinwand(), s);
    // One rectangle: many small ones cost more per rectangle (three layers copy each, the flush
    // sends each) than the few extra pixels of the bounding box.
    QRect bereich;
    for (const QRect &r : quiz::geaenderterBereich(s, bild->size()))
        bereich |= r;
    bild->aktualisieren(QRegion(bereich));
}

} // namespace

void TForm1::verbindeAnimationen()
{
    Timer2->setInterval(quiz::Animationstakt);
    Timer3->setInterval(quiz::Animationstakt);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

void TForm1::starteZeilenanimation()
{
    const bool sichtbar = Animation1->isChecked();
    if (sichtbar)
        leere(Blendenbild);
    const quiz::Zeilenanimation::Lagen lagen = m_zeilenanimation.starte(spiel.Bildpositionen, sichtbar);
    for (std::size_t i = 0; i < lagen.size(); ++i)
        Aktuellimages[i]->move(lagen[i], Aktuellimages[i]->y());
    Aktuellimages[2]->setVisible(!sichtbar);
    // The new coin shows when the glide ends and the next kind slides in from outside.
    Aktuellimages[2]->vorbereiten();
    Aktuellimages[4]->vorbereiten();
    if (m_zeilenanimation.laeuft())
        Timer2->start();
    else
        Timer2->stop();
}

void TForm1::Timer2Timer()
{
    if (auto *zeile = qobject_cast<Zeilengruppe *>(GroupBox3))
        zeile->bewegt();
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
        GroupBox3->update(zeile);
    }
    if (s.slot2Zeigen && Aktuellimages[2]->isHidden())
        Aktuellimages[2]->show();
    if (s.strich)
        male(Blendenbild, *s.strich);
    if (s.fertig)
        Timer2->stop();
}

void TForm1::starteKnopfanimation()
{
    if (!Animation1->isChecked()) {
        deckeKnoepfeAuf();
        return;
    }
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
        leere(Muenzbuttonimages[i]);
    m_knopfanimation.starte();
    Timer3->start();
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
        male(Muenzbuttonimages[std::size_t(14 + i)], s.striche[i]);
    if (s.fertig)
        Timer3->stop();
}

void TForm1::deckeKnoepfeAuf()
{
    Timer3->stop();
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
    Timer2->stop();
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
    if (m_zeilenanimation.laeuft())
        Timer2->start();
    if (m_knopfanimation.laeuft())
        Timer3->start();
}
