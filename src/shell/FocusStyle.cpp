#include "FocusStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

bool zeigtFokus(const QStyleOption *o)
{
    return (o->state & QStyle::State_HasFocus) && (o->state & QStyle::State_KeyboardFocusChange);
}

// Fusion frames a group box with a nine-patch picture whose middle, one faint shade, it stretches
// over the whole box: every pixel of a large box goes through the scaled-picture path on every
// paint. The shade of that middle, premultiplied, if it is one shade throughout (else transparent).
QRgb fusionsGruppenmitte()
{
    static const QRgb mitte = [] {
        const QImage bild =
            QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        constexpr int Rand = 6; // the picture's edges, as Fusion cuts it
        if (bild.width() <= 2 * Rand || bild.height() <= 2 * Rand)
            return QRgb(0);
        const QRgb erster = reinterpret_cast<const QRgb *>(bild.constScanLine(Rand))[Rand];
        for (int y = Rand; y < bild.height() - Rand; ++y) {
            const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
            if (std::any_of(zeile + Rand, zeile + bild.width() - Rand, [erster](QRgb p) { return p != erster; }))
                return QRgb(0);
        }
        // Only a shade a colour can carry unchanged: the fill premultiplies it again.
        return qPremultiply(qUnpremultiply(erster)) == erster ? erster : QRgb(0);
    }();
    return mitte;
}

} // namespace

bool Fokusstil::gruppenrahmenFlach(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QRgb mitte = fusionsGruppenmitte();
    if (qAlpha(mitte) == 0 || !baseStyle() || baseStyle()->name() != QLatin1String("fusion"))
        return false;
    // Whole device pixels only, so that the fill and the frame meet without a seam.
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) ||
        painter->opacity() != 1.0)
        return false;
    // Inside the stretched middle wherever Fusion places the frame: below the widest title band it
    // leaves and clear of the edges, with room for a smoothed edge.
    const int titel = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const QRect innen = option->rect.adjusted(8, titel + 16, -8, -8);
    if (innen.width() < 32 || innen.height() < 32)
        return false;
    // Frame and middle in pieces of fewer scan lines than the raster engine hands to its GUI thread
    // pool (96): a tall box would otherwise start several threads to blend a few thousand pixels.
    // Clipping changes no pixel that is drawn.
    static constexpr int Zeilen = 64;
    const QRect r = option->rect;
    const QRect ring[] = {
        QRect(QPoint(r.left(), r.top()), QPoint(r.right(), innen.top() - 1)),
        QRect(QPoint(r.left(), innen.top()), QPoint(innen.left() - 1, innen.bottom())),
        QRect(QPoint(innen.right() + 1, innen.top()), QPoint(r.right(), innen.bottom())),
        QRect(QPoint(r.left(), innen.bottom() + 1), QPoint(r.right(), r.bottom())),
    };
    const auto inBaendern = [](const QRect &teil, const auto &zeichne) {
        for (int y = teil.top(); y <= teil.bottom(); y += Zeilen)
            zeichne(QRect(teil.left(), y, teil.width(), std::min(Zeilen, teil.bottom() + 1 - y)));
    };
    for (const QRect &teil : ring) {
        inBaendern(teil, [&](const QRect &band) {
            painter->save();
            painter->setClipRect(band, Qt::IntersectClip);
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
            painter->restore();
        });
    }
    const QColor schatten = QColor::fromRgba(qUnpremultiply(mitte));
    inBaendern(innen, [&](const QRect &band) { painter->fillRect(band, schatten); });
    return true;
}

void Fokusstil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !zeigtFokus(option))
        return;
    QStyleOptionFocusRect rahmen;
    rahmen.QStyleOption::operator=(*option);
    rahmen.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    rahmen.backgroundColor = option->palette.button().color();
    drawPrimitive(PE_FrameFocusRect, &rahmen, painter, widget);
}

void Fokusstil::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && gruppenrahmenFlach(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The frame of a text pane (the news page) takes the highlight colour while it has the focus.
    if (element == PE_Frame && zeigtFokus(option) && qobject_cast<const QAbstractScrollArea *>(widget)) {
        painter->save();
        painter->setPen(QPen(option->palette.highlight().color(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

void richteFokusstilEin()
{
    if (!qobject_cast<Fokusstil *>(QApplication::style()))
        QApplication::setStyle(new Fokusstil);
}
