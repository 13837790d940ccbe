// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which manual F1 shows: the page of the player's language, else the English one, else the PDF.

#include <QString>

namespace handbuch {

// The pages lie in "Handbuch", named like the language files: "Handbuch\English.html" goes with
// "Sprachen\English.lan".
inline const QString Englisch = QStringLiteral("English");
inline const QString Pdf = QStringLiteral("\\Handbuch.PDF");

// The first manual of the data folder that can be read, as a full path; empty when there is none.
// `sprache` is the active language file's name without ".lan".
QString waehle(const QString &programmordner, const QString &sprache);

// True for a page the game's help window shows; false for the PDF, which goes to the desktop.
bool istSeite(const QString &datei);

} // namespace handbuch
