// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The update check and the installer download as a rule: every step answers with the orders for
// the window (which transfer to start, what to focus, what to ask) and keeps what the window shows.

#include "online/rules/Transfer.h"
#include "online/rules/UpdateRules.h"

#include <QByteArray>
#include <optional>

namespace aktualisierung {

// The texts the online part adds to the language files.
namespace texte {
inline constexpr int AutomatischText = 176;          // check box: check when the window opens
inline constexpr int JetztSuchenText = 177;          // button: check now
inline constexpr int FehlgeschlagenText = 178;       // a transfer failed (Qt's reason follows)
inline constexpr int ZeitueberschreitungText = 179;  // the site stopped answering
inline constexpr int ZuGrossText = 180;              // larger than expected
inline constexpr int UnsicherText = 181;             // redirect outside https refused
inline constexpr int NichtGefundenText = 182;        // installer not on the site
inline constexpr int SignaturText = 183;             // installer without a valid signature, deleted
inline constexpr int PaketverwaltungText = 225;      // button: update through the system's package manager
} // namespace texte

// The language text that says why a transfer ended as it did.
int grundtext(online::Ergebnis e);

enum class Knopfzustand {
    Offen,           // the check is about to run
    Manuell,         // the player checks by pressing the button
    KeineVerbindung, // text 148, disabled
    NichtErreichbar, // text 147, disabled
    Bereit,          // text 146: the page has been read
    // A package build: the system's package manager updates the game, the button opens the web page.
    Paketverwaltung, // text 225: the site has a newer version
    Aktuell,         // text 225, disabled: nothing newer on the site
};

// How a build offers updates: its own signed installer, or (a distribution's package) the package
// manager, which must stay the only one replacing the game's files.
enum class Angebot { Installer, Paketverwaltung };
#ifdef TJ_UPDATES_PAKETVERWALTUNG
inline constexpr Angebot Buildangebot = Angebot::Paketverwaltung;
#else
inline constexpr Angebot Buildangebot = Angebot::Installer;
#endif

// True when the site offers a newer program or newer coin data than the installed ones.
bool neuer(const Versionen &online, const Versionen &installiert);

enum class Auftrag { Keiner, SeiteErreichbar, Seite, InstallerErreichbar, Installer, Signatur };

struct Anzeige
{
    Versionen installiert;
    std::optional<Versionen> online; // none: text 145
    Knopfzustand knopf = Knopfzustand::Offen;
    int panel = 0;                   // language text on the progress panel; 0 while it is hidden
    Balken balken;
    int grund = 0;                   // why the last check found no versions; 0 when it did
};

struct Befehle
{
    Auftrag laden = Auftrag::Keiner;
    bool fokusDownload = false;
    bool fokusSchliessen = false;
    bool newsZeigen = false;
    bool installerLoeschen = false;
    // The checked installer, to be written to the Download folder before the question.
    std::optional<QByteArray> installer;
    int meldung = 0; // language text of a failure message
};

class Pruefung
{
public:
    // A showing of the window: true when the check is to start (a moment later). The installed
    // versions are shown at once.
    bool zeigen(const Versionen &installiert, bool automatisch);
    // The check itself (Timer1), also started by the button while the player checks by hand.
    Befehle pruefen(bool verbunden);
    Befehle herunterladen(const QString &schluessel);
    // The transfer of `auftrag()` has ended.
    Befehle erledigt(online::Ergebnis e, const QByteArray &daten);
    void fortschritt(qint64 empfangen, qint64 gesamt) { m_anzeige.balken.melden(empfangen, gesamt); }

    Auftrag auftrag() const { return m_auftrag; }
    bool uebertraegt() const { return m_auftrag != Auftrag::Keiner; }
    const Anzeige &anzeige() const { return m_anzeige; }
    // While true, a showing does not start a check: the window is in the middle of a download.
    bool KeinePruefung = false;
    Angebot angebot = Buildangebot;

private:
    Befehle pruefungEnde(Knopfzustand knopf, int grund);
    Befehle downloadEnde(int meldung);

    Anzeige m_anzeige;
    Auftrag m_auftrag = Auftrag::Keiner;
    QByteArray m_installer;
    QString m_schluessel;
};

} // namespace aktualisierung
