// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The answer log "Statistik.csv": one line per answered coin, kept for the statistics window and the
// practice game. UTF-8 with a header line; appended after every answer.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace statistik {

inline const QString Dateiname = QStringLiteral("Statistik.csv");
inline const QByteArray Kopfzeile = "zeit,spielart,muenze,land,antwort,richtig,dauer_ms";

struct Antwort
{
    double zeit = 0;   // day count with fraction, as the game's clock gives it
    int spielart = 0;
    QString muenze;    // coin file relative to "Muenzen", with "/" ("Deutschland/2e_2007.emf")
    QString land;      // right country code
    QString antwort;   // answered code (the free shot's too); empty: the coin went unanswered
    bool richtig = false;
    qint64 dauerMs = 0;
    bool operator==(const Antwort &) const = default;
    // Swapped away by the change joker or on display when the time ran out: no answer, so no miss.
    bool uebersprungen() const { return antwort.isEmpty(); }
    bool verfehlt() const { return !richtig && !uebersprungen(); }
};

// "2026-12-21 04:30:12,1,Deutschland/2e_2007.emf,DE,SI,nein,2310" (fields with "," or '"' quoted).
QByteArray zeile(const Antwort &a);
std::optional<Antwort> zeileLesen(QByteArrayView zeile);

struct Log
{
    QList<Antwort> antworten; // in file order, oldest first
    int verworfen = 0;        // damaged or foreign lines skipped
};
// Reads the whole file's bytes; a missing header is fine, a damaged line is skipped and counted.
Log lesen(QByteArrayView inhalt);
// The same for a file, read in blocks so that its bytes never sit in memory beside the answers, and
// without a size limit: years of play are a hundred megabytes. Nothing, with *grund set, when the
// file cannot be opened or read.
std::optional<Log> dateiLesen(const QString &datei, QString *grund = nullptr);
// The same, handing each answer to `je` instead of keeping them all: what a tally or a filtered figure
// needs of years of play is a few kilobytes. Reads the file's first `bis` bytes (-1: all), the file as
// it was when the game began to read it. Stops, with nothing, when `weiter` says no (asked once a
// block) or reading fails (*grund set); else the number of damaged lines skipped.
std::optional<int> dateiDurchgehen(const QString &datei, qint64 bis,
                                   const std::function<void(const Antwort &)> &je,
                                   const std::function<bool()> &weiter = {}, QString *grund = nullptr);

// Date-time text of a day count ("yyyy-MM-dd HH:mm:ss") and back.
QByteArray zeitText(double tage);
std::optional<double> zeitLesen(QByteArrayView text);

} // namespace statistik
