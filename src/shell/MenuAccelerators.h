// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Accelerator letters for the menus. The language files carry plain captions (many of them double
// as group captions, table cells or data), so the menus mark their letters themselves, each one
// unique within its menu, whatever language is shown.

#include <QChar>
#include <QList>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace kuerzel {

// The accelerator letter of a caption (the character after its single "&"), or a null QChar.
QChar buchstabe(const QString &caption);

// The captions with one accelerator each, no letter twice, whatever marks they had. Captions
// take, rank by rank, their first character, another word start, another letter, a digit; where
// all of a caption's are taken, an earlier caption moves to another of its own so both have one.
// The same captions always get the same letters. Only the part before the tab (the shortcut
// column) is looked at; "&&" stays a literal "&".
QStringList vergeben(const QStringList &captions);

// Gives the actions their letters (headings and separators take none, nor disabled actions when
// nurAktive is set).
void vergeben(const QList<QAction *> &actions, bool nurAktive = false);

// Keeps the letters right from now on: the bar's entries (but those in `ohne`) whenever one
// changes, every menu and submenu (with the items of a column page) each time it opens.
void pflegen(QMenuBar *bar, const QList<QAction *> &ohne = {});

// While one lives, the bars wait with their letters: a run of caption changes (a language being
// applied) gives each bar its letters once, when the outermost one ends, not once per change.
class Aufschub
{
public:
    Aufschub();
    ~Aufschub();
    Aufschub(const Aufschub &) = delete;
    Aufschub &operator=(const Aufschub &) = delete;
};

} // namespace kuerzel
