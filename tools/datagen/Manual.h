// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the player's manual "Handbuch.pdf".

#include <QByteArray>
#include <QString>

namespace datagen {

// The manual as PDF bytes; the same bytes on every run (the creation date is fixed).
QByteArray manualPdf(QString *error);

// Replaces the dates and document ids a PDF writer stamps into its output with fixed values of the
// same length, so the cross-reference offsets stay valid.
QByteArray withFixedStamps(QByteArray pdf);

} // namespace datagen
