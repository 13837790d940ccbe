#pragma once
// The message when a module cannot be loaded: the game's text, the file and the loader's reason.

#include <QString>

namespace modul {

// `fehler` as modul::symbol gave it.
void melden(const QString &fehler);

} // namespace modul
