// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/rules/Signature.h"

#include <sodium.h>

namespace online {

// Decodes the hex key and has libsodium check the detached signature over all of daten. The verify
// call takes key and signature as bare pointers, so their sizes must be settled first. fromHex
// skips characters that are not hex digits, hence the length check on the text too.
bool signaturGueltig(const QByteArray &daten, const QByteArray &signatur, const QString &schluesselHex)
{
    if (sodium_init() < 0)
        return false;
    const QByteArray schluessel = QByteArray::fromHex(schluesselHex.toLatin1());
    if (schluessel.size() != crypto_sign_PUBLICKEYBYTES || schluesselHex.size() != 2 * crypto_sign_PUBLICKEYBYTES ||
        signatur.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signatur.constData()),
                                       reinterpret_cast<const unsigned char *>(daten.constData()),
                                       static_cast<unsigned long long>(daten.size()),
                                       reinterpret_cast<const unsigned char *>(schluessel.constData())) == 0;
}

} // namespace online
