#include "Modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <dlfcn.h>

#ifndef TJ_MODUL_RELATIV
#define TJ_MODUL_RELATIV "../lib/talerjagd"
#endif

namespace modul {

namespace {

QString &testordner()
{
    static QString o;
    return o;
}

// Whether `pfad` lies in folder `basis` (both as the file system names them).
bool liegtIn(const QString &pfad, const QString &basis)
{
    return !basis.isEmpty() && (pfad == basis || pfad.startsWith(basis + QLatin1Char('/')));
}

QString eigenerOrdner()
{
    const QString programm = QCoreApplication::applicationDirPath();
#if defined(TJ_BAUORDNER) && defined(TJ_MODUL_BAUORDNER)
    // A program of the build tree (the game, a test, a benchmark) takes the modules built with it.
    if (liegtIn(programm, QDir(QStringLiteral(TJ_BAUORDNER)).canonicalPath()))
        return QStringLiteral(TJ_MODUL_BAUORDNER);
#endif
    return QDir::cleanPath(programm + QLatin1Char('/') + QStringLiteral(TJ_MODUL_RELATIV));
}

} // namespace

QString ordner()
{
    return testordner().isEmpty() ? eigenerOrdner() : testordner();
}

void setzeOrdner(const QString &ordner)
{
    testordner() = ordner;
}

void *symbol(const QString &datei, const char *symbol, QString *fehler)
{
    static QHash<QString, void *> geladen;
    const QString pfad = ordner() + QLatin1Char('/') + datei;
    void *bib = geladen.value(pfad);
    if (!bib) {
        dlerror();
        // Local: the module's libraries bind nothing of the program by accident, nor it of them.
        bib = dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!bib) {
            if (fehler)
                *fehler = pfad + QLatin1Char('\n') + QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        // Never closed: Qt keeps pointers into it (meta objects, plug-ins) until the program ends.
        geladen.insert(pfad, bib);
    }
    dlerror();
    void *f = dlsym(bib, symbol);
    if (!f && fehler) {
        const char *grund = dlerror();
        *fehler = pfad + QLatin1Char('\n') + (grund ? QString::fromLocal8Bit(grund) : QString::fromLatin1(symbol));
    }
    return f;
}

QString versionsfehler(const QString &datei, int version)
{
    return ordner() + QLatin1Char('/') + datei + QStringLiteral("\nnot interface version %1").arg(version);
}

} // namespace modul
