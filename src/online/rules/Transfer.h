// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One transfer from the project site with the game's rules: https only, no redirect into the
// clear, a size cap, a time-out for silence and one for the whole transfer. Also the seam the
// tests set: limits and the connection state.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkReply;
class QTimer;

namespace online {

enum class Ergebnis {
    Ok,
    Fehler,              // no answer or a broken connection
    NichtGefunden,       // the site answered that the file is not there
    Zeitueberschreitung, // silence or the whole transfer too long
    ZuGross,             // larger than any file the game expects
    Unsicher,            // an address or redirect outside https
};

struct Grenzen
{
    int stilleMs = 20000;               // no byte for this long ends the transfer
    int kurzMs = 60000;                 // a reachability check, a page, a picture, a signature
    int langMs = 30 * 60 * 1000;        // the installer
    qint64 seiteBytes = 1 << 20;        // download page, news page
    qint64 bildBytes = 4 << 20;         // one picture of the news page
    qint64 installerBytes = qint64(512) << 20;
    int bilderProSeite = 64;
};
Grenzen &grenzen();

// Whether the system has a network connection at all. Without a platform backend for the
// connection state the game assumes it has one.
using Verbindungsstatus = std::function<bool()>;
bool verbunden();
// nullptr restores the system's.
void setzeVerbindungsstatus(Verbindungsstatus status);

class Uebertragung : public QObject
{
    Q_OBJECT
public:
    enum class Art { Kopf, Laden };
    // Starts at once; `fertig` follows exactly once, also for a refused address.
    Uebertragung(const QUrl &url, Art art, qint64 maxBytes, int gesamtMs, QObject *parent = nullptr);
    ~Uebertragung() override;

    // What Qt says went wrong, for the message after the game's own text.
    QString systemtext() const { return m_systemtext; }
    // The address last asked for, after any redirects.
    QUrl ziel() const { return m_ziel; }

signals:
    void fortschritt(qint64 empfangen, qint64 gesamt);
    void fertig(online::Ergebnis ergebnis, const QByteArray &daten);

private:
    void beenden(Ergebnis e);
    void lebenszeichen();
    void lesen();

    void abbrechen(Ergebnis grund);
    void kopf();
    void angekommen();
    void zuEnde();

    QPointer<QNetworkReply> m_reply;
    QTimer *m_stille = nullptr;
    QTimer *m_gesamt = nullptr;
    QByteArray m_daten;
    qint64 m_max = 0;
    QUrl m_ziel;
    QString m_systemtext;
    std::optional<Ergebnis> m_abbruch;
    bool m_fertig = false;
};

} // namespace online
