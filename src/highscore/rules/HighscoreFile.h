// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Rules of the highscore file "euro.hgs": the four tables, the score formula, the per-line scramble,
// reading with its damage and consistency checks, writing, the reset and the place of a new result.
//
// How the highscore window uses it:
// - start-up: vorlesen() on a worker while the main window is built; the window's construction then
//   goes on with HSeinlesen(..., Tabellenbau::Aufgeschoben), whose findings it shows in their turn
//   (befundeMelden()), and makes the tables (tabellenAus()) when they are first shown or changed. The grids take
//   columns from spaltenanzahl(), headers from spaltenkoepfe(), cells from felder(). When `unlesbar`
//   is set the file could not be read and is kept: closing the window then skips the write unless
//   the player has reset the tables since.
// - closing: HSschreiben() with the grids' entries (eintragAusFeldern() per row), only when a new
//   entry or a reset whose write failed changed them since the file was read or written.
// - "Löschen" answered Yes: HSloeschen().
// - HSoeffnen: HSTabelle(), then neuerEintrag() with nameBereinigen() of the dialog's text, and
//   eintragen() (or platzFinden() for a grid) for the row of the new entry.
// - the name dialog: nameBereinigen() on every edit, so a name that would break a line never shows.
//
// Every file byte is one Windows-1252 character. The scramble shifts those codes, so scrambled lines
// are stored as raw bytes, never as text: only CR LF between lines is added.

#include "core/Findings.h"
#include "core/Spielart.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace highscore {

inline constexpr int Tabellenanzahl = 4;
inline const QString Dateiname = QStringLiteral("euro.hgs");

// Added to every code when scrambling. With 240 the codes that scramble to NUL, LF and CR are the
// control characters 16, 26 and 29, which no name keeps (nameBereinigen), so printable text never
// turns into a line break.
inline constexpr int Versatz = 240;

// Language texts used here.
namespace text {
inline constexpr int UnbekannteSpielart = 110;
inline constexpr int DateiBeschaedigt = 114;
inline constexpr int ZeitUnlesbar = 115;
inline constexpr int DateiVeraendert = 116;
inline constexpr int Standardname = 118;
inline constexpr int KopfSpielzeit = 119;
inline constexpr int KopfPlatz = 120; // 120 .. 126: rank, Name, Punkte, Prozent, Richtige, Gespielt, Joker
} // namespace text

// Language text N.
using Textquelle = std::function<QString(int)>;

