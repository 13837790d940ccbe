// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Loading pictures for the controls: EMF through the game's player, BMP and JPEG through
// QImageReader with the format named, so disguised files load as they are stored. Rendered pictures
// are cached by file and device size, bounded by bytes; a missing or damaged picture is empty and
// reported once.

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QThreadPool>

// Picture format of a file name: "EMF", "BMP" or "JPEG" (disguised ".rpb"/".rpj" included).
QString bildformat(const QString &dateiname);

class Bilddienst
{
public:
    static Bilddienst &instanz();

    // The picture stretched to size (EMF keeps its aspect, centred); size empty: natural size.
    // format empty: taken from the file name. A null pixmap when the file cannot be shown.
    // pixelverhaeltnis: the screen's device pixels per unit of size; the picture then holds that many
    // more pixels (EMF drawn as vectors at device pixels, bitmaps scaled smoothly) and carries the
    // ratio, so it shows at size, sharp. Bitmaps at their natural size stay as they are.
    QPixmap bild(const QString &datei, QSize groesse = {}, const QString &format = {},
                 qreal pixelverhaeltnis = 1.0);
    // Starts making the picture bildImage would give for these arguments on a worker, so that a
    // control about to be shown finds it ready: kept like any other once made, while a damaged file
    // is reported only when a control asks for it.
    void vorbereiten(const QString &datei, QSize groesse = {}, const QString &format = {},
                     qreal pixelverhaeltnis = 1.0);
    // merken false: a picture needed once is not kept for the next control.
    QImage bildImage(const QString &datei, QSize groesse = {}, const QString &format = {},
                     qreal pixelverhaeltnis = 1.0, bool merken = true);
    void leeren();

    // The bytes of rendered pictures kept that no control holds; the least recently used go first.
    // Pictures a control still holds (on screen, or made ready for an animation) are never dropped:
    // they cost nothing extra here, and a second control showing the same one shares them.
    void setzeGrenze(qint64 bytes);
    qint64 grenze() const { return m_frei.maxCost(); }
    // Bytes held now, those shown by a control included.
    qint64 belegt() const;

    // For tests and benchmarks: how many files were decoded since the last clear, those made ahead
    // included; and waiting until the pictures being made ahead are made and kept.
    int dekodiert() const { return m_dekodiert; }
    void abwarten();

private:
    Bilddienst();
    struct Schluessel
    {
        QString text; // file, format, device size and ratio
        QString format;
        qreal pixelverhaeltnis;
    };
    static Schluessel schluessel(const QString &datei, QSize groesse, const QString &format, qreal pixelverhaeltnis);
    struct Dekodiert
    {
        QImage bild;
        QString grund;
    };
    // Touches nothing of the service: it also runs on the worker of vorbereiten().
    static Dekodiert dekodieren(const QString &datei, QSize groesse, const QString &format,
                                qreal pixelverhaeltnis);
    bool gemerkt(const QString &schluessel) const;
    void aufnehmen(const QString &schluessel, const QImage &bild);
    // Hands the pictures no control holds any more to the cache, which then keeps room for platz
    // bytes more.
    void ordnen(qint64 platz = 0);
    void fertig(const QString &schluessel, int runde, const Dekodiert &d);

    // A picture a control holds costs nothing extra, so it is kept apart from the cache, which may
    // drop anything it has; it goes there, as the most recently used, once no control holds it.
    QHash<QString, QImage> m_gehalten;
    QCache<QString, QImage> m_frei; // cost: bytes
    QSet<QString> m_gemeldet;
    QHash<QString, QFuture<Dekodiert>> m_vorbereitet;
    int m_runde = 0; // clears so far: a picture prepared before the last one is dropped
    int m_dekodiert = 0;
    QObject m_empfang; // finished pictures are taken in on the thread of the service
    // One worker, gone a while after its last picture: every thread that draws text keeps font
    // caches of its own for as long as it lives. Last: waited for before the rest goes.
    QThreadPool m_werkbank;
};

// Loads a disguised picture (stored path, relative to the program folder) in the format of its real
// form ("Flaggen\Flagge.bmp" style) without renaming anything. False and an empty target on failure.
bool LadeGetarntesBild(const QString &programmordner, const QString &gespeichert, const QString &echt,
                       QImage &ziel, bool merken = true);
