// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/TForm1.h"

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Seams.h"
#include "core/Sound.h"
#include "localisation/MessageDialog.h"
#include "memory/rules/MemoryRules.h"
#include "quiz/rules/GameClock.h"
#include "quiz/rules/QuizRules.h"
#include "shell/Forms.h"
#include "shell/InstallMessages.h"
#include "shell/Signals.h"
#include "windows/TForm3.h"

#include "core/PictureControl.h"
#include "shell/MainWindowTexts.h"
#include "shell/MenuAccelerators.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talerjagd"));
    m_medienspieler = new Medienspieler(0, this);
    m_quiz = std::make_unique<quiz::Quiz>(spiel, [this](int n) { return text(n); });
    erzeugeMenue();
    erzeugeGruppen();
    erzeugeRueckblick();
    FormCreate();
}

TForm1::~TForm1() = default;

QString TForm1::datenpfad(const QString &relativ) const
{
    return daten::pfad(Programmordner, relativ);
}

void TForm1::Logeintrag(const QString &text)
{
    m_log.logeintrag(text);
}

void TForm1::FormCreate()
{
    // Clock-seeded random numbers, the program folder, a fresh log.
    Startabgeschlossen = false;
    seams::zufall().seed(quiz::zufallssaat(seams::uhr().jetzt()));
    Programmordner = QDir::currentPath();
    richteDateienEin();
    Sprachoffset = Standardsprachoffset;

    // Nothing else may read the folder when the installation is incomplete, and nothing is
    // written into it: the log goes to disk only in a real data folder.
    daten::Befunde installationsbefunde;
    m_installationOk = installation::DefaultDatein(Programmordner, sprachtexte, m_log, installationsbefunde);
    installation::befundeMelden(installationsbefunde, Programmordner, sprachtexte, Sprachoffset);
    if (!m_installationOk)
        return;
    m_log.setDatei(Programmordner + QStringLiteral("/Memo.log"));
    // What the last run, ended by a signal, could not show is in its log, which goes now.
    const QStringList ungezeigt = signalende::ungezeigteMeldungen(
        daten::zeilenLesen(m_log.datei()).value_or(QStringList{}));
    m_log.leeren();

    // The language list; from here on start-up messages have texts.
    erzeugeSprachmenue();
    if (!ungezeigt.isEmpty()) {
        // A language file from before this text: the built-in wording stands in.
        const QString einleitung =
            text(hauptfenstertext::VomSystemBeendet) != FehlerText
                ? text(hauptfenstertext::VomSystemBeendet)
                : QStringLiteral("Talerjagd wurde zuletzt vom System beendet (etwa beim "
                                 "Abmelden); diese Meldungen konnten dabei nicht gezeigt "
                                 "werden:");
        ZeigeMeldung(einleitung + QStringLiteral("\n\n") + ungezeigt.join(QStringLiteral("\n\n")),
                     Meldungsart::Warnung, NurOK);
    }

    // A maximised window with a fixed border; the layout works from the screen's size.
    if (const QScreen *schirm = screen())
        resize(schirm->availableGeometry().size());
    spiel.Abstand = abstandFuerBreite(frameGeometry().width());

    // The run-time controls and the catalog, in the order they depend on each other: the joker row
    // needs the countries, the coin-kind menu the coins. The status label says the flags are loading.
    erzeugeDeckblaetter();
    spiel.Muenzanzahl = 10;
    spiel.Spielart = Spielart::Klein;
    Spiellaeuft = false;
    erzeugeMuenzbilder();
    statuslinks->setText(text(hauptfenstertext::FlaggenLaden));
    leseLaender();
    erzeugeJoker();
    leseMuenzen();
    erzeugeMuenzmenue();
    // The row starts with empty coins; the captions are those of the start-up language.
    for (Bildfeld *bild : std::as_const(Aktuellimages))
        bild->ladeBild(datenpfad(Voreuromuenzen1->isChecked() ? QStringLiteral("\\Muenzen\\Vorderseiten\\vleer.emf")
                                                              : QStringLiteral("\\Muenzen\\Vorderseiten\\leer.emf")));
    statuslinks->clear();
    statusrechts->clear();
    beschrifteHauptgruppen();
    // The time-game line shows only in the time games.
    for (QLabel *label : zeitzeile)
        label->hide();
    erzeugeMuenzknoepfe();
    erzeugeMemory();
    erzeugeTimer();
    // The standard selection, kinds 1 to 8, with the window itself as trigger.
    // Each toggle resets the board first; once is enough, nothing runs between them.
    Entfernen();
    for (int k = 1; k <= 8; ++k)
        schalteMuenzart(k, katalog::Einzeltag);
    // The game's own colour for the window and its main groups.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(160, 176, 192));
    setPalette(farben);
    setAutoFillBackground(true);
    layoutAnwenden();

    // Handlers are wired only now, so that building the window triggers none of them.
    connect(Highscore1, &QAction::triggered, this, &TForm1::Highscore1Click);
    verbindeQuiz();
    verbindeAnimationen();
    verbindeLevel();
    verbindeMemory();
    connect(Handbuch1, &QAction::triggered, this, &TForm1::Handbuch1Click);
    connect(www1, &QAction::triggered, this, &TForm1::www1Click);
    verbindeSammlung();
    verbindeStatistik();
    verbindeRueckblick();
    connect(Update1, &QAction::triggered, this, &TForm1::Update1Click);
    qApp->installEventFilter(this);
    // Keyboard reach: accelerator letters in every menu, in every language.
    // The action command changes its caption with the game and is compared with it: no letter.
    kuerzel::pflegen(menuBar(), {Aktionbutton1});
    verbindeEinstellungen();
    EinstellungenAnwenden();

    // The first game start should not wait for decoding.
    // The no-device notice waits for the shown window and for "Sound" (see zeigeTonHinweis).
    ton::setzeHinweis([this] {
        m_tonHinweis = true;
        zeigeTonHinweis();
    });
    ton::wennBereit(this, [this] { BereiteSoundVor(*m_medienspieler, Programmordner, 12); });

    ordneTabfolge();
    Logeintrag(QStringLiteral("Fenster1 erzeugt"));
}

