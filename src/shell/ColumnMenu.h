#pragma once
// A menu page laid out in columns. Qt's menus have no column break, so the items of the coin-value
// and level menus sit in a widget of their own, drawn as menu items by the style and bound to the
// window's actions: the actions stay the state and the handlers, the page only shows them.

#include <QList>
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
    int platzBei(QPoint p) const;
    bool waehlbar(int i) const;
    void ausloesen(int i);
    void gehe(int richtung);
    void wechsleSpalte(int richtung);

    QMenu *m_menue;
    QList<QList<QAction *>> m_spalten;
    QList<Platz> m_plaetze;
    QList<int> m_tabbreiten; // per column: the widest text after a tab
    QSize m_groesse;
    int m_aktiv = -1;
};
