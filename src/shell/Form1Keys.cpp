// The main window's keys: one handler serves the window and every control in it, so the game can be
// played from the keyboard whatever has the focus.

#include "DataFiles.h"
#include "MessageDialog.h"
#include "PictureControl.h"
#include "Seams.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

namespace taste {
// The game's key numbers (those of the platform it was first written for).
inline constexpr int Esc = 27, Pause = 19, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
inline constexpr int F9 = 120, F11 = 122, F12 = 123;
inline constexpr int F7 = 118, F8 = 119;
inline constexpr int Ziffer1 = 49, Block0 = 96, Block9 = 105, BlockMal = 106, BlockGeteilt = 111;
} // namespace taste

int tastennummer(const QKeyEvent &e)
{
    const int k = e.key();
    if (e.modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return taste::Block0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Comma: return 108;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return taste::F1 + (k - Qt::Key_F1);
    if (k == Qt::Key_Escape)
        return taste::Esc;
    if (k == Qt::Key_Pause)
        return taste::Pause;
    return 0;
}

bool TForm1::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::Show && obj == this)
        zeigeTonHinweis();
    if (e->type() == QEvent::KeyPress && obj->isWidgetType()) {
        auto *w = static_cast<QWidget *>(obj);
        // Only the main window and its controls; menus and dialogs have keys of their own.
        if (w->window() == this && !w->inherits("QMenu") && !w->inherits("QMenuBar")) {
            auto *k = static_cast<QKeyEvent *>(e);
            // A modifier on its own is no key of the game: Shift+D must still reach the D.
            switch (k->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
            case Qt::Key_Super_L:
            case Qt::Key_Super_R:
            case Qt::Key_CapsLock:
            case Qt::Key_NumLock:
                return QMainWindow::eventFilter(obj, e);
            default: break;
            }
            if (memoryTaste(w, *k))
                return true;
            const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            FormKeyDown(tastennummer(*k), mods);
            // Space and Enter still press the focused button; everything else was the game's.
            return k->key() != Qt::Key_Space && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter &&
                   k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (key == taste::Esc)
        Spielabbrechen1Click();
    if (key == taste::F1)
        Handbuch1Click();
    if (key == taste::F2 && Aktionbutton1->isEnabled() && NeuesSpiel1->isEnabled())
        NeuesSpiel1Click();
    if ((key == taste::F3 || key == taste::Pause) && Pause1->isEnabled())
        Pause1Click();
    // Alt+F4 is the system's: it closes the window.
    if (key == taste::F4 && mods != Qt::AltModifier)
        Highscore1Click();
    if (key == taste::F5)
        FormResize();
    if (key == 'S' && mods == Qt::ControlModifier)
        Sound1Click();
    if (key == 'A' && mods == Qt::ControlModifier)
        Animation1Click();
    if (key == taste::F6)
        Muenzenueberblick1Click();
    if (key == taste::F9)
        Intro1Click();
    if (key == taste::F11)
        ueber1Click();
    if (key == taste::F12)
        Statistik1Click();
    if (key == taste::F7)
        Update1Click();
    if (key == taste::F8)
        www1Click();

    // Jokers: "1" to "3" change the coin, "4" is the free shot, "5" to "7" the 50:50 jokers.
    const int w = int(Joker.Wechsel.size()), f = int(Joker.Freischuss.size()), h = int(Joker.FiftyFifty.size());
    Bildknopf *knopf = nullptr;
    if (key >= taste::Ziffer1 && key < taste::Ziffer1 + w) {
        knopf = Joker.Wechsel[key - taste::Ziffer1];
    } else if (key >= taste::Ziffer1 + w && key < taste::Ziffer1 + w + f) {
        knopf = Joker.Freischuss[key - taste::Ziffer1 - w];
    } else if (key >= taste::Ziffer1 + w + f && key < taste::Ziffer1 + w + f + h) {
        const int i = key - taste::Ziffer1 - w - f;
        if (i == spiel.FiftyFiftyAnzahl && AktuellFiftyFiftyButton->isEnabled() && AktuellFiftyFiftyButton->isVisible() &&
            GroupBox4->isEnabled())
            knopf = AktuellFiftyFiftyButton;
        else
            knopf = Joker.FiftyFifty[i];
    }
    if (knopf && knopf->isEnabled() && GroupBox4->isEnabled()) {
        knopf->setFocus();
        knopf->click();
    }

    // A key with Ctrl or Alt is a command (Ctrl+S), never half of a country code.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) {
        spiel.Letztetaste = '.';
        return;
    }

    // Country codes: the first country whose code is the last key and this one; a flag file may
    // spell its code in small letters.
    for (int c = 0; c < spiel.Laenderkuerzel.size() && key > 0; ++c) {
        const QString &code = spiel.Laenderkuerzel[c];
        if (code.size() < 2 || code[0].toUpper().unicode() != uchar(spiel.Letztetaste) ||
            code[1].toUpper().unicode() != key)
            continue;
        if (c < Laenderbuttons.size() && Laenderbuttons[c]->isEnabled() && GroupBox1->isEnabled() &&
            spiel.Spielart != Spielart::LandRaten)
            ImageFlaggenClick(c);
        spiel.Letztetaste = '.';
        return;
    }

    // Player 2 types the number on the keypad buttons.
    if (key >= taste::Block0 && key <= taste::Block9)
        spiel.Tastenzahl = (spiel.Tastenzahl % 10) * 10 + (key - taste::Block0);
    else if (key >= taste::BlockMal && key <= taste::BlockGeteilt)
        spiel.Tastenzahl = 0;
    else
        spiel.Letztetaste = char(key & 0xFF);
    if (spiel.Tastenzahl >= 10) {
        const int k = spiel.Tastenzahl - 10;
        spiel.Tastenzahl = 0;
        const bool zwei = ZweiSpieler1->isChecked();
        const auto &knoepfe = zwei ? Laenderbuttons2 : Laenderbuttons;
        const QGroupBox *gruppe = zwei ? GroupBox7 : GroupBox1;
        if (k < Laenderanzahl && k < knoepfe.size() && knoepfe[k]->isEnabled() && gruppe->isEnabled() &&
            spiel.Spielart != Spielart::LandRaten)
            ImageFlaggenClick(zwei ? k + Laenderanzahl : k);
    }
}

