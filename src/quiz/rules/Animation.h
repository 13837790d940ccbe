// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The arithmetic of the two animations, one 20 ms tick at a time: the current-coin row gliding one
// place to the left and the new coin uncovered from its rim inwards, and the same uncovering on the
// 14 coin buttons. The window moves the pictures and paints the strokes a tick asks for.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

namespace quiz {

constexpr int Animationstakt = 20; // ms between two ticks of either animation

// Pen width of the reveal at speed 1..10; each tick uncovers one pixel less than the pen is wide,
// so neighbouring rings overlap by a pixel and leave no gap.
constexpr int animationsstift(int geschwindigkeit)
{
    return geschwindigkeit + 1;
}

// What one reveal tick paints on an overlay, in the overlay's own pixels.
struct Blendenstrich
{
    // false: a white disc filling `bereich`, its outline uncovered with the pen (the next ring);
    // true: the reveal is over, the white spot left in the middle (`bereich`) is uncovered.
    // `bereich` runs from (left, top) to (right + 1, bottom + 1), the ellipse's bounding corners.
    bool mitte = false;
    QRect bereich;
    int stift = 0;
    // The white disc has to be painted first: the overlay was cleared since the last ring (a new
    // coin, a pause). Otherwise it is still white inside and only the ring changes.
    bool scheibe = false;

    bool operator==(const Blendenstrich &) const = default;
};

// The stroke at counter t on an overlay of this size: the ring at (t, t)-(W - t, H - t) while t is
// below half the shorter side, else the square of the pen's width in the middle.
Blendenstrich blendenstrich(int t, QSize groesse, int stift);

// Paints the stroke on an overlay canvas (ARGB, premultiplied; its device pixel ratio is honoured):
// opaque white hides the coin, transparent uncovers it. The edges are smooth.
void maleStrich(QImage &leinwand, const Blendenstrich &s);

// The parts of an overlay of this size a stroke changes, as a few bands of rectangles: a ring
// touches only a thin band along its ellipse, so only that is painted again.
QList<QRect> geaenderterBereich(const Blendenstrich &s, QSize groesse);

// What both timers keep: the signed step counter and whether the animation still runs.
class Animationszaehler
{
public:
    int zaehler() const { return m_zaehler; }
    bool laeuft() const { return m_laeuft; }
    void beenden() { m_laeuft = false; }
    // The overlays were filled anew (a pause ended): the next ring brings its disc again.
    void fortsetzen() { m_scheibe = true; }

protected:
    // The stroke at the counter for this size; takes the pending disc.
    Blendenstrich naechsterStrich(QSize groesse, int stift);
    int m_zaehler = 0;
    bool m_laeuft = false;
    bool m_scheibe = true;
};

// Timer2: the row's glide, then the reveal of slot 2. Its counter is negative while gliding
// (minus the largest distance left), then counts the reveal from 0.
class Zeilenanimation : public Animationszaehler
{
public:
    using Positionen = std::array<int, 7>; // Bildpositionen
    using Lagen = std::array<int, 5>;      // left edges of the five slot pictures

    // A new coin, with the overlay shown: the pictures start one place to the right of their own
    // (returned) and glide home; slot 2 stays hidden until the reveal. Without the overlay nothing
    // moves: the pictures stand in their places and the animation is over at once.
    Lagen starte(const Positionen &p, bool blendeSichtbar);

    struct Schritt
    {
        Lagen lagen{};                       // left edges after this tick
        bool gleitet = false;                // this tick moved the pictures
        bool slot2Zeigen = false;            // the reveal runs: slot 2 is shown under the overlay
        std::optional<Blendenstrich> strich; // what to paint on the overlay
        bool fertig = false;                 // the animation is over: Timer2 stops
    };
    Schritt tick(const Positionen &p, const Lagen &lagen, int stift, QSize blende);
};

// Timer3: the reveal on the coin buttons, all overlays in step.
class Knopfanimation : public Animationszaehler
{
public:
    void starte()
    {
        m_zaehler = 0;
        m_laeuft = true;
        m_scheibe = true;
    }

    struct Schritt
    {
        QList<Blendenstrich> striche; // one per overlay, in the order of the sizes given
        bool fertig = false;
    };
    Schritt tick(const QList<QSize> &groessen, int stift);
};

} // namespace quiz
