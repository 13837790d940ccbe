// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/rules/QuizTypes.h"

namespace quiz {

void Befehle::anhaengen(const Befehle &danach)
{
    gestartet = gestartet || danach.gestartet;
    if (danach.richtig)
        richtig = danach.richtig;
    spielEnde = spielEnde || danach.spielEnde;
    sounds += danach.sounds;
    meldungen += danach.meldungen;
    if (danach.uhrLaeuft)
        uhrLaeuft = danach.uhrLaeuft;
    if (danach.pauseAktiv)
        pauseAktiv = danach.pauseAktiv;
    if (danach.pauseWechsel)
        pauseWechsel = danach.pauseWechsel;
    if (danach.aktionText)
        aktionText = danach.aktionText;
    if (danach.spielLaeuft)
        spielLaeuft = danach.spielLaeuft;
    blendeLeeren = blendeLeeren || danach.blendeLeeren;
    zeileAnimieren = zeileAnimieren || danach.zeileAnimieren;
    knoepfeEnthuellen = knoepfeEnthuellen || danach.knoepfeEnthuellen;
    knoepfeAufdecken = knoepfeAufdecken || danach.knoepfeAufdecken;
    flaggeLaden = flaggeLaden || danach.flaggeLaden;
    if (danach.highscore)
        highscore = danach.highscore;
    antworten += danach.antworten;
}

QString vorderseite(const QString &datei)
{
    return QStringLiteral("\\Muenzen\\Vorderseiten\\") + datei;
}

QString artbild(int art)
{
    if (art < 1 || art > Muenzartanzahl)
        return vorderseite(QStringLiteral("leer.emf"));
    return vorderseite(QString::fromLatin1(muenzart(art).bild));
}

QString kleinesArtbild(int art)
{
    if (art < 1 || art > Muenzartanzahl)
        return vorderseite(QStringLiteral("fragezeichen.emf"));
    return vorderseite(QString::fromLatin1(muenzart(art).kleinesBild));
}

QString leerbild(Spielart spielart)
{
    return vorderseite(spielart == Spielart::Voreuro ? QStringLiteral("vleer.emf")
                                                     : QStringLiteral("leer.emf"));
}

QString muenzdatei(const Spielzustand &s, Muenzref m)
{
    if (m.art < 1 || m.art > Muenzartanzahl)
        return {};
    return s.Muenzdateien[std::size_t(m.art)].value(m.index);
}

QString muenzbild(const QString &datei)
{
    return QStringLiteral("\\Muenzen\\") + datei;
}

QString landVon(const QString &datei)
{
    const qsizetype schnitt = datei.indexOf(QLatin1Char('\\'));
    return schnitt < 0 ? datei : datei.left(schnitt);
}

int landVon(const Spielzustand &s, Muenzref m)
{
    if (m.art < 1 || m.art > Muenzartanzahl)
        return -1;
    return s.Muenzlaender[std::size_t(m.art)].value(m.index, -1);
}

} // namespace quiz
