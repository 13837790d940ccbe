#include "CoinButton.h"

#include "PictureControl.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

Muenzknopf::Muenzknopf(QWidget *parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Muenzknopf::event(QEvent *e)
{
    const bool r = QPushButton::event(e);
    // The kept face covers every pixel, so nothing below has to be painted first. Styles may
    // clear the attribute when they polish a widget, so it is set again afterwards.
    if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return r;
}

void Muenzknopf::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QWidget *unter = parentWidget();
    const Schluessel s{geometry(),
                       unter ? unter->size() : QSize(),
                       devicePixelRatioF(),
                       int(opt.state),
                       int(opt.features),
                       palette().cacheKey(),
                       unter ? unter->palette().cacheKey() : 0,
                       style(),
                       opt.text,
                       opt.icon.cacheKey(),
                       opt.iconSize};
    if (m_gesicht.isNull() || !(s == m_schluessel)) {
        m_gesicht = QImage((QSizeF(size()) * s.dpr).toSize(), QImage::Format_RGB32);
        m_gesicht.setDevicePixelRatio(s.dpr);
        m_gesicht.fill(palette().color(QPalette::Window));
        // What the parent shows under the rounded corners (its background and frame), then the face.
        if (unter)
            unter->render(&m_gesicht, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        QPainter p(&m_gesicht);
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        m_schluessel = s;
        ++m_gezeichnet;
    }
    QPainter p(this);
    kopiereBild(p, e->region() & rect(), m_gesicht);
}
