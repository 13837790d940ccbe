#include "Pictures.h"

#include "DataFiles.h"
#include "EmfPlayer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

QString bildformat(const QString &dateiname)
{
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == QLatin1String("emf"))
        return QStringLiteral("EMF");
    if (endung == QLatin1String("bmp") || endung == QLatin1String("rpb"))
        return QStringLiteral("BMP");
    if (endung == QLatin1String("jpg") || endung == QLatin1String("jpeg") || endung == QLatin1String("rpj"))
        return QStringLiteral("JPEG");
    return {};
}

Bilddienst &Bilddienst::instanz()
{
    static Bilddienst dienst;
    return dienst;
}

// About 96 MB of rendered pictures: every coin of a game at both sizes, without growing unbounded.
Bilddienst::Bilddienst() : m_cache(96 * 1024) {}

void Bilddienst::leeren()
{
    m_cache.clear();
    m_gemeldet.clear();
    m_dekodiert = 0;
}

namespace {

QSize geraetegroesse(QSize groesse, qreal pixelverhaeltnis)
{
    return (QSizeF(groesse) * pixelverhaeltnis).toSize().expandedTo(QSize(1, 1));
}

} // namespace

QImage Bilddienst::dekodieren(const QString &datei, QSize groesse, const QString &format,
                              qreal pixelverhaeltnis, QString *grund)
{
    ++m_dekodiert;
    const auto bytes = daten::bytesLesen(datei, grund);
    if (!bytes)
        return {};
    if (format == QLatin1String("EMF")) {
        if (groesse.isEmpty()) {
            const QSizeF natuerlich = emf::naturalSize(*bytes, grund);
            if (natuerlich.isEmpty())
                return {};
            groesse = natuerlich.toSize().expandedTo(QSize(1, 1));
        }
        QString fehler;
        QImage bild = emf::render(*bytes, geraetegroesse(groesse, pixelverhaeltnis), &fehler);
        if (bild.isNull() && grund)
            *grund = fehler;
        bild.setDevicePixelRatio(pixelverhaeltnis);
        return bild;
    }
    QBuffer puffer;
    puffer.setData(*bytes);
    QImageReader leser(&puffer, format.toLatin1());
    leser.setAutoDetectImageFormat(false);
    QImage bild = leser.read();
    if (bild.isNull()) {
        if (grund)
            *grund = leser.errorString();
        return {};
    }
    if (groesse.isEmpty())
        return bild;
    const QSize pixel = geraetegroesse(groesse, pixelverhaeltnis);
    if (bild.size() != pixel)
        bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    return bild;
}

QImage Bilddienst::bildImage(const QString &datei, QSize groesse, const QString &format,
                             qreal pixelverhaeltnis)
{
    const QString fmt = format.isEmpty() ? bildformat(datei) : format;
    if (!(pixelverhaeltnis > 0) || pixelverhaeltnis > 16)
        pixelverhaeltnis = 1.0;
    // Keyed on the device size: the same control on a screen of another ratio gets its own picture.
    const QSize pixel = groesse.isEmpty() ? QSize() : geraetegroesse(groesse, pixelverhaeltnis);
    const QString schluessel = datei + QLatin1Char('|') + fmt + QLatin1Char('|') +
                               QString::number(pixel.width()) + QLatin1Char('x') +
                               QString::number(pixel.height()) + QLatin1Char('@') +
                               QString::number(pixelverhaeltnis);
    if (const QImage *im = m_cache.object(schluessel))
        return *im;
    QString grund;
    QImage bild = dekodieren(datei, groesse, fmt, pixelverhaeltnis, &grund);
    if (bild.isNull()) {
        if (!m_gemeldet.contains(datei)) {
            m_gemeldet.insert(datei);
            daten::meldeDateifehler(datei, grund.isEmpty() ? QStringLiteral("unreadable picture") : grund);
        }
        return {};
    }
    const int kosten = int(std::max<qsizetype>(1, bild.sizeInBytes() / 1024));
    m_cache.insert(schluessel, new QImage(bild), kosten);
    return bild;
}

QPixmap Bilddienst::bild(const QString &datei, QSize groesse, const QString &format, qreal pixelverhaeltnis)
{
    const QImage im = bildImage(datei, groesse, format, pixelverhaeltnis);
    return im.isNull() ? QPixmap() : QPixmap::fromImage(im);
}

bool LadeGetarntesBild(const QString &programmordner, const QString &gespeichert, const QString &echt,
                       QImage &ziel)
{
    ziel = Bilddienst::instanz().bildImage(daten::pfad(programmordner, gespeichert), {}, bildformat(echt));
    return !ziel.isNull();
}
