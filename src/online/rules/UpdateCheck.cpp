// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/rules/UpdateCheck.h"

#include "online/rules/Signature.h"

#include <QVersionNumber>

namespace aktualisierung {

using online::Ergebnis;

// 0 stands for "no failure", which downloadEnde() and Anzeige::grund rely on. A missing file gets
// the general text here; the installer steps in erledigt() pick their own text for it before they
// call this.
int grundtext(Ergebnis e)
{
    switch (e) {
    case Ergebnis::Ok: return 0;
    case Ergebnis::Fehler: return texte::FehlgeschlagenText;
    case Ergebnis::NichtGefunden: return texte::FehlgeschlagenText;
    case Ergebnis::Zeitueberschreitung: return texte::ZeitueberschreitungText;
    case Ergebnis::ZuGross: return texte::ZuGrossText;
    case Ergebnis::Unsicher: return texte::UnsicherText;
    }
    return texte::FehlgeschlagenText;
}

bool neuer(const Versionen &online, const Versionen &installiert)
{
    // Compares number by number, not as text: 1.10 is higher than 1.9. Text after the leading
    // numbers is ignored.
    const auto hoeher = [](const QString &da, const QString &hier) {
        const QVersionNumber a = QVersionNumber::fromString(da.trimmed());
        const QVersionNumber b = QVersionNumber::fromString(hier.trimmed());
        // Something that reads as no version: any difference counts as news.
        if (a.isNull() || b.isNull())
            return da.trimmed() != hier.trimmed();
        return a > b;
    };
    return hoeher(online.programm, installiert.programm) || hoeher(online.muenzen, installiert.muenzen);
}

bool Pruefung::zeigen(const Versionen &installiert, bool automatisch)
{
    // The flag is used up by one showing, which leaves the display as it was, progress panel
    // included.
    if (KeinePruefung) {
        KeinePruefung = false;
        return false;
    }
    m_anzeige.installiert = installiert;
    m_anzeige.online.reset();
    m_anzeige.grund = 0;
    m_anzeige.knopf = automatisch ? Knopfzustand::Offen : Knopfzustand::Manuell;
    return automatisch;
}

Befehle Pruefung::pruefen(bool verbunden)
{
    m_anzeige.online.reset();
    m_anzeige.grund = 0;
    Befehle b;
    if (!verbunden) {
        m_anzeige.knopf = Knopfzustand::KeineVerbindung;
        b.fokusSchliessen = true;
        return b;
    }
    m_anzeige.panel = 153;
    m_anzeige.balken = {1, 6};
    // m_auftrag and the order are always set together: erledigt() knows only from m_auftrag which
    // transfer has ended.
    m_auftrag = b.laden = Auftrag::SeiteErreichbar;
    return b;
}

Befehle Pruefung::pruefungEnde(Knopfzustand knopf, int grund)
{
    m_auftrag = Auftrag::Keiner;
    m_anzeige.panel = 0;
    m_anzeige.knopf = knopf;
    m_anzeige.grund = grund;
    Befehle b;
    const bool gelesen = knopf == Knopfzustand::Bereit || knopf == Knopfzustand::Paketverwaltung ||
                         knopf == Knopfzustand::Aktuell;
    // Aktuell has read the page too, so it shows the news, but with nothing to fetch the focus
    // goes to closing.
    const bool angeboten = knopf == Knopfzustand::Bereit || knopf == Knopfzustand::Paketverwaltung;
    b.fokusSchliessen = !angeboten;
    b.fokusDownload = angeboten;
    b.newsZeigen = gelesen;
    return b;
}

Befehle Pruefung::herunterladen(const QString &schluessel)
{
    // Empty orders, and no state touched: such a build never starts an installer transfer.
    if (angebot == Angebot::Paketverwaltung)
        return {};
    KeinePruefung = true;
    // Kept until the signature arrives, two transfers later.
    m_schluessel = schluessel;
    m_installer.clear();
    m_anzeige.panel = 150;
    m_anzeige.balken = {0, 5};
    Befehle b;
    b.installerLoeschen = true;
    m_auftrag = b.laden = Auftrag::InstallerErreichbar;
    return b;
}

Befehle Pruefung::downloadEnde(int meldung)
{
    m_auftrag = Auftrag::Keiner;
    m_anzeige.panel = 0;
    m_anzeige.balken.position = m_anzeige.balken.maximum;
    // The window was never shown anew during the download, so nothing is left for the flag to stop.
    KeinePruefung = false;
    Befehle b;
    b.meldung = meldung;
    // Only 0, a confirmed signature, hands the installer out; it is copied into the orders before
    // the buffer is emptied, which happens on failure as well.
    if (meldung == 0)
        b.installer = m_installer;
    m_installer.clear();
    return b;
}

// Moves the chain on by one transfer. A check runs SeiteErreichbar, Seite, then pruefungEnde(); a
// download runs InstallerErreichbar, Installer, Signatur, then downloadEnde(). A failure at any
// step goes straight to the matching end, and a result that comes while nothing is under way
// changes nothing.
Befehle Pruefung::erledigt(Ergebnis e, const QByteArray &daten)
{
    Befehle b;
    switch (m_auftrag) {
    case Auftrag::Keiner:
        return b;
    case Auftrag::SeiteErreichbar:
        if (e != Ergebnis::Ok)
            return pruefungEnde(Knopfzustand::NichtErreichbar, grundtext(e));
        m_auftrag = b.laden = Auftrag::Seite;
        return b;
    case Auftrag::Seite:
        if (e != Ergebnis::Ok)
            return pruefungEnde(Knopfzustand::NichtErreichbar, grundtext(e));
        m_anzeige.balken.position = m_anzeige.balken.maximum;
        // Set before neuer() below dereferences it. Reading cannot fail, so a page without the
        // markers still counts as read.
        m_anzeige.online = downloadseiteLesen(daten);
        if (angebot == Angebot::Paketverwaltung)
            return pruefungEnde(neuer(*m_anzeige.online, m_anzeige.installiert) ? Knopfzustand::Paketverwaltung
                                                                                 : Knopfzustand::Aktuell,
                                0);
        // With its own installer the build offers the download whatever the versions say; neuer()
        // is not asked.
        return pruefungEnde(Knopfzustand::Bereit, 0);
    case Auftrag::InstallerErreichbar:
        if (e == Ergebnis::NichtGefunden)
            return downloadEnde(texte::NichtGefundenText);
        if (e != Ergebnis::Ok)
            return downloadEnde(grundtext(e));
        m_auftrag = b.laden = Auftrag::Installer;
        return b;
    case Auftrag::Installer:
        if (e == Ergebnis::NichtGefunden)
            return downloadEnde(texte::NichtGefundenText);
        if (e != Ergebnis::Ok)
            return downloadEnde(grundtext(e));
        // Held back unchecked: in the next call daten is the signature, and this is what it has to
        // match.
        m_installer = daten;
        m_auftrag = b.laden = Auftrag::Signatur;
        return b;
    case Auftrag::Signatur:
        // A missing signature is as bad as a wrong one; a transfer that broke off says why.
        if (e == Ergebnis::Ok || e == Ergebnis::NichtGefunden) {
            const bool gut = e == Ergebnis::Ok && online::signaturGueltig(m_installer, daten, m_schluessel);
            return downloadEnde(gut ? 0 : texte::SignaturText);
        }
        return downloadEnde(grundtext(e));
    }
    return b;
}

} // namespace aktualisierung
