// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/ColumnMenu.h"

#include "shell/MenuAccelerators.h"

#include <QAccessible>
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

void installiereSpaltenmenueZugang();
void erneuereSpaltenmenueZugang(QMenu *menue);

namespace {

// Headings are disabled items the menu marks as such; the page draws them as the style's sections.
bool istUeberschrift(const QAction *a)
{
    return a && a->property(Spaltenmenue::Ueberschrift).toBool();
}

// Room before the caption for the coin picture of an item that also carries a check mark.
QString mitBildplatz(const QWidget *w, const QString &text, int bildbreite)
{
    const int leer = std::max(1, w->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    return QString((bildbreite + 6 + leer - 1) / leer, QLatin1Char(' ')) + text;
}

QStyleOptionMenuItem option(const QWidget *w, QAction *a, bool aktiv, int tabbreite)
{
    QStyleOptionMenuItem o;
    o.initFrom(w);
    o.font = w->font();
    o.maxIconWidth = 0;
    // The part after the first tab (the counts) goes into a right-aligned column, as in a menu.
    o.reservedShortcutWidth = tabbreite;
    o.menuRect = w->rect();
    if (!a) {
        o.menuItemType = QStyleOptionMenuItem::Separator;
        return o;
    }
    if (istUeberschrift(a)) {
        o.menuItemType = QStyleOptionMenuItem::Separator;
        o.text = a->text();
        o.state |= QStyle::State_Enabled;
        return o;
    }
    o.menuItemType = QStyleOptionMenuItem::Normal;
    o.text = a->text();
    if (!a->icon().isNull())
        o.text = mitBildplatz(w, a->text(), w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w));
    o.checkType = !a->isCheckable()           ? QStyleOptionMenuItem::NotCheckable
                  : a->actionGroup() && a->actionGroup()->isExclusive() ? QStyleOptionMenuItem::Exclusive
                                                                          : QStyleOptionMenuItem::NonExclusive;
    o.checked = a->isChecked();
    if (a->isEnabled()) {
        o.state |= QStyle::State_Enabled;
    } else {
        // The style draws a locked item in the palette's disabled colours, as a menu does.
        o.state &= ~QStyle::State_Enabled;
        o.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (aktiv && a->isEnabled())
        o.state |= QStyle::State_Selected;
    return o;
}

// Where the style puts a menu item's caption: after its check column.
int textbeginn(const QStyleOptionMenuItem &o)
{
    return o.rect.x() + 7 + std::max(int(o.rect.height() * 0.79), std::max(o.maxIconWidth, 21));
}

} // namespace

Spaltenmenue::Spaltenmenue(QMenu *menue, const QList<QList<QAction *>> &spalten)
    : QWidget(menue), m_menue(menue), m_spalten(spalten)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    installiereSpaltenmenueZugang();
    for (const auto &spalte : spalten) {
        for (QAction *a : spalte) {
            if (a)
                connect(a, &QAction::changed, this, [this] {
                    // Start-up and a language switch change every item many times while the menu is
                    // closed: lay out once, when the page is next shown or asked for its places.
                    m_veraltet = true;
                    if (isVisible()) {
                        anordnen();
                        update();
                    } else {
                        updateGeometry();
                    }
                });
        }
    }
    // The places are known now; their sizes are measured when the page is first shown or asked for
    // them (measuring every caption costs more than the rest of the menus at start-up).
    for (int s = 0; s < m_spalten.size(); ++s) {
        for (QAction *a : m_spalten[s])
            m_plaetze.append({a, QRect(), s});
    }
    m_veraltet = true;
}

void Spaltenmenue::einsetzen(QMenu *menue, const QList<QList<QAction *>> &spalten)
{
    auto *seite = new QWidgetAction(menue);
    auto *widget = new Spaltenmenue(menue, spalten);
    widget->setObjectName(menue->objectName() + QStringLiteral("_Seite"));
    seite->setDefaultWidget(widget);
    menue->addAction(seite);
    erneuereSpaltenmenueZugang(menue);
    // The keyboard works in the page as in a menu once it is open: the highlight starts on the item
    // asked for, or stays on the one just used when its handler opens the menu again, or else goes to
    // the first live item.
    QObject::connect(menue, &QMenu::aboutToShow, widget, [widget] {
        widget->m_aktiv = -1;
        if (widget->waehlbar(widget->m_vorgemerkt))
            widget->setzeAktiv(widget->m_vorgemerkt);
        else if (widget->waehlbar(widget->m_zuletzt))
            widget->setzeAktiv(widget->m_zuletzt);
        else
            widget->gehe(1);
        widget->m_vorgemerkt = widget->m_zuletzt = -1;
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(); });
    });
}

void Spaltenmenue::vormerken(QAction *a)
{
    m_vorgemerkt = -1;
    for (int i : eintraege()) {
        if (m_plaetze[i].action == a)
            m_vorgemerkt = i;
    }
}

void Spaltenmenue::bereit() const
{
    if (m_veraltet)
        const_cast<Spaltenmenue *>(this)->anordnen();
}

