// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the player's manual: "Handbuch.pdf" in German, and a page per language below "Handbuch/"
// for the game's own help window.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace datagen {

// The pages are named like the language files ("Handbuch/English.html" goes with
// "Sprachen/English.lan"); their pictures, shared by all languages, lie in "Handbuch/Bilder/".
inline const QString kManualFolder = QStringLiteral("Handbuch/");
inline const QString kManualPictures = QStringLiteral("Bilder/");
inline const QString kManualStyle = QStringLiteral("Stil.css");

// The German manual as PDF bytes; the same bytes on every run (the creation date is fixed).
QByteArray manualPdf(QString *error);

struct ManualFile
{
    QString path; // below the data folder
    QByteArray bytes;
};

// The HTML manual of every language the generator has a text for, with its pictures.
QList<ManualFile> manualPages(QStringList *errors);

// Replaces the dates and document ids a PDF writer stamps into its output with fixed values of the
// same length, so the cross-reference offsets stay valid.
QByteArray withFixedStamps(QByteArray pdf);

} // namespace datagen
