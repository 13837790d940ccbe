// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/Diagramm.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// The look of the game's earlier charts: a white card, light grey grid, one blue series.
const QColor Karte(0xff, 0xff, 0xff);
const QColor Schrift(0x40, 0x40, 0x44);
const QColor Gitter(0xe2, 0xe2, 0xe2);
const QColor Achse(0xd6, 0xd6, 0xd6);
const QColor Reihe(0x20, 0x9f, 0xdf);

constexpr int Rand = 5;           // around the card
constexpr int Innen = 8;          // inside it
constexpr int Strich = 5;         // a tick
constexpr int Abstand = 3;        // between a tick and its label
constexpr int Prozentstriche = 6; // 0, 20, ..., 100 %
constexpr qreal Punktradius = 3;

QString prozenttext(double prozent)
{
    return QStringLiteral("%1 %").arg(qRound(prozent));
}

QString datum(qint64 zeit)
{
    return QDateTime::fromMSecsSinceEpoch(zeit).toString(QStringLiteral("dd.MM.yy"));
}

// On whole device pixels at scale d, so that lines and bar edges stay sharp at any device pixel ratio.
qreal ganz(qreal v, qreal d)
{
    return std::round(v * d) / d;
}

QRectF innen(const QRect &r)
{
    return QRectF(r).adjusted(Rand + Innen, Rand + Innen, -Rand - Innen, -Rand - Innen);
}

// The band of row i of n in the plot area f; the bar takes its middle half.
QRectF band(int i, int n, const QRectF &f, qreal d)
{
    const qreal h = f.height() / std::max(n, 1);
    return QRectF(QPointF(f.left(), ganz(f.top() + h * i, d)),
                  QPointF(f.right(), ganz(f.top() + h * (i + 1), d)));
}

// The chart as a table for screen readers: one row per bar or point, its name and its value.
class DiagrammZugang : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit DiagrammZugang(Diagramm *d) : QAccessibleWidget(d, QAccessible::Table) {}
    ~DiagrammZugang() override { vergiss(); }

    Diagramm *diagramm() const { return static_cast<Diagramm *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        const QString s = QAccessibleWidget::text(t);
        return t == QAccessible::Name && s.isEmpty() ? diagramm()->titel() : s;
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int i) const override
    {
        return i >= 0 && i < childCount() ? cellAt(i / columnCount(), i % columnCount()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *kind) const override;
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint p = diagramm()->mapFromGlobal(QPoint(x, y));
        for (int z = 0; z < rowCount(); ++z) {
            if (diagramm()->zeilenfeld(z).contains(p))
                return cellAt(z, 1);
        }
        return nullptr;
    }

    QAccessibleInterface *cellAt(int zeile, int spalte) const override;
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int spalte) const override
    {
        return spalte == 1 ? diagramm()->titel() : QString();
    }
    QString rowDescription(int zeile) const override { return diagramm()->zelle(zeile, 0); }
    int columnCount() const override { return Diagramm::Spalten; }
    int rowCount() const override { return diagramm()->zeilen(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { vergiss(); }

private:
    void vergiss()
    {
        for (QAccessible::Id id : std::as_const(m_zellen))
            QAccessible::deleteAccessibleInterface(id);
        m_zellen.clear();
    }
    // Cells are made when first asked for and live until the figures change; the cache owns them.
    mutable QHash<int, QAccessible::Id> m_zellen;
};

class Zelle : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    Zelle(Diagramm *d, int zeile, int spalte) : m_diagramm(d), m_zeile(zeile), m_spalte(spalte) {}

    bool isValid() const override { return m_diagramm && m_zeile < m_diagramm->zeilen(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_diagramm ? m_diagramm->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_diagramm);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_diagramm ? m_diagramm->zelle(m_zeile, m_spalte) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_diagramm)
            return {};
        const QRect r = m_diagramm->zeilenfeld(m_zeile);
        return QRect(m_diagramm->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_diagramm || !m_diagramm->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_spalte; }
    int rowIndex() const override { return m_zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<Diagramm> m_diagramm;
    int m_zeile, m_spalte;
};

int DiagrammZugang::indexOfChild(const QAccessibleInterface *kind) const
{
    const auto *z = kind ? const_cast<QAccessibleInterface *>(kind)->tableCellInterface() : nullptr;
    return z && z->table() == this ? z->rowIndex() * columnCount() + z->columnIndex() : -1;
}

QAccessibleInterface *DiagrammZugang::cellAt(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount())
        return nullptr;
    const int i = zeile * columnCount() + spalte;
    QAccessible::Id &id = m_zellen[i];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new Zelle(diagramm(), zeile, spalte));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *zugang(const QString &klasse, QObject *o)
{
    auto *d = klasse == QLatin1String("Diagramm") ? qobject_cast<Diagramm *>(o) : nullptr;
    return d ? new DiagrammZugang(d) : nullptr;
}

} // namespace

