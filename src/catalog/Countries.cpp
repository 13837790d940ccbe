// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalog/Countries.h"

#include "catalog/FolderListing.h"
#include "core/DataFiles.h"

#include <algorithm>

namespace katalog {

namespace {
const QString Flaggenendung = QStringLiteral(".rpb");
}

Flaggenname flaggennameZerlegen(const QString &dateiname)
{
    const qsizetype n = dateiname.size();
    const qsizetype vorEndung = std::max<qsizetype>(0, n - Flaggenendung.size());
    Flaggenname f;
    f.name = dateiname.left(std::max<qsizetype>(0, n - 7));
    f.kuerzel = dateiname.left(vorEndung).right(2);
    return f;
}

QStringList flaggendateien(const QString &programmordner)
{
    QStringList flaggen;
    const QStringList namen = dateinamen(daten::pfad(programmordner, Flaggenordner));
    for (const QString &n : namen) {
        if (n.endsWith(Flaggenendung, Qt::CaseInsensitive))
            flaggen.append(n);
    }
    nachNamenSortieren(flaggen);
    return flaggen;
}

int landHinzufuegen(Spielzustand &spiel, const QString &flaggendatei)
{
    const Flaggenname f = flaggennameZerlegen(flaggendatei);
    spiel.Laendernamen.append(f.name);
    spiel.Laenderkuerzel.append(f.kuerzel);
    return int(spiel.Laendernamen.size()) - 1;
}

QString spieler1Beschriftung(const Spielzustand &spiel, int i)
{
    return spiel.Laenderkuerzel.value(i);
}

int spieler2Nummer(int i)
{
    return i + Spieler2Nummernbasis;
}

QString spieler2Beschriftung(int i)
{
    return QString::number(spieler2Nummer(i));
}

QString knopfhinweis(const Spielzustand &spiel, int i)
{
    return spiel.anzeigename(spiel.Laendernamen.value(i));
}

QSize laenderknopfgroesse(QSize bild)
{
    return {bild.width() / 2 + 4, bild.height() + 4};
}

std::array<QPoint, 2> beschriftungsorte(QSize bild, int texthoehe)
{
    const int y = bild.height() - texthoehe;
    return {QPoint(0, y), QPoint(bild.width() / 2, y)};
}

QColor beschriftungsfarbe(const QImage &bild)
{
    if (bild.isNull())
        return {};
    return bild.pixelColor(0, bild.height() - 1);
}

QString flaggeDesLandes(const QStringList &flaggendateien, const QString &land)
{
    // By the whole name: "Malta Nord_MN.rpb" is not Malta's flag.
    for (const QString &n : flaggendateien) {
        if (n.endsWith(Flaggenendung, Qt::CaseInsensitive) &&
            flaggennameZerlegen(n).name.compare(land, Qt::CaseInsensitive) == 0)
            return n;
    }
    return {};
}

} // namespace katalog
