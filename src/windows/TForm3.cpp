// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/TForm3.h"

#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "core/Sound.h"
#include "localisation/rules/LanguageTexts.h"
#include "windows/WindowTexts.h"
#include "windows/rules/StartRegeln.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int Balkenhoehe = 22;
// Shown when the intro picture cannot be read, so the bar still has a window around it.
const QSize Ersatzgroesse(480, 270);
// The splash's own channel, apart from the main window's effects.
constexpr int Introkanal = 1;

// A blue bar with its percentage in bold: black over the empty part, white over the filled one,
// so the number stays readable as the bar passes under it.
class Fortschrittsbalken : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        const int spanne = std::max(1, maximum() - minimum());
        const int voll = r.width() * (value() - minimum()) / spanne;
        const QRect gefuellt(0, 0, voll, r.height());
        const QRect leer(voll, 0, r.width() - voll, r.height());
        p.fillRect(leer, Qt::white);
        p.fillRect(gefuellt, QColor(0, 51, 153));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QString t = text();
        p.setClipRect(gefuellt);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, t);
        p.setClipRect(leer);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, t);
        p.setClipping(false);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
};

} // namespace

TForm3::TForm3(Startbezug bezug, QWidget *parent)
    : Nebenfenster("Form3", QStringLiteral("Talerjagd Startfenster"), parent), m_bezug(std::move(bezug))
{
    m_programmordner = QDir::currentPath();

    Image1 = new Bildfeld(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    QImage intro;
    LadeGetarntesBild(m_programmordner, QStringLiteral("\\Intro.rpj"), QStringLiteral("\\Intro.jpg"), intro);
    if (intro.isNull()) {
        intro = QImage(Ersatzgroesse, QImage::Format_RGB32);
        intro.fill(QColor(160, 176, 192));
    }
    Image1->setzeBild(intro);
    Image1->resize(intro.size());

    Gauge1 = new Fortschrittsbalken(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, startfenster::Balkenmaximum);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setAccessibleName(windowTitle());
    MediaPlayer1 = new Medienspieler(Introkanal, this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);

    // Laid out, centred on the desktop and on screen before the main window's long
    // construction reads the data folder.
    ResizeForm();
    if (const QScreen *schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    warteAufAnzeige();
}

void TForm3::FormCreate()
{
    // The intro starts, the watch runs, and the window takes its place in the log.
    Zustand = 1;
    FormShow();
    Timer1->start();
    erzeugt(3);
    zeigeFortschritt();
}

void TForm3::warteAufAnzeige()
{
    // The splash has to stand before the rest of the start-up goes on; the window system maps it
    // asynchronously. The timer wakes the wait at the deadline when no expose comes.
    const auto sichtbar = [this] { return windowHandle() && windowHandle()->isExposed(); };
    const QDeadlineTimer frist(1000);
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.start(1000);
    while (!sichtbar() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TForm3::zeigeFortschritt()
{
    if (!hauptfenster() || !m_bezug.logzeilen || !isVisible())
        return;
    // Only the bar changes, painted at once: a progress bar whose text changes repaints itself
    // before setValue returns (and does nothing for the same value), so the intro picture stays as
    // it was painted.
    Gauge1->setValue(startfenster::balkenposition(int(m_bezug.logzeilen().size())));
}

void TForm3::Uebersetzen()
{
    Textbasis = textbasis::Start;
    setWindowTitle(fenstertext(starttext::Titel));
    Gauge1->setAccessibleName(windowTitle());
}

void TForm3::ResizeForm()
{
    // The picture at its natural size, the bar right under it and as wide.
    const QSize bild = Image1->size();
    Image1->move(0, 0);
    Gauge1->setGeometry(0, bild.height(), bild.width(), Balkenhoehe);
    setFixedSize(bild.width(), bild.height() + Balkenhoehe);
}

void TForm3::zeigen()
{
    show();
    raise();
    activateWindow();
    FormShow();
}

QString TForm3::introdatei() const
{
    return daten::pfad(m_programmordner, QStringLiteral("\\Sounds\\11.rsm"));
}

bool TForm3::oeffneIntro()
{
    QString grund;
    if (MediaPlayer1->oeffnen(introdatei(), &grund))
        return true;
    daten::meldeDefektesMedium(introdatei(), grund);
    return false;
}

void TForm3::FormShow()
{
    // During start-up the intro plays whatever the setting.
    if (m_bezug.ohneIntro && m_bezug.ohneIntro())
        return;
    MediaPlayer1->schliessen();
    m_introWartet = true;
    // At start-up the device opens once the main window stands; the intro starts when it is open.
    ton::wennBereit(this, [this] {
        // Decoded while the other windows are built; played once the event loop runs.
        ton::system().vorladen(introdatei());
        QMetaObject::invokeMethod(this, &TForm3::MediaPlayer1Notify, Qt::QueuedConnection);
    });
}

void TForm3::MediaPlayer1Notify()
{
    m_introWartet = false;
    MediaPlayer1->zurueckspulen();
    if (!MediaPlayer1->offen() && !oeffneIntro()) {
        // No intro, and most likely no other sound either.
        if (m_bezug.tonAus)
            m_bezug.tonAus();
        return;
    }
    MediaPlayer1->spielen();
}

void TForm3::Timer1Timer()
{
    const QStringList log = m_bezug.logzeilen ? m_bezug.logzeilen() : QStringList{};
    Gauge1->setValue(startfenster::balkenposition(int(log.size())));
    const bool zuEnde = !m_introWartet && MediaPlayer1->positionMs() >= MediaPlayer1->laengeMs();
    if (startfenster::watchSchliesst(zuEnde, Gauge1->value(), log.isEmpty() ? QString() : log.last()))
        FormDeactivate();
}

void TForm3::FormDeactivate()
{
    if (Zustand == 2) {
        nachVorne();
        return;
    }
    beendeErsteAnzeige();
    m_schliesstSelbst = true;
    close();
    m_schliesstSelbst = false;
    if (QWidget *haupt = hauptfenster()) {
        haupt->show();
        haupt->raise();
        haupt->activateWindow();
    }
}

void TForm3::beendeErsteAnzeige()
{
    Timer1->stop();
    if (MediaPlayer1->spielt())
        MediaPlayer1->stoppen();
    if (Zustand == 1 && bezug.logeintrag)
        bezug.logeintrag(QStringLiteral("Gestartet"));
    Zustand = 0;
}

void TForm3::nachVorne()
{
    // After the activation change that is under way.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
}

void TForm3::fokusVerloren()
{
    using startfenster::Ziel;
    QWidget *aktiv = QApplication::activeWindow();
    Ziel ziel = Ziel::Keines;
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this)
        ziel = Ziel::Meldung;
    else if (aktiv && aktiv == hauptfenster())
        ziel = Ziel::Hauptfenster;
    const bool ersteUebergabe = ziel == Ziel::Hauptfenster && !m_hauptfensterWarAktiv;
    if (ziel == Ziel::Hauptfenster)
        m_hauptfensterWarAktiv = true;
    switch (startfenster::beiFokusverlust(Zustand, ziel, ersteUebergabe)) {
    case startfenster::Folge::NachVorne:
        nachVorne();
        break;
    case startfenster::Folge::Schliessen:
        FormDeactivate();
        break;
    case startfenster::Folge::Bleiben:
        break;
    }
}

bool TForm3::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible() && !m_schliesstSelbst)
        fokusVerloren();
    return Nebenfenster::event(e);
}

void TForm3::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        FormDeactivate();
        return;
    }
    Nebenfenster::keyPressEvent(e);
}

void TForm3::closeEvent(QCloseEvent *e)
{
    // Closed from outside (its close button, or the main window ending the game).
    if (!m_schliesstSelbst)
        beendeErsteAnzeige();
    Nebenfenster::closeEvent(e);
}
