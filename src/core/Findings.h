// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a file codec or a check found on its way (a damaged file reset, a file missing, a read or a
// write that failed), as plain data. The libraries below the windows show nothing themselves: the
// window that called them turns the findings into its messages, in their order.

#include <QList>
#include <QString>

namespace daten {

struct Befund
{
    enum class Art
    {
        Beschaedigt,      // a damaged file was reset; `hinweis` says where its copy went
        Unstimmig,        // a file whose numbers do not fit together was reset; `hinweis` as above
        WertUnlesbar,     // a value in the file cannot be read: `wert`, and `stelle` (from 1) in it
        Unlesbar,         // the file could not be read and was left as it is; `grund` says why
        NichtGespeichert, // a write failed and the previous file stays; `grund` says why
        Fehlt,            // a file the game cannot do without is missing
        Angelegt,         // a missing default file was written
    };
    Art art;
    QString datei;
    QString grund; // the system's reason
    QString hinweis;
    QString wert;
    int stelle = 0;
    bool operator==(const Befund &) const = default;
};
using Befunde = QList<Befund>;

} // namespace daten
