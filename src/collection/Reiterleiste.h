// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Tabs that wrap onto as many rows as they need, so every country of the collection stays in view
// at once. Tabs highlight under the mouse and never take the keyboard focus; screen readers see a
// tab list with one page tab per country.

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QStyleOptionTab;

class Reiterleiste : public QWidget
{
    Q_OBJECT
public:
    explicit Reiterleiste(QWidget *parent = nullptr);

    int addTab(const QString &text);
    void removeTab(int index);
    int count() const { return int(m_texte.size()); }
    QString tabText(int index) const { return m_texte.value(index); }
    void setTabText(int index, const QString &text);
    int currentIndex() const { return m_aktuell; }
    void setCurrentIndex(int index);
    // Where tab index stands at the current width.
    QRect tabRect(int index) const;
    int tabAt(QPoint p) const;
    // Height of all rows at a given width.
    int hoeheFuer(int breite) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return hoeheFuer(breite); }

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    QList<int> breiten() const;
    int reihenhoehe() const;
    QList<QRect> lagen(int breite) const;
    void optionFuer(QStyleOptionTab *opt, int index, const QList<QRect> &lage) const;
    void neu();

    QStringList m_texte;
    int m_aktuell = -1;
    int m_unterMaus = -1;
    mutable QList<int> m_breiten; // measured once per font and text
};
