// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game started against the local HTTPS server: a signing key of the test's own, the site's
// pages and installers, a recording desktop and short time-outs.

#include "TestSupport.h"
#include "TestWebserver.h"
#include "core/DataFiles.h"
#include "core/Seams.h"
#include "online/rules/Transfer.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/TForm2.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QtTest>
#include <sodium.h>

namespace testsupport {

using Protokollshell = Skriptdesktop;

// Sets up everything an online test needs and puts the program's global hooks back afterwards. The
// constructor makes a key pair, fills the local server with pages, signed and wrongly signed
// installers and redirects, then sets the limits, the connection status and the desktop. starte()
// must follow before the windows are used: it creates them and points them at the server and the
// test's public key. The small PNG built here serves as the picture on the news page.
inline QByteArray pngBytes(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(0x2050A0);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes;
}

class Onlinefixture
{
public:
    Onlinefixture()
    {
        // On an early return no pages are set and shell stays null, so a test has to check that
        // the server runs before it uses either.
        if (!server.laeuft())
            return;
        if (sodium_init() < 0)
            return;
        crypto_sign_keypair(m_pk, m_sk);
        const QByteArray basis = server.basis().toLatin1();
        server.setze("/Downloads.html", {200, "text/html",
                                        "<html><body><table>\r\n<tr><td>Spiel</td><td id=\"Programmversion\">2.3.0</td></tr>\r\n"
                                        "<tr><td>M\xFCnzen</td><td id=\"M\xFCnzversion\">1.5</td></tr>\r\n</table></body></html>"});
        // 16 characters times 200 make 3200 bytes, which stays under the limit of 4096 set below;
        // the 8000 bytes of gross.deb go over it.
        installer = QByteArray("Talerjagd 2.3.0 ").repeated(200);
        server.setze("/Talerjagd-Installation.deb", {200, "application/octet-stream", installer});
        server.setze("/Talerjagd-Installation.deb.sig", {200, "application/octet-stream", signiere(installer)});
        QByteArray falsch = installer;
        // One changed byte, served with the signature of the unchanged installer, so the two do
        // not match.
        falsch[10] = 'X';
        server.setze("/schlecht.deb", {200, "application/octet-stream", falsch});
        server.setze("/schlecht.deb.sig", {200, "application/octet-stream", signiere(installer)});
        server.setze("/ohnesig.deb", {200, "application/octet-stream", installer});
        server.setze("/langsam.deb", {200, "application/octet-stream", installer, {}, true});
        server.setze("/gross.deb", {200, "application/octet-stream", QByteArray(8000, 'g')});
        server.setze("/umleitung.deb", {302, "text/plain", {}, "http://127.0.0.1:" + QByteArray::number(freierPort()) + "/x.deb"});
        server.setze("/newsfenster.html", {302, "text/plain", {}, basis + "/news/heute.html"});
        // The picture's address is relative and must be resolved against the page reached after
        // the redirect, giving /news/bild.png. Against /newsfenster.html it would be /bild.png,
        // which is not set up.
        server.setze("/news/heute.html",
                     {200, "text/html; charset=utf-8",
                      "<html><body><h1>Neu bei Talerjagd</h1><p><img src=\"bild.png\"></p>"
                      "<p><a href=\"artikel.html\">Zum Artikel</a> <a href=\"file:///etc/passwd\">Datei</a></p></body></html>"});
        server.setze("/news/bild.png", {200, "image/png", pngBytes(QSize(40, 30))});
        online::Grenzen &g = online::grenzen();
        // Short enough for a quick suite; 2.5 s was too short for a TLS handshake on a machine
        // loaded with parallel sanitizer builds (the check stalled and the download button stayed off).
        g.stilleMs = 6000;
        g.kurzMs = 20000;
        g.langMs = 20000;
        g.installerBytes = 4096;
        online::setzeVerbindungsstatus([] { return true; });
        auto s = std::make_unique<Protokollshell>();
        // The pointer is taken before ownership moves to seams, and is valid only until another
        // shell is set.
        shell = s.get();
        seams::setzeShell(std::move(s));
    }
    ~Onlinefixture()
    {
        // The windows go first, while the server, folder and messages still exist. The settings
        // after it are global and would otherwise carry over into the next test.
        zerstoereFenster();
        online::grenzen() = online::Grenzen{};
        online::setzeVerbindungsstatus(nullptr);
        seams::setzeShell(nullptr);
        Nebenfenster::modalHook = nullptr;
    }

    // The game's windows, pointed at the local server, with the test's key.
    bool starte()
    {
        richteAnwendungEin();
        if (!erzeugeFenster())
            return false;
        auto *versionen = Form2->findChild<QLabel *>(QStringLiteral("Label5"));
        if (!versionen) {
            versionen = new QLabel(Form2);
            versionen->setObjectName(QStringLiteral("Label5"));
        }
        // Both versions are older than the 2.3.0 and 1.5 on the download page, so the check has an
        // update to find for each.
        versionen->setText(QStringLiteral("2.2.1\n1.4"));
        Form1->Onlineeinstellungen.webadresse = server.basis();
        Form1->Onlineeinstellungen.signaturschluessel =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(m_pk), sizeof m_pk).toHex());
        return true;
    }

    QByteArray signiere(const QByteArray &daten) const
    {
        // A detached signature has a fixed length, so the buffer is sized beforehand and no length
        // is asked for.
        QByteArray sig(crypto_sign_BYTES, 0);
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(daten.constData()), quint64(daten.size()), m_sk);
        return sig;
    }

    Datenordner ordner{true};
    SkriptMeldungen meldungen;
    Testwebserver server;
    Protokollshell *shell = nullptr;
    QByteArray installer;

private:
    unsigned char m_pk[crypto_sign_PUBLICKEYBYTES]{};
    unsigned char m_sk[crypto_sign_SECRETKEYBYTES]{};
};

} // namespace testsupport
