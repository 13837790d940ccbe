// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "collection/Reiterleiste.h"

#include "collection/rules/CollectionLayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace {

// One country's tab as a screen reader sees it: a page tab that can be pressed.
class EinReiter : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    EinReiter(Reiterleiste *leiste, int index) : m_leiste(leiste), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    bool isValid() const override { return m_leiste && m_index < m_leiste->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_leiste ? m_leiste->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_leiste.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_leiste->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_leiste->tabRect(m_index);
        return QRect(m_leiste->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_leiste->currentIndex() == m_index;
        s.invisible = !m_leiste->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_leiste->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<Reiterleiste> m_leiste;
    int m_index;
};

class ReiterlisteZugang : public QAccessibleWidget
{
public:
    explicit ReiterlisteZugang(QWidget *w) : QAccessibleWidget(w, QAccessible::PageTabList) {}
    ~ReiterlisteZugang() override
    {
        for (const QAccessible::Id id : std::as_const(m_kinder))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return leiste()->count(); }
    QAccessibleInterface *child(int i) const override
    {
        if (i < 0 || i >= leiste()->count())
            return nullptr;
        if (!m_kinder.contains(i))
            m_kinder.insert(i, QAccessible::registerAccessibleInterface(new EinReiter(leiste(), i)));
        return QAccessible::accessibleInterface(m_kinder.value(i));
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        for (auto it = m_kinder.cbegin(); it != m_kinder.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == kind)
                return it.key() < leiste()->count() ? it.key() : -1;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(leiste()->tabAt(leiste()->mapFromGlobal(QPoint(x, y))));
    }

private:
    Reiterleiste *leiste() const { return static_cast<Reiterleiste *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_kinder;
};

QAccessibleInterface *zugangFuer(const QString &klasse, QObject *o)
{
    if (klasse == QLatin1String("Reiterleiste") && o && o->isWidgetType())
        return new ReiterlisteZugang(static_cast<QWidget *>(o));
    return nullptr;
}

} // namespace

Reiterleiste::Reiterleiste(QWidget *parent) : QWidget(parent)
{
    static const bool zugang = (QAccessible::installFactory(zugangFuer), true);
    (void)zugang;
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int Reiterleiste::addTab(const QString &text)
{
    m_texte.append(text);
    m_breiten.clear();
    neu();
    if (m_aktuell < 0)
        setCurrentIndex(0);
    return int(m_texte.size()) - 1;
}

void Reiterleiste::setTabText(int index, const QString &text)
{
    if (index < 0 || index >= m_texte.size() || m_texte[index] == text)
        return;
    m_texte[index] = text;
    m_breiten.clear();
    neu();
}

void Reiterleiste::removeTab(int index)
{
    if (index < 0 || index >= count())
        return;
    m_texte.removeAt(index);
    m_breiten.clear();
    m_unterMaus = -1;
    const int vorher = m_aktuell;
    if (index < m_aktuell)
        --m_aktuell;
    else if (index == m_aktuell)
        m_aktuell = std::min(m_aktuell, count() - 1);
    neu();
    if (m_aktuell != vorher || index == vorher)
        emit currentChanged(m_aktuell);
}

void Reiterleiste::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_aktuell)
        return;
    m_aktuell = index;
    update();
    emit currentChanged(index);
}

QList<int> Reiterleiste::breiten() const
{
    if (m_breiten.size() != m_texte.size()) {
        m_breiten.clear();
        const QFontMetrics fm = fontMetrics();
        for (const QString &t : m_texte) {
            QStyleOptionTab opt;
            opt.initFrom(this);
            opt.shape = QTabBar::RoundedNorth;
            opt.text = t;
            const int h = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
            const int v = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
            const QSize inhalt(fm.size(Qt::TextShowMnemonic, t).width() + h, fm.height() + v);
            m_breiten.append(style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, inhalt, this).width());
        }
    }
    return m_breiten;
}

int Reiterleiste::reihenhoehe() const
{
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = QTabBar::RoundedNorth;
    opt.text = QStringLiteral("X");
    const int v = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, QSize(10, fontMetrics().height() + v), this).height();
}

QList<QRect> Reiterleiste::lagen(int breite) const
{
    return sammlung::reiterreihen(breiten(), reihenhoehe(), breite, m_aktuell);
}

QRect Reiterleiste::tabRect(int index) const
{
    return lagen(width()).value(index);
}

int Reiterleiste::tabAt(QPoint p) const
{
    const QList<QRect> l = lagen(width());
    for (int i = 0; i < l.size(); ++i) {
        if (l[i].contains(p))
            return i;
    }
    return -1;
}

int Reiterleiste::hoeheFuer(int breite) const
{
    int hoehe = reihenhoehe();
    for (const QRect &r : lagen(breite))
        hoehe = std::max(hoehe, r.bottom() + 1);
    return hoehe;
}

QSize Reiterleiste::sizeHint() const
{
    int summe = 0;
    for (const int b : breiten())
        summe += b;
    return QSize(summe, hoeheFuer(summe));
}

QSize Reiterleiste::minimumSizeHint() const
{
    return QSize(0, reihenhoehe());
}

void Reiterleiste::neu()
{
    updateGeometry();
    update();
}

void Reiterleiste::optionFuer(QStyleOptionTab *opt, int i, const QList<QRect> &lage) const
{
    opt->initFrom(this);
    opt->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    opt->rect = lage[i];
    opt->text = m_texte[i];
    opt->shape = QTabBar::RoundedNorth;
    const bool erster = i == 0 || lage[i - 1].top() != lage[i].top();
    const bool letzter = i == lage.size() - 1 || lage[i + 1].top() != lage[i].top();
    opt->position = erster && letzter ? QStyleOptionTab::OnlyOneTab
                    : erster          ? QStyleOptionTab::Beginning
                    : letzter         ? QStyleOptionTab::End
                                      : QStyleOptionTab::Middle;
    opt->selectedPosition = !erster && m_aktuell == i - 1  ? QStyleOptionTab::PreviousIsSelected
                            : !letzter && m_aktuell == i + 1 ? QStyleOptionTab::NextIsSelected
                                                             : QStyleOptionTab::NotAdjacent;
    if (i == m_aktuell)
        opt->state |= QStyle::State_Selected;
    if (i == m_unterMaus && isEnabled())
        opt->state |= QStyle::State_MouseOver;
}

void Reiterleiste::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    const QList<QRect> lage = lagen(width());
    // The selected tab last, so its raised edges lie over its neighbours'.
    for (int i = 0; i < lage.size(); ++i) {
        if (i == m_aktuell)
            continue;
        QStyleOptionTab opt;
        optionFuer(&opt, i, lage);
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
    if (m_aktuell >= 0 && m_aktuell < lage.size()) {
        QStyleOptionTab opt;
        optionFuer(&opt, m_aktuell, lage);
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
}

void Reiterleiste::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        setCurrentIndex(tabAt(e->position().toPoint()));
}

void Reiterleiste::mouseMoveEvent(QMouseEvent *e)
{
    const int i = tabAt(e->position().toPoint());
    if (i != m_unterMaus) {
        m_unterMaus = i;
        update();
    }
}

void Reiterleiste::leaveEvent(QEvent *)
{
    m_unterMaus = -1;
    update();
}

void Reiterleiste::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_breiten.clear();
    QWidget::changeEvent(e);
}
