// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace datagen {

Output::Output(const QString &root) : m_root(QDir::cleanPath(root)) {}

bool Output::ownedByGame(const QString &relative)
{
    // The player's settings, log, highscores and collection marks survive every rebuild. The version
    // file is the data set's: the game only writes its default where a folder has none.
    static const QStringList names = {QStringLiteral("Einstellungen.set"), QStringLiteral("Memo.log"),
                                      QStringLiteral("euro.hgs"), QStringLiteral("Sammlung.inf")};
    const QString name = QFileInfo(relative).fileName();
    for (const QString &n : names) {
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool Output::write(const QString &relative, const QByteArray &bytes)
{
    if (ownedByGame(relative)) {
        m_errors.append(QStringLiteral("%1: belongs to the game, not written").arg(relative));
        return false;
    }
    m_files.append(relative);
    const QString path = m_root + QLatin1Char('/') + relative;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        if (existing.size() == bytes.size() && existing.readAll() == bytes) {
            ++m_unchanged;
            return true;
        }
        existing.close();
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_errors.append(QStringLiteral("%1: cannot create folder").arg(relative));
        return false;
    }
    // A plain write: a file cut short by a crash differs from what the next run makes and is redone then.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        m_errors.append(QStringLiteral("%1: %2").arg(relative, out.errorString()));
        return false;
    }
    ++m_written;
    return true;
}

} // namespace datagen
