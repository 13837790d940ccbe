// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/rules/GameClock.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace quiz {

QString dauerText(double tage)
{
    // Whole milliseconds first, so 60.0 s computed from day fractions does not show as 0:59.
    const qint64 ms = std::max<qint64>(0, qRound64(tage * 86400000.0));
    const qint64 sekunden = ms / 1000;
    return QStringLiteral("%1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

unsigned zufallssaat(double tage)
{
    const double ms = std::floor(tage * 86400000.0);
    if (!std::isfinite(ms) || ms < 0)
        return 0;
    return unsigned(std::fmod(ms, 4294967296.0));
}

} // namespace quiz
