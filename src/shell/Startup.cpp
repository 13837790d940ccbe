// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Startup.h"

#include "collection/TForm6.h"
#include "core/DataFiles.h"
#include "core/Sound.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "localisation/MessageDialog.h"
#include "online/TForm7.h"
#include "online/TForm8.h"
#include "shell/FocusStyle.h"
#include "shell/Forms.h"
#include "shell/Medienfehler.h"
#include "shell/Signals.h"
#include "shell/TForm1.h"
#include "windows/Schriften.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QDir>

#include <cstdio>

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;
TForm8 *Form8 = nullptr;

namespace {

// The menu entry's name: the Wayland app id, and what links the windows to the menu entry.
const QString Anwendungskennung = QStringLiteral("de.talerjagd.Talerjagd");

// The theme's icon where the desktop has one; a game installed outside the theme's folders or run from
// the build tree still shows its own.
QIcon fenstersymbol()
{
    QIcon ersatz;
    for (const char *relativ : {TJ_SYMBOL_INSTALLIERT, TJ_SYMBOL_BAU}) {
        const QString datei = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                              QLatin1String(relativ) + QLatin1Char('/') + Anwendungskennung +
                                              QStringLiteral(".png"));
        if (QFileInfo(datei).isFile()) {
            ersatz = QIcon(datei);
            break;
        }
    }
    return QIcon::fromTheme(Anwendungskennung, ersatz);
}

} // namespace

void richteAnwendungEin()
{
    QCoreApplication::setApplicationName(Anwendungstitel);
    QGuiApplication::setDesktopFileName(Anwendungskennung);
    QApplication::setWindowIcon(fenstersymbol());
    richteSchriftersatzEin();
    // Every control shows when it has the keyboard's focus.
    richteFokusstilEin();
    daten::setzeFehlerbericht([](const QString &datei, const QString &grund) {
        ZeigeMeldung(datei + QStringLiteral("\n\n") + grund, Meldungsart::Fehler, NurOK);
    });
    daten::setzeMedienbericht([](const QString &datei, const QString &) { medienfehler::melden(datei); });
}

namespace {

// The secondary windows reach the main window only through what they are given here. The splash
// is made before the main window, so these ask for it each time.
void bindeNebenfenster()
{
    Nebenfenster::bezug = {
        .hauptfenster = []() -> QWidget * { return Form1; },
        .textEinfuegen = [](int zeile) { return Form1 ? Form1->TextEinfuegen(zeile) : FehlerText; },
        .logeintrag =
            [](const QString &zeile) {
                if (Form1)
                    Form1->Logeintrag(zeile);
            },
        // The splash window follows the start-up while the event loop does not run yet.
        .erzeugt =
            [](int nummer) {
                if (Form3 && nummer != 3)
                    Form3->zeigeFortschritt();
            },
    };
}

TForm3 *erzeugeStartfenster()
{
    return new TForm3({
        .logzeilen = [] { return Form1 ? Form1->LogMemo() : QStringList{}; },
        .ohneIntro = [] { return Form1 && !Form1->einstellungenModell().sound && Form1->Startabgeschlossen; },
        .tonAus =
            [] {
                if (Form1)
                    Form1->Sound1->setChecked(false);
            },
    });
}

Onlinebezug onlinebezug(TForm1 *haupt)
{
    return {.einstellungen = &haupt->Onlineeinstellungen,
            .oeffneAmDesktop = [haupt](const QUrl &ziel, int ueberschrift, QObject *fuer,
                                       std::function<void()> geoeffnet) {
                haupt->oeffneAmDesktop(ziel, ueberschrift, fuer, std::move(geoeffnet));
            }};
}

TForm8 *erzeugeNewsfenster(TForm1 *haupt, QWidget *parent)
{
    // The splash window must come back to the front, not close, while the main window appears.
    const int splashZustand = Form3->Zustand;
    Form3->Zustand = 2;
    auto *news = new TForm8({.online = onlinebezug(haupt),
                             .text = [haupt](int n) { return haupt->text(n); },
                             .startAbschliessen =
                                 [haupt] {
                                     haupt->Uebersetzen();
                                     // Laid out for good: its pictures are made while it is shown
                                     // and its other controls paint.
                                     haupt->bereiteBilderVor();
                                     haupt->showMaximized();
                                     haupt->Startabgeschlossen = true;
                                 }},
                            parent);
    Form3->Zustand = splashZustand;
    return news;
}

// Language text N of the main window, in the language it shows at the time.
std::function<QString(int)> textVon(const TForm1 *haupt)
{
    return [haupt](int n) { return haupt->text(n); };
}

} // namespace

