#include "ColumnMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolTip>
#include <QWidgetAction>

namespace {

QStyleOptionMenuItem option(const QWidget *w, QAction *a, bool aktiv, int iconbreite, int tabbreite)
{
    QStyleOptionMenuItem o;
    o.initFrom(w);
    o.font = w->font();
    o.maxIconWidth = iconbreite;
    // The part after the first tab (the counts) goes into a right-aligned column, as in a menu.
    o.reservedShortcutWidth = tabbreite;
    o.menuRect = w->rect();
    if (!a) {
        o.menuItemType = QStyleOptionMenuItem::Separator;
        return o;
    }
    o.menuItemType = QStyleOptionMenuItem::Normal;
    o.text = a->text();
    o.icon = a->icon();
    o.checkType = !a->isCheckable()           ? QStyleOptionMenuItem::NotCheckable
                  : a->actionGroup() && a->actionGroup()->isExclusive() ? QStyleOptionMenuItem::Exclusive
                                                                          : QStyleOptionMenuItem::NonExclusive;
    o.checked = a->isChecked();
    if (a->isEnabled())
        o.state |= QStyle::State_Enabled;
    else
        o.state &= ~QStyle::State_Enabled;
    if (aktiv && a->isEnabled())
        o.state |= QStyle::State_Selected;
    return o;
}

} // namespace

Spaltenmenue::Spaltenmenue(QMenu *menue, const QList<QList<QAction *>> &spalten)
    : QWidget(menue), m_menue(menue), m_spalten(spalten)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (const auto &spalte : spalten) {
        for (QAction *a : spalte) {
            if (a)
                connect(a, &QAction::changed, this, [this] {
                    anordnen();
                    update();
                });
        }
    }
    anordnen();
}

void Spaltenmenue::einsetzen(QMenu *menue, const QList<QList<QAction *>> &spalten)
{
    auto *seite = new QWidgetAction(menue);
    auto *widget = new Spaltenmenue(menue, spalten);
    seite->setDefaultWidget(widget);
    menue->addAction(seite);
    // The keyboard works in the page as in a menu once it is open.
    QObject::connect(menue, &QMenu::aboutToShow, widget, [widget] {
        widget->m_aktiv = -1;
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(); });
    });
}

void Spaltenmenue::anordnen()
{
    int iconbreite = 0;
    for (const auto &spalte : m_spalten) {
        for (QAction *a : spalte) {
            if (a && !a->icon().isNull())
                iconbreite = std::max(iconbreite, style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this));
        }
    }
    m_plaetze.clear();
    int links = 0, hoehe = 0;
    const QFontMetrics fm(font());
    m_tabbreiten.clear();
    for (int s = 0; s < m_spalten.size(); ++s) {
        int tab = 0;
        for (QAction *a : m_spalten[s]) {
            const qsizetype t = a ? a->text().indexOf(QLatin1Char('\t')) : -1;
            if (t >= 0)
                tab = std::max(tab, fm.horizontalAdvance(a->text().mid(t + 1)));
        }
        m_tabbreiten.append(tab);
        int breite = 0;
        QList<QSize> groessen;
        for (QAction *a : m_spalten[s]) {
            QStyleOptionMenuItem o = option(this, a, false, iconbreite, tab);
            const QSize inhalt(a ? fm.horizontalAdvance(a->text().section(QLatin1Char('\t'), 0, 0)) : 0,
                               a ? fm.height() : 2);
            const QSize g = style()->sizeFromContents(QStyle::CT_MenuItem, &o, inhalt, this);
            groessen.append(g);
            breite = std::max(breite, g.width() + tab);
        }
        int oben = 0;
        for (int i = 0; i < m_spalten[s].size(); ++i) {
            m_plaetze.append({m_spalten[s][i], QRect(links, oben, breite, groessen[i].height()), int(s)});
            oben += groessen[i].height();
        }
        links += breite;
        hoehe = std::max(hoehe, oben);
    }
    m_groesse = QSize(links, hoehe);
    updateGeometry();
    resize(m_groesse);
}