Diagramm::Diagramm(QWidget *parent) : QWidget(parent)
{
    static const bool eingerichtet = (QAccessible::installFactory(zugang), true);
    Q_UNUSED(eingerichtet);
}

void Diagramm::zeigeBalken(const QString &titel, const QList<diagramm::Balken> &balken)
{
    m_linie = false;
    m_titel = titel;
    m_werte.clear();
    for (const diagramm::Balken &b : balken)
        m_werte.append({b.name, b.prozent, 0, b.ohneAntworten});
    geaendert();
}

void Diagramm::zeigeLinie(const QString &titel, const QList<diagramm::Punkt> &punkte, const QDateTime &von,
                          const QDateTime &bis, int striche)
{
    m_linie = true;
    m_titel = titel;
    m_von = von.toMSecsSinceEpoch();
    m_bis = std::max(bis.toMSecsSinceEpoch(), m_von + 1);
    m_striche = std::max(striche, 2);
    m_werte.clear();
    for (const diagramm::Punkt &p : punkte)
        m_werte.append({datum(p.zeit.toMSecsSinceEpoch()), p.prozent, p.zeit.toMSecsSinceEpoch()});
    geaendert();
}

void Diagramm::setzeLeertext(const QString &text)
{
    if (text == m_leertext)
        return;
    m_leertext = text;
    geaendert();
}

void Diagramm::geaendert()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&e);
    }
}

QString Diagramm::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilen())
        return {};
    const Wert &w = m_werte[zeile];
    if (spalte == 1)
        return w.ohneAntworten ? m_leertext : prozenttext(w.prozent);
    return spalte == 0 ? w.name : QString();
}

QRectF Diagramm::flaeche(qreal d) const
{
    const QFontMetricsF fm(font());
    const QRectF karte = innen(rect());
    qreal links = fm.horizontalAdvance(prozenttext(100));
    if (!m_linie) {
        links = 0;
        for (const Wert &w : m_werte)
            links = std::max(links, fm.horizontalAdvance(w.name));
        links = std::min(links, karte.width() / 3);
    }
    // The bottom axis's last label stands centred on the right edge; the left axis's top label on the
    // top edge, under the title.
    const qreal rechts = fm.horizontalAdvance(m_linie ? datum(m_bis) : prozenttext(100)) / 2;
    const qreal oben = fm.height() * 1.5 + Abstand;
    const qreal unten = Strich + Abstand + fm.height();
    const QRectF f = karte.adjusted(links + Strich + Abstand, oben, -rechts, -unten);
    if (f.width() < 1 || f.height() < 1)
        return {};
    return QRectF(QPointF(ganz(f.left(), d), ganz(f.top(), d)),
                  QPointF(ganz(f.right(), d), ganz(f.bottom(), d)));
}

qreal Diagramm::xVon(const Wert &w, const QRectF &f) const
{
    return f.left() + f.width() * double(w.zeit - m_von) / double(m_bis - m_von);
}

qreal Diagramm::yVon(double prozent, const QRectF &f) const
{
    return f.bottom() - f.height() * std::clamp(prozent, 0.0, 100.0) / 100.0;
}

QRect Diagramm::zeilenfeld(int zeile) const
{
    const QRectF f = flaeche(devicePixelRatioF());
    if (zeile < 0 || zeile >= zeilen() || f.isEmpty())
        return {};
    if (m_linie) {
        const QPointF p(xVon(m_werte[zeile], f), yVon(m_werte[zeile].prozent, f));
        const qreal r = Punktradius + 3;
        return QRectF(p - QPointF(r, r), p + QPointF(r, r)).toAlignedRect();
    }
    const QRectF b = band(zeile, zeilen(), f, devicePixelRatioF());
    return QRectF(QPointF(innen(rect()).left(), b.top()), b.bottomRight()).toAlignedRect();
}

