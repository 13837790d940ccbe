#include "TForm3.h"

#include "DataFiles.h"
#include "Forms.h"
#include "PictureControl.h"
#include "Pictures.h"
#include "Sound.h"
#include "StartRegeln.h"
#include "TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int Balkenhoehe = 22;
// Shown when the intro picture cannot be read, so the bar still has a window around it.
const QSize Ersatzgroesse(480, 270);
// The splash's own channel, apart from the main window's effects.
constexpr int Introkanal = 1;
} // namespace

TForm3::TForm3(QWidget *parent) : Nebenfenster("Form3", QStringLiteral("Talerjagd Startfenster"), parent)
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

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, startfenster::Balkenmaximum);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setAccessibleName(windowTitle());
    // Blue bar, bold black percentage.
    Gauge1->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #404040; background: white; color: black;"
                       " font-weight: bold; }"
                       "QProgressBar::chunk { background: rgb(0, 51, 153); }"));

    MediaPlayer1 = new Medienspieler(Introkanal, this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);

    // 1-2: laid out, centred on the desktop and on screen before the other windows are built.
    ResizeForm();
    if (const QScreen *schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    Zustand = 1;
    Gauge1->setValue(startfenster::balkenposition(Form1 ? int(Form1->LogMemo().size()) : 0));
    show();
    FormShow();
    warteAufAnzeige();
    Timer1->start();

    if (Form1)
        connect(Form1->Intro1, &QAction::triggered, Form1, &TForm1::Intro1Click);
    // 4
    erzeugt(3);
    zeigeFortschritt();
}

void TForm3::warteAufAnzeige()
{
    QElapsedTimer uhr;
    uhr.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && uhr.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!(windowHandle() && windowHandle()->isExposed()))
            QThread::msleep(2);
    }
    repaint();
}

void TForm3::zeigeFortschritt()
{
    if (!Form1 || !isVisible())
        return;
    Gauge1->setValue(startfenster::balkenposition(int(Form1->LogMemo().size())));
    repaint();
}

void TForm3::Uebersetzen()
{
    Textbasis = textbasis::Start;
    setWindowTitle(fenstertext(0));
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

bool TForm3::oeffneIntro()
{
    const QString datei = daten::pfad(m_programmordner, QStringLiteral("\\Sounds\\11.rsm"));
    QString grund;
    if (MediaPlayer1->oeffnen(datei, &grund))
        return true;
    daten::meldeDateifehler(datei, grund);
    return false;
}

void TForm3::FormShow()
{
    // During start-up the intro plays whatever the setting.
    if (Form1 && !Form1->Sound1->isChecked() && Form1->Startabgeschlossen)
        return;
    MediaPlayer1->schliessen();
    oeffneIntro();
    // Played once the sound is ready, when the event loop next runs.
    QMetaObject::invokeMethod(this, &TForm3::MediaPlayer1Notify, Qt::QueuedConnection);
}

void TForm3::MediaPlayer1Notify()
{
    MediaPlayer1->zurueckspulen();
    if (MediaPlayer1->offen()) {
        MediaPlayer1->spielen();
        return;
    }
    if (MediaPlayer1->oeffnen(daten::pfad(m_programmordner, QStringLiteral("\\Sounds\\11.rsm")))) {
        MediaPlayer1->spielen();
    } else if (Form1) {
        Form1->Sound1->setChecked(false);
    }
}

void TForm3::Timer1Timer()
{
    const QStringList log = Form1 ? Form1->LogMemo() : QStringList{};
    Gauge1->setValue(startfenster::balkenposition(int(log.size())));
    const bool zuEnde = MediaPlayer1->positionMs() >= MediaPlayer1->laengeMs();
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
    if (Form1) {
        Form1->show();
        Form1->raise();
        Form1->activateWindow();
    }
}

void TForm3::beendeErsteAnzeige()
{
    Timer1->stop();
    if (MediaPlayer1->spielt())
        MediaPlayer1->stoppen();
    if (Zustand == 1 && Form1)
        Form1->Logeintrag(QStringLiteral("Gestartet"));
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
    else if (Form1 && aktiv == Form1)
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
