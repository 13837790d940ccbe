// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/FocusStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

bool zeigtFokus(const QStyleOption *o)
{
    return (o->state & QStyle::State_HasFocus) && (o->state & QStyle::State_KeyboardFocusChange);
}

} // namespace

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