void TForm1::ordneTabfolge()
{
    // Built as the data came in, the controls would take Tab in the order they were made: player 1's
    // and player 2's countries taking turns, the jokers after the countries, the memory buttons
    // before their check boxes. The window reads top to bottom, left to right.
    QList<QWidget *> folge;
    for (const QList<Bildknopf *> *jokerart : {&Joker.Wechsel, &Joker.Freischuss, &Joker.FiftyFifty})
        for (Bildknopf *k : *jokerart)
            folge << k;
    folge << AktuellFiftyFiftyButton;
    for (Bildknopf *k : std::as_const(Laenderbuttons))
        folge << k;
    for (Bildknopf *k : std::as_const(Laenderbuttons2))
        folge << k;
    for (QPushButton *k : Muenzbuttons)
        folge << k;
    folge << ComboBox1;
    for (QCheckBox *box : std::as_const(Memorycheckboxes))
        folge << box;
    folge << Button1 << Button2;
    folge.removeAll(nullptr);
    for (qsizetype i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

namespace befehlstext {
// The desktop could not open the manual or the web site: what, and why as far as the game can tell.
inline constexpr int DokumentNichtGeoeffnet = 157, DateiFehlt = 185, KeinProgramm = 186, WebseiteNichtGeoeffnet = 187,
                     KeinBrowser = 188;
inline constexpr int KeinOeffnerText = 224;
} // namespace befehlstext

void TForm1::oeffneAmDesktop(const QUrl &ziel, int ueberschrift, QObject *fuer, std::function<void()> geoeffnet)
{
    seams::shell().oeffnen(ziel, fuer, [fenster = QPointer<TForm1>(this), ziel, ueberschrift,
                                        geoeffnet = std::move(geoeffnet)](seams::Oeffnung o) {
        if (o == seams::Oeffnung::Geoeffnet) {
            if (geoeffnet)
                geoeffnet();
            return;
        }
        if (!fenster)
            return;
        const bool datei = ziel.isLocalFile();
        const int grund = o == seams::Oeffnung::KeinOeffner ? befehlstext::KeinOeffnerText
                          : datei                           ? befehlstext::KeinProgramm
                                                            : befehlstext::KeinBrowser;
        const QString was = datei ? QDir::toNativeSeparators(ziel.toLocalFile()) : ziel.toDisplayString();
        ZeigeHinweis(fenster->text(ueberschrift) + QLatin1Char('\n') + was + QLatin1Char('\n') + fenster->text(grund));
    });
}

void TForm1::Handbuch1Click()
{
    const QString datei = datenpfad(QStringLiteral("\\Handbuch.PDF"));
    // A missing file the game can name itself; every other reason comes from the desktop's answer.
    if (!QFileInfo(datei).isFile()) {
        ZeigeHinweis(text(befehlstext::DokumentNichtGeoeffnet) + QLatin1Char('\n') + QDir::toNativeSeparators(datei) +
                     QLatin1Char('\n') + text(befehlstext::DateiFehlt));
        return;
    }
    oeffneAmDesktop(QUrl::fromLocalFile(datei), befehlstext::DokumentNichtGeoeffnet, this);
}

void TForm1::www1Click()
{
    oeffneAmDesktop(QUrl(Onlineeinstellungen.webadresse), befehlstext::WebseiteNichtGeoeffnet, this);
}
