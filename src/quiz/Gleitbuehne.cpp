// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/Gleitbuehne.h"

#include "core/PictureControl.h"

#include <QPaintEvent>
#include <QPainter>

Gleitbuehne::Gleitbuehne(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gleitbuehne"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks go to the controls below, as if the stage were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Gleitbuehne::zeige(const QRect &bereich, const QList<Bildfeld *> &bewegt, QWidget *ueber)
{
    QWidget *eltern = parentWidget();
    m_bewegt = bewegt;
    setGeometry(bereich);
    const qreal dpr = eltern->devicePixelRatioF();
    m_grund = QPixmap((QSizeF(bereich.size()) * dpr).toSize());
    m_grund.setDevicePixelRatio(dpr);
    m_grund.fill(Qt::transparent);
    {
        // Every widget from the window down to the row's group box draws its own part, without
        // children; then the row's still controls in the order they stack.
        QList<QWidget *> kette;
        for (QWidget *w = eltern; w; w = w->isWindow() ? nullptr : w->parentWidget())
            kette.prepend(w);
        QPainter p(&m_grund);
        for (QWidget *w : std::as_const(kette)) {
            const QRect dort(eltern->mapTo(w, bereich.topLeft()), bereich.size());
            w->render(&p, QPoint(), QRegion(dort), QWidget::DrawWindowBackground);
        }
    }
    // What stacks below the first moving coin lies under the coins; the still controls above it
    // (the frames of the places) are drawn over them. Both are taken once, here.
    m_oben = QPixmap(m_grund.size());
    m_oben.setDevicePixelRatio(dpr);
    m_oben.fill(Qt::transparent);
    bool ueberDemErsten = false;
    for (QObject *o : eltern->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == this || w->isHidden() || !w->geometry().intersects(bereich))
            continue;
        if (w == ueber)
            break;
        auto *b = qobject_cast<Bildfeld *>(w);
        const bool bewegt = b && m_bewegt.contains(b);
        ueberDemErsten = ueberDemErsten || bewegt;
        if (!bewegt)
            w->render(ueberDemErsten ? &m_oben : &m_grund, w->pos() - bereich.topLeft(), QRegion(),
                      QWidget::DrawChildren);
    }
    if (ueber)
        stackUnder(ueber);
    else
        raise();
    show();
}

void Gleitbuehne::bewegt(const QRect &bereich)
{
    update(bereich.translated(-pos()));
}

void Gleitbuehne::weg()
{
    hide();
    m_grund = QPixmap();
    m_oben = QPixmap();
    m_bewegt.clear();
}

void Gleitbuehne::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setClipRegion(e->region());
    p.drawPixmap(0, 0, m_grund);
    for (Bildfeld *b : std::as_const(m_bewegt)) {
        const QRect wo = b->geometry().translated(-pos());
        if (b->isHidden() || !e->region().intersects(wo))
            continue;
        const QImage bild = b->gezeigtesBild();
        if (!bild.isNull())
            p.drawImage(QRectF(wo), bild);
    }
    p.drawPixmap(0, 0, m_oben);
}
