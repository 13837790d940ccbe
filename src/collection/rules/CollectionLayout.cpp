// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "collection/rules/CollectionLayout.h"

#include <algorithm>

namespace sammlung {

QRect boxFuer(const QRect &bild)
{
    return QRect(bild.left() + bild.width() - Boxgroesse, bild.top() + bild.height() - Boxgroesse, Boxgroesse,
                 Boxgroesse);
}

int rechterRand(const Anordnung &a)
{
    int rand = 0;
    for (const Gruppenlage &g : a) {
        for (const QRect &b : g.bilder)
            rand = std::max(rand, b.left() + b.width());
    }
    return rand;
}

void gruppenbreiteSetzen(Anordnung &a, int clientbreite)
{
    const int breite = std::max(rechterRand(a) + Randzugabe, clientbreite);
    for (Gruppenlage &g : a)
        g.rahmen.setWidth(breite);
}

Anordnung anordnen(const std::array<int, Gruppenanzahl> &anzahl, int clientbreite, bool umbrechen)
{
    Anordnung a;
    // First every group's pictures in one row.
    for (int j = 0; j < Gruppenanzahl; ++j) {
        Gruppenlage &g = a[std::size_t(j)];
        const int n = std::max(0, anzahl[std::size_t(j)]);
        for (int i = 0; i < n; ++i)
            g.bilder.append(QRect(Bildlinks + i * Bildgroesse, Bildoben, Bildgroesse, Bildgroesse));
        g.rahmen = QRect(0, 0, 0, n > 0 ? Bildoben + Bildgroesse + Bildunten : Leerhoehe);
    }
    if (!umbrechen) {
        gruppenbreiteSetzen(a, clientbreite);
    } else {
        // What must fit in any case: each group's first picture, and the last group's row, which
        // stays whole.
        int rand = 0;
        for (const Gruppenlage &g : a) {
            if (!g.bilder.isEmpty())
                rand = std::max(rand, g.bilder.first().right() + 1);
        }
        for (const QRect &b : a.back().bilder)
            rand = std::max(rand, b.right() + 1);
        const int breite = std::max(rand + Randzugabe, clientbreite);
        for (Gruppenlage &g : a) {
            g.rahmen.setWidth(breite);
            for (qsizetype i = 1; i < g.bilder.size(); ++i) {
                const QRect vorher = g.bilder[i - 1];
                QRect &b = g.bilder[i];
                if (breite < vorher.right() + 1 + b.width()) {
                    b.moveTo(Bildlinks, vorher.top() + vorher.height());
                    g.rahmen.setHeight(g.rahmen.height() + vorher.height());
                } else {
                    b.moveTo(vorher.right() + 1, vorher.top());
                }
            }
        }
    }
    int oben = 0;
    for (Gruppenlage &g : a) {
        g.rahmen.moveTop(oben);
        oben += g.rahmen.height();
    }
    return a;
}

QList<QRect> reiterreihen(const QList<int> &breiten, int reihenhoehe, int gesamtbreite, int aktuell)
{
    QList<QRect> lagen;
    int x = 0, y = 0;
    for (const int b : breiten) {
        if (x > 0 && x + b > gesamtbreite) {
            x = 0;
            y += reihenhoehe;
        }
        lagen.append(QRect(x, y, b, reihenhoehe));
        x += b;
    }
    if (aktuell >= 0 && aktuell < lagen.size() && reihenhoehe > 0) {
        const int letzte = y / reihenhoehe, gewaehlt = lagen[aktuell].top() / reihenhoehe;
        for (QRect &r : lagen) {
            const int reihe = r.top() / reihenhoehe;
            const int neu = reihe == gewaehlt ? letzte : reihe > gewaehlt ? reihe - 1 : reihe;
            r.moveTop(neu * reihenhoehe);
        }
    }
    return lagen;
}

QList<QStringList> anzahltabelle(const QStringList &laender, const ProArt<QList<int>> &proLand,
                                 const QStringList &zeilentitel)
{
    const qsizetype c = laender.size();
    QList<QStringList> t;
    t.append(QStringList{QString()} + laender + QStringList{QString()});
    QList<int> spaltensumme(c, 0);
    int gesamt = 0;
    for (int r = 1; r <= Gruppenanzahl; ++r) {
        QStringList zeile{zeilentitel.value(r - 1)};
        int summe = 0;
        for (qsizetype i = 0; i < c; ++i) {
            const int n = proLand[std::size_t(r)].value(i);
            zeile.append(n == 0 ? Nullanzeige : QString::number(n));
            summe += n;
            spaltensumme[i] += n;
        }
        zeile.append(QString::number(summe));
        gesamt += summe;
        t.append(zeile);
    }
    QStringList summen{QString()};
    for (const int s : std::as_const(spaltensumme))
        summen.append(QString::number(s));
    summen.append(QString::number(gesamt));
    t.append(summen);
    return t;
}

} // namespace sammlung
