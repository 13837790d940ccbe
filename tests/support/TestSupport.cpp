#include "TestSupport.h"

#include "DataFiles.h"
#include "InstallCheck.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>

namespace testsupport {

QStringList sprachzeilen(const QString &praefix)
{
    QStringList zeilen = dialogtexte::standard();
    for (int n = 0; n <= 155; ++n)
        zeilen << QStringLiteral("%1 %2").arg(praefix).arg(n);
    return zeilen;
}

void schreibeSprache(const QString &ordner, const QString &dateiname, const QStringList &zeilen)
{
    QDir().mkpath(ordner);
    daten::zeilenSchreiben(ordner + QLatin1Char('/') + dateiname, zeilen);
}

Datenordner::Datenordner(bool mitDefaults) : m_vorher(QDir::currentPath())
{
    for (QString datei : installation::pflichtdateien()) {
        datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString ziel = m_dir.path() + datei;
        QDir().mkpath(QFileInfo(ziel).path());
        if (datei.endsWith(QLatin1String(".lan")))
            continue;
        QFile f(ziel);
        if (f.open(QIODevice::WriteOnly))
            f.write("placeholder");
    }
    schreibeSprache(m_dir.filePath(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), sprachzeilen());
    if (mitDefaults)
        schreibeDefaults();
    QDir::setCurrent(m_dir.path());
}

Datenordner::~Datenordner()
{
    QDir::setCurrent(m_vorher);
}

void Datenordner::entferne(const QString &relativ) const
{
    QFile::remove(m_dir.filePath(relativ));
}

void Datenordner::schreibeDefaults() const
{
    daten::zeilenSchreiben(m_dir.filePath(QStringLiteral("Einstellungen.set")), einstellungen::standardDatei());
    daten::bytesSchreiben(m_dir.filePath(QStringLiteral("Info.vd")),
                          installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");
}

SkriptMeldungen::SkriptMeldungen()
{
    setzeMeldungsanzeige(this);
}

SkriptMeldungen::~SkriptMeldungen()
{
    setzeMeldungsanzeige(nullptr);
}

int SkriptMeldungen::anzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe)
{
    gezeigt.append({text, art, knoepfe});
    if (!antworten.isEmpty())
        return antworten.takeFirst();
    if (knoepfe & knopfBit(Knopf::OK))
        return ergebnis::OK;
    if (knoepfe & knopfBit(Knopf::Ja))
        return ergebnis::Ja;
    return ergebnis::Abbrechen;
}

Dateifehler::Dateifehler()
{
    daten::setzeFehlerbericht([this](const QString &datei, const QString &) { dateien.append(datei); });
}

Dateifehler::~Dateifehler()
{
    daten::setzeFehlerbericht(nullptr);
}

} // namespace testsupport
