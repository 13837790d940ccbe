#include "Animation.h"

#include <algorithm>
#include <cmath>

namespace quiz {

Blendenstrich blendenstrich(int t, QSize groesse, int stift)
{
    const int w = groesse.width(), h = groesse.height();
    if (t < std::min(w, h) / 2)
        return {false, QRect(t, t, w - 2 * t, h - 2 * t), stift};
    const int halb = stift / 2;
    return {true, QRect(w / 2 - halb, h / 2 - halb, 2 * halb, 2 * halb), stift};
}

Zeilenanimation::Lagen Zeilenanimation::starte(const Positionen &p, bool blendeSichtbar)
{
    Lagen lagen{};
    if (!blendeSichtbar) {
        for (std::size_t i = 0; i < lagen.size(); ++i)
            lagen[i] = p[i + 1];
        m_zaehler = 0;
        m_laeuft = false;
        return lagen;
    }
    // A coin answered mid-reveal starts over: glide first, then the reveal from the rim.
    m_zaehler = 0;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        lagen[i] = p[i + 2];
        m_zaehler = std::min(m_zaehler, p[i + 1] - p[i + 2]);
    }
    m_laeuft = true;
    return lagen;
}

Zeilenanimation::Schritt Zeilenanimation::tick(const Positionen &p, const Lagen &lagen, int stift,
                                               QSize blende)
{
    Schritt s;
    s.lagen = lagen;
    if (!m_laeuft) {
        s.fertig = true;
        return s;
    }
    const int t = m_zaehler;
    if (t < 0) {
        // The picture with the farthest way moves five pen widths; the others their share of it,
        // so all arrive together.
        m_zaehler = 0;
        for (std::size_t i = 0; i < lagen.size(); ++i) {
            const int ziel = p[i + 1];
            const double anteil = double(ziel - lagen[i]) / t;
            const int schritt = int(std::lrint(5.0 * anteil * stift));
            s.lagen[i] = lagen[i] <= ziel + schritt ? ziel : lagen[i] - schritt;
            m_zaehler = std::min(m_zaehler, ziel - s.lagen[i]);
        }
        s.gleitet = true;
        return s;
    }
    s.slot2Zeigen = true;
    s.strich = blendenstrich(t, blende, stift);
    if (s.strich->mitte) {
        s.fertig = true;
        m_laeuft = false;
    } else {
        m_zaehler = t + stift - 1;
    }
    return s;
}

Knopfanimation::Schritt Knopfanimation::tick(const QList<QSize> &groessen, int stift)
{
    Schritt s;
    if (!m_laeuft) {
        s.fertig = true;
        return s;
    }
    for (const QSize &g : groessen) {
        s.striche.append(blendenstrich(m_zaehler, g, stift));
        s.fertig = s.fertig || s.striche.last().mitte;
    }
    m_zaehler += stift - 1;
    m_laeuft = !s.fertig;
    return s;
}

} // namespace quiz
