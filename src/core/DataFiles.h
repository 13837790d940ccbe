#pragma once
// File access for the data folder: case-blind path resolution, Windows-1252 text files, atomic writes
// and the general error report that every failed read, write or rename ends in.

#include <QByteArray>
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

QString vonCp1252(const QByteArray &bytes);
// Characters without a Windows-1252 code become "?" rather than failing the write.
QByteArray nachCp1252(const QString &text);

// Reads a whole Windows-1252 text file as lines. On failure returns nothing and sets *grund.
std::optional<QStringList> zeilenLesen(const QString &datei, QString *grund = nullptr);
std::optional<QByteArray> bytesLesen(const QString &datei, QString *grund = nullptr);

// Writes the whole file through a temporary file and a rename, so a crash or a full disk leaves the
// previous file intact. Lines end in CR LF.
bool zeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *grund = nullptr);
bool bytesSchreiben(const QString &datei, const QByteArray &inhalt, QString *grund = nullptr);

// The general error report: names the file and the system's reason; the game keeps running.
// Passing an empty report restores the plain one on stderr.
using Fehlerbericht = std::function<void(const QString &datei, const QString &grund)>;
void setzeFehlerbericht(Fehlerbericht bericht);
void meldeDateifehler(const QString &datei, const QString &grund);

// Convenience forms that report a failure themselves.
std::optional<QStringList> zeilenLesenOderMelden(const QString &datei);
bool zeilenSchreibenOderMelden(const QString &datei, const QStringList &zeilen);
bool bytesSchreibenOderMelden(const QString &datei, const QByteArray &inhalt);

} // namespace daten
