#include "Seams.h"

#include <QDateTime>
#include <QDesktopServices>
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
struct DesktopShell : Shell
{
    bool oeffnen(const QUrl &ziel) override { return QDesktopServices::openUrl(ziel); }
};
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
