#include "Transfer.h"

#include "Modul.h"
#include "Netz.h"
#include "OnlinePolicy.h"

#include <QTimer>

namespace online {

Grenzen &grenzen()
{
    static Grenzen g;
    return g;
}

namespace {

Verbindungsstatus &statusSlot()
{
    static Verbindungsstatus s;
    return s;
}

} // namespace

netz::Netz *netzmodul(QString *fehler)
{
    return modul::objekt<netz::Netz>(netz::Datei, netz::Fabrik, netz::Version, fehler);
}

bool verbunden()
{
    if (statusSlot())
        return statusSlot()();
    netz::Netz *n = netzmodul();
    return n && n->verbunden();
}

void setzeVerbindungsstatus(Verbindungsstatus status)
{
    statusSlot() = std::move(status);
}

Uebertragung::Uebertragung(const QUrl &url, Art art, qint64 maxBytes, int gesamtMs, QObject *parent)
    : QObject(parent), m_max(maxBytes), m_ziel(url)
{
    m_stille = new QTimer(this);
    m_stille->setSingleShot(true);
    m_gesamt = new QTimer(this);
    m_gesamt->setSingleShot(true);
    if (!sichereAdresse(url)) {
        QTimer::singleShot(0, this, [this] { beenden(Ergebnis::Unsicher); });
        return;
    }
    netz::Netz *n = netzmodul(&m_systemtext);
    if (!n) {
        QTimer::singleShot(0, this, [this] { beenden(Ergebnis::Fehler); });
        return;
    }
    netz::Rueckrufe r;
    r.weiterleitung = [this](const QUrl &ziel) {
        if (!weiterleitungErlaubt(ziel)) {
            abbrechen(Ergebnis::Unsicher);
            return;
        }
        m_ziel = ziel;
        lebenszeichen();
        m_anfrage->weiterleitungErlauben();
    };
    r.kopf = [this] { kopf(); };
    r.lesbar = [this] { angekommen(); };
    r.fortschritt = [this](qint64 empfangen, qint64 gesamt) {
        lebenszeichen();
        emit fortschritt(empfangen, gesamt);
    };
    r.fertig = [this] { zuEnde(); };
    m_anfrage = n->starte(url, art == Art::Kopf, std::move(r));
    connect(m_stille, &QTimer::timeout, this, [this] { abbrechen(Ergebnis::Zeitueberschreitung); });
    connect(m_gesamt, &QTimer::timeout, this, [this] { abbrechen(Ergebnis::Zeitueberschreitung); });
    m_gesamt->start(gesamtMs);
    lebenszeichen();
}

// The request goes with the transfer; it aborts itself if it still runs.
Uebertragung::~Uebertragung() = default;

void Uebertragung::abbrechen(Ergebnis grund)
{
    if (!m_abbruch)
        m_abbruch = grund;
    if (m_anfrage && !m_fertig)
        m_anfrage->abbrechen();
}

void Uebertragung::kopf()
{
    lebenszeichen();
    if (m_anfrage->laenge() > m_max)
        abbrechen(Ergebnis::ZuGross);
}

void Uebertragung::angekommen()
{
    lebenszeichen();
    lesen();
    if (m_daten.size() > m_max)
        abbrechen(Ergebnis::ZuGross);
}

void Uebertragung::zuEnde()
{
    if (m_abbruch) {
        beenden(*m_abbruch);
        return;
    }
    lesen();
    if (m_daten.size() > m_max) {
        beenden(Ergebnis::ZuGross);
        return;
    }
    switch (m_anfrage->fehler()) {
    case netz::Fehlerart::Keiner: {
        const int status = m_anfrage->status();
        beenden(status >= 200 && status < 300 ? Ergebnis::Ok : Ergebnis::Fehler);
        return;
    }
    case netz::Fehlerart::NichtGefunden: beenden(Ergebnis::NichtGefunden); return;
    case netz::Fehlerart::UnsichereWeiterleitung: beenden(Ergebnis::Unsicher); return;
    case netz::Fehlerart::Zeitueberschreitung: beenden(Ergebnis::Zeitueberschreitung); return;
    case netz::Fehlerart::Sonstiger:
        m_systemtext = m_anfrage->fehlertext();
        beenden(Ergebnis::Fehler);
        return;
    }
}

void Uebertragung::lebenszeichen()
{
    if (!m_fertig)
        m_stille->start(grenzen().stilleMs);
}

void Uebertragung::lesen()
{
    // Read no more than one byte past the cap: that is enough to know it is too large.
    const qint64 rest = m_max + 1 - m_daten.size();
    if (m_anfrage && !m_fertig && rest > 0)
        m_daten += m_anfrage->lesen(rest);
}

void Uebertragung::beenden(Ergebnis e)
{
    if (m_fertig)
        return;
    m_fertig = true;
    m_stille->stop();
    m_gesamt->stop();
    if (e != Ergebnis::Ok)
        m_daten.clear();
    emit fertig(e, m_daten);
}

} // namespace online
