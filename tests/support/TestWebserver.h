// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A small HTTPS server on 127.0.0.1 for the online tests. Its certificate is made for the run by
// the openssl tool and trusted by this process alone; it serves what the test puts under a path.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

class QSslServer;
class QSslSocket;

namespace testsupport {

struct Antwort
{
    Antwort(int s = 200, QByteArray t = "text/html", QByteArray i = {}, QByteArray o = {}, bool st = false)
        : status(s), typ(std::move(t)), inhalt(std::move(i)), ort(std::move(o)), stockt(st)
    {
    }
    int status = 200;
    QByteArray typ = "text/html";
    QByteArray inhalt;
    QByteArray ort;      // Location of a redirect
    bool stockt = false; // sends the headers and a few bytes, then nothing more
};

class Testwebserver : public QObject
{
    Q_OBJECT
public:
    Testwebserver();
    ~Testwebserver() override;

    // False when no certificate could be made (no openssl); the test should skip then.
    bool laeuft() const { return m_port != 0; }
    QString fehler() const { return m_fehler; }
    QString basis() const;
    void setze(const QByteArray &pfad, const Antwort &antwort) { m_antworten.insert(pfad, antwort); }
    // "GET /path" and "HEAD /path", in the order they came.
    QStringList anfragen;

private:
    void bedienen(QSslSocket *s);

    QTemporaryDir m_dir;
    QSslServer *m_server = nullptr;
    QHash<QByteArray, Antwort> m_antworten;
    QHash<QSslSocket *, QByteArray> m_puffer;
    quint16 m_port = 0;
    QString m_fehler;
};

// A port on 127.0.0.1 that nothing listens on.
quint16 freierPort();

} // namespace testsupport
