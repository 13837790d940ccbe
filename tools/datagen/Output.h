// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the generated files into the data folder, touching a file only when its bytes change.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace datagen {

class Output
{
public:
    explicit Output(const QString &root);

    // relative: path below the data folder with "/" separators, UTF-8 names allowed.
    // Refuses the files the game itself keeps in the folder; returns false on failure.
    bool write(const QString &relative, const QByteArray &bytes);

    // True for the names the game writes at run time ("Einstellungen.set", "Sammlung.inf", ...).
    static bool ownedByGame(const QString &relative);

    const QString &root() const { return m_root; }
    int written() const { return m_written; }
    int unchanged() const { return m_unchanged; }
    const QStringList &errors() const { return m_errors; }
    const QStringList &files() const { return m_files; }

private:
    QString m_root;
    int m_written = 0;
    int m_unchanged = 0;
    QStringList m_errors;
    QStringList m_files;
};

} // namespace datagen
