// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/PictureControl.h"

#include "core/Pictures.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

void kopiereBild(QPainter &p, const QRegion &bereich, const QImage &bild)
{
    const qreal dpr = bild.devicePixelRatio();
    // Each part under a clip of its own rectangle: under a clip of many rectangles the raster
    // engine leaves its direct copy for the slow span path.
    const bool einzeln = bereich.rectCount() > 1;
    for (const QRect &r : bereich) {
        if (einzeln)
            p.setClipRect(r);
        p.drawImage(QRectF(r), bild, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
    if (einzeln)
        p.setClipping(false);
}

Bildfeld::Bildfeld(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bildfeld::ladeBild(const QString &datei, const QString &format)
{
    loeseVomBild();
    m_rahmen.reset();
    m_maler = nullptr;
    m_datei = datei;
    m_format = format;
    m_bild = QImage();
    if (datei.isEmpty())
        m_gerendert = QImage();
    update();
}

void Bildfeld::setzeBild(const QImage &bild)
{
    loeseVomBild();
    m_rahmen.reset();
    m_maler = nullptr;
    m_maskiert = QImage();
    m_datei.clear();
    m_gerendert = QImage();
    m_bild = bild;
    update();
}

QImage &Bildfeld::leinwand()
{
    loeseVomBild();
    maleLeinwand();
    m_rahmen.reset();
    m_maskiert = QImage();
    m_datei.clear();
    if (m_bild.size() != size() || m_bild.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage neu(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        neu.fill(Qt::transparent);
        if (!m_bild.isNull()) {
            QPainter p(&neu);
            p.drawImage(0, 0, m_bild);
        }
        m_bild = neu;
    }
    return m_bild;
}

void Bildfeld::leinwandBeimZeigen(std::function<void(QImage &)> maler)
{
    loeseVomBild();
    m_rahmen.reset();
    m_maskiert = QImage();
    m_datei.clear();
    m_bild = QImage();
    m_maler = std::move(maler);
    m_malergroesse = size();
    update();
}

void Bildfeld::maleLeinwand()
{
    if (!m_maler)
        return;
    const std::function<void(QImage &)> maler = std::move(m_maler);
    m_maler = nullptr;
    QImage neu(m_malergroesse.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    neu.fill(Qt::transparent);
    maler(neu);
    m_bild = neu;
    m_maskiert = QImage();
}

QImage &Bildfeld::pixelleinwand()
{
    maleLeinwand();
    m_rahmen.reset();
    m_maskiert = QImage();
    m_datei.clear();
    const qreal dpr = devicePixelRatioF();
    const QSize logisch = size().expandedTo(QSize(1, 1));
    const QSize pixel = (QSizeF(logisch) * dpr).toSize();
    if (m_bild.size() != pixel || m_bild.devicePixelRatio() != dpr ||
        m_bild.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage neu(pixel, QImage::Format_ARGB32_Premultiplied);
        neu.setDevicePixelRatio(dpr);
        neu.fill(Qt::transparent);
        if (!m_bild.isNull()) {
            QPainter p(&neu);
            p.drawImage(QRect(QPoint(0, 0), logisch), m_bild);
        }
        m_bild = neu;
    }
    return m_bild;
}

void Bildfeld::vorbereiten()
{
    if (!m_datei.isEmpty() && !size().isEmpty())
        rendere();
}

void Bildfeld::vorausRendern()
{
    if (!m_datei.isEmpty() && !size().isEmpty() && m_gerendert.isNull())
        Bilddienst::instanz().vorbereiten(m_datei, size(), m_format, devicePixelRatioF());
}

void Bildfeld::rendere()
{
    // Kept in the control: the cache lookup by name per paint showed in the animations' ticks, and a
    // picture a control holds stays in the cache for the next control that shows it.
    const qreal dpr = devicePixelRatioF();
    if (m_gerendert.isNull() || m_gerendertDatei != m_datei || m_gerendertFormat != m_format ||
        m_gerendertGroesse != size() || m_gerendertDpr != dpr) {
        m_gerendert = Bilddienst::instanz().bildImage(m_datei, size(), m_format, dpr);
        m_gerendertDatei = m_datei;
        m_gerendertFormat = m_format;
        m_gerendertGroesse = size();
        m_gerendertDpr = dpr;
    }
}

void Bildfeld::leeren()
{
    loeseVomBild();
    m_maler = nullptr;
    m_datei.clear();
    m_gerendert = QImage();
    m_bild = QImage();
    update();
}

QImage Bildfeld::gezeigtesBild()
{
    maleLeinwand();
    if (m_rahmen || size().isEmpty())
        return {};
    if (!m_datei.isEmpty()) {
        rendere();
        return m_gerendert;
    }
    const bool passt = m_bild.size() == (QSizeF(size()) * m_bild.devicePixelRatio()).toSize();
    return passt && !m_transparent ? m_bild : QImage();
}

void Bildfeld::legeUeber(Bildfeld *unten, const QRegion &deckt)
{
    loeseVomBild();
    if (!unten || deckt.isEmpty() || unten->geometry() != geometry() || unten->parentWidget() != parentWidget())
        return;
    m_unten = unten;
    m_untenDpr = unten->gezeigtesBild().devicePixelRatio();
    unten->m_ueber = this;
    // The mask repaints what lies outside it once, so a reveal asks for this at one of its first
    // ticks, while the rings still change the coin's rim.
    setMask(deckt);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildfeld::loeseVomBild()
{
    if (m_ueber) {
        Bildfeld *ueber = m_ueber;
        m_ueber = nullptr;
        ueber->loeseVomBild();
    }
    if (!m_unten)
        return;
    m_unten->m_ueber = nullptr;
    m_unten = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    clearMask();
    update();
}

void Bildfeld::resizeEvent(QResizeEvent *e)
{
    loeseVomBild();
    QWidget::resizeEvent(e);
}

void Bildfeld::moveEvent(QMoveEvent *e)
{
    loeseVomBild();
    QWidget::moveEvent(e);
}

void Bildfeld::hideEvent(QHideEvent *e)
{
    loeseVomBild();
    QWidget::hideEvent(e);
}

void Bildfeld::setzeTransparentfarbe(std::optional<QColor> farbe)
{
    loeseVomBild();
    m_maskiert = QImage();
    m_transparent = farbe;
    update();
}

void Bildfeld::setzeRahmen(const QColor &farbe, int stiftbreite)
{
    loeseVomBild();
    m_maler = nullptr;
    m_datei.clear();
    m_bild = QImage();
    m_rahmen = QPen(farbe, stiftbreite);
    m_rahmen->setJoinStyle(Qt::MiterJoin);
    update();
}

namespace {

// Draws the picture over the control; a picture that holds exactly the control's device pixels is
// copied 1:1 and only where exposed, which keeps the per-tick repaints under the animations cheap.
// Smoothing is asked for only when scaling: with it set, even a 1:1 copy leaves the raster engine's
// direct blit for its span path, which hands large pictures to worker threads on every paint.
void zeichne(QPainter &p, const QWidget &w, const QRegion &freigelegt, const QImage &bild)
{
    if (bild.size() == (QSizeF(w.size()) * bild.devicePixelRatio()).toSize()) {
        kopiereBild(p, freigelegt & w.rect(), bild);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(w.rect(), bild);
    }
}

} // namespace

void Bildfeld::paintEvent(QPaintEvent *e)
{
    maleLeinwand();
    QPainter p(this);
    if (m_rahmen) {
        const int h = m_rahmen->width() / 2;
        p.setPen(*m_rahmen);
        p.drawRect(QRect(QPoint(h, h), size() - QSize(2 * h + 1, 2 * h + 1)));
        return;
    }
    if (!m_datei.isEmpty()) {
        // Drawn for the screen's device pixels, so it stays sharp at any scale.
        if (size().isEmpty())
            return;
        rendere();
        if (!m_gerendert.isNull())
            zeichne(p, *this, e->region(), m_gerendert);
        return;
    }
    if (m_unten) {
        const QImage unten = m_unten->gezeigtesBild();
        // Within the mask the picture below is opaque, so it is copied rather than blended: a blend
        // weighs every pixel, a good part of an animation tick at a high pixel density.
        const bool deckend = unten.devicePixelRatio() == m_untenDpr;
        if (deckend)
            p.setCompositionMode(QPainter::CompositionMode_Source);
        if (!unten.isNull())
            zeichne(p, *this, e->region(), unten);
        if (deckend)
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (m_bild.isNull())
        return;
    if (!m_transparent) {
        zeichne(p, *this, e->region(), m_bild);
        return;
    }
    if (m_maskiert.isNull()) {
        m_maskiert = m_bild.convertToFormat(QImage::Format_ARGB32);
        const QRgb weg = m_transparent->rgb() & 0xFFFFFF;
        m_unsichtbar = true;
        for (int y = 0; y < m_maskiert.height(); ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(m_maskiert.scanLine(y));
            for (int x = 0; x < m_maskiert.width(); ++x) {
                if ((zeile[x] & 0xFFFFFF) == weg)
                    zeile[x] = 0;
                else if (qAlpha(zeile[x]) != 0)
                    m_unsichtbar = false;
            }
        }
        m_maskiert = m_maskiert.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (!m_unsichtbar)
        zeichne(p, *this, e->region(), m_maskiert);
}

void Bildfeld::mousePressEvent(QMouseEvent *e)
{
    m_gedrueckt = e->button() == Qt::LeftButton;
    emit mausGedrueckt(e->button(), e->position().toPoint());
}

void Bildfeld::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_gedrueckt && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit geklickt();
    m_gedrueckt = false;
}

Bildknopf::Bildknopf(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Bildknopf::setzeBild(const QImage &bild, bool zweiBilder)
{
    m_macher = nullptr;
    m_normal = m_gesperrt = QPixmap();
    m_bild = bild;
    m_pixel = bild.size();
    m_pixelverhaeltnis = bild.devicePixelRatio();
    m_zweiBilder = zweiBilder && bild.width() >= 2;
    QIcon icon;
    if (!bild.isNull()) {
        icon.addPixmap(look(bild, false), QIcon::Normal);
        if (m_zweiBilder)
            icon.addPixmap(look(bild, true), QIcon::Disabled);
    }
    setIcon(icon);
    setIconSize(bildgroesse());
}

void Bildknopf::setzeBildBeimZeigen(QSize pixel, qreal pixelverhaeltnis, bool zweiBilder,
                                    std::function<QImage()> macher)
{
    m_bild = QImage();
    m_macher = std::move(macher);
    m_normal = m_gesperrt = QPixmap();
    m_pixel = pixel;
    m_pixelverhaeltnis = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1.0;
    m_zweiBilder = zweiBilder && pixel.width() >= 2;
    setIcon(QIcon());
    setIconSize(bildgroesse());
    if (isVisible())
        macheLook();
}

QPixmap Bildknopf::look(const QImage &bild, bool gesperrt) const
{
    if (bild.isNull())
        return {};
    // Pictures drawn for a high-DPI screen carry their ratio; the halves are cut in device pixels.
    const QSize teil = m_zweiBilder ? QSize(bild.width() / 2, bild.height()) : bild.size();
    QImage stueck = bild.copy(gesperrt ? teil.width() : 0, 0, teil.width(), teil.height());
    stueck.setDevicePixelRatio(bild.devicePixelRatio());
    return QPixmap::fromImage(stueck);
}

void Bildknopf::macheLook()
{
    // Only the look the button shows now: most buttons stand disabled or enabled for a long while.
    if (!m_macher)
        return;
    const bool gesperrt = m_zweiBilder && !isEnabled();
    QPixmap &ziel = gesperrt ? m_gesperrt : m_normal;
    if (!ziel.isNull())
        return;
    ziel = look(m_macher(), gesperrt);
    if (ziel.isNull())
        return;
    QIcon icon;
    if (!m_normal.isNull())
        icon.addPixmap(m_normal, QIcon::Normal);
    if (!m_gesperrt.isNull())
        icon.addPixmap(m_gesperrt, QIcon::Disabled);
    setIcon(icon);
    setIconSize(bildgroesse());
}

void Bildknopf::showEvent(QShowEvent *e)
{
    macheLook();
    QPushButton::showEvent(e);
}

void Bildknopf::changeEvent(QEvent *e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && isVisible())
        macheLook();
}

QSize Bildknopf::bildgroesse() const
{
    const QSize pixel = m_zweiBilder ? QSize(m_pixel.width() / 2, m_pixel.height()) : m_pixel;
    return (QSizeF(pixel) / m_pixelverhaeltnis).toSize();
}