// Each secondary window gets what it uses of the main window when it is made, and tells it what
// happened through signals tied here; none reaches through the main window by itself.
TForm4 *erzeugeHighscorefenster()
{
    TForm1 *haupt = Form1;
    auto *fenster = new TForm4({
        .hauptfenster = haupt,
        .datenordner = haupt->Programmordner,
        .text = textVon(haupt),
        .spiel = &haupt->spiel,
        // The dialog is made after this window: it is looked up when a result asks for a name.
        .frageName = [](int platz) { return Form5 ? Form5->frageName(platz) : QString(); },
        .freischalten =
            [haupt](int tabelle, int r) {
                return haupt->freischalten(
                    einstellungen::nachHighscore(haupt->einstellungenModell(), tabelle, r, haupt->Laenderanzahl));
            },
    });
    QObject::connect(fenster, &TForm4::ergebnisEingetragen, haupt, [haupt] { haupt->Pause1->setEnabled(false); });
    // The item just earned lies in the level menu: open it once, directly, on that item.
    QObject::connect(fenster, &TForm4::geschlossenNachFreischaltung, haupt,
                     [haupt](QAction *item) { haupt->oeffneMenue(haupt->Anzahl1, item); });
    return fenster;
}

bool erzeugeFenster()
{
    // The sound waits for the main window: its libraries would load beside the windows' construction.
    ton::oeffneGeraetSpaeter();
    // The splash window is on screen first; it is built completely in its own turn, third.
    bindeNebenfenster();
    Form3 = erzeugeStartfenster();
    // Highscores: the file is read and checked on a worker while the main window is built.
    TForm4::vorlesen();
    Form1 = new TForm1;
    if (!Form1->installationVollstaendig()) {
        delete Form3;
        Form3 = nullptr;
        return false;
    }
    Form3->zeigeFortschritt();
    Form2 = new TForm2({.datenordner = Form1->Programmordner,
                        .designername = [] { return Form1->Designername; },
                        .programmierername = [] { return Form1->Programmierername; }});
    QObject::connect(Form1->ueber1, &QAction::triggered, Form1, &TForm1::ueber1Click);
    QObject::connect(Form1->Intro1, &QAction::triggered, Form1, &TForm1::Intro1Click);
    Form3->FormCreate();
    Form4 = erzeugeHighscorefenster();
    Form5 = new TForm5({.hauptfenster = Form1, .text = textVon(Form1)});
    // The countries and the catalog were read once, while the main window was built.
    Form6 = new TForm6({.hauptfenster = Form1,
                        .datenordner = Form1->Programmordner,
                        .text = textVon(Form1),
                        .laender = Form1->spiel.Laendernamen.mid(0, Form1->Laenderanzahl),
                        .landname = [](const QString &land) { return Form1->spiel.anzeigename(land); },
                        .muenzenProLand = Form1->MuenzenProLand});
    Form7 = new TForm7({.online = onlinebezug(Form1),
                        .datenordner = Form1->Programmordner,
                        .installierteVersionen = [] { return Form2 ? Form2->Label5->text() : QString(); },
                        .newsfenster = []() -> QWidget * { return Form8; },
                        .beenden =
                            [] {
                                if (Form1)
                                    Form1->close();
                            }});
    // A child of the update window, so that its modality leaves the news page usable.
    Form8 = erzeugeNewsfenster(Form1, Form7);
    return true;
}

void zerstoereFenster()
{
    medienfehler::vergessen();
    // Reverse order: the later windows refer to the main window while they go.
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
}

namespace {

// While the game ends by a signal nobody may be there to answer: each message goes to stderr and
// into the event log, and is answered as its close box would answer it.
class UngezeigteMeldungen : public Meldungsanzeige
{
public:
    int anzeigen(const QString &text, Meldungsart, Knoepfe) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        // The log's own failure is reported through here too.
        if (Form1 && !m_schreibt) {
            m_schreibt = true;
            Form1->Logeintrag(signalende::logzeile(text));
            m_schreibt = false;
        }
        return ergebnis::Abbrechen;
    }

private:
    bool m_schreibt = false;
};

} // namespace

int starteSpiel()
{
    richteAnwendungEin();
    // The secondary windows stay hidden most of the time; only the main window ends the game.
    QApplication::setQuitOnLastWindowClosed(false);
    // kill, a logout or Ctrl+C: saved and logged like closing the window; a running game is not asked.
    // Also during start-up, whose messages run loops of their own: every loop still to come then
    // returns at once, and the game does not start its main loop.
    bool beendet = false;
    UngezeigteMeldungen ungezeigt;
    Signalende signalende([&beendet, &ungezeigt] {
        beendet = true;
        setzeMeldungsanzeige(&ungezeigt);
        if (Form1)
            Form1->close();
        QCoreApplication::exit(0);
    });
    if (!erzeugeFenster()) {
        zerstoereFenster();
        return 1;
    }
    QObject::connect(Form1, &TForm1::geschlossen, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    const int code = beendet ? 0 : QApplication::exec();
    zerstoereFenster();
    setzeMeldungsanzeige(nullptr);
    return code;
}
