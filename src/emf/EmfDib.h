// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Device-independent bitmaps inside metafile records, decoded into Qt images.

#include "emf/EmfRecordView.h"

#include <QImage>

namespace emf {

enum class DibAlpha
{
    Ignore,        // the fourth byte of 32-bit pixels is padding (ordinary blits)
    Premultiplied, // 32-bit pixels carry premultiplied alpha (AlphaBlend with per-pixel alpha)
};

// Decodes the bitmap at (offBmi, cbBmi, offBits, cbBits) in the record into an image whose first row
// is the top of the picture. Handles 1, 4, 8, 16, 24 and 32 bits per pixel, bit fields, RLE and
// embedded JPEG/PNG. Returns a null image when the bitmap is unusable or larger than the player allows.
QImage decodeDib(const RecordView &record, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
                 quint32 usage, DibAlpha alpha = DibAlpha::Ignore);

// A 1-bit bitmap as a two-colour image whose colour table the caller sets, for brushes drawn in the
// text and background colours. *plainTable (when given) says whether the bitmap's own table is
// missing or just black and white, so that its colours say nothing of their own. A null image when
// the bitmap is not a plain 1-bit one.
QImage decodeMonochromeDib(const RecordView &record, quint32 offBmi, quint32 cbBmi, quint32 offBits,
                           quint32 cbBits, quint32 usage, bool *plainTable = nullptr);

// Whether the bitmap's rows are stored bottom row first (the usual orientation).
bool dibIsBottomUp(const RecordView &record, quint32 offBmi, quint32 cbBmi);

} // namespace emf