QSize Spaltenmenue::sizeHint() const
{
    return m_groesse;
}

void Spaltenmenue::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int iconbreite = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (int i = 0; i < m_plaetze.size(); ++i) {
        QStyleOptionMenuItem o =
            option(this, m_plaetze[i].action, i == m_aktiv, iconbreite, m_tabbreiten.value(m_plaetze[i].spalte));
        o.rect = m_plaetze[i].rect;
        style()->drawControl(QStyle::CE_MenuItem, &o, &p, this);
    }
}

int Spaltenmenue::platzBei(QPoint p) const
{
    for (int i = 0; i < m_plaetze.size(); ++i) {
        if (m_plaetze[i].rect.contains(p))
            return i;
    }
    return -1;
}

bool Spaltenmenue::waehlbar(int i) const
{
    return i >= 0 && i < m_plaetze.size() && m_plaetze[i].action && m_plaetze[i].action->isEnabled();
}

void Spaltenmenue::mouseMoveEvent(QMouseEvent *e)
{
    const int i = platzBei(e->position().toPoint());
    if (i != m_aktiv) {
        m_aktiv = i;
        update();
    }
}

void Spaltenmenue::leaveEvent(QEvent *)
{
    m_aktiv = -1;
    update();
}

void Spaltenmenue::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        ausloesen(platzBei(e->position().toPoint()));
}

void Spaltenmenue::ausloesen(int i)
{
    if (!waehlbar(i))
        return;
    QAction *a = m_plaetze[i].action;
    // As a menu does: it closes, then the item runs (a handler may open the menu again).
    m_menue->close();
    if (QMenu *oben = qobject_cast<QMenu *>(m_menue->parentWidget()))
        oben->close();
    a->activate(QAction::Trigger);
}

void Spaltenmenue::gehe(int richtung)
{
    const int n = int(m_plaetze.size());
    for (int schritt = 1; schritt <= n; ++schritt) {
        const int i = ((m_aktiv < 0 ? (richtung > 0 ? -1 : 0) : m_aktiv) + richtung * schritt + n) % n;
        if (waehlbar(i) && (m_aktiv < 0 || m_plaetze[i].spalte == m_plaetze[m_aktiv].spalte)) {
            m_aktiv = i;
            update();
            return;
        }
    }
}

void Spaltenmenue::wechsleSpalte(int richtung)
{
    if (m_aktiv < 0) {
        gehe(1);
        return;
    }
    const int ziel = m_plaetze[m_aktiv].spalte + richtung;
    const int hoehe = m_plaetze[m_aktiv].rect.center().y();
    int beste = -1;
    for (int i = 0; i < m_plaetze.size(); ++i) {
        if (m_plaetze[i].spalte == ziel && waehlbar(i) &&
            (beste < 0 || qAbs(m_plaetze[i].rect.center().y() - hoehe) < qAbs(m_plaetze[beste].rect.center().y() - hoehe)))
            beste = i;
    }
    if (beste >= 0) {
        m_aktiv = beste;
        update();
    }
}

void Spaltenmenue::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Down: gehe(1); return;
    case Qt::Key_Up: gehe(-1); return;
    case Qt::Key_Right: wechsleSpalte(1); return;
    case Qt::Key_Left: wechsleSpalte(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: ausloesen(m_aktiv); return;
    case Qt::Key_Escape: m_menue->close(); return;
    default: QWidget::keyPressEvent(e);
    }
}

bool Spaltenmenue::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(e);
        const int i = platzBei(h->pos());
        if (i >= 0 && m_plaetze[i].action && !m_plaetze[i].action->toolTip().isEmpty() &&
            m_plaetze[i].action->toolTip() != m_plaetze[i].action->text())
            QToolTip::showText(h->globalPos(), m_plaetze[i].action->toolTip(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}
