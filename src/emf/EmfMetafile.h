// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A parsed Enhanced Metafile: the header's picture size and an index of records that were all checked
// to lie inside the file and to keep their counts and offsets inside themselves.

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace emf {

struct RecordInfo
{
    quint32 offset = 0;
    quint32 type = 0;
    quint32 size = 0;
};

class Metafile
{
public:
    // Refuses data without a usable header; a damaged record later in the file ends the record list
    // there (truncated() is then true and the reason is kept), so what comes before can still be shown.
    static std::optional<Metafile> parse(QByteArray data, QString *error = nullptr);

    const QByteArray &data() const { return m_data; }
    // The records in file order, except that a row of comments is listed by its first one.
    const std::vector<RecordInfo> &records() const { return m_records; }
    const char *recordData(const RecordInfo &record) const { return m_data.constData() + record.offset; }

    // Inclusive bounds in reference-device pixels and the frame in 0.01 mm, as the header gives them.
    QRect bounds() const { return m_bounds; }
    QRect frame() const { return m_frame; }
    // Reference-device pixels per millimetre, horizontally and vertically.
    QSizeF devicePixelsPerMm() const { return m_pixelsPerMm; }
    // The reference device's size in pixels and in millimetres; the mapping modes take their default
    // extents from these.
    QSizeF deviceSize() const { return m_deviceSize; }
    QSizeF deviceMillimetres() const
    {
        return QSizeF(m_deviceSize.width() / m_pixelsPerMm.width(),
                      m_deviceSize.height() / m_pixelsPerMm.height());
    }
    quint32 handleCount() const { return m_handleCount; }

    // The area of the picture in reference-device pixels: the frame when it is usable, else the bounds.
    QRectF pictureRect() const { return m_pictureRect; }
    // The picture at 96 dots per inch, for showing it at its own size.
    QSizeF naturalSize() const;

    bool truncated() const { return m_truncated; }
    QString truncationReason() const { return m_truncationReason; }

    // Pictures made by newer programs may carry their drawing only as EMF+ comments, which are not
    // played; such files have EMF+ data and no plain drawing records.
    bool hasEmfPlus() const { return m_hasEmfPlus; }
    int plainDrawingRecords() const { return m_plainDrawingRecords; }

private:
    Metafile() = default;

    QByteArray m_data;
    std::vector<RecordInfo> m_records;
    QRect m_bounds;
    QRect m_frame;
    QSizeF m_pixelsPerMm;
    QSizeF m_deviceSize;
    QRectF m_pictureRect;
    quint32 m_handleCount = 0;
    bool m_truncated = false;
    QString m_truncationReason;
    bool m_hasEmfPlus = false;
    int m_plainDrawingRecords = 0;
};

} // namespace emf
