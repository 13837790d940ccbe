// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalog/CoinCatalog.h"

#include "catalog/FolderListing.h"
#include "core/DataFiles.h"

namespace katalog {

namespace {

const QString Muenzendung = QStringLiteral(".emf");

QString ausSicht(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Kindnummermeldung &kindnummerMeldung()
{
    static Kindnummermeldung meldung;
    return meldung;
}

} // namespace

QString vorderseite(const QString &name)
{
    return Vorderseitenordner + QLatin1Char('\\') + name;
}

QString artbild(int k)
{
    return k >= 1 && k <= Muenzartanzahl ? ausSicht(muenzart(k).bild) : QString();
}

QString kleinesArtbild(int k)
{
    return k >= 1 && k <= Muenzartanzahl ? ausSicht(muenzart(k).kleinesBild) : QString();
}

bool istDeckblatt(const QString &dateiname)
{
    static const QString anfang = QStringLiteral("deckblatt");
    return dateiname.size() >= anfang.size() + Muenzendung.size() &&
           dateiname.startsWith(anfang, Qt::CaseInsensitive) &&
           dateiname.endsWith(Muenzendung, Qt::CaseInsensitive);
}

QStringList deckblattdateien(const QString &programmordner)
{
    QStringList deckblaetter;
    const QStringList namen = dateinamen(daten::pfad(programmordner, Vorderseitenordner));
    for (const QString &n : namen) {
        if (istDeckblatt(n))
            deckblaetter.append(n);
    }
    nachNamenSortieren(deckblaetter);
    return deckblaetter;
}

int muenzartVonDatei(const QString &dateiname, const QString &land)
{
    if (!dateiname.endsWith(Muenzendung, Qt::CaseInsensitive))
        return 0;
    // The country's own picture is the country card of the memory game, even when the country's name
    // begins like a kind ("Slowakei.emf").
    // Folders come from file systems that ignore letter case, so "SLOWAKEI.emf" is that picture too.
    if (dateiname.size() == land.size() + Muenzendung.size() && dateiname.startsWith(land, Qt::CaseInsensitive))
        return 0;
    const qsizetype frei = dateiname.size() - Muenzendung.size();
    for (const Muenzart &art : Muenzarten_Tabelle) {
        const QLatin1StringView praefix(art.praefix.data(), qsizetype(art.praefix.size()));
        if (praefix.size() <= frei && dateiname.startsWith(praefix, Qt::CaseInsensitive))
            return art.art;
    }
    return 0;
}

void Muenzeneinlesen(const QString &programmordner, Spielzustand &spiel, ProArt<QList<int>> &muenzenProLand)
{
    const int laenderanzahl = int(spiel.Laendernamen.size());
    spiel.Muenzpool.clear();
    spiel.Muenzarten.fill(QString());
    for (int k = 0; k <= Muenzartanzahl; ++k) {
        spiel.Muenzdateien[std::size_t(k)].clear();
        spiel.Muenzlaender[std::size_t(k)].clear();
        muenzenProLand[std::size_t(k)] = k == 0 ? QList<int>() : QList<int>(laenderanzahl, 0);
    }

    // One listing of "Muenzen" resolves every country folder without regard to case.
    const Unterordner laenderordner(daten::pfad(programmordner, Muenzordner));
    ProArt<QStringList> jeArt;
    for (int c = 0; c < laenderanzahl; ++c) {
        const QString &land = spiel.Laendernamen.at(c);
        if (land.isEmpty())
            continue;
        const QString ordner = laenderordner.finde(land);
        if (ordner.isEmpty())
            continue;
        for (QStringList &l : jeArt)
            l.clear();
        const QStringList namen = dateinamen(ordner);
        for (const QString &n : namen) {
            if (const int k = muenzartVonDatei(n, land))
                jeArt[std::size_t(k)].append(n);
        }
        const QString vorsatz = land + QLatin1Char('\\');
        for (int k = 1; k <= Muenzartanzahl; ++k) {
            QStringList &dateien = jeArt[std::size_t(k)];
            if (dateien.isEmpty())
                continue;
            nachNamenSortieren(dateien);
            QStringList &ziel = spiel.Muenzdateien[std::size_t(k)];
            QList<int> &laender = spiel.Muenzlaender[std::size_t(k)];
            for (const QString &d : std::as_const(dateien)) {
                ziel.append(vorsatz + d);
                laender.append(c);
            }
            muenzenProLand[std::size_t(k)][c] += int(dateien.size());
        }
    }
}

std::optional<int> kindnummerWennBekannt(const QString &artbildname)
{
    for (const Muenzart &art : Muenzarten_Tabelle) {
        if (artbildname == QLatin1StringView(art.bild.data(), qsizetype(art.bild.size())))
            return art.art;
    }
    return std::nullopt;
}

int Kindnummer(const QString &artbildname)
{
    if (const auto k = kindnummerWennBekannt(artbildname))
        return *k;
    if (kindnummerMeldung())
        kindnummerMeldung()(UnbekannteArtText);
    return 1;
}

void setzeKindnummerMeldung(Kindnummermeldung meldung)
{
    kindnummerMeldung() = std::move(meldung);
}

} // namespace katalog
