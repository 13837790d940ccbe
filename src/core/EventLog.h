// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The run's small life-cycle log "Memo.log": emptied at start, one line per event, on disk at once
// (appended, not rewritten: start-up logs a line per window).

#include <QString>
#include <QStringList>
#include <functional>

class EventLog
{
public:
    explicit EventLog(QString datei = {});

    void setDatei(const QString &datei) { m_datei = datei; }
    const QString &datei() const { return m_datei; }

    // Replaces the previous run's log by an empty file.
    void leeren();
    // Appends one line. The file stays the source of truth: lines others wrote are read back first.
    void logeintrag(const QString &text);

    // Where the one failure of a run goes; by default the general error report at once.
    using Meldeweg = std::function<void(const QString &datei, const QString &grund)>;
    void setMeldeweg(Meldeweg weg) { m_meldeweg = std::move(weg); }

    // The in-memory mirror, as of the last append.
    const QStringList &zeilen() const { return m_zeilen; }

private:
    void speichern();
    void melde(const QString &grund);

    QString m_datei;
    QStringList m_zeilen;
    bool m_fehlerGemeldet = false;
    Meldeweg m_meldeweg;
};
