#pragma once
// The game's own run-time modules: the parts that need a large library (the network, the charts) are
// shared objects loaded when the player first needs them, not by the program loader at every start.
// They are looked up only beside the program: in the installed layout relative to the executable, or
// in the build tree's module folder for a program that runs from the build tree. Nothing from outside
// (environment, data folder) changes which file is loaded.

#include <QString>

namespace modul {

// Text of the message when a module cannot be loaded (the file and the loader's reason follow).
inline constexpr int FehlerText = 214;

// The folder the modules are loaded from.
QString ordner();
// Tests point the loader elsewhere; an empty text restores the program's own folder.
void setzeOrdner(const QString &ordner);

// Loads the module file `datei` from ordner() once and resolves `symbol` in it. nullptr when either
// fails; *fehler then names the file and the loader's reason. A module that loaded stays loaded for
// the run; one that failed is tried again next time.
void *symbol(const QString &datei, const char *symbol, QString *fehler);

} // namespace modul
