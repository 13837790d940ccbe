// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The stage the current-coin row glides on: an opaque layer over the row that shows what lies below
// it as it stood when the glide began, and paints the moving coins over that itself. A tick then
// repaints this layer's changed band and neither the group box nor any other styled control.

#include <QPixmap>
#include <QWidget>

class Bildfeld;

class Gleitbuehne : public QWidget
{
public:
    explicit Gleitbuehne(QWidget *parent);

    // Takes the picture of what lies under `bereich` (parent coordinates) without the moving coins
    // and shows the stage there, directly under `ueber` (the reveal's overlay, which stays on top).
    void zeige(const QRect &bereich, const QList<Bildfeld *> &bewegt, QWidget *ueber);
    // The coins went where the rule put them; repaints their old and new places (parent coordinates).
    void bewegt(const QRect &bereich);
    void weg();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_grund;
    QList<Bildfeld *> m_bewegt;
    QPixmap m_oben; // the still controls that stack above the first moving coin
};
