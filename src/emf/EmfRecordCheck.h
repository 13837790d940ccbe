// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Structural checks for one record that already lies inside the file: every count and offset it
// carries must stay inside the record before playback may look at it.

#include "emf/EmfRecordView.h"

#include <QString>

namespace emf {

// Offset of the text structure inside ExtTextOutA/W records.
constexpr quint32 kExtTextOutTextOffset = 36;

// Checks the record's own layout with 64-bit sums, then asks libUEMF's record check as well.
// On failure *why says what is wrong.
bool recordIsSound(const RecordView &record, QString *why);

// Whether a bitmap described by (offBmi, cbBmi, offBits, cbBits) lies inside the record.
// An absent bitmap (cbBmi == 0) fits.
bool bitmapFits(const RecordView &record, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits);

// Whether region data of cbRgnData bytes at offset holds its header and the rectangles it counts.
bool regionFits(const RecordView &record, quint64 offset, quint32 cbRgnData);

// Record types that draw with plain records (used to tell pure EMF+ pictures apart).
bool isDrawingRecord(quint32 type);

} // namespace emf
