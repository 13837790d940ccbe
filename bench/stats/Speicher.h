// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The process's resident memory as Linux counts it, for the statistics benchmarks.

#include <QByteArray>
#include <QFile>
#include <cstring>

namespace bench {

// A figure of /proc/self/status in kB ("VmRSS:" now, "VmHWM:" the peak); -1 where there is none.
inline long statusKb(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &z : f.readAll().split('\n'))
        if (z.startsWith(feld))
            return z.mid(qsizetype(std::strlen(feld))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The peak so far forgotten: from here VmHWM is what the process reaches after this point.
inline void spitzeVergessen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace bench
