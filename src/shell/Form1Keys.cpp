// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's keys: one handler serves the window and every control in it, so the game can be
// played from the keyboard whatever has the focus.

#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Seams.h"
#include "localisation/MessageDialog.h"
#include "quiz/rules/QuizKeys.h"
#include "shell/MainWindowTexts.h"
#include "shell/TForm1.h"
#include "windows/TForm10.h"
#include "windows/rules/Handbuchwahl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QWindow>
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
using quiz::taste::Block0;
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
    // An X server reports the exposure of a newly mapped window once more after the platform's own
    // report of the map, which the first paint answered: the same whole picture would be sent twice.
    if (m_ersteAufdeckungGemalt && (e->type() == QEvent::Expose || e->type() == QEvent::Paint) &&
        obj == windowHandle() && windowHandle()->isExposed())
        return true;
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
    if (key == 'R' && mods == Qt::ControlModifier)
        Rueckblick1Click();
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

    // Jokers first: a joker can answer the coin and so change what the rest of the key finds.
    const auto frei = [](const QList<Bildknopf *> &knoepfe, const QGroupBox *gruppe) {
        QList<bool> f;
        for (const Bildknopf *k : knoepfe)
            f << (k->isEnabled() && gruppe->isEnabled());
        return f;
    };
    const quiz::Jokertasten joker{frei(Joker.Wechsel, jokergruppe),
                                  frei(Joker.Freischuss, jokergruppe),
                                  frei(Joker.FiftyFifty, jokergruppe),
                                  AktuellFiftyFiftyButton->isEnabled() &&
                                      AktuellFiftyFiftyButton->isVisible(),
                                  spiel.FiftyFiftyAnzahl,
                                  jokergruppe->isEnabled()};
    if (const auto wahl = quiz::jokerTaste(joker, key)) {
        Bildknopf *knopf = wahl->art == quiz::Jokerart::AktuellFiftyFifty ? AktuellFiftyFiftyButton
                           : wahl->art == quiz::Jokerart::Wechsel         ? Joker.Wechsel[wahl->index]
                           : wahl->art == quiz::Jokerart::Freischuss      ? Joker.Freischuss[wahl->index]
                                                                          : Joker.FiftyFifty[wahl->index];
        knopf->setFocus();
        knopf->click();
    }

    const quiz::Laendertasten laender{spiel.Laenderkuerzel,
                                      Laenderanzahl,
                                      ZweiSpieler1->isChecked(),
                                      spiel.Spielart != Spielart::LandRaten,
                                      frei(Laenderbuttons, laendergruppe),
                                      frei(Laenderbuttons2, laendergruppe2)};
    quiz::Tippstand getippt{spiel.Letztetaste, spiel.Tastenzahl};
    const auto antwort = quiz::landTaste(getippt, laender, key, mods & (Qt::ControlModifier | Qt::AltModifier));
    // Stored before answering: the answer presents the next coin, which starts the typing anew.
    spiel.Letztetaste = getippt.letztetaste;
    spiel.Tastenzahl = getippt.tastenzahl;
    if (antwort)
        ImageFlaggenClick(*antwort);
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
    folge << groessenwahl;
    for (QCheckBox *box : std::as_const(Memorycheckboxes))
        folge << box;
    folge << alleWaehlen << keineWaehlen;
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

QString TForm1::handbuchdatei() const
{
    return handbuch::waehle(Programmordner, m_aktiveSprache ? OhneKuerzel(m_aktiveSprache->text()) : QString());
}

void TForm1::handbuchUebersetzen()
{
    if (!m_handbuchfenster || !m_handbuchfenster->isVisible())
        return;
    const QString datei = handbuchdatei();
    if (handbuch::istSeite(datei))
        m_handbuchfenster->laden(datei);
}

void TForm1::Handbuch1Click()
{
    const QString datei = handbuchdatei();
    // A missing file the game can name itself; every other reason comes from the desktop's answer.
    if (datei.isEmpty()) {
        ZeigeHinweis(text(befehlstext::DokumentNichtGeoeffnet) + QLatin1Char('\n') +
                     QDir::toNativeSeparators(datenpfad(handbuch::Pdf)) + QLatin1Char('\n') +
                     text(befehlstext::DateiFehlt));
        return;
    }
    if (!handbuch::istSeite(datei)) {
        oeffneAmDesktop(QUrl::fromLocalFile(datei), befehlstext::DokumentNichtGeoeffnet, this);
        return;
    }
    if (!m_handbuchfenster) {
        m_handbuchfenster = new TForm10(
            {.oeffneAmDesktop =
                 [this](const QUrl &ziel) {
                     oeffneAmDesktop(ziel, befehlstext::WebseiteNichtGeoeffnet, m_handbuchfenster);
                 },
             .titel = [this] { return OhneKuerzel(text(hauptfenstertext::Handbuch)); }},
            this);
    }
    m_handbuchfenster->zeige(datei);
}

void TForm1::www1Click()
{
    oeffneAmDesktop(QUrl(Onlineeinstellungen.webadresse), befehlstext::WebseiteNichtGeoeffnet, this);
}