void Diagramm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The painter's own scale: the screen's ratio, or an image's when the chart is rendered into one.
    const qreal d = p.deviceTransform().m11() > 0 ? p.deviceTransform().m11() : 1;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Karte);
    p.drawRoundedRect(QRectF(rect()).adjusted(Rand, Rand, -Rand, -Rand), Rand, Rand);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QFontMetricsF fm(font());
    const QRectF karte = innen(rect());
    p.setPen(Schrift);
    p.drawText(QRectF(karte.left(), karte.top(), karte.width(), fm.height()), Qt::AlignCenter,
               fm.elidedText(m_titel, Qt::ElideRight, karte.width()));
    const QRectF f = flaeche(d);
    if (f.isEmpty())
        return;

    // Lines of the value axis and of the other one (rows of bars, dates of the line), each with its
    // ticks and labels.
    QList<QLineF> gitter, striche;
    const qreal labelbreite = f.left() - Strich - Abstand - karte.left();
    auto linksLabel = [&](qreal y, qreal hoehe, const QString &text) {
        p.drawText(QRectF(karte.left(), y - hoehe / 2, labelbreite, hoehe), Qt::AlignRight | Qt::AlignVCenter,
                   text);
    };
    auto untenLabel = [&](qreal x, const QString &text) {
        p.drawText(QRectF(x - karte.width() / 2, f.bottom() + Strich + Abstand, karte.width(), fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    };
    for (int k = 0; k < Prozentstriche; ++k) {
        const double prozent = 100.0 * k / (Prozentstriche - 1);
        if (m_linie) {
            const qreal y = ganz(yVon(prozent, f), d);
            gitter << QLineF(f.left(), y, f.right(), y);
            striche << QLineF(f.left() - Strich, y, f.left(), y);
            linksLabel(y, fm.height(), prozenttext(prozent));
        } else {
            const qreal x = ganz(f.left() + f.width() * prozent / 100, d);
            gitter << QLineF(x, f.top(), x, f.bottom());
            striche << QLineF(x, f.bottom(), x, f.bottom() + Strich);
            untenLabel(x, prozenttext(prozent));
        }
    }
    if (m_linie) {
        for (int k = 0; k < m_striche; ++k) {
            const qreal x = ganz(f.left() + f.width() * k / (m_striche - 1), d);
            gitter << QLineF(x, f.top(), x, f.bottom());
            striche << QLineF(x, f.bottom(), x, f.bottom() + Strich);
            untenLabel(x, datum(m_von + (m_bis - m_von) * k / (m_striche - 1)));
        }
    } else {
        for (int i = 0; i < zeilen(); ++i) {
            const QRectF b = band(i, zeilen(), f, d);
            gitter << QLineF(f.left(), b.top(), f.right(), b.top());
            striche << QLineF(f.left() - Strich, b.top(), f.left(), b.top());
            // A name longer than a third of the chart is shortened; the table keeps it whole.
            linksLabel(b.center().y(), b.height(),
                       fm.elidedText(m_werte[i].name, Qt::ElideRight, labelbreite));
        }
        striche << QLineF(f.left() - Strich, f.bottom(), f.left(), f.bottom());
    }
    p.setPen(QPen(Gitter, 1));
    p.drawLines(gitter);

    if (!m_linie) {
        QFont leise = font();
        leise.setItalic(true);
        for (int i = 0; i < zeilen(); ++i) {
            const QRectF b = band(i, zeilen(), f, d);
            const qreal hoehe = b.height() / 4;
            const QRectF balken(QPointF(f.left(), ganz(b.top() + hoehe, d)),
                                QPointF(f.right(), ganz(b.bottom() - hoehe, d)));
            if (m_werte[i].ohneAntworten) {
                // No bar at all, and the words for it, so it never reads as a measured 0 %.
                p.save();
                p.setFont(leise);
                p.setPen(Schrift.lighter(170));
                p.drawText(balken.adjusted(Abstand + 1, -hoehe, 0, hoehe), Qt::AlignLeft | Qt::AlignVCenter,
                           QFontMetricsF(leise).elidedText(m_leertext, Qt::ElideRight, balken.width()));
                p.restore();
                continue;
            }
            const qreal rechts =
                ganz(f.left() + f.width() * std::clamp(m_werte[i].prozent, 0.0, 100.0) / 100, d);
            p.fillRect(QRectF(balken.topLeft(), QPointF(rechts, balken.bottom())), Reihe);
        }
    }

    p.setPen(QPen(Achse, 1));
    p.drawLines(striche);
    p.drawLine(QLineF(f.left(), f.top(), f.left(), f.bottom()));
    p.drawLine(QLineF(f.left(), f.bottom(), f.right(), f.bottom()));

    if (m_linie && !m_werte.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing);
        QPolygonF linie;
        for (const Wert &w : std::as_const(m_werte))
            linie << QPointF(xVon(w, f), yVon(w.prozent, f));
        p.setPen(QPen(Reihe, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(linie);
        p.setPen(Qt::NoPen);
        p.setBrush(Reihe);
        for (const QPointF &punkt : std::as_const(linie))
            p.drawEllipse(punkt, Punktradius, Punktradius);
    }
}
