// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A menu page laid out in columns. Qt's menus have no column break, so the items of the coin-value
// and level menus sit in a widget of their own, drawn as menu items by the style and bound to the
// window's actions: the actions stay the state and the handlers, the page only shows them.

#include <QList>
#include <QStyleOptionMenuItem>
#include <QWidget>

class QAction;
class QMenu;

class Spaltenmenue : public QWidget
{
    Q_OBJECT
public:
    // nullptr in a column stands for a separator.
    Spaltenmenue(QMenu *menue, const QList<QList<QAction *>> &spalten);

    // Puts the page into its menu as the menu's only entry.
    static void einsetzen(QMenu *menue, const QList<QList<QAction *>> &spalten);

    QSize sizeHint() const override;

    // The live items with their places, for the screen reader's view of the page.
    int anzahl() const { return int(m_plaetze.size()); }
    QAction *action(int i) const { return m_plaetze.value(i).action; }
    QRect platz(int i) const
    {
        bereit();
        return m_plaetze.value(i).rect;
    }
    int aktiv() const { return m_aktiv; }
    void ausloesen(int i);
    // The item the highlight starts on when the menu next opens (an item just unlocked).
    void vormerken(QAction *a);
    // The places that hold an item (not separators), in reading order, and the number of a place
    // among them.
    QList<int> eintraege() const;
    int eintragsnummer(int platz) const { return int(eintraege().indexOf(platz)); }

    // What the style is asked to draw for place i.
    QStyleOptionMenuItem stiloption(int i) const;

    // Property that marks a disabled item as a heading of its column.
    static constexpr const char *Ueberschrift = "ueberschrift";

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    struct Platz
    {
        QAction *action; // nullptr: separator
        QRect rect;
        int spalte;
    };
    void anordnen();
    // Lays the page out again if an item changed since.
    void bereit() const;
    int platzBei(QPoint p) const;
    bool waehlbar(int i) const;
    void setzeAktiv(int i);
    void gehe(int richtung);
    void wechsleSpalte(int richtung);
    bool taste(const QString &zeichen);

    QMenu *m_menue;
    QList<QList<QAction *>> m_spalten;
    QList<Platz> m_plaetze;
    QList<int> m_tabbreiten; // per column: the widest text after a tab
    QSize m_groesse;
    bool m_veraltet = false;
    int m_aktiv = -1;
    int m_zuletzt = -1; // the item just run, highlighted again when its handler reopens the menu
    int m_vorgemerkt = -1;
};
