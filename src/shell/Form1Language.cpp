// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Putting the active language on every caption, hint and heading of the game's windows.

#include "catalog/CoinKindMenu.h"
#include "catalog/CountryNames.h"
#include "collection/TForm6.h"
#include "core/CoinKindTexts.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "localisation/MessageDialog.h"
#include "localisation/Werkzeugsprache.h"
#include "memory/rules/MemoryRules.h"
#include "online/TForm7.h"
#include "quiz/rules/QuizRules.h"
#include "quiz/rules/QuizTexts.h"
#include "shell/Forms.h"
#include "shell/MainWindowTexts.h"
#include "shell/MenuAccelerators.h"
#include "shell/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
// The plural after "2 " in the level menu; text 99 is the singular of the two-player result,
// "(Spieler 1)". A language file from before it keeps the singular there.
constexpr int ZweiSpielerText = 217;

// The key in the words of the toolkit's catalogue for the language ("Strg+S" in German), so the menu
// names the keys as the player's keyboard and the system's own dialogs do.
QString mitKuerzel(const QString &text, const QKeySequence &taste)
{
    return text + QLatin1Char('\t') + taste.toString(QKeySequence::NativeText);
}
} // namespace

void TForm1::beschrifteHauptgruppen()
{
    reihenlabels[2]->setText(text(hauptfenstertext::AktuelleMuenze));
    reihenlabels[3]->setText(text(hauptfenstertext::NaechsteMuenze));
    reihenlabels[4]->setText(text(hauptfenstertext::UebernaechsteMuenze));
    jokergruppe->setTitle(text(hauptfenstertext::Joker));
    laendergruppe->setTitle(text(hauptfenstertext::LaenderSpieler) + QStringLiteral(" 1"));
    laendergruppe2->setTitle(text(hauptfenstertext::LaenderSpieler) + QStringLiteral(" 2"));
    muenzreihe->setTitle(text(hauptfenstertext::AktuelleMuenzen));
    muenzueberblick->setTitle(text(hauptfenstertext::MuenzenDiesesSpiels));
}

void TForm1::ordneSprachmenue()
{
    QStringList namen;
    for (const QAction *item : std::as_const(Sprachmenue))
        namen << OhneKuerzel(item->text());
    QList<QAction *> ordnung;
    for (int i : sprachordnung(namen, text(werkzeugsprache::WerkzeugspracheText)))
        ordnung << Sprachmenue[i];
    QList<QAction *> jetzt = Sprache1->actions();
    jetzt.removeIf([this](QAction *a) { return !Sprachmenue.contains(a); });
    if (jetzt == ordnung)
        return;
    for (QAction *item : std::as_const(ordnung)) {
        Sprache1->removeAction(item);
        Sprache1->addAction(item);
    }
}

