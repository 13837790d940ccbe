// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The statistics window's charts: hit rates as horizontal bars per name, or as a line with points over
// dates, on a 0-100 % axis. Drawn by the game itself on QPainter because the licence leaves no library:
// Qt's chart module is GPL-3 only, the game links the GPL-2-only EMF library, and Debian 12 has no
// GPL-2-compatible chart library for Qt 6. So it draws what the window shows and nothing more. Screen
// readers read the same figures as a table (Diagramm.cpp).

#include <QDateTime>
#include <QList>
#include <QWidget>

namespace diagramm {

struct Balken
{
    QString name;
    double prozent = 0;
    bool ohneAntworten = false; // nothing answered: no bar, and said so, unlike 0 %
};

struct Punkt
{
    QDateTime zeit;
    double prozent = 0;
};

} // namespace diagramm

class Diagramm : public QWidget
{
    Q_OBJECT
public:
    explicit Diagramm(QWidget *parent = nullptr);

    // One horizontal bar per entry, the first at the top.
    void zeigeBalken(const QString &titel, const QList<diagramm::Balken> &balken);
    // A line through the points over a date axis from `von` to `bis` with `striche` ticks.
    void zeigeLinie(const QString &titel, const QList<diagramm::Punkt> &punkte, const QDateTime &von,
                    const QDateTime &bis, int striche);

    QString titel() const { return m_titel; }
    // What a bar without answers says, drawn and read ("keine Antworten").
    void setzeLeertext(const QString &text);
    // The figures as a screen reader gets them: a row per bar or point, in column 0 its name (the
    // country, the week's date), in column 1 its value ("67 %", or the text for no answers).
    int zeilen() const { return int(m_werte.size()); }
    static constexpr int Spalten = 2;
    QString zelle(int zeile, int spalte) const;
    // Where a row's bar or point stands, in the widget's coordinates.
    QRect zeilenfeld(int zeile) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    struct Wert
    {
        QString name;
        double prozent = 0;
        qint64 zeit = 0; // ms since the epoch, on the line
        bool ohneAntworten = false;
    };
    // The plot area, on whole device pixels at scale d.
    QRectF flaeche(qreal d) const;
    qreal xVon(const Wert &w, const QRectF &f) const;
    qreal yVon(double prozent, const QRectF &f) const;
    void geaendert();

    bool m_linie = false;
    QString m_titel, m_leertext;
    QList<Wert> m_werte;
    qint64 m_von = 0, m_bis = 1;
    int m_striche = 2;
};
