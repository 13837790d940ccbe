// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file and the commands it runs: sound, animation and animation speed.

#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "highscore/HighscoreTexts.h"
#include "localisation/MessageDialog.h"
#include "shell/MainWindowTexts.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

const QString Einstellungsdatei = QStringLiteral("\\Einstellungen.set");

} // namespace

// The game follows each mark however it changes: a click, a screen reader's press, a key or a call.
void TForm1::verbindeEinstellungen()
{
    connect(Sound1, &QAction::toggled, this, [this](bool an) {
        m_einstellungen.sound = an;
        if (!an && Startabgeschlossen && m_medienspieler->spielt())
            m_medienspieler->stoppen();
        zeigeTonHinweis();
        if (isVisible())
            setFocus();
    });
    connect(Animation1, &QAction::toggled, this, [this](bool an) {
        m_einstellungen.animation = an;
        Blendenbild->setVisible(an);
        for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
            Muenzbuttonimages[i]->setVisible(an);
        if (an)
            blendenLeeren();
        Animationsgeschwindigkeit1->setEnabled(an);
        if (isVisible())
            setFocus();
    });
    for (int k = 1; k <= 10; ++k) {
        connect(G[std::size_t(k - 1)], &QAction::toggled, this, [this, k](bool an) {
            if (an)
                GClick(k);
        });
    }
}

std::array<QAction *, 5> TForm1::levelItems() const
{
    return {klein, mittel, ZweiProLand, gross, sehrgross};
}

std::array<QAction *, 5> TForm1::bonusItems() const
{
    return {Memory1, Zeitspiel, Memory2, Zeitspiel1, Voreuromuenzen1};
}

QAction *TForm1::menuepunkt(einstellungen::Menuepunkt p) const
{
    return (p.zeile == einstellungen::Zeile::Level ? levelItems() : bonusItems())[std::size_t(p.index)];
}

void TForm1::schalteFrei(einstellungen::Menuepunkt p)
{
    (p.zeile == einstellungen::Zeile::Level ? m_einstellungen.level
                                            : m_einstellungen.bonus)[std::size_t(p.index)] = true;
    menuepunkt(p)->setEnabled(true);
}

QAction *TForm1::freischalten(const einstellungen::Freischaltung &f)
{
    QAction *zuletzt = nullptr;
    for (const einstellungen::Menuepunkt &p : f.neu) {
        schalteFrei(p);
        // Kept before it is announced: a crash or a kill after the message must not take it back.
        EinstellungenSchreiben();
        zuletzt = menuepunkt(p);
        ZeigeMeldung(text(highscoretext::NeuFreigeschaltetText) + QLatin1Char('\n') + OhneKuerzel(zuletzt->text()), Meldungsart::Information,
                     NurOK);
    }
    return zuletzt;
}

void TForm1::merkeSprache(const QAction *item)
{
    if (!item)
        return;
    // The caption may carry the menu's access mark by now.
    QString caption = item->text();
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark >= 0)
        caption.remove(mark, 1);
    m_einstellungen.sprache = caption;
}

void TForm1::EinstellungenAnwenden()
{
    const QString datei = datenpfad(Einstellungsdatei);
    QString grund;
    bool zuLang = false;
    auto zeilen = daten::zeilenLesen(datei, &grund, einstellungen::Lesegrenze, &zuLang);
    if (!zeilen)
        daten::meldeDateifehler(datei, grund);
    // Past the limit the file is not one the game wrote: its first lines are read, the rest is damage.
    if (zeilen && zuLang && !zeilen->isEmpty())
        zeilen->removeLast();
    einstellungen::Einstellungen e = einstellungen::lesen(zeilen.value_or(QStringList{}));
    e.beschaedigt = e.beschaedigt || zuLang;
    const QString sprache = e.sprache;
    // What the model holds of the language is the one in use until the named one is applied.
    e.sprache = m_einstellungen.sprache;
    m_einstellungen = e;
    const auto level = levelItems();
    const auto bonus = bonusItems();
    for (std::size_t i = 0; i < 5; ++i) {
        level[i]->setEnabled(m_einstellungen.level[i]);
        bonus[i]->setEnabled(m_einstellungen.bonus[i]);
    }
    // An unreadable file has been reported already; it is not an edited one.
    if (e.beschaedigt && zeilen) {
        // The repaired file replaces it at the next save; the player's edit is kept beside it.
        ZeigeMeldung(text(hauptfenstertext::FreischaltungenBeschaedigt) +
                         daten::beschaedigtAblegenMitHinweis(datei),
                     Meldungsart::Warnung, NurOK);
    }
    // The menu follows the model; its handlers run as for a click.
    Sound1->setChecked(m_einstellungen.sound);
    Animation1->setChecked(m_einstellungen.animation);
    GClick(m_einstellungen.tempo);
    const einstellungen::Credits credits = einstellungen::creditsLesen(zeilen.value_or(QStringList{}));
    Designername = credits.designername;
    Programmierername = credits.programmierername;
    Onlineeinstellungen = online::lesen(zeilen.value_or(QStringList{}));
    for (QAction *item : std::as_const(Sprachmenue)) {
        if (OhneKuerzel(item->text()) == sprache) {
            item->setChecked(true);
            merkeSprache(item);
            break;
        }
    }
}

void TForm1::EinstellungenSchreiben()
{
    const einstellungen::Einstellungen &e = m_einstellungen;
    daten::zeilenSchreibenOderMelden(datenpfad(Einstellungsdatei),
                                     einstellungen::schreiben(e) +
                                         einstellungen::creditsZeilen({Designername, Programmierername}) +
                                         online::zeilen(Onlineeinstellungen));
}

int TForm1::Animationsgeschwindigkeit() const
{
    return m_einstellungen.tempo;
}

void TForm1::Sound1Click()
{
    Sound1->toggle();
}

void TForm1::Animation1Click()
{
    Animation1->toggle();
}

void TForm1::GClick(int k)
{
    m_einstellungen.tempo = k;
    G[std::size_t(k - 1)]->setChecked(true);
    // The animations advance by the pen width minus one per tick.
    Animationsstift = k + 1;
    if (isVisible())
        setFocus();
}
