// The chart module: Diagramme.h on top of Qt Charts. Only this file links the chart library and what
// it pulls in (OpenGL, EGL, GLX), so the game's start binds none of it.

#include "Diagramme.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QValueAxis>

namespace {

// removeAllSeries() deletes the series, but removeAxis() hands the axis over to the caller.
// Without the delete, each refresh would leave the old axes behind.
void leereDiagramm(QChart *chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis *achse : chart->axes()) {
        chart->removeAxis(achse);
        delete achse;
    }
}

// The fixed range keeps charts comparable between refreshes; six ticks put a label at every 20
// percent.
QValueAxis *prozentachse()
{
    auto *achse = new QValueAxis;
    achse->setRange(0, 100);
    achse->setLabelFormat(QStringLiteral("%d %%"));
    achse->setTickCount(6);
    return achse;
}

// The chart of a field made by feld(), emptied and titled; nullptr for any other widget.
QChart *neu(QWidget *feld, const QString &titel)
{
    auto *view = qobject_cast<QChartView *>(feld);
    if (!view)
        return nullptr;
    QChart *chart = view->chart();
    leereDiagramm(chart);
    chart->setTitle(titel);
    return chart;
}

// Holds no state: each call finds its chart through the widget passed in, so one object serves
// several charts.
class QtDiagramme final : public diagramm::Diagramme
{
public:
    QWidget *feld(QWidget *parent) override
    {
        auto *chart = new QChart;
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        // The view takes ownership of the chart, and the parent owns the view.
        auto *view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void balken(QWidget *feld, const QString &titel, const QString &reihe,
                const QList<diagramm::Balken> &balken) override
    {
        QChart *chart = neu(feld, titel);
        if (!chart)
            return;
        // Values and names are appended in step, so the bar at position i belongs to the name at
        // position i.
        auto *werte = new QBarSet(reihe);
        QStringList namen;
        for (const diagramm::Balken &b : balken) {
            namen << b.name;
            *werte << b.prozent;
        }
        auto *serie = new QHorizontalBarSeries;
        serie->append(werte);
        chart->addSeries(serie);
        auto *namensachse = new QBarCategoryAxis;
        namensachse->append(namen);
        // Series and axis must both belong to the chart before attachAxis() can link them.
        chart->addAxis(namensachse, Qt::AlignLeft);
        serie->attachAxis(namensachse);
        QValueAxis *prozent = prozentachse();
        chart->addAxis(prozent, Qt::AlignBottom);
        serie->attachAxis(prozent);
    }

    void linie(QWidget *feld, const QString &titel, const QList<diagramm::Punkt> &punkte, const QDateTime &von,
               const QDateTime &bis, int striche) override
    {
        QChart *chart = neu(feld, titel);
        if (!chart)
            return;
        auto *linie = new QLineSeries;
        // A single week gives one point, and a line through one point would show nothing without
        // its marker.
        linie->setPointsVisible(true);
        for (const diagramm::Punkt &p : punkte)
            linie->append(double(p.zeit.toMSecsSinceEpoch()), p.prozent);
        chart->addSeries(linie);
        auto *zeit = new QDateTimeAxis;
        zeit->setFormat(QStringLiteral("dd.MM.yy"));
        zeit->setRange(von, bis);
        zeit->setTickCount(striche);
        chart->addAxis(zeit, Qt::AlignBottom);
        linie->attachAxis(zeit);
        QValueAxis *prozent = prozentachse();
        chart->addAxis(prozent, Qt::AlignLeft);
        linie->attachAxis(prozent);
    }
};

} // namespace

// C linkage and default visibility keep the symbol findable by its plain name.
extern "C" __attribute__((visibility("default"))) diagramm::Diagramme *talerjagd_diagramme(int version)
{
    if (version != diagramm::Version)
        return nullptr;
    // Created on the first accepted call and shared by later ones; the caller must not delete it.
    static QtDiagramme diagramme;
    return &diagramme;
}
