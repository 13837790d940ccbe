#include "DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>

namespace daten {

namespace {

void aufStderr(const QString &datei, const QString &grund)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(datei), qPrintable(grund));
}

Fehlerbericht &aktuellerBericht()
{
    static Fehlerbericht bericht = aufStderr;
    return bericht;
}

// Finds the entry of dir whose name equals name ignoring case; exact matches win.
QString passenderEintrag(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QStringList eintraege =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : eintraege) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}

} // namespace

QString pfad(const QString &programmordner, const QString &relativ)
{
    QString ergebnis = programmordner;
    while (ergebnis.endsWith(QLatin1Char('/')) && ergebnis.size() > 1)
        ergebnis.chop(1);
    const QStringList teile = QString(relativ).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool vorhanden = true;
    for (const QString &teil : teile) {
        const QString name = vorhanden ? passenderEintrag(ergebnis, teil) : teil;
        ergebnis += QLatin1Char('/') + name;
        vorhanden = vorhanden && QFileInfo::exists(ergebnis);
    }
    return ergebnis;
}

QStringList zeilenTrennen(const QString &text)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        zeilen.append(text.mid(anfang));
    return zeilen;
}

QString vonCp1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray nachCp1252(const QString &text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray ergebnis = encoder.encode(text);
    // The encoder writes SUB (0x1A) for what the code page lacks; the files want a visible "?".
    if (ergebnis.contains('\x1a') && ergebnis.size() == text.size()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (ergebnis[i] == '\x1a' && text[i] != QChar(0x1a))
                ergebnis[i] = '?';
        }
    }
    return ergebnis;
}

std::optional<QByteArray> bytesLesen(const QString &datei, QString *grund)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    return inhalt;
}

std::optional<QStringList> zeilenLesen(const QString &datei, QString *grund)
{
    const auto bytes = bytesLesen(datei, grund);
    if (!bytes)
        return std::nullopt;
    return zeilenTrennen(vonCp1252(*bytes));
}

bool bytesSchreiben(const QString &datei, const QByteArray &inhalt, QString *grund)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) {
        if (grund)
            *grund = f.errorString();
        return false;
    }
    if (f.write(inhalt) != inhalt.size() || !f.commit()) {
        if (grund)
            *grund = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool zeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *grund)
{
    QByteArray inhalt;
    for (const QString &z : zeilen) {
        inhalt += nachCp1252(z);
        inhalt += "\r\n";
    }
    return bytesSchreiben(datei, inhalt, grund);
}

void setzeFehlerbericht(Fehlerbericht bericht)
{
    aktuellerBericht() = bericht ? std::move(bericht) : Fehlerbericht(aufStderr);
}

void meldeDateifehler(const QString &datei, const QString &grund)
{
    aktuellerBericht()(QDir::toNativeSeparators(datei), grund);
}

std::optional<QStringList> zeilenLesenOderMelden(const QString &datei)
{
    QString grund;
    auto zeilen = zeilenLesen(datei, &grund);
    if (!zeilen)
        meldeDateifehler(datei, grund);
    return zeilen;
}

bool zeilenSchreibenOderMelden(const QString &datei, const QStringList &zeilen)
{
    QString grund;
    const bool ok = zeilenSchreiben(datei, zeilen, &grund);
    if (!ok)
        meldeDateifehler(datei, grund);
    return ok;
}

bool bytesSchreibenOderMelden(const QString &datei, const QByteArray &inhalt)
{
    QString grund;
    const bool ok = bytesSchreiben(datei, inhalt, &grund);
    if (!ok)
        meldeDateifehler(datei, grund);
    return ok;
}

} // namespace daten
