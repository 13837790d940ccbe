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

// The message text for a module of another interface version than `version`.
QString versionsfehler(const QString &datei, int version);

// What module `datei`'s entry point `fabrik` (a `T *(int version)`) gives for this version, made once
// for the run; nullptr with *fehler as for symbol(), also for a module of another version.
template <class T>
T *objekt(const char *datei, const char *fabrik, int version, QString *fehler)
{
    static T *geladen = nullptr;
    if (geladen)
        return geladen;
    QString grund;
    if (void *f = symbol(QString::fromLatin1(datei), fabrik, &grund)) {
        geladen = reinterpret_cast<T *(*)(int)>(f)(version);
        if (!geladen)
            grund = versionsfehler(QString::fromLatin1(datei), version);
    }
    if (fehler)
        *fehler = grund;
    return geladen;
}

} // namespace modul
