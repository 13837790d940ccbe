// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "collection/rules/CollectionFile.h"

#include "catalog/CoinCatalog.h"
#include "catalog/FolderListing.h"
#include "core/DataFiles.h"

#include <QFileInfo>

namespace sammlung {

namespace {

const QString Besessen = QStringLiteral("J");
const QString Fehlt = QStringLiteral("N");

QString zeileFuer(const QString &muenze, bool besessen)
{
    return muenze + QLatin1Char(' ') + (besessen ? Besessen : Fehlt);
}

// The file's lines; none when there is no file. Nothing when it exists but cannot be read (reported).
std::optional<QStringList> zeilenOderLeer(const QString &datei)
{
    if (!QFileInfo::exists(datei))
        return QStringList();
    return daten::zeilenLesenOderMelden(datei);
}

QString csvFeld(const QString &feld)
{
    if (!feld.contains(QLatin1Char(',')) && !feld.contains(QLatin1Char('"')) && !feld.contains(QLatin1Char('\n')) &&
        !feld.contains(QLatin1Char('\r')))
        return feld;
    QString f = feld;
    f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + f + QLatin1Char('"');
}

void csvZeile(QByteArray &ziel, const QStringList &felder)
{
    QStringList q;
    for (const QString &f : felder)
        q.append(csvFeld(f));
    ziel += q.join(QLatin1Char(',')).toUtf8();
    ziel += "\r\n";
}

} // namespace

Gruppen muenzenImOrdner(const QString &ordner, const QString &land)
{
    Gruppen gruppen;
    const QStringList namen = katalog::dateinamen(ordner);
    for (const QString &n : namen) {
        if (const int k = katalog::muenzartVonDatei(n, land))
            gruppen[std::size_t(k - 1)].append(n);
    }
    for (QStringList &g : gruppen)
        katalog::nachNamenSortieren(g);
    return gruppen;
}

QStringList reihenfolge(const Gruppen &gruppen)
{
    QStringList alle;
    for (const QStringList &g : gruppen)
        alle += g;
    return alle;
}

QString landordner(const QString &programmordner, const QString &land)
{
    return daten::pfad(programmordner, katalog::Muenzordner + QLatin1Char('\\') + land);
}

QString dateiVon(const QString &programmordner, const QString &land)
{
    return daten::pfad(programmordner, katalog::Muenzordner + QLatin1Char('\\') + land + QLatin1Char('\\') + Dateiname);
}

Abgleich SammlungAbgleichen(QStringList zeilen, const QStringList &muenzen)
{
    const auto nennt = [&zeilen](qsizetype i, const QString &f) {
        return zeilen[i].size() >= 2 && QStringView(zeilen[i]).chopped(2) == f;
    };
    Abgleich a;
    a.besessen.reserve(muenzen.size());
    for (qsizetype k = 0; k < muenzen.size(); ++k) {
        const QString &f = muenzen[k];
        if (k >= zeilen.size() || !nennt(k, f)) {
            // The coin's line may sit further down, behind the line of a coin taken out of the folder
            // or after a change of order: it comes up with its mark, or a folder that lost one coin
            // would lose the marks of every coin after it.
            qsizetype j = k + 1;
            while (j < zeilen.size() && !nennt(j, f))
                ++j;
            if (j < zeilen.size())
                zeilen.move(j, k);
            else
                zeilen.insert(k, zeileFuer(f, false));
        }
        a.besessen.append(zeilen[k].endsWith(Besessen));
    }
    a.zeilen = std::move(zeilen);
    return a;
}

QStringList markeSetzen(QStringList zeilen, const QStringList &muenzen, int k, bool besessen)
{
    zeilen = SammlungAbgleichen(std::move(zeilen), muenzen).zeilen;
    if (k >= 0 && k < muenzen.size())
        zeilen[k] = zeileFuer(muenzen[k], besessen);
    return zeilen;
}

Abgleich landAbgleichen(const QString &datei, const QStringList &muenzen)
{
    const std::optional<QStringList> zeilen = zeilenOderLeer(datei);
    if (!zeilen)
        return {QStringList(), QList<bool>(muenzen.size(), false)};
    Abgleich a = SammlungAbgleichen(*zeilen, muenzen);
    // A file that already lines up stays as it is: every save waits for the disk, and a country is
    // shown on every tab change.
    if (a.zeilen != *zeilen || !QFileInfo::exists(datei))
        daten::zeilenSchreibenOderMelden(datei, a.zeilen);
    return a;
}

Markenergebnis markeSchreiben(const QString &datei, const QStringList &muenzen, int k, bool besessen)
{
    if (!QFileInfo::exists(datei))
        return Markenergebnis::DateiFehlt;
    const std::optional<QStringList> zeilen = daten::zeilenLesenOderMelden(datei);
    if (!zeilen)
        return Markenergebnis::Fehlgeschlagen;
    return daten::zeilenSchreibenOderMelden(datei, markeSetzen(*zeilen, muenzen, k, besessen))
               ? Markenergebnis::Geschrieben
               : Markenergebnis::Fehlgeschlagen;
}

bool alleLeeren(const QStringList &dateien)
{
    QStringList fehlgeschlagen;
    QString grund;
    for (const QString &d : dateien) {
        QString g;
        if (!daten::zeilenSchreiben(d, {}, &g)) {
            fehlgeschlagen.append(d);
            if (grund.isEmpty())
                grund = g;
        }
    }
    // One report for all: a read-only folder would otherwise ask the player once per country.
    if (!fehlgeschlagen.isEmpty())
        daten::meldeDateifehler(fehlgeschlagen.join(QLatin1Char('\n')), grund);
    return fehlgeschlagen.isEmpty();
}

std::optional<QList<Exportzeile>> sammlungLesen(const QString &programmordner, const QStringList &laender,
                                                const std::function<QString(int)> &artname)
{
    QList<Exportzeile> alle;
    for (const QString &land : laender) {
        const Gruppen gruppen = muenzenImOrdner(landordner(programmordner, land), land);
        const std::optional<QStringList> zeilen = zeilenOderLeer(dateiVon(programmordner, land));
        if (!zeilen)
            return std::nullopt;
        const Abgleich a = SammlungAbgleichen(*zeilen, reihenfolge(gruppen));
        qsizetype k = 0;
        for (int j = 0; j < Gruppenanzahl; ++j) {
            const QString art = artname(j);
            for (const QString &datei : gruppen[std::size_t(j)])
                alle.append({land, art, datei, a.besessen[k++]});
        }
    }
    return alle;
}

QByteArray alsCsv(const QStringList &kopf, const QList<Exportzeile> &zeilen, const QString &ja, const QString &nein)
{
    QByteArray csv;
    csvZeile(csv, kopf);
    for (const Exportzeile &z : zeilen)
        csvZeile(csv, {z.land, z.art, z.datei, z.besessen ? ja : nein});
    return csv;
}

QString muenzname(const QString &artname, const QString &datei, const QString &land)
{
    QString rest = datei;
    if (rest.endsWith(QStringLiteral(".emf"), Qt::CaseInsensitive))
        rest.chop(4);
    if (const int k = katalog::muenzartVonDatei(datei, land))
        rest.remove(0, qsizetype(muenzart(k).praefix.size()));
    rest.replace(QLatin1Char('_'), QLatin1Char(' '));
    rest = rest.trimmed();
    return (rest.isEmpty() ? artname : artname + QLatin1Char(' ') + rest) + QStringLiteral(", ") + land;
}

} // namespace sammlung
