// The network module: Netz.h on top of Qt Network. Only this file links the network library and
// what it pulls in (Kerberos, proxy lookup, TLS), so the game's start binds none of it.

#include "Netz.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

class QtAnfrage final : public netz::Anfrage
{
public:
    QtAnfrage(QNetworkReply *reply, netz::Rueckrufe r) : m_reply(reply), m_r(std::move(r))
    {
        // Each callback is the last thing its slot does: the request may be gone afterwards.
        QObject::connect(reply, &QNetworkReply::redirected, &m_kontext, [this](const QUrl &ziel) {
            if (m_r.weiterleitung)
                m_r.weiterleitung(ziel);
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_kontext, [this] {
            if (m_r.kopf)
                m_r.kopf();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &m_kontext, [this] {
            if (m_r.lesbar)
                m_r.lesbar();
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &m_kontext, [this](qint64 e, qint64 g) {
            if (m_r.fortschritt)
                m_r.fortschritt(e, g);
        });
        QObject::connect(reply, &QNetworkReply::finished, &m_kontext, [this] {
            if (m_r.fertig)
                m_r.fertig();
        });
    }
    ~QtAnfrage() override
    {
        // The reply stays the manager's until then: it goes with the next turn of the event loop.
        if (m_reply) {
            QObject::disconnect(m_reply, nullptr, &m_kontext, nullptr);
            m_reply->abort();
            m_reply->deleteLater();
        }
    }

    void abbrechen() override
    {
        if (m_reply)
            m_reply->abort();
    }
    void weiterleitungErlauben() override
    {
        if (m_reply)
            emit m_reply->redirectAllowed();
    }
    QByteArray lesen(qint64 hoechstens) override { return m_reply ? m_reply->read(hoechstens) : QByteArray(); }
    qint64 laenge() const override
    {
        const QVariant l = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        return l.isValid() ? l.toLongLong() : -1;
    }
    int status() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    netz::Fehlerart fehler() const override
    {
        if (!m_reply)
            return netz::Fehlerart::Sonstiger;
        switch (m_reply->error()) {
        case QNetworkReply::NoError: return netz::Fehlerart::Keiner;
        case QNetworkReply::ContentNotFoundError:
        case QNetworkReply::ContentGoneError: return netz::Fehlerart::NichtGefunden;
        case QNetworkReply::InsecureRedirectError: return netz::Fehlerart::UnsichereWeiterleitung;
        case QNetworkReply::TimeoutError: return netz::Fehlerart::Zeitueberschreitung;
        default: return netz::Fehlerart::Sonstiger;
        }
    }
    QString fehlertext() const override { return m_reply ? m_reply->errorString() : QString(); }

private:
    QPointer<QNetworkReply> m_reply;
    netz::Rueckrufe m_r;
    QObject m_kontext; // ends the connections with the request
};

class QtNetz final : public netz::Netz
{
public:
    std::unique_ptr<netz::Anfrage> starte(const QUrl &url, bool nurKopf, netz::Rueckrufe r) override
    {
        // Made on first use, on the GUI thread that asks; the application takes it along at the end.
        if (!m_manager)
            m_manager = new QNetworkAccessManager(QCoreApplication::instance());
        QNetworkRequest anfrage(url);
        // Every redirect is put to the game, which knows which ones it allows.
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        anfrage.setMaximumRedirectsAllowed(5);
        anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Talerjagd"));
        QNetworkReply *reply = nurKopf ? m_manager->head(anfrage) : m_manager->get(anfrage);
        return std::make_unique<QtAnfrage>(reply, std::move(r));
    }

    bool verbunden() override
    {
        static const bool geladen =
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        const QNetworkInformation *info = geladen ? QNetworkInformation::instance() : nullptr;
        // Only a backend that knows for sure says "no connection"; "unknown" is worth a try.
        return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    QPointer<QNetworkAccessManager> m_manager;
};

} // namespace

extern "C" __attribute__((visibility("default"))) netz::Netz *talerjagd_netz(int version)
{
    if (version != netz::Version)
        return nullptr;
    static QtNetz netz;
    return &netz;
}
