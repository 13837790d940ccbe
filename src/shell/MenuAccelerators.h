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

// The captions with one accelerator each, no letter twice, whatever marks they had: the first free
// start of a word wins, then any free letter, then any free digit; the same captions always get the
// same letters. Only the part before the tab (the shortcut column) is looked at; "&&" stays a
// literal "&".
QStringList vergeben(const QStringList &captions);

// Gives the actions their letters (headings and separators take none).
void vergeben(const QList<QAction *> &actions);

// Keeps the letters right from now on: the bar's titles whenever one changes, every menu and
// submenu (with the items of a column page) each time it opens.
void pflegen(QMenuBar *bar);

} // namespace kuerzel
