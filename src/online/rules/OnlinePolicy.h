// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which addresses the game itself fetches, which it hands to the system browser, and the online
// settings it keeps in "Einstellungen.set".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace online {

// The game fetches only over https: a page, a picture or an installer never comes in the clear.
bool sichereAdresse(const QUrl &url);
// A redirect may only lead to another https address.
bool weiterleitungErlaubt(const QUrl &ziel);
// A path on the project site; the base address keeps any path of its own.
QUrl adresse(const QString &webadresse, const QString &pfad);

// A link of the news page, resolved against the page: the address for the system browser when it
// is a web address (http or https), nothing for files, programs and every other scheme.
std::optional<QUrl> browserziel(const QUrl &seite, const QString &link);

// The target of a <meta http-equiv="refresh" ... url=...> on a page, if it has one.
std::optional<QString> metaWeiterleitung(const QString &html);

// The setting lines the online part adds after the six of the settings file. A line is written
// only when its value differs from the default, so an untouched file stays as it was.
struct Einstellungen
{
    QString webadresse;
    QString installerpfad;      // the installer's path on the site
    QString signaturschluessel; // Ed25519 public key of the project, 64 hex digits
    bool automatisch = true;    // the check runs by itself when the update window opens
    bool operator==(const Einstellungen &) const = default;
};
Einstellungen standard();
// Reads "Name: value" lines anywhere in the file; a base address that is not https gives the
// default one, a bare host name gets https in front.
Einstellungen lesen(const QStringList &zeilen);
QStringList zeilen(const Einstellungen &e);

// The installer's file name in the Download folder.
QString installerdatei(const Einstellungen &e);

} // namespace online
