#pragma once
// The settings file "Einstellungen.set": unlock lines that check themselves, sound, animation,
// animation speed and language.

#include <QString>
#include <QStringList>
#include <array>

namespace einstellungen {

// The two unlock lines, each five flags in menu order; the first item is always unlocked.
enum class Zeile { Level, Bonus };
using Flags = std::array<bool, 5>;

QString freischaltzeileKodieren(Zeile zeile, const Flags &flags);

struct Dekodiert
{
    Flags flags{};
    bool beschaedigt = false;
};
// Reads a line, repairs the chain of unlocks in one pass and says whether anything was off.
Dekodiert freischaltzeileDekodieren(Zeile zeile, const QString &text);

// The file the installation check writes on a first start.
QStringList standardDatei();

} // namespace einstellungen
