// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Pictures and sounds the game cannot show or play, gathered into one message that waits for a calm
// moment: the start-up over, no game running, no other message open. The libraries' reasons speak
// English only, so each file's reason is judged from the file itself and said in the player's language.

#include <QString>

namespace medienfehler {

// Notes a file; the message follows once the moment is calm.
void melden(const QString &datei);
// Drops what is still to be shown (the windows are going).
void vergessen();

} // namespace medienfehler
