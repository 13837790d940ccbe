// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The platform's style with a focus mark where it draws none: a push button that is also its
// dialog's default looks the same with and without the focus, and a text pane's frame shows no
// focus at all. Shown only once the keyboard has moved the focus, as the style's own marks are.

#include <QProxyStyle>

class Fokusstil : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// Puts the style on the application once; later calls keep it.
void richteFokusstilEin();
