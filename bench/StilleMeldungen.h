// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Benchmarks never wait on a dialog: while one of these lives, every message is answered OK at once
// and noted on stderr, so a run that met one (no audio device, say) still says so.

#include "localisation/MessageDialog.h"

#include <QByteArray>
#include <cstdio>

class StilleMeldungen : public Meldungsanzeige
{
public:
    StilleMeldungen() { setzeMeldungsanzeige(this); }
    ~StilleMeldungen() override { setzeMeldungsanzeige(nullptr); }
    int anzeigen(const QString &text, Meldungsart, Knoepfe) override
    {
        std::fprintf(stderr, "message answered OK: %s\n", text.toLocal8Bit().constData());
        return ergebnis::OK;
    }
};

// Without a sound card SDL would fail to open audio; its dummy driver keeps the sound path running.
// A driver chosen by the caller is kept.
inline void tonOhneGeraet()
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", QByteArrayLiteral("dummy"));
}