void TForm1::Uebersetzen()
{
    // Every menu caption changes: the bar gives its letters once, at the end.
    const kuerzel::Aufschub aufschub;
    // The running game keeps its texts: they are re-worded from the language they are in.
    QHash<int, QString> vorher;
    for (int n : quiz::Quiz::umformulierbareTexte())
        vorher.insert(n, text(n));

    // The text table and the dialog texts: nothing changes when the file cannot be read, and
    // the tick goes back to the language in use, so that one is what the settings keep.
    for (QAction *item : std::as_const(Sprachmenue)) {
        if (!item->isChecked())
            continue;
        const QString pfad =
            datenpfad(QStringLiteral("\\Sprachen\\") + OhneKuerzel(item->text()) + QStringLiteral(".lan"));
        QString grund;
        if (!sprachtexte.laden(pfad, &grund)) {
            if (m_aktiveSprache && m_aktiveSprache != item)
                m_aktiveSprache->setChecked(true);
            merkeSprache(m_aktiveSprache);
            daten::meldeDateifehler(pfad, grund);
            return;
        }
        m_aktiveSprache = item;
        merkeSprache(item);
    }
    QStringList dialog;
    for (int i = 0; i < dialogtexte::Anzahl; ++i)
        dialog.append(sprachtexte.textEinfuegen(i));
    dialogtexte::setzen(dialog);
    werkzeugsprache::setzen(text(werkzeugsprache::WerkzeugspracheText));
    Sprachoffset = Standardsprachoffset;
    // Countries are named in the language too; what the game stores keeps the flags' names.
    const QStringList alteLaendernamen = spiel.Laenderanzeigenamen;
    katalog::anzeigenamenSetzen(spiel, text(werkzeugsprache::WerkzeugspracheText),
                                sprachtexte.laendernamen());
    for (int i = 0; i < Laenderanzahl; ++i)
        benenneLand(i);
    ordneSprachmenue();

    // Window and menu captions.
    setWindowTitle(text(hauptfenstertext::Titel));
    // The action command keeps the caption of its state: start, pause or continue. A memory game runs
    // outside the quiz's rules but pauses through them.
    const bool laeuft = m_quiz->laeuft() || (m_memory && m_memory->laeuft());
    Aktionbutton1->setText(text(!laeuft ? quiztext::Spielstart
                                        : (m_quiz->anzeige().pausiert ? quiztext::Weiter : quiztext::Pause)));
    Datei1->setTitle(text(hauptfenstertext::Spiel));
    NeuesSpiel1->setText(mitKuerzel(text(hauptfenstertext::NeuesSpiel), Qt::Key_F2));
    Spielabbrechen1->setText(mitKuerzel(text(hauptfenstertext::SpielAbbrechen), Qt::Key_Escape));
    Pause1->setText(mitKuerzel(text(hauptfenstertext::Pause), Qt::Key_F3));
    Highscore1->setText(mitKuerzel(text(hauptfenstertext::Highscore), Qt::Key_F4));
    Beenden1->setText(mitKuerzel(text(hauptfenstertext::Beenden), Qt::ALT | Qt::Key_F4));
    Einstellungen1->setTitle(text(hauptfenstertext::Einstellungen));
    Sound1->setText(mitKuerzel(text(hauptfenstertext::Sound), Qt::CTRL | Qt::Key_S));
    Animation1->setText(mitKuerzel(text(hauptfenstertext::Animation), Qt::CTRL | Qt::Key_A));
    Animationsgeschwindigkeit1->setTitle(text(hauptfenstertext::Animationsgeschwindigkeit));
    Sprache1->setTitle(text(hauptfenstertext::Sprache));
    Muenze1->setTitle(katalog::Muenze1Beschriftung(text(hauptfenstertext::Muenzwerte), Auswahlanzahl()));
    schreibeMuenzmenue(katalog::sprachbeschriftungen([this](int n) { return text(n); }, katalog::artanzahlen(spiel)));
    setzeMuenzmenuehinweis(text(katalog::MuenzmenuehinweisText));
    Anzahl1->setTitle(text(quiztext::Level));
    klein->setText(text(quiztext::Muenzen10));
    mittel->setText(text(quiztext::Muenzen25));
    gross->setText(text(quiztext::Muenzen50));
    sehrgross->setText(text(quiztext::Muenzen100));
    Zeitspiel->setText(text(quiztext::ZeitspielMuenzeRaten));
    Zeitspiel1->setText(text(quiztext::ZeitspielLandRaten));
    Voreuromuenzen1->setText(text(quiztext::VoreuroMuenzen50));
    Handbuch1->setText(mitKuerzel(text(hauptfenstertext::Handbuch), Qt::Key_F1));
    Muenzenueberblick1->setText(mitKuerzel(text(hauptfenstertext::Muenzenueberblick), Qt::Key_F6));
    Update1->setText(mitKuerzel(text(hauptfenstertext::NachUpdatesSuchen), Qt::Key_F7));
    www1->setText(mitKuerzel(text(hauptfenstertext::ImInternet), Qt::Key_F8));
    Intro1->setText(mitKuerzel(text(hauptfenstertext::Intro), Qt::Key_F9));
    ueber1->setText(mitKuerzel(text(hauptfenstertext::Ueber), Qt::Key_F11));

    // Joker hints; a 50:50 joker removes all coin buttons but two.
    for (Bildknopf *k : std::as_const(Joker.Wechsel))
        k->setToolTip(text(quiztext::Wechseljoker));
    for (Bildknopf *k : std::as_const(Joker.Freischuss))
        k->setToolTip(text(quiztext::Freischuss));
    for (Bildknopf *k : std::as_const(Joker.FiftyFifty)) {
        const QString anzahl = k->isEnabled() ? QString::number(int(Muenzbuttons.size()) - 2) : QStringLiteral("0");
        k->setToolTip(text(quiztext::FiftyFiftyJoker) + QLatin1Char(' ') + anzahl + QLatin1Char(' ') +
                      text(quiztext::RichtigeGesammelt));
    }
    AktuellFiftyFiftyButton->setToolTip(text(quiztext::FiftyFiftyJoker) + QLatin1Char(' ') +
                                        QString::number(AktuellFiftyFiftyButton->Tag) + QLatin1Char(' ') +
                                        text(quiztext::RichtigeGesammelt));
    benenneJoker();

    // The pause text, labels and group captions.
    malePausentext();
    m_quiz->uebersetzt([&vorher](int n) { return vorher.value(n); }, alteLaendernamen);
    zeigeQuiz();
    beschrifteHauptgruppen();
    memorygruppe->setTitle(text(quiztext::Memory));
    Memory1->setText(text(quiztext::Memory));
    muenzwertgruppe->setTitle(text(hauptfenstertext::Muenzwerte));

    // The memory column's check boxes and buttons.
    const QStringList memorytexte{text(hauptfenstertext::Vorderseiten),
                                  QStringLiteral("1-") + text(muenzwahltext::Cent5),
                                  QStringLiteral("10-") + text(muenzwahltext::Cent50),
                                  text(muenzwahltext::Euro1),
                                  text(muenzwahltext::Euro2),
                                  text(muenzwahltext::Sondermuenzen),
                                  text(muenzwahltext::Gemeinschaftsausgaben),
                                  text(muenzwahltext::VoreuroWertseiten),
                                  text(muenzwahltext::VoreuroBildseiten)};
    for (int i = 0; i < Memorycheckboxes.size() && i < memorytexte.size(); ++i)
        Memorycheckboxes[i]->setText(memorytexte[i]);
    alleWaehlen->setText(text(muenzwahltext::AlleWaehlen));
    keineWaehlen->setText(text(muenzwahltext::KeineWaehlen));

    // The memory column's group captions and the level menu's headings and games.
    groessengruppe->setTitle(text(hauptfenstertext::Groesse));
    fortschrittgruppe->setTitle(text(hauptfenstertext::Fortschritt));
    trefferquotengruppe->setTitle(text(hauptfenstertext::Trefferquote));
    deckblattgruppe->setTitle(text(hauptfenstertext::MemoryDeckblatt));
    Anzahlspiele1->setText(text(quiztext::Anzahlspiele));
    Bonusspiele1->setText(text(quiztext::Bonusspiele));
    ZweiProLand->setText(
        quiztext::spielartText(Spielart::ZweiProLand, Laenderanzahl, [this](int n) { return text(n); }));
    Memory2->setText(text(quiztext::MemoryLandMuenze));
    Memorydeckblatt1->setText(text(hauptfenstertext::MemoryDeckblatt));
    OpenPictureDialog1Filter = OhneKuerzel(Memorydeckblatt1->text()) + QStringLiteral(" (deckblatt*.emf)|deckblatt*.emf");
    const QString spieler = text(ZweiSpielerText);
    ZweiSpieler1->setText(QStringLiteral("2 ") + (spieler == FehlerText ? text(quiztext::Spieler) : spieler));

    statistikUebersetzen();
    rueckblickUebersetzen();

    // Widths depend on the captions just set, so the layout runs after them.
    layoutAnwenden();
    memoryUebersetzt();

    // The secondary windows, each with its own text base.
    if (Form2)
        Form2->Uebersetzen();
    if (Form3)
        Form3->Uebersetzen();
    if (Form4)
        Form4->Uebersetzen();
    if (Form5)
        Form5->Uebersetzen();
    if (Form6)
        Form6->Uebersetzen();
    if (Form7)
        Form7->Uebersetzen();
    handbuchUebersetzen();
}
