// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalog/CoinKindMenu.h"

#include "catalog/CoinCatalog.h"
#include "core/CoinKindTexts.h"

namespace katalog {

namespace {

int summe(const ProArt<int> &n, int von, int bis)
{
    int s = 0;
    for (int k = von; k <= bis; ++k)
        s += n[std::size_t(k)];
    return s;
}

QString inKlammern(int zahl)
{
    return QStringLiteral("\t(") + QString::number(zahl) + QLatin1Char(')');
}

const QString KeineAnzahl = QStringLiteral("\t(    0)");

struct Schnellregel
{
    int anhakenVon, anhakenBis; // ticks every unticked kind in this range
    int abhakenVon, abhakenBis; // unticks every ticked kind in this range
};

Schnellregel regel(Schnellauswahl a)
{
    switch (a) {
    case Schnellauswahl::Alle:
        return {1, 10, 1, 0};
    case Schnellauswahl::Keine:
        return {1, 0, 1, 10};
    case Schnellauswahl::Standard:
        return {1, 8, 9, 10};
    case Schnellauswahl::Euro:
        return {7, 10, 1, 6};
    case Schnellauswahl::Cent:
        return {1, 6, 7, 10};
    }
    return {1, 0, 1, 0};
}

} // namespace

ProArt<int> artanzahlen(const Spielzustand &spiel)
{
    ProArt<int> n{};
    for (int k = 1; k <= Muenzartanzahl; ++k)
        n[std::size_t(k)] = int(spiel.Muenzdateien[std::size_t(k)].size());
    return n;
}

Muenzmenuebeschriftungen designbeschriftungen(const ProArt<int> &n)
{
    Muenzmenuebeschriftungen b;
    b.Schnellauswahl1 = QStringLiteral("Schnellauswahl");
    b.alle1 = QStringLiteral("alle w\u00e4hlen") + inKlammern(summe(n, 1, 10));
    b.keine1 = QStringLiteral("keine w\u00e4hlen") + KeineAnzahl;
    b.Standardauswahl1 = QStringLiteral("Standardauswahl") + inKlammern(summe(n, 1, 8));
    b.Euromuenzen1 = QStringLiteral("Eurom\u00fcnzen") + inKlammern(summe(n, 7, 10));
    b.Centmuenzen1 = QStringLiteral("Centm\u00fcnzen") + inKlammern(summe(n, 1, 6));
    b.Einzelauswahl1 = QStringLiteral("Einzelauswahl");
    for (int k = 1; k <= Menuearten; ++k) {
        // Extra tabs line the counts up under the long captions of the two special kinds.
        const int tabs = k == 10 ? 0 : (k == 9 ? 2 : 3);
        const auto &name = muenzart(k).beschriftung;
        b.einzeln[std::size_t(k - 1)] = QString::fromUtf8(name.data(), qsizetype(name.size())) +
                                        QString(tabs, QLatin1Char('\t')) + inKlammern(n[std::size_t(k)]);
    }
    return b;
}

Muenzmenuebeschriftungen sprachbeschriftungen(const Textquelle &text, const ProArt<int> &n)
{
    Muenzmenuebeschriftungen b;
    b.Schnellauswahl1 = text(muenzwahltext::Schnellauswahl);
    b.alle1 = text(muenzwahltext::AlleWaehlen) + inKlammern(summe(n, 1, 10));
    b.keine1 = text(muenzwahltext::KeineWaehlen) + KeineAnzahl;
    b.Standardauswahl1 = text(muenzwahltext::Standardauswahl) + inKlammern(summe(n, 1, 8));
    b.Euromuenzen1 = text(muenzwahltext::Euromuenzen) + inKlammern(summe(n, 7, 10));
    b.Centmuenzen1 = text(muenzwahltext::Centmuenzen) + inKlammern(summe(n, 1, 6));
    b.Einzelauswahl1 = text(muenzwahltext::Einzelauswahl);
    for (int k = 1; k <= Menuearten; ++k)
        b.einzeln[std::size_t(k - 1)] = text(muenzwahltext::artname(k)) + QStringLiteral(" (") +
                                        QString::number(n[std::size_t(k)]) + QLatin1Char(')');
    return b;
}

QString Muenze1Beschriftung(const QString &text15, int auswahlanzahl)
{
    return text15 + QStringLiteral(" (") + QString::number(auswahlanzahl) + QLatin1Char(')');
}

QList<int> teilnehmendeArten(const Spielzustand &spiel)
{
    QList<int> arten;
    for (const QString &eintrag : spiel.Muenzarten) {
        if (!eintrag.isEmpty())
            arten.append(Kindnummer(eintrag));
    }
    return arten;
}

int Auswahlanzahl(const Spielzustand &spiel)
{
    int a = 0;
    for (const int k : teilnehmendeArten(spiel))
        a += int(spiel.Muenzdateien[std::size_t(k)].size());
    return a;
}

QList<int> muenzenJeLand(const Spielzustand &spiel)
{
    const qsizetype laenderanzahl = spiel.Laendernamen.size();
    QList<int> jeLand(laenderanzahl, 0);
    for (const int k : teilnehmendeArten(spiel)) {
        for (const int c : spiel.Muenzlaender[std::size_t(k)]) {
            if (c >= 0 && c < laenderanzahl)
                ++jeLand[c];
        }
    }
    return jeLand;
}

int laenderMitWenigerAlsZwei(const Spielzustand &spiel)
{
    int m = 0;
    for (const int anzahl : muenzenJeLand(spiel))
        m += anzahl < 2 ? 1 : 0;
    return m;
}

bool artUmschalten(Angehakt &angehakt, Spielzustand &spiel, int k)
{
    if (k < 1 || k > Menuearten)
        return false;
    bool &haken = angehakt[std::size_t(k - 1)];
    haken = !haken;
    spiel.Muenzarten[std::size_t(k - 1)] = haken ? artbild(k) : QString();
    return haken;
}

Schnellauswahlplan schnellauswahlPlan(Schnellauswahl auswahl, const Angehakt &angehakt)
{
    const Schnellregel r = regel(auswahl);
    Schnellauswahlplan plan;
    for (int k = r.anhakenVon; k <= r.anhakenBis; ++k) {
        if (!angehakt[std::size_t(k - 1)])
            plan.umschalten.append(k);
    }
    for (int k = r.abhakenVon; k <= r.abhakenBis; ++k) {
        if (angehakt[std::size_t(k - 1)])
            plan.umschalten.append(k);
    }
    plan.pruefenUndOeffnen = auswahl == Schnellauswahl::Keine;
    return plan;
}

Anzahlergebnis Anzahlcheck(const Spielzustand &spiel, bool zweiProLandAngehakt, int ausloesertag)
{
    Anzahlergebnis e;
    if (spiel.Spielart == Spielart::ZweiProLand || zweiProLandAngehakt)
        e.laenderMitZuWenig = laenderMitWenigerAlsZwei(spiel);
    e.auswahlanzahl = Auswahlanzahl(spiel);
    e.startErlaubt = e.auswahlanzahl >= spiel.Muenzanzahl && e.laenderMitZuWenig == 0;
    if (!e.startErlaubt && ausloesertag != Stapeltag)
        e.warnung = ZuWenigMuenzenText;
    return e;
}

void MuenzartenUpdate(Spielzustand &spiel, const Angehakt &angehakt, bool voreuroAngehakt,
                      bool memory1Angehakt)
{
    auto &m = spiel.Muenzarten;
    for (int k = 1; k <= Menuearten; ++k)
        m[std::size_t(k - 1)] = angehakt[std::size_t(k - 1)] ? artbild(k) : QString();
    if (voreuroAngehakt) {
        // The pre-euro game chooses its own kinds; the selection does not apply.
        for (int i = 0; i < 8; ++i)
            m[std::size_t(i)].clear();
    } else if (!memory1Angehakt) {
        m[10].clear();
        m[11].clear();
        return;
    } else {
        for (int k = 1; k <= 8; ++k)
            m[std::size_t(k - 1)] = artbild(k);
    }
    m[8].clear();
    m[9].clear();
    m[10] = artbild(11);
    m[11] = artbild(12);
}

} // namespace katalog
