// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/rules/Transfer.h"

#include "online/rules/OnlinePolicy.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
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

// Made on the first transfer, so a game that never goes online never builds the network stack; the
// application takes it along at the end.
QNetworkAccessManager *netzzugang()
{
    static QPointer<QNetworkAccessManager> zugang;
    if (!zugang)
        zugang = new QNetworkAccessManager(QCoreApplication::instance());
    return zugang;
}

} // namespace

bool verbunden()
{
    if (statusSlot())
        return statusSlot()();
    static const bool geladen =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = geladen ? QNetworkInformation::instance() : nullptr;
    // Only a backend that knows for sure says "no connection"; "unknown" is worth a try.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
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
    QNetworkRequest anfrage(url);
    // Every redirect is put to weiterleitungErlaubt(), which knows which ones the game allows.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Talerjagd"));
    m_reply = art == Art::Kopf ? netzzugang()->head(anfrage) : netzzugang()->get(anfrage);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &ziel) {
        if (!weiterleitungErlaubt(ziel)) {
            abbrechen(Ergebnis::Unsicher);
            return;
        }
        m_ziel = ziel;
        lebenszeichen();
        emit m_reply->redirectAllowed();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Uebertragung::kopf);
    connect(m_reply, &QNetworkReply::readyRead, this, &Uebertragung::angekommen);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 empfangen, qint64 gesamt) {
        lebenszeichen();
        emit fortschritt(empfangen, gesamt);
    });
    connect(m_reply, &QNetworkReply::finished, this, &Uebertragung::zuEnde);
    connect(m_stille, &QTimer::timeout, this, [this] { abbrechen(Ergebnis::Zeitueberschreitung); });
    connect(m_gesamt, &QTimer::timeout, this, [this] { abbrechen(Ergebnis::Zeitueberschreitung); });
    m_gesamt->start(gesamtMs);
    lebenszeichen();
}

Uebertragung::~Uebertragung()
{
    // The reply is the manager's: aborted without a word to this transfer, it goes with the next turn
    // of the event loop.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void Uebertragung::abbrechen(Ergebnis grund)
{
    if (!m_abbruch)
        m_abbruch = grund;
    if (m_reply && !m_fertig)
        m_reply->abort();
}

void Uebertragung::kopf()
{
    lebenszeichen();
    const QVariant laenge = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (laenge.isValid() && laenge.toLongLong() > m_max)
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
    switch (m_reply->error()) {
    case QNetworkReply::NoError: {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        beenden(status >= 200 && status < 300 ? Ergebnis::Ok : Ergebnis::Fehler);
        return;
    }
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError: beenden(Ergebnis::NichtGefunden); return;
    case QNetworkReply::InsecureRedirectError: beenden(Ergebnis::Unsicher); return;
    case QNetworkReply::TimeoutError: beenden(Ergebnis::Zeitueberschreitung); return;
    default:
        m_systemtext = m_reply->errorString();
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
    if (m_reply && !m_fertig && rest > 0)
        m_daten += m_reply->read(rest);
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
