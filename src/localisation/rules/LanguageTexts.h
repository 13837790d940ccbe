// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The active language's text table and the lookup every caption and message goes through.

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

    // Replaces the table by the lines of a Windows-1252 language file. On failure the table is
    // unchanged and *grund says why.
    bool laden(const QString &datei, QString *grund = nullptr);
    void setzeZeilen(QStringList zeilen) { m_zeilen = std::move(zeilen); }
    const QStringList &zeilen() const { return m_zeilen; }

    // Line `zeile` after "#...#" escape processing; never fails.
    QString textEinfuegen(int zeile) const;

private:
    QStringList m_zeilen;
};

// Expands the "#code#" escapes of one raw line; an empty result yields the error text.
QString escapesAufloesen(QString s);

// A caption without its single accelerator marks; stops at the first doubled mark.
QString OhneKuerzel(QString text);

// The language name of a file name: everything before its first ".".
QString sprachnameAusDatei(const QString &dateiname);
