// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What reading and writing the highscore file share inside src/highscore: the separators, the
// Windows-1252 code page, name cleaning and the plain number and time syntax.

#include "highscore/rules/HighscoreFile.h"

#include "core/DataFiles.h"

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace highscore::intern {

constexpr char Trenner = '$';
constexpr char Tabellenende = '\xA7'; // "§" in Windows-1252

// The Windows-1252 side of one file's reading or writing.
class Codepage
{
public:
    QString text(QByteArrayView bytes) { return daten::vonCp1252(bytes); }

    // The fields of long tables repeat the same short texts ("0", "99", "100", scores and times that
    // recur); they share one string each instead of one allocation per cell. A fixed table where a
    // newcomer takes the slot of what was there, so a file of distinct values costs no more memory.
    QString kurztext(QByteArrayView bytes)
    {
        if (bytes.size() > 7)
            return text(bytes);
        quint64 schluessel = quint64(bytes.size()) << 56;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            schluessel |= quint64(uchar(bytes[i])) << (8 * i);
        if (m_kurz.empty())
            m_kurz.resize(Kurzplaetze);
        Kurzplatz &platz = m_kurz[std::size_t((schluessel * 0x9E3779B97F4A7C15ull) >> (64 - Kurzbits))];
        if (!platz.belegt || platz.schluessel != schluessel)
            platz = {schluessel, text(bytes), true};
        return platz.text;
    }

    QByteArray bytes(const QString &text) { return daten::nachCp1252(text); }

    // A character the code page lacks would be written as "?"; cleaning replaces it before, so the
    // name field reads back as it was written, and namenszusatz() keeps the whole name beside it.
    static bool darstellbar(char32_t codepunkt) { return daten::inCp1252(codepunkt); }

private:
    struct Kurzplatz
    {
        quint64 schluessel = 0;
        QString text;
        bool belegt = false;
    };
    static constexpr int Kurzbits = 12;
    static constexpr std::size_t Kurzplaetze = std::size_t(1) << Kurzbits;

    std::vector<Kurzplatz> m_kurz;
};

// Whether a text is stored as it is: printable ASCII without "$".
bool passtUnveraendert(const QString &text);
// Characters Windows-1252 lacks: kept in a name as the game shows it, "?" in a field of the file.
enum class Fremdzeichen
{
    Fragezeichen,
    Behalten
};
// The text as the file stores it, or with `Behalten` the name as the game keeps it (see nameBereinigen).
QString bereinigen(const QString &text, Codepage &cp, Fremdzeichen fremd = Fremdzeichen::Fragezeichen);

// A name with characters Windows-1252 lacks keeps them in one more field after the entry's last:
// the name once more, each such character (and "#") written as "#N#" with N its Unicode number, as
// the language files write a character. Older games read the fields they need and pass over the
// rest, so they show the name field's "?" form and the file keeps its shape for them.
// The field for `name`; empty when the name field holds the name whole.
QString namenszusatz(const QString &name, Codepage &cp);
// The name such a field holds, when it is exactly the field namenszusatz() writes for a name whose
// stored form is `namensfeld`; otherwise nothing, and the name field stands as it is.
std::optional<QString> namenszusatzLesen(const QString &feld, const QString &namensfeld, Codepage &cp);
// A plain decimal integer with an optional minus sign that fits in 32 bits.
std::optional<qint32> ganzzahl(QByteArrayView text);
std::optional<qint32> ganzzahl(const QString &text);
// The time syntax on Windows-1252 bytes (see zeitLesen).
std::optional<double> zeitAusBytes(QByteArrayView s, int *fehlerstelle);

} // namespace highscore::intern
