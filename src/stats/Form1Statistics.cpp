// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's side of the answer log: every judged answer is appended and counted in the tally,
// "Fehler üben" opens when a missed coin is due for review and starts practice games, "?" >
// "Statistik" opens the window.

#include "core/DataFiles.h"
#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/QuizRules.h"
#include "shell/TForm1.h"
#include "stats/TForm9.h"
#include "stats/rules/AnswerLog.h"
#include "stats/rules/Statistics.h"
#include "stats/rules/StatisticsTexts.h"
#include "stats/rules/Tally.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

QString TForm1::statistikdatei() const
{
    return datenpfad(statistik::Dateiname);
}

namespace {

struct Gelesen
{
    statistik::Strichliste liste;
    int verworfen = 0;
    bool gelesen = false;
    QString grund;
};

} // namespace

void TForm1::leseStrichlisteImHintergrund()
{
    if (m_strichliste || m_strichlisteLiest)
        return;
    const QString datei = statistikdatei();
    const QFileInfo info(datei);
    if (!info.exists()) {
        m_strichliste.emplace();
        aktualisiereFehlerUeben();
        return;
    }
    // Only what is in the file now: an answer given while it is read is appended after this part and
    // waits in m_nachzutragen, so it counts once.
    const qint64 bis = info.size();
    m_strichlisteLiest = true;
    const int lesung = ++m_strichlistenlesung;
    QtConcurrent::run([datei, bis] {
        Gelesen g;
        const auto verworfen = statistik::dateiDurchgehen(
            datei, bis, [&g](const statistik::Antwort &a) { g.liste.zaehle(a); }, {}, &g.grund);
        g.gelesen = verworfen.has_value();
        g.verworfen = verworfen.value_or(0);
        return g;
    }).then(this, [this, datei, lesung](Gelesen g) {
        if (lesung != m_strichlistenlesung)
            return;
        m_strichlisteLiest = false;
        if (!g.gelesen) {
            // Nothing is lost: the file stays as it is, and new answers are appended to it.
            if (Spiellaeuft)
                dateifehlerNachDemSpiel(datei, g.grund);
            else
                daten::meldeDateifehler(datei, g.grund);
        } else if (g.verworfen > 0) {
            Logeintrag(QStringLiteral("%1: %2 besch\u00e4digte Zeilen \u00fcbersprungen")
                           .arg(statistik::Dateiname)
                           .arg(g.verworfen));
        }
        m_strichliste = std::move(g.liste);
        for (const statistik::Antwort &a : std::exchange(m_nachzutragen, {}))
            m_strichliste->zaehle(a);
        aktualisiereFehlerUeben();
        if (m_statistikfenster)
            m_statistikfenster->strichlisteGeaendert();
    });
}

void TForm1::verbindeStatistik()
{
    connect(Statistik1, &QAction::triggered, this, &TForm1::Statistik1Click);
    // The day may have turned since the last answer.
    connect(Anzahl1, &QMenu::aboutToShow, this, [this] {
        leseStrichlisteImHintergrund();
        aktualisiereFehlerUeben();
    });
}

void TForm1::statistikAnhaengen(const QList<statistik::Antwort> &antworten)
{
    if (antworten.isEmpty())
        return;
    QList<QByteArray> zeilen;
    for (const statistik::Antwort &a : antworten) {
        zeilen.append(statistik::zeile(a));
        if (m_strichliste)
            m_strichliste->zaehle(a);
        else if (m_strichlisteLiest)
            m_nachzutragen.append(a);
    }
    // Open, append, close: a few microseconds per answer, nothing held open that a deletion or
    // another running copy of the game would trip over.
    QString grund;
    if (!daten::zeilenAnhaengen(statistikdatei(), statistik::Kopfzeile, zeilen, &grund) &&
        !m_statistikFehlerGemeldet) {
        m_statistikFehlerGemeldet = true;
        dateifehlerNachDemSpiel(statistikdatei(), grund);
    }
    aktualisiereFehlerUeben();
    if (m_statistikfenster && m_statistikfenster->isVisible())
        m_statistikfenster->strichlisteGeaendert();
}

