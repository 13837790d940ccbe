// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfRecordCheck.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cstddef>

namespace emf {
namespace {

// Smallest size of every record type the player reads; 0 means "no fixed minimum known".
quint32 minimumSize(quint32 type)
{
    switch (type) {
    case U_EMR_HEADER:
        return 88;
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
    case U_EMR_POLYDRAW:
    case U_EMR_POLYDRAW16:
        return 28;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        return 32;
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTEXTEX:
    case U_EMR_SETVIEWPORTORGEX:
    case U_EMR_SETBRUSHORGEX:
    case U_EMR_OFFSETCLIPRGN:
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
        return 16;
    case U_EMR_EOF:
    case U_EMR_SETPIXELV:
        return 20;
    case U_EMR_SETMAPPERFLAGS:
    case U_EMR_SETMAPMODE:
    case U_EMR_SETBKMODE:
    case U_EMR_SETPOLYFILLMODE:
    case U_EMR_SETROP2:
    case U_EMR_SETSTRETCHBLTMODE:
    case U_EMR_SETTEXTALIGN:
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR:
    case U_EMR_RESTOREDC:
    case U_EMR_SELECTOBJECT:
    case U_EMR_DELETEOBJECT:
    case U_EMR_SELECTPALETTE:
    case U_EMR_SETARCDIRECTION:
    case U_EMR_SETMITERLIMIT:
    case U_EMR_SELECTCLIPPATH:
    case U_EMR_SETICMMODE:
    case U_EMR_SETLAYOUT:
        return 12;
    case U_EMR_EXCLUDECLIPRECT:
    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX:
    case U_EMR_ELLIPSE:
    case U_EMR_RECTANGLE:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEANDFILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_CREATEBRUSHINDIRECT:
        return 24;
    case U_EMR_SETWORLDTRANSFORM:
        return 32;
    case U_EMR_MODIFYWORLDTRANSFORM:
        return 36;
    case U_EMR_CREATEPEN:
    case U_EMR_ANGLEARC:
        return 28;
    case U_EMR_ROUNDRECT:
        return 32;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_ARCTO:
        return 40;
    case U_EMR_COMMENT:
        return 12;
    case U_EMR_FILLRGN:
        return 32;
    case U_EMR_FRAMERGN:
        return 40;
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
        return 28;
    case U_EMR_EXTSELECTCLIPRGN:
        return 16;
    case U_EMR_BITBLT:
        return sizeof(U_EMRBITBLT);
    case U_EMR_STRETCHBLT:
        return sizeof(U_EMRSTRETCHBLT);
    case U_EMR_MASKBLT:
        return sizeof(U_EMRMASKBLT);
    case U_EMR_PLGBLT:
        return sizeof(U_EMRPLGBLT);
    case U_EMR_SETDIBITSTODEVICE:
        return sizeof(U_EMRSETDIBITSTODEVICE);
    case U_EMR_STRETCHDIBITS:
        return sizeof(U_EMRSTRETCHDIBITS);
    case U_EMR_ALPHABLEND:
        return sizeof(U_EMRALPHABLEND);
    case U_EMR_TRANSPARENTBLT:
        return sizeof(U_EMRTRANSPARENTBLT);
    case U_EMR_EXTCREATEFONTINDIRECTW:
        return 8 + 4 + sizeof(U_LOGFONT);
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW:
        return kExtTextOutTextOffset + sizeof(U_EMRTEXT);
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
        return sizeof(U_EMRCREATEDIBPATTERNBRUSHPT);
    case U_EMR_EXTCREATEPEN:
        return offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpStyleEntry);
    case U_EMR_GRADIENTFILL:
        return sizeof(U_EMRGRADIENTFILL);
    default:
        return 8;
    }
}

// libUEMF's check knows these types; for the rest it only prints a warning, so they are not asked.
bool libraryChecks(quint32 type)
{
    if (type < U_EMR_MIN || type > U_EMR_MAX)
        return false;
    switch (type) {
    case U_EMR_UNDEF69:
    case U_EMR_POLYTEXTOUTA:
    case U_EMR_POLYTEXTOUTW:
    case U_EMR_GLSRECORD:
    case U_EMR_GLSBOUNDEDRECORD:
    case U_EMR_DRAWESCAPE:
    case U_EMR_EXTESCAPE:
    case U_EMR_UNDEF107:
    case U_EMR_FORCEUFIMAPPING:
    case U_EMR_NAMEDESCAPE:
    case U_EMR_COLORCORRECTPALETTE:
    case U_EMR_SETICMPROFILEA:
    case U_EMR_SETICMPROFILEW:
    case U_EMR_UNDEF117:
    case U_EMR_SETLINKEDUFIS:
    case U_EMR_SETTEXTJUSTIFICATION:
    case U_EMR_COLORMATCHTOTARGETW:
        return false;
    default:
        return true;
    }
}

bool pointsFit(const RecordView &r, quint64 pointSize, bool withTypes)
{
    const quint64 count = r.get<quint32>(24);
    const quint64 bytes = count * pointSize + (withTypes ? count : 0);
    return r.contains(28, bytes);
}

bool polyPolyFits(const RecordView &r, quint64 pointSize)
{
    const quint64 polys = r.get<quint32>(24);
    const quint64 points = r.get<quint32>(28);
    if (!r.contains(32, polys * 4))
        return false;
    if (!r.contains(32 + polys * 4, points * pointSize))
        return false;
    // The polygons must not claim more points than the record holds.
    quint64 sum = 0;
    for (quint64 i = 0; i < polys; ++i)
        sum += r.get<quint32>(32 + i * 4);
    return sum <= points;
}

bool textFits(const RecordView &r, bool wide)
{
    const U_EMRTEXT text = r.get<U_EMRTEXT>(kExtTextOutTextOffset);
    quint64 fixedEnd = kExtTextOutTextOffset + sizeof(U_EMRTEXT);
    if (!(text.fOptions & U_ETO_NO_RECT))
        fixedEnd += sizeof(U_RECTL);
    if (!r.contains(fixedEnd, 4))
        return false;
    const quint64 chars = text.nChars;
    if (!r.contains(text.offString, chars * (wide ? 2 : 1)))
        return false;
    const quint32 offDx = r.get<quint32>(fixedEnd);
    if (chars > 0 && offDx != 0) {
        const quint64 perChar = (text.fOptions & U_ETO_PDY) ? 8 : 4;
        if (!r.contains(offDx, chars * perChar))
            return false;
    }
    return true;
}

bool gradientFits(const RecordView &r)
{
    const auto g = r.as<U_EMRGRADIENTFILL>();
    const quint64 vertices = g.nTriVert;
    const quint64 objects = g.nGradObj;
    const quint64 objectSize =
        g.ulMode == U_GRADIENT_FILL_TRIANGLE ? sizeof(U_GRADIENT3) : sizeof(U_GRADIENT4);
    return r.contains(sizeof(U_EMRGRADIENTFILL), vertices * sizeof(U_TRIVERTEX) + objects * objectSize);
}

template <typename T> bool sourceBitmapFits(const RecordView &r)
{
    const T rec = r.as<T>();
    return bitmapFits(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc);
}

template <typename T> bool maskedBitmapFits(const RecordView &r)
{
    const T rec = r.as<T>();
    return bitmapFits(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc) &&
           bitmapFits(r, rec.offBmiMask, rec.cbBmiMask, rec.offBitsMask, rec.cbBitsMask);
}

bool layoutFits(const RecordView &r)
{
    switch (r.type()) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        return pointsFit(r, 8, false);
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        return pointsFit(r, 4, false);
    case U_EMR_POLYDRAW:
        return pointsFit(r, 8, true);
    case U_EMR_POLYDRAW16:
        return pointsFit(r, 4, true);
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
        return polyPolyFits(r, 8);
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        return polyPolyFits(r, 4);
    case U_EMR_EXTTEXTOUTA:
        return textFits(r, false);
    case U_EMR_EXTTEXTOUTW:
        return textFits(r, true);
    case U_EMR_COMMENT:
        return r.contains(12, r.get<quint32>(8));
    case U_EMR_FILLRGN:
        return regionFits(r, 32, r.get<quint32>(24));
    case U_EMR_FRAMERGN:
        return regionFits(r, 40, r.get<quint32>(24));
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
        return regionFits(r, 28, r.get<quint32>(24));
    case U_EMR_EXTSELECTCLIPRGN: {
        const quint32 cb = r.get<quint32>(8);
        // An empty region with the copy mode resets clipping.
        if (cb == 0)
            return r.get<quint32>(12) == U_RGN_COPY;
        return regionFits(r, 16, cb);
    }
    case U_EMR_BITBLT:
        return sourceBitmapFits<U_EMRBITBLT>(r);
    case U_EMR_STRETCHBLT:
        return sourceBitmapFits<U_EMRSTRETCHBLT>(r);
    case U_EMR_SETDIBITSTODEVICE:
        return sourceBitmapFits<U_EMRSETDIBITSTODEVICE>(r);
    case U_EMR_STRETCHDIBITS:
        return sourceBitmapFits<U_EMRSTRETCHDIBITS>(r);
    case U_EMR_ALPHABLEND:
        return sourceBitmapFits<U_EMRALPHABLEND>(r);
    case U_EMR_TRANSPARENTBLT:
        return sourceBitmapFits<U_EMRTRANSPARENTBLT>(r);
    case U_EMR_MASKBLT:
        return maskedBitmapFits<U_EMRMASKBLT>(r);
    case U_EMR_PLGBLT:
        return maskedBitmapFits<U_EMRPLGBLT>(r);
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT: {
        const auto b = r.as<U_EMRCREATEDIBPATTERNBRUSHPT>();
        return bitmapFits(r, b.offBmi, b.cbBmi, b.offBits, b.cbBits);
    }
    case U_EMR_EXTCREATEPEN: {
        const quint32 offBmi = r.get<quint32>(offsetof(U_EMREXTCREATEPEN, offBmi));
        const quint32 cbBmi = r.get<quint32>(offsetof(U_EMREXTCREATEPEN, cbBmi));
        const quint32 offBits = r.get<quint32>(offsetof(U_EMREXTCREATEPEN, offBits));
        const quint32 cbBits = r.get<quint32>(offsetof(U_EMREXTCREATEPEN, cbBits));
        const quint64 entriesAt = offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpStyleEntry);
        const quint64 entries =
            r.get<quint32>(offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpNumEntries));
        return r.contains(entriesAt, entries * 4) && bitmapFits(r, offBmi, cbBmi, offBits, cbBits);
    }
    case U_EMR_GRADIENTFILL:
        return gradientFits(r);
    default:
        return true;
    }
}

} // namespace

