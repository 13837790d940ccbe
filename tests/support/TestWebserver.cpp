// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestWebserver.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

namespace testsupport {

namespace {

QByteArray statustext(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

Testwebserver::Testwebserver()
{
    const QString zert = m_dir.filePath(QStringLiteral("zert.pem"));
    const QString schluessel = m_dir.filePath(QStringLiteral("schluessel.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), schluessel, QStringLiteral("-out"), zert, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
        m_fehler = QStringLiteral("openssl could not make a certificate: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    QFile zf(zert), sf(schluessel);
    if (!zf.open(QIODevice::ReadOnly) || !sf.open(QIODevice::ReadOnly)) {
        m_fehler = QStringLiteral("certificate files missing");
        return;
    }
    const QSslCertificate zertifikat(zf.readAll(), QSsl::Pem);
    const QSslKey key(sf.readAll(), QSsl::Ec, QSsl::Pem);

    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(zertifikat);
    server.setPrivateKey(key);
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server = new QSslServer(this);
    m_server->setSslConfiguration(server);
    m_server->setHandshakeTimeout(5000);
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (m_server->hasPendingConnections()) {
            auto *s = static_cast<QSslSocket *>(m_server->nextPendingConnection());
            s->setParent(this);
            connect(s, &QSslSocket::readyRead, this, [this, s] { bedienen(s); });
            connect(s, &QSslSocket::disconnected, this, [this, s] {
                m_puffer.remove(s);
                s->deleteLater();
            });
            if (s->bytesAvailable())
                bedienen(s);
        }
    });
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        m_fehler = m_server->errorString();
        return;
    }
    // Only this process trusts the certificate, and only for as long as the server runs.
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificate(zertifikat);
    QSslConfiguration::setDefaultConfiguration(client);
    m_port = m_server->serverPort();
}

Testwebserver::~Testwebserver() = default;

QString Testwebserver::basis() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

void Testwebserver::bedienen(QSslSocket *s)
{
    QByteArray &puffer = m_puffer[s];
    puffer += s->readAll();
    const qsizetype ende = puffer.indexOf("\r\n\r\n");
    if (ende < 0)
        return;
    const QList<QByteArray> zeile = puffer.left(puffer.indexOf("\r\n")).split(' ');
    puffer.clear();
    if (zeile.size() < 2)
        return;
    const QByteArray methode = zeile[0], pfad = zeile[1];
    anfragen << QString::fromLatin1(methode + ' ' + pfad);
    const Antwort a = m_antworten.value(pfad, Antwort{404, "text/plain", "not here", {}, false});
    QByteArray kopf = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + statustext(a.status) + "\r\n";
    kopf += "Content-Type: " + a.typ + "\r\n";
    if (!a.ort.isEmpty())
        kopf += "Location: " + a.ort + "\r\n";
    kopf += "Content-Length: " + QByteArray::number(a.inhalt.size()) + "\r\n";
    kopf += "Connection: close\r\n\r\n";
    s->write(kopf);
    if (methode == "HEAD") {
        s->disconnectFromHost();
        return;
    }
    if (a.stockt) {
        // A few bytes, then silence: the client has to give up by itself.
        s->write(a.inhalt.left(16));
        return;
    }
    s->write(a.inhalt);
    s->disconnectFromHost();
}

quint16 freierPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace testsupport
