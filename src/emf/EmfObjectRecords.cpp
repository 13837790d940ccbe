// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Records that create drawing objects in the handle table.

#include "emf/EmfDib.h"
#include "emf/EmfPlayback.h"

#include <uemf.h>

#include <cstddef>

namespace emf {
namespace {

// Handles are 32-bit; the table grows on demand up to this many slots.
constexpr std::size_t kMaxObjects = 65536;

} // namespace

// Gives the table entry for a handle, or null when the index is 0, is 65536 or more, or lies past
// the table and create is false. Growing the table can move the entries, so a returned pointer
// must not be kept across another creating call.
GdiObject *Player::objectSlot(quint32 index, bool create)
{
    if (index == 0 || index >= kMaxObjects)
        return nullptr;
    if (index >= m_objects.size()) {
        if (!create)
            return nullptr;
        m_objects.resize(index + 1);
    }
    return &m_objects[index];
}

// Copies the object into the drawing state, so deleting or replacing its slot later leaves the
// selection as it was. An empty slot, an unknown stock handle or a palette matches no branch and
// changes nothing.
void Player::selectObject(quint32 handle)
{
    GdiObject stock;
    const GdiObject *object = nullptr;
    if (handle & U_STOCK_OBJECT) {
        stock = stockObject(handle);
        object = &stock;
    } else {
        object = objectSlot(handle, false);
    }
    if (!object)
        return;
    if (const auto *pen = std::get_if<PenObject>(object)) {
        m_dc.pen = *pen;
        m_penDirty = true;
    } else if (const auto *brush = std::get_if<BrushObject>(object)) {
        m_dc.brush = *brush;
        m_brushDirty = true;
    } else if (const auto *font = std::get_if<FontObject>(object)) {
        // No flag is needed, as prepareDraw builds only the pen and the brush.
        m_dc.font = *font;
    }
}

void Player::deleteObject(quint32 handle)
{
    if (handle & U_STOCK_OBJECT)
        return;
    // The slot is emptied rather than erased, which keeps the other handles at their indexes.
    if (GdiObject *slot = objectSlot(handle, false))
        *slot = std::monostate{};
}

void Player::createPen(const RecordView &r)
{
    const auto rec = r.as<U_EMRCREATEPEN>();
    GdiObject *slot = objectSlot(rec.ihPen, true);
    if (!slot)
        return;
    PenObject pen;
    pen.style = rec.lopn.lopnStyle;
    // Old pens use x alone, and the cast comes first because the smallest int has no positive
    // counterpart.
    pen.width = std::abs(double(rec.lopn.lopnWidth.x));
    pen.color = colorRef(readAt<quint32>(reinterpret_cast<const char *>(&rec.lopn.lopnColor)));
    *slot = pen;
}

void Player::extCreatePen(const RecordView &r)
{
    const quint32 handle = r.get<quint32>(offsetof(U_EMREXTCREATEPEN, ihPen));
    GdiObject *slot = objectSlot(handle, true);
    if (!slot)
        return;
    const quint64 elp = offsetof(U_EMREXTCREATEPEN, elp);
    PenObject pen;
    pen.extended = true;
    pen.style = r.get<quint32>(elp + offsetof(U_EXTLOGPEN, elpPenStyle));
    pen.width = r.get<quint32>(elp + offsetof(U_EXTLOGPEN, elpWidth));
    pen.color = colorRef(r.get<quint32>(elp + offsetof(U_EXTLOGPEN, elpColor)));
    // A null brush makes the pen invisible. Only the low four bits change, so 0x00010207 becomes
    // 0x00010205 and the user dashes below are skipped.
    if (r.get<quint32>(elp + offsetof(U_EXTLOGPEN, elpBrushStyle)) == U_BS_NULL)
        pen.style = (pen.style & ~0x0fu) | U_PS_NULL;
    if ((pen.style & U_PS_STYLE_MASK) == U_PS_USERSTYLE) {
        const quint32 entries = r.get<quint32>(elp + offsetof(U_EXTLOGPEN, elpNumEntries));
        const quint64 at = elp + offsetof(U_EXTLOGPEN, elpStyleEntry);
        // Sixteen entries are the most a pen style may have.
        for (quint32 i = 0; i < entries && i < 16; ++i)
            pen.userDashes.append(r.get<quint32>(at + quint64(i) * 4));
    }
    *slot = pen;
}

void Player::createBrush(const RecordView &r)
{
    const auto rec = r.as<U_EMRCREATEBRUSHINDIRECT>();
    GdiObject *slot = objectSlot(rec.ihBrush, true);
    if (!slot)
        return;
    BrushObject brush;
    brush.color = colorRef(readAt<quint32>(reinterpret_cast<const char *>(&rec.lb.lbColor)));
    switch (rec.lb.lbStyle) {
    case U_BS_NULL:
        brush.kind = BrushObject::Kind::Null;
        break;
    case U_BS_HATCHED:
        brush.kind = BrushObject::Kind::Hatched;
        // Kept unchecked; makeBrush draws a value outside 0 to 5 as the plain colour.
        brush.hatch = int(rec.lb.lbHatch);
        break;
    default:
        brush.kind = BrushObject::Kind::Solid;
        break;
    }
    *slot = brush;
}

void Player::createPatternBrush(const RecordView &r)
{
    const auto rec = r.as<U_EMRCREATEDIBPATTERNBRUSHPT>();
    GdiObject *slot = objectSlot(rec.ihBrush, true);
    if (!slot)
        return;
    BrushObject brush;
    brush.kind = BrushObject::Kind::Pattern;
    // Fills the shape when neither decoder yields an image.
    brush.color = Qt::black;
    // Monochrome brushes, and one-bit pattern bitmaps whose colour table says nothing of its own, take
    // the text and background colours where they are drawn.
    bool plainTable = false;
    // The one-bit reading is tried first because it also reports whether the colour table is
    // plain.
    brush.pattern =
        decodeMonochromeDib(r, rec.offBmi, rec.cbBmi, rec.offBits, rec.cbBits, rec.iUsage, &plainTable);
    // A one-bit bitmap with colours of its own, in a record that is not a monochrome brush, goes
    // on to the full decoder so that those colours are kept.
    brush.monochrome = !brush.pattern.isNull() && (r.type() == U_EMR_CREATEMONOBRUSH || plainTable);
    if (!brush.monochrome)
        brush.pattern = decodeDib(r, rec.offBmi, rec.cbBmi, rec.offBits, rec.cbBits, rec.iUsage);
    *slot = brush;
}

void Player::createFont(const RecordView &r)
{
    const quint32 handle = r.get<quint32>(8);
    GdiObject *slot = objectSlot(handle, true);
    if (!slot)
        return;
    const auto lf = r.get<U_LOGFONT>(12);
    FontObject font;
    font.height = lf.lfHeight;
    font.width = lf.lfWidth;
    font.escapement = lf.lfEscapement;
    font.weight = lf.lfWeight;
    font.italic = lf.lfItalic != 0;
    font.underline = lf.lfUnderline != 0;
    font.strikeOut = lf.lfStrikeOut != 0;
    font.charSet = lf.lfCharSet;
    // The name may fill all its units without a closing zero. An empty one is left for
    // FontObject::at to replace with Arial.
    for (int i = 0; i < U_LF_FACESIZE && lf.lfFaceName[i] != 0; ++i)
        font.family.append(QChar(char16_t(lf.lfFaceName[i])));
    *slot = font;
}

} // namespace emf
