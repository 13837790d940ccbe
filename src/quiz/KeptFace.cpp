#include "KeptFace.h"

#include "PictureControl.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

const QImage &Gesicht::fuer(QWidget &w, const QStyleOption &opt, const QString &eigenes,
                            const std::function<void(QPainter &)> &male)
{
    QWidget *unter = w.parentWidget();
    const Schluessel s{w.geometry(),
                       unter ? unter->size() : QSize(),
                       w.devicePixelRatioF(),
                       int(opt.state),
                       w.palette().cacheKey(),
                       unter ? unter->palette().cacheKey() : 0,
                       w.style(),
                       eigenes};
    if (m_bild.isNull() || !(s == m_schluessel)) {
        m_bild = QImage((QSizeF(w.size()) * s.dpr).toSize(), QImage::Format_RGB32);
        m_bild.setDevicePixelRatio(s.dpr);
        m_bild.fill(w.palette().color(QPalette::Window));
        // What the parent shows here (its background and frame), then the control's own look.
        if (unter)
            unter->render(&m_bild, QPoint(), QRegion(w.geometry()), QWidget::DrawWindowBackground);
        // As a painter on the control itself starts: its font, text colour and background.
        QPainter p(&m_bild);
        p.setFont(w.font());
        p.setPen(QPen(w.palette().brush(w.foregroundRole()), 1));
        p.setBackground(w.palette().brush(w.backgroundRole()));
        male(p);
        m_schluessel = s;
        ++m_gezeichnet;
    }
    return m_bild;
}

void Gesicht::bleibtDeckend(QWidget &w, const QEvent *e)
{
    if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
        w.setAttribute(Qt::WA_OpaquePaintEvent);
}

void Muenzknopf::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString eigenes = QStringLiteral("%1|%2|%3|%4x%5")
                                .arg(opt.text)
                                .arg(int(opt.features))
                                .arg(opt.icon.cacheKey())
                                .arg(opt.iconSize.width())
                                .arg(opt.iconSize.height());
    const QImage &bild = m_gesicht.fuer(*this, opt, eigenes, [&](QPainter &p) {
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
    });
    QPainter p(this);
    kopiereBild(p, e->region() & rect(), bild);
}

void Zeilengruppe::paintEvent(QPaintEvent *e)
{
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QString eigenes = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(opt.text, font().key())
                                .arg(int(opt.subControls))
                                .arg(int(opt.features))
                                .arg(int(opt.textAlignment));
    const QImage &bild = m_gesicht.fuer(*this, opt, eigenes, [&](QPainter &p) {
        style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
    });
    QPainter p(this);
    kopiereBild(p, e->region() & rect(), bild);
}