void TForm1::bereiteBilderVor()
{
    for (Bildfeld *b : findChildren<Bildfeld *>()) {
        if (b->isVisibleTo(this))
            b->vorausRendern();
    }
}

void TForm1::zeigeTonHinweis()
{
    // Never a box before the main window, and nothing to say while the player has the sound off.
    if (!m_tonHinweis || !isVisible() || !m_einstellungen.sound)
        return;
    m_tonHinweis = false;
    QTimer::singleShot(0, this, [this] {
        ZeigeMeldung(text(hauptfenstertext::KeinAudiogeraet), Meldungsart::Information, NurOK);
    });
}

void TForm1::SpieleSound(int n)
{
    ::SpieleSound(*m_medienspieler, Programmordner, n);
}

void TForm1::erzeugeSprachmenue()
{
    const QString ordner = datenpfad(QStringLiteral("\\Sprachen"));
    // "*.lan" as a name filter would start Qt's pattern engine at start-up for one suffix.
    QStringList dateien = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    dateien.removeIf([](const QString &d) { return !d.endsWith(QLatin1String(".lan"), Qt::CaseInsensitive); });
    // The required German file comes first, whatever sorts before it ("Català"): its texts speak
    // until the settings' language is applied, and it stands in for a language that has gone.
    std::stable_partition(dateien.begin(), dateien.end(), [](const QString &d) {
        return d.compare(QLatin1String("Deutsch.lan"), Qt::CaseInsensitive) == 0;
    });
    m_sprachgruppe = new QActionGroup(this);
    m_sprachgruppe->setExclusive(true);
    for (const QString &datei : dateien) {
        auto *item = new QAction(sprachnameAusDatei(datei), this);
        item->setObjectName(QStringLiteral("Sprachmenue_%1").arg(Sprachmenue.size()));
        item->setCheckable(true);
        m_sprachgruppe->addAction(item);
        Sprache1->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { SpracheClick(item); });
        Sprachmenue.append(item);
        if (Sprachmenue.size() == 1) {
            item->setChecked(true);
            m_aktiveSprache = item;
            merkeSprache(item);
            const QString pfad = datenpfad(QStringLiteral("\\Sprachen\\") + OhneKuerzel(item->text()) +
                                           QStringLiteral(".lan"));
            QString grund;
            if (!sprachtexte.laden(pfad, &grund))
                daten::meldeDateifehler(pfad, grund);
            // "Nächste" is only a placeholder for the design; the menu holds languages only.
            if (Naechste1) {
                Sprache1->removeAction(Naechste1);
                delete Naechste1;
                Naechste1 = nullptr;
            }
        }
    }
}

void TForm1::SpracheClick(QAction *item)
{
    item->setChecked(true);
    Uebersetzen();
}

void TForm1::paintEvent(QPaintEvent *e)
{
    QMainWindow::paintEvent(e);
    // The window stands: now the sound device may open and the answer log be read, on their threads.
    if (!m_erstesBild) {
        m_erstesBild = true;
        m_ersteAufdeckungGemalt = true;
        QTimer::singleShot(0, this, [this] {
            m_ersteAufdeckungGemalt = false;
            ton::oeffneGeraetImVoraus();
            leseStrichlisteImHintergrund();
        });
    }
}

void TForm1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TForm1::FormResize()
{
    if (Startabgeschlossen)
        layoutAnwenden();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
    emit geschlossen();
}

void TForm1::FormClose()
{
    if (Startabgeschlossen) {
        // Cleared first, so a second close writes nothing.
        Startabgeschlossen = false;
        EinstellungenSchreiben();
    }
    if (Form3 && Form3->isVisible())
        Form3->close();
    Logeintrag(QStringLiteral("Beendet"));
}
