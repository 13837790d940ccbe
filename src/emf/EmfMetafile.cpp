// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfMetafile.h"

#include "emf/EmfRecordCheck.h"
#include "emf/EmfRecordView.h"

#include <uemf.h>

#include <cmath>

namespace emf {
namespace {

constexpr quint32 kEmfSignature = 0x464D4520;     // " EMF"
constexpr quint32 kEmfPlusSignature = 0x2B464D45; // "EMF+"
constexpr double kDefaultPixelsPerMm = 96.0 / 25.4;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

double pixelsPerMm(qint32 pixels, double millimetres)
{
    if (pixels <= 0 || !(millimetres > 0))
        return kDefaultPixelsPerMm;
    const double value = pixels / millimetres;
    // Anything outside roughly 2.5 to 25000 dpi is a damaged header, not a real device.
    return (value >= 0.1 && value <= 1000.0) ? value : kDefaultPixelsPerMm;
}

bool usableRect(const QRectF &r)
{
    constexpr double limit = 1e8;
    return std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() > 0 && r.height() > 0 &&
           r.width() < limit && r.height() < limit && std::abs(r.left()) < limit && std::abs(r.top()) < limit;
}

} // namespace

QSizeF Metafile::naturalSize() const
{
    // Frame is in 0.01 mm; at 96 dpi one millimetre is 96 / 25.4 pixels.
    if (m_frame.right() > m_frame.left() && m_frame.bottom() > m_frame.top()) {
        const double w = (double(m_frame.right()) - m_frame.left()) / 100.0 * kDefaultPixelsPerMm;
        const double h = (double(m_frame.bottom()) - m_frame.top()) / 100.0 * kDefaultPixelsPerMm;
        if (usableRect(QRectF(0, 0, w, h)))
            return QSizeF(w, h);
    }
    return QSizeF(m_pictureRect.width() / m_pixelsPerMm.width() * kDefaultPixelsPerMm,
                  m_pictureRect.height() / m_pixelsPerMm.height() * kDefaultPixelsPerMm);
}

std::optional<Metafile> Metafile::parse(QByteArray data, QString *error)
{
    if (data.size() < 88) {
        setError(error, QStringLiteral("file is too short for a metafile header"));
        return std::nullopt;
    }
    if (quint64(data.size()) > 0x7fffffffu) {
        setError(error, QStringLiteral("file is too large"));
        return std::nullopt;
    }

    const char *base = data.constData();
    const quint32 fileSize = quint32(data.size());
    const RecordView first(base, qMin(readAt<quint32>(base + 4), fileSize));
    if (first.type() != U_EMR_HEADER ||
        first.get<quint32>(offsetof(U_EMRHEADER, dSignature)) != kEmfSignature) {
        setError(error, QStringLiteral("not an enhanced metafile"));
        return std::nullopt;
    }
    const quint32 headerSize = readAt<quint32>(base + 4);
    if (headerSize < 88 || headerSize % 4 != 0 || headerSize > fileSize) {
        setError(error, QStringLiteral("damaged metafile header (size %1)").arg(headerSize));
        return std::nullopt;
    }
    const RecordView header(base, headerSize);
    QString why;
    if (!recordIsSound(header, &why)) {
        setError(error, QStringLiteral("damaged metafile header: ") + why);
        return std::nullopt;
    }

    Metafile mf;
    const auto h = header.as<U_EMRHEADER>(); // fields past the record's end read as zero
    mf.m_bounds =
        QRect(QPoint(h.rclBounds.left, h.rclBounds.top), QPoint(h.rclBounds.right, h.rclBounds.bottom));
    mf.m_frame = QRect(QPoint(h.rclFrame.left, h.rclFrame.top), QPoint(h.rclFrame.right, h.rclFrame.bottom));
    mf.m_handleCount = h.nHandles;

    double mmX = h.szlMillimeters.cx;
    double mmY = h.szlMillimeters.cy;
    // Older headers end where their description begins; what follows there is text, not size fields.
    quint32 fixedEnd = headerSize;
    if (h.nDescription > 0 && h.offDescription >= 88)
        fixedEnd = std::min(fixedEnd, h.offDescription);
    if (h.cbPixelFormat > 0 && h.offPixelFormat >= 88 && fixedEnd >= 100)
        fixedEnd = std::min(fixedEnd, h.offPixelFormat);
    if (fixedEnd >= sizeof(U_EMRHEADER) && h.szlMicrometers.cx > 0 && h.szlMicrometers.cy > 0) {
        mmX = h.szlMicrometers.cx / 1000.0;
        mmY = h.szlMicrometers.cy / 1000.0;
    }
    mf.m_pixelsPerMm = QSizeF(pixelsPerMm(h.szlDevice.cx, mmX), pixelsPerMm(h.szlDevice.cy, mmY));
    // A header without a usable device size stands for a 96 dpi screen of 1024 x 768.
    const bool deviceUsable =
        h.szlDevice.cx > 0 && h.szlDevice.cy > 0 && h.szlDevice.cx <= 1000000 && h.szlDevice.cy <= 1000000;
    mf.m_deviceSize = deviceUsable ? QSizeF(h.szlDevice.cx, h.szlDevice.cy) : QSizeF(1024, 768);

    const QRectF frameRect = QRectF(QPointF(h.rclFrame.left / 100.0 * mf.m_pixelsPerMm.width(),
                                            h.rclFrame.top / 100.0 * mf.m_pixelsPerMm.height()),
                                    QPointF(h.rclFrame.right / 100.0 * mf.m_pixelsPerMm.width(),
                                            h.rclFrame.bottom / 100.0 * mf.m_pixelsPerMm.height()));
    const QRectF boundsRect =
        QRectF(QPointF(h.rclBounds.left, h.rclBounds.top),
               QPointF(double(h.rclBounds.right) + 1.0, double(h.rclBounds.bottom) + 1.0));
    if (usableRect(frameRect))
        mf.m_pictureRect = frameRect;
    else if (usableRect(boundsRect))
        mf.m_pictureRect = boundsRect;
    else {
        setError(error, QStringLiteral("metafile header gives the picture no size"));
        return std::nullopt;
    }

    quint32 offset = 0;
    qsizetype index = 0;
    bool ended = false;
    while (offset < fileSize) {
        if (fileSize - offset < 8) {
            mf.m_truncated = true;
            mf.m_truncationReason = QStringLiteral("file ends inside a record at offset %1").arg(offset);
            break;
        }
        const quint32 type = readAt<quint32>(base + offset);
        const quint32 size = readAt<quint32>(base + offset + 4);
        QString problem;
        if (size < 8)
            problem = QStringLiteral("is shorter than 8 bytes");
        else if (size % 4 != 0)
            problem = QStringLiteral("has a size that is not a multiple of 4");
        else if (size > fileSize - offset)
            problem = QStringLiteral("runs past the end of the file");
        else if (!recordIsSound(RecordView(base + offset, size), &why))
            problem = QStringLiteral("is damaged: ") + why;
        if (!problem.isEmpty()) {
            mf.m_truncated = true;
            mf.m_truncationReason =
                QStringLiteral("record %1 at offset %2 %3").arg(index).arg(offset).arg(problem);
            break;
        }
        if (offset > 0 && type == U_EMR_HEADER) {
            mf.m_truncated = true;
            mf.m_truncationReason = QStringLiteral("second header at offset %1").arg(offset);
            break;
        }
        // EMF+ pictures are thousands of comments in a row; the player skips them, so the first of a
        // row stands for all of them.
        if (type != U_EMR_COMMENT || mf.m_records.empty() || mf.m_records.back().type != U_EMR_COMMENT)
            mf.m_records.push_back(RecordInfo{offset, type, size});
        if (isDrawingRecord(type))
            ++mf.m_plainDrawingRecords;
        if (type == U_EMR_COMMENT && size >= 16 && readAt<quint32>(base + offset + 12) == kEmfPlusSignature)
            mf.m_hasEmfPlus = true;
        offset += size;
        ++index;
        if (type == U_EMR_EOF) {
            ended = true;
            break;
        }
    }
    if (!ended && !mf.m_truncated) {
        mf.m_truncated = true;
        mf.m_truncationReason = QStringLiteral("file ends without an end-of-file record");
    }

    mf.m_data = std::move(data);
    return mf;
}

} // namespace emf
