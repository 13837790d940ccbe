// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/Seams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace seams {

namespace {
std::unique_ptr<Uhr> &uhrSlot()
{
    static std::unique_ptr<Uhr> u = std::make_unique<SystemUhr>();
    return u;
}
std::unique_ptr<Zufall> &zufallSlot()
{
    static std::unique_ptr<Zufall> z = std::make_unique<StandardZufall>();
    return z;
}
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The free desktops' opener only says that it started, unless asked as a program of its own.
using DesktopShell = Programmshell;
#else
// Elsewhere the system's own call answers whether a program took the target.
struct DesktopShell : Shell
{
    void oeffnen(const QUrl &ziel, QObject *, Oeffnungsantwort antwort) override
    {
        antwort(QDesktopServices::openUrl(ziel) ? Oeffnung::Geoeffnet : Oeffnung::KeinProgramm);
    }
};
#endif
std::unique_ptr<Shell> &shellSlot()
{
    static std::unique_ptr<Shell> s = std::make_unique<DesktopShell>();
    return s;
}
} // namespace

int StandardZufall::random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_gen);
}

double SystemUhr::jetzt() const
{
    // Local wall-clock time, as the game shows it.
    const QDateTime jetzt = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(jetzt.date())) +
           double(jetzt.time().msecsSinceStartOfDay()) / 86400000.0;
}

Programmshell::Programmshell(QString programm, std::chrono::milliseconds geduld)
    : m_programm(std::move(programm)), m_geduld(geduld)
{
}

void Programmshell::oeffnen(const QUrl &ziel, QObject *fuer, Oeffnungsantwort antwort)
{
    // A path or an address, never an option of the opener.
    const QString argument =
        ziel.isLocalFile() ? QFileInfo(ziel.toLocalFile()).absoluteFilePath() : ziel.toString(QUrl::FullyEncoded);
    if (!ziel.isValid() || argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
        antwort(Oeffnung::KeinProgramm);
        return;
    }
    // The opener belongs to the game, not to the window that asked: closing that window does not end it.
    auto *opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(m_programm);
    opener->setArguments({argument});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    // One answer, whichever comes first: the exit, the failed start or the end of the patience.
    auto einmal = std::make_shared<Oeffnungsantwort>(std::move(antwort));
    const auto antworte = [einmal](Oeffnung o) {
        if (Oeffnungsantwort a = std::exchange(*einmal, {}))
            a(o);
    };
    QObject *kontext = fuer ? fuer : opener;
    QObject::connect(opener, &QProcess::finished, kontext, [antworte](int code, QProcess::ExitStatus status) {
        antworte(status == QProcess::NormalExit && code == 0 ? Oeffnung::Geoeffnet : Oeffnung::KeinProgramm);
    });
    QObject::connect(opener, &QProcess::errorOccurred, kontext, [antworte](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            antworte(Oeffnung::KeinOeffner);
    });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            opener->deleteLater();
    });
    QTimer::singleShot(m_geduld, kontext, [antworte] { antworte(Oeffnung::Geoeffnet); });
    opener->start();
}

Uhr &uhr() { return *uhrSlot(); }
Shell &shell() { return *shellSlot(); }

void setzeShell(std::unique_ptr<Shell> s)
{
    shellSlot() = s ? std::move(s) : std::make_unique<DesktopShell>();
}
Zufall &zufall() { return *zufallSlot(); }

void setzeUhr(std::unique_ptr<Uhr> u)
{
    uhrSlot() = u ? std::move(u) : std::make_unique<SystemUhr>();
}

void setzeZufall(std::unique_ptr<Zufall> z)
{
    zufallSlot() = z ? std::move(z) : std::make_unique<StandardZufall>();
}

} // namespace seams
