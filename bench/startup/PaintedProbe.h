// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Watches one window of a starting program and reports, on stdout, the moment it stands painted on
// the X server: exposed, its content painted into the backing store and flushed, and a round trip to
// the server made so the picture is there, not only queued. Then the process ends at once.
//
// With TJ_BENCH_START (the starter's monotonic clock in ms when it launched the program) set, it
// reports the painted moment the same way but lets the program run on until 3 s after launch, and
// then reports the CPU seconds used and the peak resident memory.
//
// With ab() called, the report adds the ms from that call to the painted moment: for a window opened
// by a command in a running program.

#include <QElapsedTimer>
#include <QObject>
#include <QWidget>
#include <functional>

class PaintedProbe : public QObject
{
public:
    // The window is asked for at every event, so it may be created after the probe.
    explicit PaintedProbe(std::function<QWidget *()> fenster);
    bool eventFilter(QObject *obj, QEvent *e) override;
    // The clock of the report starts now.
    void ab();

private:
    void pruefe();

    std::function<QWidget *()> m_fenster;
    bool m_exponiert = false;
    bool m_inhaltGemalt = false;
    bool m_gemeldet = false;
    bool m_laeuftWeiter = false;
    bool m_stelltZu = false;
    QElapsedTimer m_ab;
};

// A reply from the X server means every request sent before it, a window's picture too, has been
// carried out; without the X client library, nothing.
void serverAbgleich();
