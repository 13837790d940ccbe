// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Languages.h"

#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace datagen {

namespace {

// A language Windows-1252 cannot write: the game takes a file that starts with a byte-order mark
// as UTF-8.
QByteArray utf8LanguageFile(const QStringList &lines)
{
    QByteArray result("\xEF\xBB\xBF");
    for (const QString &line : lines)
        result += line.toUtf8() + "\r\n";
    return result;
}

} // namespace

std::optional<QByteArray> toLanguageFile(const QByteArray &utf8, QString *error)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        if (error)
            *error = QStringLiteral("not valid UTF-8");
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line break after the last text
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) {
        if (error)
            *error = QStringLiteral("no Windows-1252 encoder available");
        return std::nullopt;
    }
    QByteArray result;
    for (const QString &line : std::as_const(lines)) {
        for (qsizetype k = 0; k < line.size(); ++k) {
            const QChar c = line.at(k);
            QByteArray b = encoder.encode(QStringView(&c, 1));
            // ICU substitutes unmappable characters instead of always flagging them: check both ways.
            if (encoder.hasError() || b.size() != 1 || QStringDecoder("windows-1252").decode(b) != QString(c))
                return utf8LanguageFile(lines);
            result += b;
        }
        result += "\r\n";
    }
    return result;
}

bool writeLanguages(const QString &sourceDir, Output &out, QStringList *warnings, QStringList *errors)
{
    const QDir dir(sourceDir);
    const QStringList sources = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &required : {QStringLiteral("Deutsch.txt"), QStringLiteral("English.txt")}) {
        if (!sources.contains(required))
            warnings->append(QStringLiteral("language source %1 missing; no language file written for it")
                                 .arg(dir.filePath(required)));
    }
    bool ok = true;
    for (const QString &name : sources) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            errors->append(QStringLiteral("%1: %2").arg(f.fileName(), f.errorString()));
            ok = false;
            continue;
        }
        QString why;
        const auto lan = toLanguageFile(f.readAll(), &why);
        if (!lan) {
            errors->append(QStringLiteral("%1: %2").arg(f.fileName(), why));
            ok = false;
            continue;
        }
        ok = out.write(QStringLiteral("Sprachen/") + QFileInfo(name).completeBaseName() +
                           QStringLiteral(".lan"),
                       *lan) &&
             ok;
    }
    return ok;
}

} // namespace datagen
