// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/EventLog.h"

#include "core/DataFiles.h"

#include <QFileInfo>

EventLog::EventLog(QString datei) : m_datei(std::move(datei)) {}

void EventLog::leeren()
{
    m_zeilen.clear();
    m_fehlerGemeldet = false;
    if (m_datei.isEmpty())
        return;
    // Cut to nothing in place: a careful replace would wait for the disk at every start, and after an
    // installation for the thousands of files it has not written out yet.
    QString grund;
    if (!daten::dateiLeeren(m_datei, &grund))
        melde(grund);
}

void EventLog::speichern()
{
    // Without a file (a folder that is no data folder) the log stays in memory.
    if (m_datei.isEmpty())
        return;
    QString grund;
    if (!daten::zeilenSchreiben(m_datei, m_zeilen, &grund))
        melde(grund);
}

void EventLog::melde(const QString &grund)
{
    // The log is not essential: an unwritable one is reported once per run, not at every line.
    if (m_fehlerGemeldet)
        return;
    m_fehlerGemeldet = true;
    if (m_meldeweg)
        m_meldeweg(m_datei, grund);
    else
        daten::meldeDateifehler(m_datei, grund);
}

void EventLog::logeintrag(const QString &text)
{
    const QFileInfo info(m_datei);
    if (info.isFile()) {
        if (auto bytes = daten::bytesLesen(m_datei))
            m_zeilen = daten::zeilenTrennen(daten::vonCp1252(*bytes));
    }
    m_zeilen.append(text);
    if (m_datei.isEmpty())
        return;
    // A link or a missing file goes the careful whole-file way; an ordinary log file only grows, so
    // one checked append is enough: a crash can at worst cut the last line, never the earlier ones.
    if (!info.isFile() || info.isSymLink()) {
        speichern();
        return;
    }
    QString grund;
    if (!daten::zeilenAnhaengen(m_datei, {}, {daten::nachCp1252(text) + '\r'}, &grund))
        melde(grund);
}
