// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Fixtures shared by the tests: a small data folder of the test's own, scripted message answers
// and a recorder for file-error reports.

#include "core/Seams.h"
#include "localisation/MessageDialog.h"

#include <QColor>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace testsupport {

// The desktop's "open" as a test scripts it: what it was asked to open, answered at once.
struct Skriptdesktop : seams::Shell
{
    QList<QUrl> geoeffnet;
    bool gelingt = true;
    seams::Oeffnung fehlschlag = seams::Oeffnung::KeinProgramm;
    void oeffnen(const QUrl &ziel, QObject *, seams::Oeffnungsantwort antwort) override
    {
        geoeffnet << ziel;
        antwort(gelingt ? seams::Oeffnung::Geoeffnet : fehlschlag);
    }
};

// Small valid files of each kind the data folder holds.
QByteArray kleinesEmf(QRgb farbe = 0xC08040);
QByteArray kleinesBmp(QSize groesse, QRgb farbe);
QByteArray kleinesJpeg(QSize groesse, QRgb farbe);
// A short WAV; the sound player recognises it by content under any name.
QByteArray kleinerKlang(int ms = 200);

// A language file in the game's layout: 17 dialog lines, then "<prefix> N" for texts 0..299
// (more than the game has, so texts added later have their line).
QStringList sprachzeilen(const QString &praefix = QStringLiteral("Text"));
void schreibeSprache(const QString &ordner, const QString &dateiname, const QStringList &zeilen);

// A Greek language file as the game's generator writes one (UTF-8 after a byte-order mark): the
// German source with the lines of tests/support/fixtures/Ελληνικά.txt ("line<TAB>text") put in, and
// its "XX=Name" lines after the last text. Needs TJ_SOURCE_DIR; empty without it.
QByteArray griechischeSprache();

// A data folder holding every required file (small valid pictures and sounds), "Sprachen/Deutsch.lan"
// and three countries (Deutschland DE, Malta MT, San Marino SM) with four coins of every kind.
// The current directory is set to it for the lifetime of the object and restored afterwards.
class Datenordner
{
public:
    explicit Datenordner(bool mitDefaults = false);
    ~Datenordner();
    QString pfad() const { return m_dir.path(); }
    QString datei(const QString &relativ) const { return m_dir.filePath(relativ); }
    void entferne(const QString &relativ) const;
    // Adds a country: its flag and `jeArt` coins of every kind 1..12.
    void landHinzufuegen(const QString &name, const QString &kuerzel, int jeArt) const;
    // Writes the default settings and version file so no first-start message appears.
    void schreibeDefaults() const;

private:
    QTemporaryDir m_dir;
    QString m_vorher;
};

struct Meldung
{
    QString text;
    Meldungsart art;
    Knoepfe knoepfe;
};

// Answers every message without showing it; the answers queue first, then the default button.
class SkriptMeldungen : public Meldungsanzeige
{
public:
    SkriptMeldungen();
    ~SkriptMeldungen() override;
    int anzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe) override;

    QList<int> antworten;
    QList<Meldung> gezeigt;
};

// A small file system of the test's own (tmpfs), mounted on a folder of its own or on `ort`; only
// where the test may mount one (gemountet() says). Unmounted when it goes.
class KleinesDateisystem
{
public:
    explicit KleinesDateisystem(const char *groesse = "size=64k", const QString &ort = {});
    ~KleinesDateisystem();
    bool gemountet() const { return m_gemountet; }
    QString pfad() const { return m_ort; }
    bool schreibschutz();
    // Fills the rest of the space; what is left is not enough for any further byte.
    void fuellen() const;

private:
    QTemporaryDir m_dir;
    QString m_ort;
    const char *m_optionen;
    bool m_gemountet;
};

// Captures the general error report instead of showing it.
class Dateifehler
{
public:
    Dateifehler();
    ~Dateifehler();
    QStringList dateien;
};

} // namespace testsupport
