// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The shipped language sources: every text the code asks for exists, in every language, in the
// code page the game writes.

#include "core/DataFiles.h"
#include "localisation/rules/LanguageTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

class LanguageFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyUsedTextExists_data();
    void everyUsedTextExists();
    void sameShapeAsGerman_data() { everyUsedTextExists_data(); }
    void sameShapeAsGerman();

private:
    QString m_quelle;
    QSet<int> m_benutzt;
};

void LanguageFilesTest::initTestCase()
{
    m_quelle = qEnvironmentVariable("TJ_SOURCE_DIR");
    if (m_quelle.isEmpty())
        QSKIP("TJ_SOURCE_DIR not set");
    // Language text N is asked for as text(N), sprachtext(N), a message number or a named constant;
    // the text headers (*Texts.h) name every constant for its text.
    const QRegularExpression muster(
        QStringLiteral(R"((?:\btext|sprachtext)\((\d+)\)|Meldungstyp::\w+, (\d+)|\b\w*Text\w* = (\d+);)"));
    const QRegularExpression konstante(QStringLiteral(R"(\bconstexpr int \w+ = (\d+);)"));
    QDirIterator it(m_quelle + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(f.readAll());
        const bool textkopf = f.fileName().endsWith(QLatin1String("Texts.h"));
        for (auto m = (textkopf ? konstante : muster).globalMatch(code); m.hasNext();) {
            const auto treffer = m.next();
            for (int g = 1; g <= treffer.lastCapturedIndex(); ++g) {
                if (!treffer.captured(g).isEmpty())
                    m_benutzt.insert(treffer.captured(g).toInt());
            }
        }
    }
    QVERIFY2(m_benutzt.size() > 50, "the scan found too few text numbers; has the lookup changed its name?");
}

void LanguageFilesTest::everyUsedTextExists_data()
{
    QTest::addColumn<QString>("datei");
    // Every source in the folder, so a new language is checked without touching this test.
    const QStringList quellen = QDir(m_quelle + QStringLiteral("/data/lang"))
                                    .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(quellen.contains(QStringLiteral("Deutsch.txt")));
    for (const QString &q : quellen)
        QTest::newRow(qPrintable(q)) << q;
}

namespace {

QStringList quellzeilen(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return daten::zeilenTrennen(QString::fromUtf8(f.readAll()));
}

// What a translation must keep of a line: its character escapes (line breaks inside a message) in
// order, its literal "&&", and whether it has an accelerator.
QString gestalt(const QString &zeile)
{
    static const QRegularExpression escape(QStringLiteral("#[^#]*#"));
    QStringList teile;
    for (auto m = escape.globalMatch(zeile); m.hasNext();)
        teile << m.next().captured();
    QString ohneDoppelte = zeile;
    const int doppelte = int(ohneDoppelte.count(QStringLiteral("&&")));
    ohneDoppelte.remove(QStringLiteral("&&"));
    teile << QStringLiteral("&&x%1").arg(doppelte)
          << (ohneDoppelte.contains(QLatin1Char('&')) ? QStringLiteral("accelerator") : QString());
    return teile.join(QLatin1Char(' '));
}

} // namespace

void LanguageFilesTest::sameShapeAsGerman()
{
    QFETCH(QString, datei);
    const QString ordner = m_quelle + QStringLiteral("/data/lang/");
    const QStringList deutsch = quellzeilen(ordner + QStringLiteral("Deutsch.txt"));
    const QStringList alle = quellzeilen(ordner + datei);
    // The "XX=Name" lines of countries come after the texts.
    const QStringList zeilen = alle.mid(0, textzeilen(alle));
    QCOMPARE(zeilen.size(), deutsch.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        QVERIFY2(gestalt(zeilen[i]) == gestalt(deutsch[i]),
                 qPrintable(QStringLiteral("line %1: \"%2\" does not keep the escapes and marks of \"%3\"")
                                .arg(i + 1)
                                .arg(zeilen[i], deutsch[i])));
        QVERIFY2(!zeilen[i].endsWith(QLatin1Char(' ')), qPrintable(QStringLiteral("line %1 ends in a blank").arg(i + 1)));
    }
    // The action command's three captions are told apart by their text.
    const int basis = Standardsprachoffset;
    QVERIFY(zeilen[basis + 1] != zeilen[basis + 2] && zeilen[basis + 1] != zeilen[basis + 3] &&
            zeilen[basis + 2] != zeilen[basis + 3]);
}

void LanguageFilesTest::everyUsedTextExists()
{
    QFETCH(QString, datei);
    QFile f(m_quelle + QStringLiteral("/data/lang/") + datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Windows-1252 where it can hold the language (older games read that), UTF-8 otherwise: either
    // way the source is clean UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString inhalt = utf8.decode(f.readAll());
    QVERIFY2(!utf8.hasError(), "the source is not valid UTF-8");
    const QStringList zeilen = daten::zeilenTrennen(inhalt);
    // The game's texts 0 to 153 and the dialog lines are always there, whatever the code asks for.
    QVERIFY(zeilen.size() >= Standardsprachoffset + 154);
    Sprachtexte texte;
    texte.setzeZeilen(zeilen);
    for (int i = 0; i < zeilen.size(); ++i)
        QVERIFY2(texte.textEinfuegen(i) != FehlerText, qPrintable(QStringLiteral("line %1 is empty").arg(i)));
    for (int n : std::as_const(m_benutzt))
        QVERIFY2(Standardsprachoffset + n < textzeilen(zeilen),
                 qPrintable(QStringLiteral("text %1 is missing").arg(n)));
}

QTEST_GUILESS_MAIN(LanguageFilesTest)
#include "test_languagefiles.moc"
