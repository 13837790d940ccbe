// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The coin catalogue is text (data/catalogue): one file per country, one line per coin. This reads it
// into the structures the drawing code uses, and names the motifs of the drawing kit for it.

#include "Countries.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace datagen {

struct Catalogue
{
    QList<Country> countries;
    QList<CommonIssue> commonIssues;
    std::shared_ptr<const void> keepAlive; // the texts the structures point at
};

// Reads catalogue files given as (file name, contents) in that order. Every fault is reported as
// "<file>:<line>: <what>"; a faulty line is skipped, the rest is still read.
Catalogue parseCatalogue(const QList<QPair<QString, QByteArray>> &files, QStringList *errors);

// The catalogue built into the generator, read once; its faults, if any, go to the generator's report.
const Catalogue &builtInCatalogue();
const QStringList &builtInCatalogueErrors();

// A motif as the catalogue writes it: "Gate", "Castle:2", "Portrait:Right+Bald", "Shield:Malta".
std::optional<MotifSpec> parseMotif(const QString &text, QString *why);
QString motifText(const MotifSpec &m);

} // namespace datagen
