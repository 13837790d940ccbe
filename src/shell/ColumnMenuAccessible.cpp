// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader sees of a column page: the menu holding it lists the page's items as menu
// items, each with its caption, counts, check mark and enabled state, and presses them as a menu does.

#include "shell/ColumnMenu.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

QString vorlesbar(const QAction *a)
{
    // "&" marks and the tab before the counts mean nothing when read aloud.
    QString t;
    const QString roh = a->text();
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] == QLatin1Char('&') && i + 1 < roh.size())
            ++i;
        t += roh[i];
    }
    return t.replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
}

class Seiteneintrag : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    Seiteneintrag(QMenu *menue, Spaltenmenue *seite, QAction *a) : m_menue(menue), m_seite(seite), m_action(a) {}

    bool isValid() const override { return m_menue && m_seite && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menue ? m_menue->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menue); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return vorlesbar(m_action);
        case QAccessible::Description: return m_action->toolTip() != m_action->text() ? m_action->toolTip() : QString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_seite->platz(platz());
        return QRect(m_seite->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.disabled = !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.focusable = m_action->isEnabled();
        s.invisible = !m_menue->isVisible();
        s.focused = s.selected = m_menue->isVisible() && m_seite->aktiv() == platz();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return isValid() && m_action->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            m_seite->ausloesen(platz());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    int platz() const
    {
        for (int i : m_seite->eintraege()) {
            if (m_seite->action(i) == m_action)
                return i;
        }
        return -1;
    }

    QPointer<QMenu> m_menue;
    QPointer<Spaltenmenue> m_seite;
    QPointer<QAction> m_action;
};

// The menu that holds a column page: its items are the page's items, not the one wrapper entry.
class Seitenmenue : public QAccessibleWidget
{
public:
    explicit Seitenmenue(QMenu *menue) : QAccessibleWidget(menue, QAccessible::PopupMenu) {}

    int childCount() const override { return int(eintraege().size()); }
    QAccessibleInterface *child(int i) const override
    {
        Spaltenmenue *s = seite();
        const QList<int> e = eintraege();
        if (!s || i < 0 || i >= e.size())
            return nullptr;
        QAction *a = s->action(e[i]);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(a);
        if (!item) {
            item = new Seiteneintrag(menue(), s, a);
            QAccessible::registerAccessibleInterface(item);
        }
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return menue()->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface *parent() const override
    {
        // Reached from the menu bar, as a menu is.
        if (QAction *a = menue()->menuAction()) {
            if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(a))
                return item;
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu *menue() const { return static_cast<QMenu *>(widget()); }
    Spaltenmenue *seite() const { return menue()->findChild<Spaltenmenue *>(); }
    QList<int> eintraege() const
    {
        Spaltenmenue *s = seite();
        return s ? s->eintraege() : QList<int>{};
    }
};

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse != QLatin1String("QMenu"))
        return nullptr;
    auto *menue = qobject_cast<QMenu *>(objekt);
    if (!menue || !menue->findChild<Spaltenmenue *>())
        return nullptr;
    return new Seitenmenue(menue);
}

} // namespace

void erneuereSpaltenmenueZugang(QMenu *menue)
{
    // A reader may have asked for the menu before it held its page; that answer is out of date.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *alt = QAccessible::queryAccessibleInterface(menue);
    if (alt && !dynamic_cast<Seitenmenue *>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void installiereSpaltenmenueZugang()
{
    static const bool einmal = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    Q_UNUSED(einmal);
}