QHash<QString, Muenzref> TForm1::katalogMuenzen() const
{
    QHash<QString, Muenzref> katalog;
    for (int art = 1; art <= Muenzartanzahl; ++art) {
        const QStringList &dateien = spiel.Muenzdateien[std::size_t(art)];
        for (int i = 0; i < dateien.size(); ++i)
            katalog.insert(QString(dateien[i]).replace(QLatin1Char('\\'), QLatin1Char('/')),
                           Muenzref{art, i});
    }
    return katalog;
}

void TForm1::aktualisiereFehlerUeben()
{
    using namespace statistik;
    QString titel = text(text::FehlerUeben);
    QString hinweis;
    qsizetype faellig = 0;
    if (!m_strichliste) {
        hinweis = text(text::WirdGelesen);
    } else {
        // The log names coins by file; a coin no longer in the catalog cannot be asked.
        const QHash<QString, Muenzref> katalog = katalogMuenzen();
        const auto imKatalog = [&katalog](const QString &m) { return katalog.contains(m); };
        const qint64 heute = tagVon(seams::uhr().jetzt());
        faellig = m_strichliste->faellig(heute, imKatalog).size();
        if (faellig > 0) {
            titel += QStringLiteral(" (%1)").arg(faellig);
        } else if (const auto tag = m_strichliste->naechsterFaelligerTag(heute, imKatalog)) {
            hinweis = text(text::NichtsFaelligBis) + QLatin1Char(' ') + datumText(*tag);
        } else {
            // Every missed coin learned, or gone from the catalog: nothing is planned.
            hinweis = text(m_strichliste->verschiedeneVerfehlte() > 0 ? text::UebungLeer
                                                                      : text::NochNichtsVerfehlt);
        }
    }
    // The menu gave the item its letter when it opened; a new count keeps it.
    const QString alt = FehlerUeben1->text();
    if (OhneKuerzel(alt) != titel) {
        const qsizetype stelle = alt.indexOf(QLatin1Char('&'));
        if (stelle >= 0 && titel.startsWith(OhneKuerzel(alt.left(stelle + 2))))
            titel.insert(stelle, QLatin1Char('&'));
        FehlerUeben1->setText(titel);
    }
    FehlerUeben1->setToolTip(hinweis);
    FehlerUeben1->setStatusTip(hinweis);
    FehlerUeben1->setEnabled(faellig > 0);
}

void TForm1::statistikGeloescht()
{
    // A reading still running counts no more: the file it reads is gone.
    ++m_strichlistenlesung;
    m_strichlisteLiest = false;
    m_nachzutragen.clear();
    m_strichliste.emplace();
    aktualisiereFehlerUeben();
}

void TForm1::FehlerUeben1Click(int ausloesertag)
{
    aktualisiereFehlerUeben();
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
    QList<quiz::Quiz::Uebungsmuenze> muenzen;
    if (m_strichliste) {
        const QHash<QString, Muenzref> katalog = katalogMuenzen();
        const QList<statistik::Faellig> faellig =
            m_strichliste->faellig(statistik::tagVon(seams::uhr().jetzt()),
                                   [&katalog](const QString &m) { return katalog.contains(m); });
        // A coin in its last box that is known once more is learned: it leaves the practice set.
        for (const statistik::Faellig &f :
             statistik::uebungsfolge(faellig, *m_strichliste, statistik::Uebungsgroesse))
            muenzen.append({katalog.value(f.muenze), f.letztesFach});
    }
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
             .strichliste = [this] { return strichliste(); },
             .laenderkuerzel = [this] { return spiel.Laenderkuerzel; },
             .landname =
                 [this](const QString &kuerzel) {
                     const qsizetype i = spiel.Laenderkuerzel.indexOf(kuerzel);
                     return i >= 0 ? spiel.anzeigename(spiel.Laendernamen.value(i, kuerzel)) : kuerzel;
                 },
             .ordnerland = [this](const QString &ordner) { return spiel.anzeigename(ordner); }},
            this);
        connect(m_statistikfenster, &TForm9::statistikGeloescht, this, &TForm1::statistikGeloescht);
    }
    leseStrichlisteImHintergrund();
    m_statistikfenster->oeffnen();
}

void TForm1::statistikUebersetzen()
{
    Statistik1->setText(text(statistik::text::Statistik) + QStringLiteral("\tF12"));
    aktualisiereFehlerUeben();
    if (m_statistikfenster)
        m_statistikfenster->Uebersetzen();
}
