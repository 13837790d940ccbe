#pragma once
// Prints "mapped" and ends the process the moment a given window is first exposed on screen.

#include <QObject>
#include <QWidget>
#include <functional>

class MappedProbe : public QObject
{
public:
    // The window is asked for at every event, so it may be created after the probe.
    explicit MappedProbe(std::function<QWidget *()> fenster) : m_fenster(std::move(fenster)) {}
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    std::function<QWidget *()> m_fenster;
};
