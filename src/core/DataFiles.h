// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// File access for the data folder: case-blind path resolution, Windows-1252 text files, atomic writes
// and the general error report that every failed read, write or rename ends in.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace daten {

// Joins the program folder with a relative part ("\Sounds\2.rsm" or "/Sounds/2.rsm") and matches every
// existing component without regard to letter case, because data folders come from case-blind systems.
// Components that do not exist yet are kept as given, so the result can also name a file to create.
QString pfad(const QString &programmordner, const QString &relativ);

// Splits text on CR LF, lone LF and lone CR; a final line break does not start an empty line.
QStringList zeilenTrennen(const QString &text);

QString vonCp1252(QByteArrayView bytes);
// Characters without a Windows-1252 code become "?" rather than failing the write.
QByteArray nachCp1252(const QString &text);
// Whether Windows-1252 has a byte for the character (and reads it back as the same character).
bool inCp1252(char32_t zeichen);
// A text for a Windows-1252 file that loses nothing: each character the code page lacks, and "#"
// itself, written "#N#" with N its Unicode number, as the language files write a character.
QString mitZeichencodes(const QString &text);
// The text such a form stands for; nothing when it is none (a "#" without a closing one or digits
// between, a number that names no character).
std::optional<QString> ohneZeichencodes(const QString &form);

// No file the game reads whole comes near this; a larger one is damage, not data.
inline constexpr qsizetype Lesegrenze = qsizetype(64) << 20;

// Reads a whole file (a Windows-1252 text file as lines). On failure returns nothing and sets *grund.
// At most `hoechstens` bytes are read: with `abgeschnitten` given, a longer file yields its first
// `hoechstens` bytes and sets the flag; without it, a longer file fails as too large.
std::optional<QStringList> zeilenLesen(const QString &datei, QString *grund = nullptr,
                                       qsizetype hoechstens = Lesegrenze, bool *abgeschnitten = nullptr);
std::optional<QByteArray> bytesLesen(const QString &datei, QString *grund = nullptr,
                                     qsizetype hoechstens = Lesegrenze, bool *abgeschnitten = nullptr);

// Writes the whole file through a temporary file beside it, checked to the last byte and synced before
// the rename, so a crash or a full disk leaves the previous file intact. Lines end in CR LF.
// A file that is a symbolic link (or a chain of them) is written at its last target, through a temporary
// file in that target's folder, only when the target lies in the data folder (setzeDatenordner), also
// one that does not exist yet; otherwise the write fails and every link stays as it is. A file of the
// data folder that a linked folder would take out of it fails the same way.
bool zeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *grund = nullptr);
bool bytesSchreiben(const QString &datei, const QByteArray &inhalt, QString *grund = nullptr);

// Empties a file: an ordinary one in place, with no temporary file and no wait for the disk (an empty
// file cannot be left half written); one that cannot be opened so goes the way of bytesSchreiben.
bool dateiLeeren(const QString &datei, QString *grund = nullptr);

// The folder a linked data file may point into and that no write of a file in it may leave through a
// linked folder; unset, a link may only point into its own folder.
void setzeDatenordner(const QString &ordner);

// Removes the temporary files that a write cut short (a crash, a kill, a power cut) left in ordner
// and the folders below it; returns how many went. With `aelterAls` only those last written before
// it: the writes under way (of this run, or of another game on the same folder) keep theirs.
int restdateienEntfernen(const QString &ordner, const QDateTime &aelterAls = {});
// The same at start-up, on a helper thread, for files older than a few seconds: the sweep lists every
// file below the folder (tens of thousands in a large coin folder), and nothing waits for it.
void restdateienImHintergrundEntfernen(const QString &ordner);

// Keeps a copy of a damaged file of any size beside it as "<datei>.beschaedigt" (one copy, the newest)
// before the file is replaced; returns the copy's path, or nothing when no copy could be made.
std::optional<QString> beschaedigtAblegen(const QString &datei, QString *grund = nullptr);
// beschaedigtAblegen() and the lines that tell the player where the copy is, or that none could be
// made and why, to add to the damage message.
QString beschaedigtAblegenMitHinweis(const QString &datei);

// The texts these functions put into their reasons, in the player's language once the game has set
// them (setzeMeldungstexte); the default speaks German, like the game's first start.
enum class Meldung
{
    NichtGespeichert,  // starts every failed write's reason
    DatentraegerVoll,
    Schreibgeschuetzt,
    IstOrdner,
    VerweisNachAussen, // a link to a file outside the data folder
    ZuGross,
    KopieAbgelegt,     // followed by the copy's path
    UnlesbarBehalten,  // a file unreadable at start-up is kept, so a new entry cannot be saved in it
    KopieFehlt,        // no copy of a damaged file could be kept; followed by the reason
};
using Meldungstexte = std::function<QString(Meldung)>;
void setzeMeldungstexte(Meldungstexte texte);
QString meldungstext(Meldung m);

// The general error report: names the file and the system's reason; the game keeps running.
// Passing an empty report restores the plain one on stderr.
using Fehlerbericht = std::function<void(const QString &datei, const QString &grund)>;
void setzeFehlerbericht(Fehlerbericht bericht);
void meldeDateifehler(const QString &datei, const QString &grund);
// A picture or sound that cannot be shown or played goes its own way, so that the shell can gather
// them into one message; with no such report set it goes to the general one.
void setzeMedienbericht(Fehlerbericht bericht);
void meldeDefektesMedium(const QString &datei, const QString &grund);

// Convenience forms that report a failure themselves.
std::optional<QStringList> zeilenLesenOderMelden(const QString &datei);
bool zeilenSchreibenOderMelden(const QString &datei, const QStringList &zeilen);
bool bytesSchreibenOderMelden(const QString &datei, const QByteArray &inhalt);

// For tests: runs at the two points of every write where a fault or a kill matters most. A non-empty
// answer at VorDemUmbenennen fails the write with that reason; the answer after the rename is ignored.
enum class Schreibschritt
{
    VorDemUmbenennen, // the temporary file is complete and synced
    NachDemUmbenennen,
};
using Schreibeingriff = std::function<QString(const QString &datei, Schreibschritt schritt)>;
void setzeSchreibeingriff(Schreibeingriff eingriff);

// Adds lines to the end of a file the game only ever appends to (the answer log, the event log),
// without rewriting it: the header (if not empty) goes first when the file is new or empty, a last
// line cut short by a crash is ended before the new ones, every write is checked, and a write that
// fails part way (a full disk) is cut back off, so the file stays as it was. Lines are taken as they
// are and end in LF (one that ends in CR gets CRLF). Links are judged as with the whole-file writes
// and the file is opened at the judged target only. No sync: a power cut may lose the last lines,
// never the ones before.
bool zeilenAnhaengen(const QString &datei, const QByteArray &kopfzeile, const QList<QByteArray> &zeilen,
                     QString *grund = nullptr);
// Removes a file; one that does not exist counts as removed. A link is removed, not its target.
bool dateiEntfernen(const QString &datei, QString *grund = nullptr);
bool zeilenAnhaengenOderMelden(const QString &datei, const QByteArray &kopfzeile, const QList<QByteArray> &zeilen);

} // namespace daten
