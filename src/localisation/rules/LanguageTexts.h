// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The active language's text table and the lookup every caption and message goes through.

#include <QHash>
#include <QString>
#include <QStringList>

// Line number of language text 0; added to every main-window text number.
inline constexpr int Standardsprachoffset = 17;

// Line bases of the secondary windows' texts, each derived from the one before.
namespace textbasis {
inline constexpr int Info = Standardsprachoffset + 100;  // about window
inline constexpr int Start = Info + 5;                   // splash window
inline constexpr int Highscore = Start + 1;              // highscore window
inline constexpr int NeuerEintrag = Highscore + 21;      // new-highscore dialog
inline constexpr int Sammlung = NeuerEintrag + 5;        // collection window
inline constexpr int Update = Sammlung + 8;              // update window
} // namespace textbasis

inline const QString FehlerText = QStringLiteral("Error Texteinfuegen");

// The largest language file read, and its longest line; beyond either it fails to load as damaged.
inline constexpr qsizetype Sprachdateigrenze = qsizetype(1) << 20;
inline constexpr qsizetype Sprachzeilengrenze = 4096;

class Sprachtexte
{
public:
    Sprachtexte();

    // Replaces the table by the lines of a language file: Windows-1252, or UTF-8 when it starts with
    // a byte-order mark (no Windows-1252 text starts with "ï»¿"). On failure the table is unchanged
    // and *grund says why.
    bool laden(const QString &datei, QString *grund = nullptr);
    void setzeZeilen(QStringList zeilen, bool unicode = false)
    {
        m_zeilen = std::move(zeilen);
        m_unicode = unicode;
    }
    const QStringList &zeilen() const { return m_zeilen; }
    // Whether the file was UTF-8: its escapes then name Unicode characters.
    bool unicode() const { return m_unicode; }

    // Line `zeile` after "#...#" escape processing; never fails.
    QString textEinfuegen(int zeile) const;

    // The country names the file gives itself, by the flags' two-letter code (see laenderzeilen).
    QHash<QString, QString> laendernamen() const;

private:
    QStringList m_zeilen;
    bool m_unicode = false;
};

// The lines of a language file's bytes, and whether they were UTF-8 (the file starts with a byte-order
// mark); broken UTF-8 reads as U+FFFD where it is broken, the other texts stay readable.
QStringList sprachzeilen(QByteArrayView inhalt, bool *unicode);

// Expands the "#code#" escapes of one raw line; an empty result yields the error text. The code is a
// Windows-1252 byte (taken modulo 256) or, in a UTF-8 file, a Unicode character; a number that names
// no character there gives U+FFFD.
QString escapesAufloesen(QString s, bool unicode = false);

// A language file may end in lines "XX=Name" after its last text: the name of the country whose flag
// has code XX, for a country the system's list does not know or names otherwise. They come after
// every text, so line i stays text i. Returns how many lines of `zeilen` are texts.
qsizetype textzeilen(const QStringList &zeilen);

// A caption without its single accelerator marks; stops at the first doubled mark.
QString OhneKuerzel(QString text);

// The order in which a speaker of `sprachcode` (text 223: "de", "el", ...) looks names up, as
// positions in `namen`: that language's collation, equal names in their given order; an unknown code
// sorts in the system's neutral order.
QList<int> sprachordnung(const QStringList &namen, const QString &sprachcode);

// The language name of a file name: everything before its first ".".
QString sprachnameAusDatei(const QString &dateiname);