void Spaltenmenue::anordnen()
{
    m_veraltet = false;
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
            QStyleOptionMenuItem o = option(this, a, false, tab);
            const QSize inhalt(a ? fm.horizontalAdvance(o.text.section(QLatin1Char('\t'), 0, 0)) : 0,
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

QList<int> Spaltenmenue::eintraege() const
{
    QList<int> e;
    for (int i = 0; i < m_plaetze.size(); ++i) {
        if (m_plaetze[i].action)
            e.append(i);
    }
    return e;
}

QSize Spaltenmenue::sizeHint() const
{
    bereit();
    return m_groesse;
}

QStyleOptionMenuItem Spaltenmenue::stiloption(int i) const
{
    bereit();
    QStyleOptionMenuItem o = option(this, m_plaetze.value(i).action, i == m_aktiv, m_tabbreiten.value(m_plaetze.value(i).spalte));
    o.rect = m_plaetze.value(i).rect;
    return o;
}

void Spaltenmenue::paintEvent(QPaintEvent *)
{
    bereit();
    QPainter p(this);
    const int bildgroesse = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (int i = 0; i < m_plaetze.size(); ++i) {
        QAction *a = m_plaetze[i].action;
        const QStyleOptionMenuItem o = stiloption(i);
        style()->drawControl(QStyle::CE_MenuItem, &o, &p, this);
        // The coin picture sits between the style's check mark and the caption.
        if (a && !a->icon().isNull() && !istUeberschrift(a)) {
            const QIcon::Mode modus = !a->isEnabled() ? QIcon::Disabled
                                      : (i == m_aktiv ? QIcon::Active : QIcon::Normal);
            const QPixmap bild = a->icon().pixmap(QSize(bildgroesse, bildgroesse), devicePixelRatioF(), modus);
            const QSize g = bild.deviceIndependentSize().toSize();
            p.drawPixmap(QPoint(textbeginn(o) + 2, o.rect.center().y() - g.height() / 2 + 1), bild);
        }
    }
}

int Spaltenmenue::platzBei(QPoint p) const
{
    bereit();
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

void Spaltenmenue::setzeAktiv(int i)
{
    if (i == m_aktiv)
        return;
    m_aktiv = i;
    update();
    // A screen reader follows the highlight as in a menu.
    if (QAccessible::isActive() && waehlbar(i)) {
        if (QAccessibleInterface *seite = QAccessible::queryAccessibleInterface(m_menue)) {
            if (QAccessibleInterface *item = seite->child(eintragsnummer(i))) {
                QAccessibleEvent fokus(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&fokus);
            }
        }
    }
}

void Spaltenmenue::mouseMoveEvent(QMouseEvent *e)
{
    setzeAktiv(platzBei(e->position().toPoint()));
}

void Spaltenmenue::leaveEvent(QEvent *)
{
    setzeAktiv(-1);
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
    m_zuletzt = i;
    a->activate(QAction::Trigger);
    // A reopening handler has queued its opening by now; any later opening starts afresh.
    QTimer::singleShot(0, this, [this] { m_zuletzt = -1; });
}

void Spaltenmenue::gehe(int richtung)
{
    const int n = int(m_plaetze.size());
    for (int schritt = 1; schritt <= n; ++schritt) {
        const int i = ((m_aktiv < 0 ? (richtung > 0 ? -1 : 0) : m_aktiv) + richtung * schritt + n) % n;
        if (waehlbar(i) && (m_aktiv < 0 || m_plaetze[i].spalte == m_plaetze[m_aktiv].spalte)) {
            setzeAktiv(i);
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
    bereit();
    const int ziel = m_plaetze[m_aktiv].spalte + richtung;
    const int hoehe = m_plaetze[m_aktiv].rect.center().y();
    int beste = -1;
    for (int i = 0; i < m_plaetze.size(); ++i) {
        if (m_plaetze[i].spalte == ziel && waehlbar(i) &&
            (beste < 0 || qAbs(m_plaetze[i].rect.center().y() - hoehe) < qAbs(m_plaetze[beste].rect.center().y() - hoehe)))
            beste = i;
    }
    if (beste >= 0)
        setzeAktiv(beste);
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
    default: break;
    }
    if (!(e->modifiers() & Qt::ControlModifier) && taste(e->text()))
        return;
    QWidget::keyPressEvent(e);
}

bool Spaltenmenue::taste(const QString &zeichen)
{
    // An item's letter runs it, as in a menu; where letters repeat, it moves the highlight instead.
    if (zeichen.size() != 1 || !zeichen[0].isLetterOrNumber())
        return false;
    QList<int> treffer;
    for (int i : eintraege()) {
        const QChar c = kuerzel::buchstabe(m_plaetze[i].action->text());
        if (waehlbar(i) && !c.isNull() && QString(c).toCaseFolded() == zeichen.toCaseFolded())
            treffer.append(i);
    }
    if (treffer.isEmpty())
        return false;
    if (treffer.size() == 1) {
        ausloesen(treffer.first());
        return true;
    }
    const qsizetype naechster = treffer.indexOf(m_aktiv) + 1;
    setzeAktiv(treffer[naechster % treffer.size()]);
    return true;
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
