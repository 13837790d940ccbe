#pragma once
// The run's small life-cycle log "Memo.log": emptied at start, one line per event, on disk at once.

#include <QString>
#include <QStringList>

class EventLog
{
public:
    explicit EventLog(QString datei = {});

    void setDatei(const QString &datei) { m_datei = datei; }
    const QString &datei() const { return m_datei; }

    // Replaces the previous run's log by an empty file.
    void leeren();
    // Appends one line; the whole file is read and rewritten so the file stays the source of truth.
    void logeintrag(const QString &text);

    // The in-memory mirror, as of the last append.
    const QStringList &zeilen() const { return m_zeilen; }

private:
    void speichern();

    QString m_datei;
    QStringList m_zeilen;
    bool m_fehlerGemeldet = false;
};
