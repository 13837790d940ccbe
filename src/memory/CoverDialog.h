// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The picture-open dialog for the memory cover, behind one hook so tests choose a file without a dialog.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace deckblattwahl {

// datei: the file the dialog starts with; filter in the game's form "Description|pattern".
// The chosen file, or nothing when the player cancels.
using Auswahl =
    std::function<std::optional<QString>(QWidget *parent, const QString &datei, const QString &filter)>;

std::optional<QString> waehle(QWidget *parent, const QString &datei, const QString &filter);
// Tests install their own; an empty function restores the dialog.
void setzeAuswahl(Auswahl auswahl);

// "Deckblätter (deckblatt*.emf)|deckblatt*.emf" as Qt's dialogs write it: "Deckblätter (deckblatt*.emf)".
QString qtFilter(const QString &filter);

} // namespace deckblattwahl
