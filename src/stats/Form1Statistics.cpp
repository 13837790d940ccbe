// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's side of the answer log: every judged answer is appended, "Fehler üben" opens once
// enough coins were missed and starts practice games, "?" > "Statistik" opens the window.

#include "core/DataFiles.h"
#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/QuizRules.h"
#include "shell/TForm1.h"
#include "stats/TForm9.h"
#include "stats/rules/AnswerLog.h"
#include "stats/rules/Statistics.h"
#include "stats/rules/StatisticsTexts.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>

QString TForm1::statistikdatei() const
{
    return datenpfad(statistik::Dateiname);
}

statistik::Log TForm1::leseStatistik()
{
    const QString datei = statistikdatei();
    if (!QFileInfo::exists(datei))
        return {};
    QString grund;
    auto gelesen = statistik::dateiLesen(datei, &grund);
    if (!gelesen) {
        daten::meldeDateifehler(datei, grund);
        return {};
    }
    statistik::Log log = std::move(*gelesen);
    if (log.verworfen > 0)
        Logeintrag(QStringLiteral("%1: %2 besch\u00e4digte Zeilen \u00fcbersprungen")
                       .arg(statistik::Dateiname)
                       .arg(log.verworfen));
    return log;
}

void TForm1::verbindeStatistik()
{
    connect(Statistik1, &QAction::triggered, this, &TForm1::Statistik1Click);
    // Read on the first look at the menu, not at start-up: the log may be years long.
    connect(Anzahl1, &QMenu::aboutToShow, this, &TForm1::pruefeFehlerUeben);
}

void TForm1::statistikAnhaengen(const QList<statistik::Antwort> &antworten)
{
    if (antworten.isEmpty())
        return;
    QList<QByteArray> zeilen;
    for (const statistik::Antwort &a : antworten) {
        zeilen.append(statistik::zeile(a));
        if (a.verfehlt() && m_verfehlt)
            m_verfehlt->insert(a.muenze);
    }
    // Open, append, close: a few microseconds per answer, nothing held open that a deletion or
    // another running copy of the game would trip over.
    QString grund;
    if (!daten::zeilenAnhaengen(statistikdatei(), statistik::Kopfzeile, zeilen, &grund) &&
        !m_statistikFehlerGemeldet) {
        m_statistikFehlerGemeldet = true;
        dateifehlerNachDemSpiel(statistikdatei(), grund);
    }
    if (m_verfehlt)
        FehlerUeben1->setEnabled(m_verfehlt->size() >= statistik::Freigabe);
}

void TForm1::pruefeFehlerUeben()
{
    if (!m_verfehlt) {
        QSet<QString> verfehlt;
        for (const statistik::Antwort &a : leseStatistik().antworten) {
            if (a.verfehlt())
                verfehlt.insert(a.muenze);
        }
        m_verfehlt = std::move(verfehlt);
    }
    FehlerUeben1->setEnabled(m_verfehlt->size() >= statistik::Freigabe);
}

void TForm1::statistikGeloescht()
{
    m_verfehlt = QSet<QString>();
    pruefeFehlerUeben();
}

void TForm1::FehlerUeben1Click(int ausloesertag)
{
    pruefeFehlerUeben();
    if (!FehlerUeben1->isEnabled())
        return;
    // Like the pre-euro game: the coins are given, so the coin-value menu has nothing to say.
    Spiellaeuft = false;
    Muenze1->setEnabled(false);
    FehlerUeben1->setChecked(true);
    spiel.Spielart = Spielart::Uebungsspiel;
    zeigeZeitzeile(false);
    flaggengruppe->hide();
    memorygruppe->hide();
    bonusspielEinrichten(0, ausloesertag);
}

void TForm1::starteUebung()
{
    const QList<statistik::Antwort> log = leseStatistik().antworten;
    // The log names coins by file; a coin no longer in the catalog cannot be asked.
    QHash<QString, Muenzref> katalog;
    for (int art = 1; art <= Muenzartanzahl; ++art) {
        const QStringList &dateien = spiel.Muenzdateien[std::size_t(art)];
        for (int i = 0; i < dateien.size(); ++i)
            katalog.insert(QString(dateien[i]).replace(QLatin1Char('\\'), QLatin1Char('/')),
                           Muenzref{art, i});
    }
    const QList<statistik::Uebungsmuenze> menge = statistik::uebungsmenge(
        log, seams::uhr().jetzt(), [&katalog](const QString &m) { return katalog.contains(m); });
    const QStringList gezogen = statistik::uebungZiehen(menge, statistik::Uebungsgroesse,
                                                        [](int n) { return seams::zufall().random(n); });
    // Whose latest answer was right: one more right answer takes the coin out of the set.
    QHash<QString, bool> zuletztRichtig;
    for (const QString &m : gezogen)
        zuletztRichtig.insert(m, false);
    qsizetype offen = zuletztRichtig.size();
    QSet<QString> gesehen;
    for (auto it = log.crbegin(); it != log.crend() && offen > 0; ++it) {
        if (it->uebersprungen() || !zuletztRichtig.contains(it->muenze) || gesehen.contains(it->muenze))
            continue;
        gesehen.insert(it->muenze);
        zuletztRichtig[it->muenze] = it->richtig;
        --offen;
    }
    QList<quiz::Quiz::Uebungsmuenze> muenzen;
    for (const QString &m : gezogen)
        muenzen.append({katalog.value(m), zuletztRichtig.value(m)});
    const quiz::Befehle b = m_quiz->uebungsspiel(muenzen);
    if (b.gestartet)
        layoutUeberblick();
    quizSchritt(b);
}

void TForm1::Statistik1Click()
{
    // The window covers the board: a running game waits in its pause.
    if (Spiellaeuft && Pause1->isEnabled() && !Pause1->isChecked())
        Pause1Click();
    if (!m_statistikfenster) {
        m_statistikfenster = new TForm9(
            {.datenordner = Programmordner,
             .text = [this](int n) { return text(n); },
             .leseAntworten = [this] { return leseStatistik().antworten; },
             .laenderkuerzel = [this] { return spiel.Laenderkuerzel; },
             .landname =
                 [this](const QString &kuerzel) {
                     const qsizetype i = spiel.Laenderkuerzel.indexOf(kuerzel);
                     return i >= 0 ? spiel.anzeigename(spiel.Laendernamen.value(i, kuerzel)) : kuerzel;
                 }},
            this);
        connect(m_statistikfenster, &TForm9::statistikGeloescht, this, &TForm1::statistikGeloescht);
    }
    m_statistikfenster->oeffnen();
}

void TForm1::statistikUebersetzen()
{
    Statistik1->setText(text(statistik::text::Statistik) + QStringLiteral("\tF12"));
    FehlerUeben1->setText(text(statistik::text::FehlerUeben));
    if (m_statistikfenster)
        m_statistikfenster->Uebersetzen();
}
