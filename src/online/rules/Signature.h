// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Authenticity of a downloaded installer: a detached Ed25519 signature over the whole file,
// checked against the project's public key.

#include <QByteArray>
#include <QString>

namespace online {

// True only for a 64-byte signature that the key (64 hex digits) confirms for exactly these bytes.
bool signaturGueltig(const QByteArray &daten, const QByteArray &signatur, const QString &schluesselHex);

} // namespace online
