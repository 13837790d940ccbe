// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The installation check run before anything reads the data folder, and the version file's scramble.

#include "core/Findings.h"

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

// Writes the missing default files and checks the required ones; shows nothing. Returns false when the
// game must end: the first missing file is in `befunde` (Fehlt) and "Datein fehlen" logged. Otherwise
// `befunde` holds each default file written (Angelegt) or not (NichtGespeichert), in turn, and `texte`
// is German, the language of those messages.
bool DefaultDatein(const QString &programmordner, Sprachtexte &texte, EventLog &log, daten::Befunde &befunde);

// Loads the language of the saved settings when its file can be read, else German; nothing is written.
// False when neither could be loaded.
bool ladeSpracheDesSpielers(const QString &programmordner, Sprachtexte &texte);

} // namespace installation