// One entry; every field is kept as text exactly as read or written. `spielzeit` is only stored for
// tables 0 and 3.
struct Eintrag
{
    QString name, punkte, prozent, richtige, gespielt, jokeranzahl, spielzeit;
    bool operator==(const Eintrag &) const = default;
};
} // namespace highscore
// Moved by memory when a table grows, like the strings it is made of.
Q_DECLARE_TYPEINFO(highscore::Eintrag, Q_RELOCATABLE_TYPE);
namespace highscore {
using Tabelle = QList<Eintrag>; // best first
using Tabellen = std::array<Tabelle, Tabellenanzahl>;

bool mitSpielzeit(int tabelle);
// Grid columns including the rank column: 8 for tables 0 and 3, 7 for tables 1 and 2.
int spaltenanzahl(int tabelle);
// Header row of a grid: language texts 120 to 126, and 119 for the time column.
QStringList spaltenkoepfe(int tabelle, const Textquelle &text);
// The stored fields in column order (grid columns 1 onwards) and back.
QStringList felder(const Eintrag &e, int tabelle);
Eintrag eintragAusFeldern(const QStringList &felder);

// The table of a game kind; nothing for an unknown kind.
std::optional<int> tabelleFuerSpielart(Spielart spielart);

// R*1000/N - J*250/N + N*3.5 in extended precision, rounded half to even; 0 when N is 0.
qint64 grundwert(qint32 r, qint32 n, qint32 j);
// round(sqrt(trunc(T*100))) with T*100 formed in extended precision; nothing for a negative or
// non-finite T*100, or one too large to stand in any score.
std::optional<qint64> zeitterm(double t);
// The score by the formula: the base value for tables 1 and 2, base*100 - time term for tables 0 and 3.
// Nothing when the time term does not exist.
std::optional<qint64> punkte(int tabelle, qint32 r, qint32 n, qint32 j, double t);
// R*100 div N, truncated; 0 when N is 0.
qint32 prozent(qint32 r, qint32 n);

QString KommaZuPunkt(QString text);
// A stored time, written with a comma or a period. On failure *fehlerstelle is the position (from 1)
// of the first character that is not part of a number.
std::optional<double> zeitLesen(const QString &text, int *fehlerstelle = nullptr);

// The name as it may be stored: "$" and control characters (line breaks among them) become blanks.
// Characters Windows-1252 cannot hold stay: the file keeps them in a field of their own (see
// dateiinhalt).
QString nameBereinigen(const QString &name);

// The entry of a finished game. The time is stored with two decimals and `dezimaltrenner` ("," or,
// for anything else, "."), and the score is made from that stored time, so the check on reading
// recomputes exactly the same score.
Eintrag neuerEintrag(int tabelle, qint32 r, qint32 n, qint32 j, double t, const QString &name,
                     QChar dezimaltrenner);
// Row (from 1) for a new result: above the first lower score, and above an equal score unless that
// entry's time is shorter (tables 0 and 3); below every entry when all score higher. An unreadable
// stored time counts as longer than any.
int platzFinden(const Tabelle &tabelle, int nummer, qint64 punkte, double zeit);
// Inserts e at platzFinden() of its own score and stored time; returns the row (from 1).
int eintragen(Tabelle &tabelle, int nummer, const Eintrag &e);

// Whether an entry is a default row (the numbers of standardTabellen(), any name); only those take
// the language's name for nobody.
bool istStandardeintrag(const Eintrag &e, int tabelle);

// Four tables of one default entry each (Punkte 0, Jokeranzahl 99, time "9999,99").
Tabellen standardTabellen(const QString &standardname);

// The scramble's steps, each over all lines in place; codes are Windows-1252 bytes.
void drehen(QList<QByteArray> &zeilen);
void verschluesseln(QList<QByteArray> &zeilen);
void entschluesseln(QList<QByteArray> &zeilen);

// The plain lines of a file: per table one line per entry, then "§".
QStringList klarzeilen(const Tabellen &tabellen);
// The file's bytes: klarzeilen() in Windows-1252, scrambled, each line ended by CR LF. A name with
// characters the code page lacks is stored with "?" for them in its field, and whole, with "#N#" for
// each (N its Unicode number; "#" itself as "#35#"), in one more field after the entry's last, which
// older games pass over.
QByteArray dateiinhalt(const Tabellen &tabellen);

enum class Befund
{
    InOrdnung,
    Beschaedigt,
    Unstimmig
};
// Checks the plain (unscrambled) lines of a file and fills `tabellen` as far as they go. A missing "$",
// a missing table or a number field that is not a 32-bit integer is damage; an entry whose numbers do
// not fit together is inconsistent. The first unreadable time goes into `befunde` (WertUnlesbar), once
// per call however many rows carry one.
Befund tabellenPruefen(const QList<QByteArray> &klar, Tabellen &tabellen, daten::Befunde &befunde);
// The same for a whole file's bytes as stored: split into lines, unscrambled, checked.
Befund inhaltPruefen(const QByteArray &inhalt, Tabellen &tabellen, daten::Befunde &befunde);

// Writes the file atomically; a failure goes to the general error report and the previous file stays.
bool HSschreiben(const QString &datei, const Tabellen &tabellen);
// Resets to the default tables and writes them; *geschrieben tells whether the write succeeded.
Tabellen HSloeschen(const QString &datei, const Textquelle &text, bool *geschrieben = nullptr);

struct Leseergebnis
{
    Tabellen tabellen;
    bool unlesbar = false; // the file exists but could not be read; it was left as it is
    // Only when the tables were left for later (Tabellenbau::Aufgeschoben): the checked file's bytes,
    // which tabellenAus() makes them from; `tabellen` is empty then.
    QByteArray inhalt;
    // What the player is to be told, in order; nothing has been shown.
    daten::Befunde befunde;
};
// Reads and checks the file. A missing file is reset silently; a damaged one is kept beside it
// (daten::beschaedigtAblegen) and reset (Beschaedigt), an inconsistent one likewise (Unstimmig), and
// then read again. A file that cannot be read is left alone (Unlesbar); the tables are then the
// defaults. A reset whose write fails says so (NichtGespeichert).
Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text);

// The first unreadable time of a file: where (from 1) and what.
struct Zeitfehler
{
    int stelle = 0;
    QString zeit;
};
// The file read and checked, with nothing shown, written or reset yet: safe on any thread.
struct Vorlesung
{
    QString datei;
    bool gelesen = false; // false: the file is missing or its bytes could not be read
    qint64 groesse = -1;
    QDateTime geaendert;
    QByteArray inhalt;
    Befund befund = Befund::InOrdnung;
    std::optional<Zeitfehler> zeitfehler;
    // Read from `pfad`, and the file unchanged since.
    bool gilt(const QString &pfad) const;
};
Vorlesung vorlesen(const QString &datei);

// Long tables cost their strings: a window that shows them later can take the checked bytes instead.
enum class Tabellenbau
{
    Sofort,
    Aufgeschoben
};
// HSeinlesen() going on from what vorlesen() found (what no longer matches the file is read again),
// with the same findings in the same order.
Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text, Vorlesung vorgelesen, Tabellenbau bau);
// The tables of bytes that passed the check; with `nur`, only that table (the others stay empty).
Tabellen tabellenAus(const QByteArray &inhalt, std::optional<int> nur = std::nullopt);

} // namespace highscore
