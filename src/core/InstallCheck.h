#pragma once
// The installation check run before anything reads the data folder, and the version file's scramble.

#include <QByteArray>
#include <QString>
#include <QStringList>

class EventLog;
class Sprachtexte;

namespace installation {

// The data files the game cannot start without, in the order they are checked ("\" separated).
const QStringList &pflichtdateien();
// The first required file the folder lacks, as listed; empty when none is missing.
QString ersteFehlendeDatei(const QString &programmordner);

// Plain text of the version file written on a first start.
inline const QString StandardVersion = QStringLiteral("2.2.1\u00a7???");

// Position-dependent offset of the version scramble (p counted from 1).
int versatz(int p);
// Scramble and unscramble of single-byte text, position by position, modulo 256.
QByteArray Verschleiern(const QByteArray &klartext);
QByteArray entschleiern(const QByteArray &verschleiert);

// Writes the missing default files and checks the required ones. Returns false when the game must
// end (the message has been shown and "Datein fehlen" logged).
bool DefaultDatein(const QString &programmordner, Sprachtexte &texte, EventLog &log, int sprachoffset);

} // namespace installation
