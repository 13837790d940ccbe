// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's look back at a game ("Spielrückblick") and the detail beside a missed coin that
// tells its country, read from the data folder's "Merkmale.txt" when the first miss needs it.

#include "core/DataFiles.h"
#include "quiz/Rueckblickfenster.h"
#include "quiz/rules/Merkmale.h"
#include "quiz/rules/QuizRules.h"
#include "quiz/rules/RueckblickTexte.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

namespace {
// The reason given for a damaged file, as the media message words it.
constexpr int BeschaedigtText = 222;
} // namespace

void TForm1::erzeugeRueckblick()
{
    merkmallabel = new QLabel(muenzreihe);
    merkmallabel->setObjectName(QStringLiteral("Merkmallabel"));
    merkmallabel->setWordWrap(true);
    merkmallabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = merkmallabel->palette();
    p.setColor(QPalette::WindowText, quiz::Rot);
    merkmallabel->setPalette(p);
    merkmallabel->hide();
    m_quiz->setzeMerkmalquelle([this](const QString &muenzdatei) { return merkmalzeile(muenzdatei); });
}

void TForm1::verbindeRueckblick()
{
    connect(Rueckblick1, &QAction::triggered, this, &TForm1::Rueckblick1Click);
}

QString TForm1::merkmalzeile(const QString &muenzdatei)
{
    if (!m_merkmale) {
        m_merkmale = quiz::Merkmale();
        const QString datei = datenpfad(quiz::Merkmaldatei);
        // A folder without the file simply shows no detail.
        if (QFileInfo::exists(datei)) {
            QString grund;
            const std::optional<QByteArray> inhalt = daten::bytesLesen(datei, &grund);
            const std::optional<quiz::Merkmale> gelesen =
                inhalt ? quiz::merkmaleLesen(*inhalt) : std::optional<quiz::Merkmale>();
            if (gelesen) {
                m_merkmale = *gelesen;
            } else {
                // Said once, after the game: the game goes on without details.
                if (inhalt)
                    grund = text(BeschaedigtText);
                if (Spiellaeuft)
                    dateifehlerNachDemSpiel(datei, grund);
                else
                    daten::meldeDateifehler(datei, grund);
            }
        }
    }
    const auto it = m_merkmale->constFind(QString(muenzdatei).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return it == m_merkmale->constEnd() ? QString()
                                        : quiz::merkmalzeile(*it, [this](int n) { return text(n); });
}

void TForm1::pruefeRueckblick()
{
    const bool bereit = m_quiz->rueckblickBereit();
    Rueckblick1->setEnabled(bereit);
    // A new game leaves the look back at the old one behind.
    if (!bereit && m_rueckblickfenster && m_rueckblickfenster->isVisible())
        m_rueckblickfenster->close();
}

void TForm1::Rueckblick1Click()
{
    pruefeRueckblick();
    if (!Rueckblick1->isEnabled())
        return;
    if (!m_rueckblickfenster) {
        m_rueckblickfenster =
            new Rueckblickfenster({.datenordner = Programmordner,
                                   .text = [this](int n) { return text(n); },
                                   .landname =
                                       [this](const QString &kuerzel) {
                                           const qsizetype i = spiel.Laenderkuerzel.indexOf(kuerzel);
                                           return i >= 0 ? spiel.Laendernamen.value(i, kuerzel) : kuerzel;
                                       }},
                                  this);
    }
    m_rueckblickfenster->oeffnen(m_quiz->rueckblick());
}

void TForm1::rueckblickUebersetzen()
{
    Rueckblick1->setText(text(rueckblicktext::Spielrueckblick) + QStringLiteral("\tStrg+R"));
    if (m_rueckblickfenster)
        m_rueckblickfenster->Uebersetzen();
}
