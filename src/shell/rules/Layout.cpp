// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/rules/Layout.h"

#include "core/GameState.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

namespace layout {

namespace {

int rechts(const QRect &r)
{
    return r.x() + r.width();
}

int unten(const QRect &r)
{
    return r.y() + r.height();
}

int nn(int v)
{
    return std::max(v, 0);
}

QSize nn(QSize s)
{
    return {nn(s.width()), nn(s.height())};
}

QRect rechteck(int x, int y, QSize s)
{
    return {x, y, nn(s.width()), nn(s.height())};
}

} // namespace

int abstand(int aussenBreite)
{
    return abstandFuerBreite(aussenBreite);
}

int fensterSchriftgrad(int abstand)
{
    return abstand + 7;
}

int zeitlabelSchriftgrad(int aussenBreite)
{
    return aussenBreite / 50 + 12;
}

QSize knopfgroesse(QSize doppelbild)
{
    return nn(QSize(doppelbild.width() / 2 + 4, doppelbild.height() + 4));
}

QPoint zentriert(QSize flaeche, QSize text)
{
    return {(flaeche.width() - text.width()) / 2, (flaeche.height() - text.height()) / 2};
}

int Textbreite(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int Texthoehe(const QFont &font)
{
    return QFontMetrics(font).height();
}

Jokerreihe jokerReihe(int gruppenBreite, int fensterBreite, int abstand,
                      const std::array<QSize, Jokeranzahl> &knoepfe, QSize icon, int fiftyFiftyAnzahl)
{
    const int a = abstand;
    Jokerreihe r;

    const QSize erster = nn(knoepfe[0]);
    int links = (gruppenBreite - a - Jokeranzahl * (erster.width() + a)) / 2;
    if (links < 0)
        links = a + 2; // narrower than one row: start where a wrapped row starts
    r.knoepfe[0] = rechteck(links, 10, erster);
    int reihenUnten = unten(r.knoepfe[0]);

    for (int i = 1; i < Jokeranzahl; ++i) {
        const QRect &vor = r.knoepfe[std::size_t(i - 1)];
        const QSize groesse = nn(knoepfe[std::size_t(i)]);
        const bool neueArt = i == ersterFreischuss || i == ersterFiftyFifty;
        bool passt;
        int x;
        if (neueArt) {
            passt = rechts(vor) + groesse.width() + 2 + a < fensterBreite;
            x = rechts(vor) + 3 * a;
        } else {
            passt = fensterBreite > vor.x() + 2 * vor.width() + 2 + a;
            x = rechts(vor) + a;
        }
        QRect &k = r.knoepfe[std::size_t(i)];
        if (passt) {
            k = rechteck(x, vor.y(), groesse);
            reihenUnten = std::max(reihenUnten, unten(k));
        } else {
            // Below the tallest button of the row, so that buttons of unequal height never overlap.
            k = rechteck(a + 2, reihenUnten + a, groesse);
            reihenUnten = unten(k);
        }
    }

    // The group holds every button, also those of a wrapped last row.
    int hoehe = 0;
    for (const QRect &k : r.knoepfe)
        hoehe = std::max(hoehe, unten(k));
    r.gruppenHoehe = hoehe + a;

    // While all three 50:50 jokers are held the button is hidden; keep it on the last slot.
    const int slot = std::clamp(fiftyFiftyAnzahl, 0, 2);
    r.aktuellFiftyFifty = r.knoepfe[std::size_t(ersterFiftyFifty + slot)].topLeft();

    if (icon.width() <= 0 || icon.height() <= 0 || icon.width() + a <= 0)
        return r; // no icon picture, no icons
    int anzahl = 2 * (r.knoepfe[0].x() / (icon.width() + a));
    const QRect &freischuss = r.knoepfe[ersterFreischuss];
    const int oben = freischuss.y() + (freischuss.height() - icon.height()) / 2;
    QList<QRect> icons;
    for (int k = 1; k <= anzahl; ++k) {
        int x;
        if (k == 1)
            x = a;
        else if (k == 2)
            x = gruppenBreite - icon.width() - a;
        else if (k % 2 == 1)
            x = rechts(icons[k - 3]) + a;
        else
            x = icons[k - 3].x() - icon.width() - a;
        icons.append(QRect(x, oben, icon.width(), icon.height()));
    }
    // The row is centred on fewer gaps than it has, so the innermost pair may touch the last
    // button; decorations give way to buttons.
    auto stoert = [&](int bis) {
        for (int k = 0; k < bis; ++k)
            for (const QRect &knopf : r.knoepfe)
                if (icons[k].intersects(knopf))
                    return true;
        return false;
    };
    while (anzahl > 0 && stoert(anzahl))
        anzahl -= 2;
    r.icons = icons.mid(0, std::max(anzahl, 0));
    return r;
}

Laenderreihen laenderReihen(int clientBreite, int abstand, const QList<QSize> &knoepfe)
{
    const int a = abstand;
    Laenderreihen r;
    r.knoepfe.reserve(knoepfe.size());

    int reihenAnfang = 0;
    int reihenUnten = 14;
    auto zentriere = [&](qsizetype bis) {
        int verschiebung = -(a + 2) + (clientBreite - rechts(r.knoepfe[bis - 1]) + a) / 2;
        verschiebung = std::max(verschiebung, -(a + 2)); // a row wider than the group starts at 0
        for (qsizetype j = reihenAnfang; j < bis; ++j)
            r.knoepfe[j].translate(verschiebung, 0);
    };

    for (qsizetype i = 0; i < knoepfe.size(); ++i) {
        const QSize groesse = nn(knoepfe[i]);
        if (i == 0) {
            r.knoepfe.append(rechteck(a + 2, 14, groesse));
            reihenUnten = unten(r.knoepfe.last());
            continue;
        }
        const QRect vor = r.knoepfe[i - 1];
        if (clientBreite > rechts(vor) + groesse.width() + a) {
            r.knoepfe.append(rechteck(rechts(vor) + a, vor.y(), groesse));
            reihenUnten = std::max(reihenUnten, unten(r.knoepfe.last()));
        } else {
            zentriere(i);
            reihenAnfang = int(i);
            // Below the tallest button of the finished row.
            r.knoepfe.append(rechteck(a + 2, reihenUnten + a, groesse));
            reihenUnten = unten(r.knoepfe.last());
        }
    }
    if (!r.knoepfe.isEmpty())
        zentriere(r.knoepfe.size());
    r.gruppenHoehe = reihenUnten + a;
    return r;
}

Aktuellreihe aktuellReihe(int gruppenBreite, int fensterBreite, int labelHoehe)
{
    const int w = fensterBreite;
    auto links = [w](int s, int i) {
        if (i < 2)
            return s * i + (i + 1) * 6;
        if (i == 2)
            return (w - s - 2) / 2;
        return w - (s + 6) * (5 - i) - 2;
    };
    int s = nn(gruppenBreite / 7);
    // Only on a window a few dozen pixels wide would the fixed gaps push the places onto each
    // other; shrink the coins there instead.
    while (s > 0 && (links(s, 1) + s > links(s, 2) || links(s, 2) + s > links(s, 3)))
        --s;

    Aktuellreihe r;
    r.seite = s;
    const int h = nn(labelHoehe);
    for (int i = 0; i < 5; ++i) {
        const QRect bild(links(s, i), 15, s, s);
        r.bilder[std::size_t(i)] = bild;
        r.rahmen[std::size_t(i)] = bild.adjusted(-2, -2, 2, 2);
        r.labels[std::size_t(i)] = QRect(bild.x(), unten(bild), s, h);
        r.Bildpositionen[std::size_t(i + 1)] = bild.x();
    }
    r.Bildpositionen[0] = -1 - s;
    r.Bildpositionen[6] = w + 1 + s;
    r.blende = r.bilder[2];
    const int links1 = r.rahmen[1].right() + 1 + 4, rechts1 = r.rahmen[2].left() - 4;
    r.merkmal = QRect(links1, r.bilder[1].y(), nn(rechts1 - links1), s);
    r.gruppenHoehe = unten(r.labels[0]) + 1;
    return r;
}

Ueberblickraster ueberblickRaster(QSize gruppe, int abstand, int anzahl, int bilder)
{
    const int a = abstand;
    const int breite = gruppe.width() - a - 6;
    const int hoehe = gruppe.height() - 15;
    Ueberblickraster r;

    if (anzahl > 0 && breite > 0 && hoehe > 0) {
        // Real division under the root; nearbyint rounds halves to the even neighbour.
        const double zeilen = std::nearbyint(std::sqrt(double(hoehe) * anzahl / breite));
        r.zeilen = int(std::clamp(zeilen, 1.0, 1e9));
    }
    r.spalten = anzahl > 0 ? (anzahl - 1) / r.zeilen + 1 : 1;
    r.seite = nn(std::min(breite / r.spalten - a - 4, hoehe / r.zeilen - a - 4));
    r.sichtbar = std::clamp(anzahl, 0, nn(bilder));

    const int schritt = r.seite + a + 4;
    r.bilder.reserve(nn(bilder));
    for (int i = 0; i < bilder; ++i) {
        QRect bild(a + 6, 13, r.seite, r.seite);
        if (i > 0) {
            const QRect &vor = r.bilder.last();
            bild.moveLeft(vor.x() + schritt);
            bild.moveTop(vor.y());
            if (rechts(bild) >= gruppe.width()) {
                bild.moveLeft(a + 6);
                bild.moveTop(vor.y() + schritt);
            }
        }
        r.bilder.append(bild);
    }
    return r;
}

Muenzbuttonring muenzbuttonRing(QSize gruppe, QSize flagge)
{
    constexpr int m = Muenzbuttonanzahl;
    constexpr int h = m / 2;
    Muenzbuttonring r;
    // Limited by the width as well, so that a tall narrow group keeps the whole ring inside.
    r.seite = nn(std::min(gruppe.height() / 3 - 6, (gruppe.width() - 15) / 6));
    const int s = r.seite;
    const int p = s + 3;

    r.knoepfe[0] = QRect(0, 0, s, s);
    for (int i = 1; i < m; ++i) {
        QPoint schritt;
        if (i <= h - 2)
            schritt = {p, 0};
        else if (i <= h)
            schritt = {0, p};
        else if (i <= m - 2)
            schritt = {-p, 0};
        else
            schritt = {0, -p};
        r.knoepfe[std::size_t(i)] = r.knoepfe[std::size_t(i - 1)].translated(schritt);
    }
    const QPoint ecke((gruppe.width() - rechts(r.knoepfe[h])) / 2,
                      (gruppe.height() - unten(r.knoepfe[h])) / 2 + 3);
    for (QRect &k : r.knoepfe)
        k.translate(ecke);

    r.bildImKnopf = QRect(3, 3, nn(s - 6), nn(s - 6));
    const QSize f = nn(flagge);
    r.flagge = QRect(zentriert(gruppe, f), f);
    const QRect &k1 = r.knoepfe[1];
    r.rahmen = QRect(k1.x(), r.knoepfe[m - 1].y(), nn(rechts(r.knoepfe[4]) - k1.x()), k1.height());
    const QRect flaggeImRahmen = r.flagge.translated(-r.rahmen.topLeft());
    r.flaggenrand = flaggeImRahmen.adjusted(-5, -5, 5, 5);
    r.text = QPoint(flaggeImRahmen.x(), unten(flaggeImRahmen) + 7);
    return r;
}

Memoryspalte memorySpalte(QSize gruppe6, int abstand, const Memoryspaltenmasse &masse)
{
    const int a = abstand;
    Memoryspalte r;

    int w = std::max(nn(masse.button1Text.width()) + 10, nn(masse.button2Text.width()) + 10);
    int y = 16;
    for (int i = 0; i < Memorycheckboxanzahl; ++i) {
        const QSize text = nn(masse.checkboxTexte[std::size_t(i)]);
        const QRect box(8, y, text.width() + 20, std::max(20, text.height()));
        r.checkboxen[std::size_t(i)] = box;
        w = std::max(w, box.width());
        y = unten(box) + a;
    }
    r.button1 = QRect(8, y, w, std::max(25, masse.button1Text.height()));
    r.button2 = QRect(8, unten(r.button1) + a, w, std::max(25, masse.button2Text.height()));

    const int breite = w + 16;
    const int links = nn(gruppe6.width() - 3 - breite);
    r.gruppe61 = QRect(links, 8, breite, nn(masse.hoehe61));
    r.gruppe62 = QRect(links, unten(r.gruppe61) + a, breite, unten(r.button2) + 10);
    r.gruppe63 = QRect(links, unten(r.gruppe62) + a, breite, nn(masse.hoehe63));
    r.gruppe64 = QRect(links, unten(r.gruppe63) + a, breite, nn(masse.hoehe64));
    const int oben65 = unten(r.gruppe64) + a;
    r.gruppe65 = QRect(links, oben65, breite, nn(gruppe6.height() - 3 - oben65));
    r.innenBreite = nn(breite - 16);
    return r;
}

Memoryraster memoryRaster(QSize gruppe6, int links61, int spalten, int zeilen, int abstand)
{
    const int a = abstand;
    const int c = spalten, r = zeilen, hoehe = gruppe6.height();
    Memoryraster raster;
    if (c <= 0 || r <= 0)
        return raster;
    const int s = nn(std::min((hoehe - 32) / r, (links61 - 32) / c) - a);
    raster.seite = s;
    const int x0 = (links61 - s * c - (c - 1) * a) / 2;
    const int y0 = (hoehe - s * r - (r - 1) * a) / 2;
    raster.karten.reserve(c * r);
    for (int i = 0; i < c * r; ++i)
        raster.karten.append(QRect(x0 + (i % c) * (a + s), y0 + (i / c) * (a + s), s, s));
    raster.bildImKnopf = QRect(2, 2, nn(s - 6), nn(s - 6));
    return raster;
}

int Kachelgroesse(int hoehe, int breite, int anzahl, int abstand)
{
    const int a = abstand;
    int best = 0;
    for (int f = 1; f <= anzahl; ++f) {
        const int g = (anzahl + f - 1) / f;
        const int groesse = std::min((hoehe + a + 1) / g, (breite + a + 1) / f);
        if (groesse < best)
            break;
        best = groesse;
    }
    return nn(best - a - 1);
}

Deckblattraster deckblattRaster(QSize gruppe65, int anzahl, int gewaehlt, int abstand)
{
    const int a = abstand;
    Deckblattraster r;
    r.seite = Kachelgroesse(gruppe65.height() - 23, gruppe65.width() - 13, anzahl, a);
    const int k = r.seite;
    r.bilder.reserve(nn(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        QRect bild(8, a + 15, k, k);
        if (i > 0) {
            const QRect &vor = r.bilder.last();
            bild.moveTo(vor.x() + a + 1 + k, vor.y());
            if (rechts(bild) + 5 > gruppe65.width())
                bild.moveTo(8, vor.y() + a + 1 + k);
        }
        r.bilder.append(bild);
    }
    if (gewaehlt >= 0 && gewaehlt < r.bilder.size())
        r.rahmen = r.bilder[gewaehlt].adjusted(-a, -a, a, a);
    return r;
}

Hauptfensterlayout hauptfenster(const Hauptfenstermasse &m)
{
    Hauptfensterlayout l;
    const int w = m.client.width();
    const int a = abstand(m.aussenBreite);
    l.Abstand = a;
    l.schriftgrad = fensterSchriftgrad(a);
    l.zeitSchriftgrad = zeitlabelSchriftgrad(m.aussenBreite);
    const int voll = nn(w - 3);

    l.label1 = rechteck(1, m.client.height() - nn(m.label1.height()), m.label1);
    l.label2 = rechteck(w - nn(m.label2.width()) - 2, l.label1.y(), m.label2);
    const int labelOben = nn(l.label1.y());

    l.joker = jokerReihe(voll, w, a, m.joker, m.jokericon, m.fiftyFiftyAnzahl);
    l.gruppe4 = QRect(1, 0, voll, l.joker.gruppenHoehe);

    const int breite1 = m.zweiSpieler ? nn((w - a - 3) / 2) : voll;
    l.laender = laenderReihen(breite1, a, m.laender);
    l.gruppe1 = QRect(1, l.gruppe4.height(), breite1, l.laender.gruppenHoehe);
    // Hidden with one player; it always sits right of GroupBox1 with GroupBox1's size.
    l.gruppe7 = QRect(rechts(l.gruppe1) + a, l.gruppe1.y(), breite1, l.gruppe1.height());

    l.aktuell = aktuellReihe(voll, w, m.aktuellLabelHoehe);
    l.gruppe3 = QRect(1, unten(l.gruppe1), voll, l.aktuell.gruppenHoehe);

    l.gruppe2 = QRect(1, unten(l.gruppe3), voll,
                      nn(labelOben - l.gruppe4.height() - l.gruppe1.height() - l.gruppe3.height() - 1));
    const int zeitH = nn(m.zeitlabelHoehe);
    const int zeitOben = m.spielart == Spielart::LandRaten ? nn(l.gruppe2.height() - zeitH - 8) : 15;
    l.zeitlabel = QRect(8, zeitOben, nn(voll - 16), zeitH);
    l.ueberblick = ueberblickRaster(l.gruppe2.size(), a, m.muenzanzahl);

    l.gruppe5 = QRect(1, l.gruppe1.y(), voll, nn(labelOben - l.gruppe1.y() - zeitH - 10));
    l.ring = muenzbuttonRing(l.gruppe5.size(), m.flagge);

    l.gruppe6 = QRect(1, l.gruppe4.y(), voll, nn(labelOben - l.gruppe4.y()));
    l.memoryspalte = memorySpalte(l.gruppe6.size(), a, m.memory);
    l.memoryraster =
        memoryRaster(l.gruppe6.size(), l.memoryspalte.gruppe61.x(), m.memorySpalten, m.memoryZeilen, a);
    return l;
}

} // namespace layout