bool bitmapFits(const RecordView &r, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits)
{
    if (cbBmi == 0)
        return true;
    if (!r.contains(offBmi, cbBmi) || !r.contains(offBits, cbBits))
        return false;
    const quint32 headerSize = r.get<quint32>(offBmi);
    if (headerSize < sizeof(U_BITMAPINFOHEADER) || headerSize > cbBmi)
        return false;
    return bitmapinfo_safe(r.data() + offBmi, r.data() + r.size()) != 0;
}

bool regionFits(const RecordView &r, quint64 offset, quint32 cbRgnData)
{
    if (!r.contains(offset, cbRgnData) || cbRgnData < sizeof(U_RGNDATAHEADER))
        return false;
    const auto header = r.get<U_RGNDATAHEADER>(offset);
    return quint64(header.nCount) * sizeof(U_RECTL) <= cbRgnData - sizeof(U_RGNDATAHEADER);
}

bool recordIsSound(const RecordView &r, QString *why)
{
    const quint32 type = r.type();
    // EMF+ pictures are thousands of comments; one whose data fits passes every check below (libUEMF's
    // too), so it is let through at once.
    if (type == U_EMR_COMMENT && r.size() >= 12 && r.contains(12, r.get<quint32>(8)))
        return true;
    if (r.size() < minimumSize(type)) {
        if (why)
            *why = QStringLiteral("record of type %1 is too short (%2 bytes)").arg(type).arg(r.size());
        return false;
    }
    if (!layoutFits(r)) {
        if (why)
            *why = QStringLiteral("record of type %1 has a count or offset outside itself").arg(type);
        return false;
    }
    if (libraryChecks(type) && !U_emf_record_safe(r.data())) {
        if (why)
            *why = QStringLiteral("record of type %1 failed the libUEMF check").arg(type);
        return false;
    }
    return true;
}

bool isDrawingRecord(quint32 type)
{
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_SETPIXELV:
    case U_EMR_ANGLEARC:
    case U_EMR_ELLIPSE:
    case U_EMR_RECTANGLE:
    case U_EMR_ROUNDRECT:
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_LINETO:
    case U_EMR_ARCTO:
    case U_EMR_POLYDRAW:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEANDFILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_FILLRGN:
    case U_EMR_FRAMERGN:
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT:
    case U_EMR_MASKBLT:
    case U_EMR_PLGBLT:
    case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_STRETCHDIBITS:
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
    case U_EMR_POLYDRAW16:
    case U_EMR_SMALLTEXTOUT:
    case U_EMR_ALPHABLEND:
    case U_EMR_TRANSPARENTBLT:
    case U_EMR_GRADIENTFILL:
        return true;
    default:
        return false;
    }
}

} // namespace emf
