#pragma once
// Loading pictures for the controls: EMF through the game's player, BMP and JPEG through
// QImageReader with the format named, so disguised files load as they are stored. Rendered pictures
// are cached by file and device size, bounded by bytes; a missing or damaged picture is empty and
// reported once.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <deque>
#include <future>
#include <list>
#include <memory>
#include <mutex>

// Picture format of a file name: "EMF", "BMP" or "JPEG" (disguised ".rpb"/".rpj" included).
QString bildformat(const QString &dateiname);

// The common form of a bitmap file (uncompressed, 24 bits a pixel, as every flag, joker and coin
// face is stored) read straight into the image QImageReader makes of it: RGB32, same pixels, same
// resolution. Null for every other form, which then goes through QImageReader.
QImage bmpDirekt(QByteArrayView bytes);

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
    // control about to be shown finds it ready; bildImage then takes it (and reports its errors).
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
    qint64 grenze() const { return m_grenze; }
    // Bytes held now, those shown by a control included.
    qint64 belegt() const { return m_belegt; }

    // For tests and benchmarks: how many files were decoded since the last clear.
    int dekodiert() const { return m_dekodiert; }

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
    // Touches nothing of the service: it also runs on the workers of vorbereiten().
    static Dekodiert dekodieren(const QString &datei, QSize groesse, const QString &format,
                                qreal pixelverhaeltnis);
    void aufnehmen(const QString &schluessel, const QImage &bild);
    void raeumen(qint64 frei);

    struct Eintrag
    {
        QImage bild;
        std::list<QString>::iterator platz; // in m_reihenfolge
    };
    QHash<QString, Eintrag> m_eintraege;
    std::list<QString> m_reihenfolge; // least recently used first
    qint64 m_belegt = 0;
    qint64 m_grenze;
    QSet<QString> m_gemeldet;
    QHash<QString, std::shared_future<Dekodiert>> m_vorbereitet;
    // One worker at a time for the prepared pictures, gone when it has nothing left to do: every
    // thread that draws text keeps font caches of its own for as long as it lives.
    struct Auftrag
    {
        QString datei;
        QSize groesse;
        QString format;
        qreal pixelverhaeltnis;
        std::shared_ptr<std::promise<Dekodiert>> ergebnis;
    };
    struct Werkbank
    {
        std::mutex sperre;
        std::deque<Auftrag> auftraege;
        bool arbeitet = false;
        std::future<void> lauf; // last: waited for before the rest goes
    };
    static void arbeite(Werkbank &w);
    Werkbank m_werkbank;
    int m_dekodiert = 0;
};

// Loads a disguised picture (stored path, relative to the program folder) in the format of its real
// form ("Flaggen\Flagge.bmp" style) without renaming anything. False and an empty target on failure.
bool LadeGetarntesBild(const QString &programmordner, const QString &gespeichert, const QString &echt,
                       QImage &ziel, bool merken = true);
