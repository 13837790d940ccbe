#pragma once
// What the statistics window asks of the chart module (src/stats/modul): a chart view for a place in
// the window, filled from plain figures. Plain C++ with Qt's value types and widgets only, so the
// module needs no symbol of the program and the program links no chart library; which figures go
// into a chart, in which order and over which span, stays with the window.

#include <QDateTime>
#include <QList>
#include <QString>

class QWidget;

namespace diagramm {

// Raised whenever this interface changes; a module of another version is not used.
inline constexpr int Version = 1;
inline constexpr char Datei[] = "talerjagd-diagramme.so";
inline constexpr char Fabrik[] = "talerjagd_diagramme";

struct Balken
{
    QString name;
    double prozent = 0;
};

struct Punkt
{
    QDateTime zeit;
    double prozent = 0;
};

class Diagramme
{
public:
    virtual ~Diagramme() = default;
    // An empty chart without a legend for `parent`; the window's to place and name.
    virtual QWidget *feld(QWidget *parent) = 0;
    // One horizontal bar per entry, the first at the bottom, over a 0-100 % axis.
    virtual void balken(QWidget *feld, const QString &titel, const QString &reihe, const QList<Balken> &balken) = 0;
    // A line through the points over a date axis from `von` to `bis` with `striche` ticks, and a
    // 0-100 % axis.
    virtual void linie(QWidget *feld, const QString &titel, const QList<Punkt> &punkte, const QDateTime &von,
                       const QDateTime &bis, int striche) = 0;
};

// The module's one entry point, `Diagramme *talerjagd_diagramme(int version)`, gives its Diagramme
// for the run, or nullptr for another interface version.

} // namespace diagramm
