#include "Transfer.h"

#include "OnlinePolicy.h"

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

bool systemVerbunden()
{
    static const bool geladen =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = geladen ? QNetworkInformation::instance() : nullptr;
    // Only a backend that knows for sure says "no connection"; "unknown" is worth a try.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

Verbindungsstatus &statusSlot()
{
    static Verbindungsstatus s;
    return s;
}

} // namespace

bool verbunden()
{
    return statusSlot() ? statusSlot()() : systemVerbunden();
}

void setzeVerbindungsstatus(Verbindungsstatus status)
{
    statusSlot() = std::move(status);
}

Uebertragung::Uebertragung(QNetworkAccessManager &netz, const QUrl &url, Art art, qint64 maxBytes, int gesamtMs,
                           QObject *parent)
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
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Talerjagd"));
    // The reply stays the manager's: if the manager goes first, it takes the reply along.
    m_reply = art == Art::Kopf ? netz.head(anfrage) : netz.get(anfrage);

    const auto abbrechen = [this](Ergebnis grund) {
        if (!m_abbruch)
            m_abbruch = grund;
        if (m_reply)
            m_reply->abort();
    };
    connect(m_stille, &QTimer::timeout, this, [abbrechen] { abbrechen(Ergebnis::Zeitueberschreitung); });
    connect(m_gesamt, &QTimer::timeout, this, [abbrechen] { abbrechen(Ergebnis::Zeitueberschreitung); });
    connect(m_reply, &QNetworkReply::redirected, this, [this, abbrechen](const QUrl &ziel) {
        if (!weiterleitungErlaubt(ziel)) {
            abbrechen(Ergebnis::Unsicher);
            return;
        }
        m_ziel = ziel;
        lebenszeichen();
        emit m_reply->redirectAllowed();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, abbrechen] {
        lebenszeichen();
        const QVariant laenge = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (laenge.isValid() && laenge.toLongLong() > m_max)
            abbrechen(Ergebnis::ZuGross);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this, abbrechen] {
        lebenszeichen();
        lesen();
        if (m_daten.size() > m_max)
            abbrechen(Ergebnis::ZuGross);
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 empfangen, qint64 gesamt) {
        lebenszeichen();
        emit fortschritt(empfangen, gesamt);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        if (m_abbruch) {
            beenden(*m_abbruch);
            return;
        }
        lesen();
        if (m_daten.size() > m_max) {
            beenden(Ergebnis::ZuGross);
            return;
        }
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        switch (m_reply->error()) {
        case QNetworkReply::NoError:
            beenden(status >= 200 && status < 300 ? Ergebnis::Ok : Ergebnis::Fehler);
            return;
        case QNetworkReply::ContentNotFoundError:
        case QNetworkReply::ContentGoneError:
            beenden(Ergebnis::NichtGefunden);
            return;
        case QNetworkReply::InsecureRedirectError:
            beenden(Ergebnis::Unsicher);
            return;
        case QNetworkReply::TimeoutError:
            beenden(Ergebnis::Zeitueberschreitung);
            return;
        default:
            m_systemtext = m_reply->errorString();
            beenden(Ergebnis::Fehler);
            return;
        }
    });
    m_gesamt->start(gesamtMs);
    lebenszeichen();
}

Uebertragung::~Uebertragung()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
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
    if (m_reply && rest > 0)
        m_daten += m_reply->read(rest);
}

void Uebertragung::beenden(Ergebnis e)
{
    if (m_fertig)
        return;
    m_fertig = true;
    m_stille->stop();
    m_gesamt->stop();
    if (m_reply)
        m_reply->deleteLater();
    if (e != Ergebnis::Ok)
        m_daten.clear();
    emit fertig(e, m_daten);
}

} // namespace online
