#include "GameClock.h"

#include <QtGlobal>
#include <algorithm>

namespace quiz {

QString dauerText(double tage)
{
    // Whole milliseconds first, so 60.0 s computed from day fractions does not show as 0:59.
    const qint64 ms = std::max<qint64>(0, qRound64(tage * 86400000.0));
    const qint64 sekunden = ms / 1000;
    return QStringLiteral("%1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quiz
