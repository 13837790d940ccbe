// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// "Merkmale.txt": what tells each coin's country (its legend and script, motifs, mint mark), and the
// short line the verdict adds after a miss.

#include "quiz/rules/QuizTypes.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace quiz {

inline const QString Merkmaldatei = QStringLiteral("Merkmale.txt");

struct Merkmal
{
    QString aufschrift;    // as written on the coin
    QStringList schriften; // ISO 15924 codes ("Latn", "Cyrl", "Grek")
    QStringList motive;    // keys ("harp", "monogram")
    QString muenzzeichen;
    bool operator==(const Merkmal &) const = default;
};
// By coin file below "Muenzen", with "/" ("Spanien/1e_1999.emf").
using Merkmale = QHash<QString, Merkmal>;

// UTF-8, one coin a line: file, legend, scripts, motifs, mint mark, separated by tabs; lists joined
// by "+"; lines starting with "#" are comments. Nothing when the file is not UTF-8 or a line is not
// of that shape: a damaged file shows no detail rather than a wrong one.
std::optional<Merkmale> merkmaleLesen(QByteArrayView inhalt);

// "Erkennbar an: Aufschrift ESPAÑA" in the language; a legend in another script than the Latin one
// says so, a short or missing legend is helped by a motif that tells the country, and a mint mark is
// named. Empty when there is nothing to name.
QString merkmalzeile(const Merkmal &m, const Textquelle &text);

} // namespace quiz
