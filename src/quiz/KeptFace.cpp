#include "KeptFace.h"

#include "PictureControl.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>

namespace {

// Draws the part ausschnitt (control coordinates) of the control's face into bild, which holds just
// that part: what the parent shows there (its background and frame), then the control's own look.
void zeichneTeil(QImage &bild, QWidget &w, const QRect &ausschnitt,
                 const std::function<void(QPainter &)> &male)
{
    bild.fill(w.palette().color(QPalette::Window));
    if (QWidget *unter = w.parentWidget())
        unter->render(&bild, QPoint(), QRegion(ausschnitt.translated(w.pos())),
                      QWidget::DrawWindowBackground);
    // As a painter on the control itself starts: its font, text colour and background.
    QPainter p(&bild);
    p.translate(-ausschnitt.topLeft());
    p.setFont(w.font());
    p.setPen(QPen(w.palette().brush(w.foregroundRole()), 1));
    p.setBackground(w.palette().brush(w.backgroundRole()));
    male(p);
}

} // namespace

void Gesicht::zeige(QWidget &w, const QPaintEvent &e, const QStyleOption &opt, const QString &eigenes,
                    const std::function<void(QPainter &)> &male)
{
    if (!m_erstFuerTeile || m_bewegt || vorhanden()) {
        const QImage &bild = fuer(w, opt, eigenes, male);
        QPainter p(&w);
        kopiereBild(p, e.region() & w.rect(), bild);
        return;
    }
    QPainter p(&w);
    // Band by band through a picture of at most a few hundred kilobytes, pixel for pixel as the face
    // would show; every band draws the whole control, so the bands are few. A part that is not a
    // whole number of device pixels wide or high at this scale is drawn in one piece.
    const qreal dpr = w.devicePixelRatioF();
    const bool ganzzahlig = dpr == std::floor(dpr);
    for (const QRect &r : e.region() & w.rect()) {
        const int hoehe = ganzzahlig ? 128 : r.height();
        for (int y = r.top(); y <= r.bottom(); y += hoehe) {
            const QRect teil(r.left(), y, r.width(), std::min(hoehe, r.bottom() + 1 - y));
            QImage streifen((QSizeF(teil.size()) * dpr).toSize(), QImage::Format_RGB32);
            streifen.setDevicePixelRatio(dpr);
            zeichneTeil(streifen, w, teil, male);
            p.drawImage(QRectF(teil), streifen);
        }
    }
}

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
        zeichneTeil(m_bild, w, w.rect(), male);
        m_schluessel = s;
        ++m_gezeichnet;
        // Nothing below needs painting any more.
        w.setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return m_bild;
}

void Gesicht::bleibtDeckend(QWidget &w, const QEvent *e) const
{
    if ((e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) &&
        (!m_erstFuerTeile || m_bewegt || vorhanden()))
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
    m_gesicht.zeige(*this, *e, opt, eigenes,
                    [&](QPainter &p) { style()->drawControl(QStyle::CE_PushButton, &opt, &p, this); });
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
    m_gesicht.zeige(*this, *e, opt, eigenes,
                    [&](QPainter &p) { style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this); });
}
