// Putting the active language on every caption, hint and heading of the game's windows.

#include "CoinKindMenu.h"
#include "DataFiles.h"
#include "Forms.h"
#include "MemoryRules.h"
#include "MenuAccelerators.h"
#include "MessageDialog.h"
#include "PictureControl.h"
#include "QuizRules.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"
#include "TForm7.h"
#include "Werkzeugsprache.h"

#include <QAction>
#include <QHash>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
// The plural after "2 " in the level menu; text 99 is the singular of the two-player result,
// "(Spieler 1)". A language file from before it keeps the singular there.
constexpr int ZweiSpielerText = 217;

QString mitKuerzel(const QString &text, const char *taste)
{
    return text + QLatin1Char('\t') + QLatin1String(taste);
}
} // namespace

void TForm1::Uebersetzen()
{
    // Every menu caption changes: the bar gives its letters once, at the end.
    const kuerzel::Aufschub aufschub;
    // The running game keeps its texts: they are re-worded from the language they are in.
    QHash<int, QString> vorher;
    for (int n : quiz::Quiz::umformulierbareTexte())
        vorher.insert(n, text(n));

    // 1-3: the text table and the dialog texts; nothing changes when the file cannot be read, and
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

    // 4-5: window and menu captions.
    setWindowTitle(text(0));
    // The action command keeps the caption of its state: start, pause or continue. A memory game runs
    // outside the quiz's rules but pauses through them.
    const bool laeuft = m_quiz->laeuft() || (m_memory && m_memory->laeuft());
    Aktionbutton1->setText(text(!laeuft ? 1 : (m_quiz->anzeige().pausiert ? 3 : 2)));
    Datei1->setTitle(text(4));
    NeuesSpiel1->setText(mitKuerzel(text(5), "F2"));
    Spielabbrechen1->setText(mitKuerzel(text(6), "Esc"));
    Pause1->setText(mitKuerzel(text(7), "F3"));
    Highscore1->setText(mitKuerzel(text(8), "F4"));
    Beenden1->setText(mitKuerzel(text(9), "Alt+F4"));
    Einstellungen1->setTitle(text(10));
    Sound1->setText(mitKuerzel(text(11), "Strg+S"));
    Animation1->setText(mitKuerzel(text(12), "Strg+A"));
    Animationsgeschwindigkeit1->setTitle(text(13));
    Sprache1->setTitle(text(14));
    Muenze1->setTitle(katalog::Muenze1Beschriftung(text(15), Auswahlanzahl()));
    schreibeMuenzmenue(katalog::sprachbeschriftungen([this](int n) { return text(n); }, katalog::artanzahlen(spiel)));
    setzeMuenzmenuehinweis(text(katalog::MuenzmenuehinweisText));
    Anzahl1->setTitle(text(33));
    klein->setText(text(34));
    mittel->setText(text(35));
    gross->setText(text(36));
    sehrgross->setText(text(37));
    Zeitspiel->setText(text(38));
    Zeitspiel1->setText(text(39));
    Voreuromuenzen1->setText(text(40));
    Handbuch1->setText(mitKuerzel(text(41), "F1"));
    Muenzenueberblick1->setText(mitKuerzel(text(42), "F6"));
    Update1->setText(mitKuerzel(text(43), "F7"));
    www1->setText(mitKuerzel(text(44), "F8"));
    Intro1->setText(mitKuerzel(text(45), "F9"));
    ueber1->setText(mitKuerzel(text(46), "F11"));

    // 6: joker hints; a 50:50 joker removes all coin buttons but two.
    for (Bildknopf *k : std::as_const(Joker.Wechsel))
        k->setToolTip(text(48));
    for (Bildknopf *k : std::as_const(Joker.Freischuss))
        k->setToolTip(text(49));
    for (Bildknopf *k : std::as_const(Joker.FiftyFifty)) {
        const QString anzahl = k->isEnabled() ? QString::number(int(Muenzbuttons.size()) - 2) : QStringLiteral("0");
        k->setToolTip(text(50) + QLatin1Char(' ') + anzahl + QLatin1Char(' ') + text(51));
    }
    AktuellFiftyFiftyButton->setToolTip(text(50) + QLatin1Char(' ') + QString::number(AktuellFiftyFiftyButton->Tag) +
                                        QLatin1Char(' ') + text(51));
    benenneJoker();

    // 7-9: the pause text, labels and group captions.
    malePausentext();
    m_quiz->uebersetzt([&vorher](int n) { return vorher.value(n); });
    zeigeQuiz();
    Label[5]->setText(text(53));
    Label[6]->setText(text(54));
    Label[7]->setText(text(55));
    GroupBox4->setTitle(text(56));
    GroupBox1->setTitle(text(58) + QStringLiteral(" 1"));
    GroupBox7->setTitle(text(58) + QStringLiteral(" 2"));
    GroupBox3->setTitle(text(59));
    GroupBox2->setTitle(text(60));
    GroupBox6->setTitle(text(83));
    Memory1->setText(text(83));
    GroupBox62->setTitle(text(15));

    // 10-11: the memory column's check boxes and buttons.
    const QStringList memorytexte{text(84), QStringLiteral("1-") + text(25), QStringLiteral("10-") + text(28),
                                  text(29), text(30), text(31), text(32), text(85), text(86)};
    for (int i = 0; i < Memorycheckboxes.size() && i < memorytexte.size(); ++i)
        Memorycheckboxes[i]->setText(memorytexte[i]);
    Button1->setText(text(17));
    Button2->setText(text(18));

    // 13: further captions.
    GroupBox61->setTitle(text(87));
    GroupBox63->setTitle(text(88));
    GroupBox64->setTitle(text(89));
    GroupBox65->setTitle(text(98));
    Anzahlspiele1->setText(text(91));
    Bonusspiele1->setText(text(92));
    ZweiProLand->setText(QString::number(2 * Laenderanzahl) + QLatin1Char(' ') + text(93));
    Memory2->setText(text(94));
    Memorydeckblatt1->setText(text(98));
    OpenPictureDialog1Filter = OhneKuerzel(Memorydeckblatt1->text()) + QStringLiteral(" (deckblatt*.emf)|deckblatt*.emf");
    const QString spieler = text(ZweiSpielerText);
    ZweiSpieler1->setText(QStringLiteral("2 ") + (spieler == FehlerText ? text(99) : spieler));

    statistikUebersetzen();

    // 12: widths depend on the captions just set.
    layoutAnwenden();
    memoryUebersetzt();

    // 14-19: the secondary windows, each with its own text base.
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
}
