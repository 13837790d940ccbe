#include "EventLog.h"

#include "DataFiles.h"

#include <QFileInfo>

EventLog::EventLog(QString datei) : m_datei(std::move(datei)) {}

void EventLog::leeren()
{
    m_zeilen.clear();
    m_fehlerGemeldet = false;
    speichern();
}

void EventLog::speichern()
{
    // Without a file (a folder that is no data folder) the log stays in memory.
    if (m_datei.isEmpty())
        return;
    QString grund;
    // The log is not essential: an unwritable one is reported once per run, not at every line.
    if (!daten::zeilenSchreiben(m_datei, m_zeilen, &grund) && !m_fehlerGemeldet) {
        m_fehlerGemeldet = true;
        daten::meldeDateifehler(m_datei, grund);
    }
}

void EventLog::logeintrag(const QString &text)
{
    if (QFileInfo(m_datei).isFile()) {
        if (auto zeilen = daten::zeilenLesen(m_datei))
            m_zeilen = *zeilen;
    }
    m_zeilen.append(text);
    speichern();
}
