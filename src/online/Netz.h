#pragma once
// What the game asks of the network module (src/online/modul): one request at a time in flight,
// its events as plain callbacks. Plain C++ with Qt's value types only, so the module needs no
// symbol of the program and the program links no network library; the game's rules (addresses,
// redirects, caps, time-outs) stay with online::Uebertragung.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace netz {

// Raised whenever this interface changes; a module of another version is not used.
inline constexpr int Version = 1;
inline constexpr char Datei[] = "talerjagd-netz.so";
inline constexpr char Fabrik[] = "talerjagd_netz";

enum class Fehlerart {
    Keiner,
    NichtGefunden,          // 404 or 410
    UnsichereWeiterleitung, // the network library itself refused a redirect
    Zeitueberschreitung,
    Sonstiger,              // see fehlertext()
};

// Called on the GUI thread while the request lives; none after it has been destroyed. A callback
// may abort the request but must not destroy it.
struct Rueckrufe
{
    std::function<void(const QUrl &ziel)> weiterleitung; // answer with weiterleitungErlauben() or abbrechen()
    std::function<void()> kopf;                          // the headers (again) arrived
    std::function<void()> lesbar;
    std::function<void(qint64 empfangen, qint64 gesamt)> fortschritt;
    std::function<void()> fertig;                        // once, also after abbrechen()
};

class Anfrage
{
public:
    virtual ~Anfrage() = default;
    virtual void abbrechen() = 0;
    virtual void weiterleitungErlauben() = 0;
    virtual QByteArray lesen(qint64 hoechstens) = 0;
    // The announced length; -1 when the server announced none.
    virtual qint64 laenge() const = 0;
    virtual int status() const = 0;
    virtual Fehlerart fehler() const = 0;
    virtual QString fehlertext() const = 0;
};

class Netz
{
public:
    virtual ~Netz() = default;
    // A GET, or a HEAD with nurKopf; the first request makes the module's network access.
    virtual std::unique_ptr<Anfrage> starte(const QUrl &url, bool nurKopf, Rueckrufe rueckrufe) = 0;
    // False only when the system knows for sure that there is no connection.
    virtual bool verbunden() = 0;
};

// The module's one entry point, `Netz *talerjagd_netz(int version)`, gives its Netz for the run, or
// nullptr for another interface version.

} // namespace netz
