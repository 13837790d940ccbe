#include "Pictures.h"

#include "DataFiles.h"
#include "EmfPlayer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cstdlib>
#include <limits>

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

// Until the main window says what its game shows.
Bilddienst::Bilddienst() : m_grenze(4 * 1024 * 1024) {}

void Bilddienst::leeren()
{
    // A picture still being made is dropped when done.
    m_vorbereitet.clear();
    m_eintraege.clear();
    m_reihenfolge.clear();
    m_belegt = 0;
    m_gemeldet.clear();
    m_dekodiert = 0;
}

void Bilddienst::setzeGrenze(qint64 bytes)
{
    m_grenze = std::max<qint64>(0, bytes);
    raeumen(0);
}

void Bilddienst::aufnehmen(const QString &schluessel, const QImage &bild)
{
    m_reihenfolge.push_back(schluessel);
    m_eintraege.insert(schluessel, Eintrag{bild, std::prev(m_reihenfolge.end())});
    m_belegt += bild.sizeInBytes();
    // The new one counts as held by no control already: most are, a moment later.
    raeumen(bild.sizeInBytes());
}

void Bilddienst::raeumen(qint64 frei)
{
    // A picture only the cache holds is detached; one a control still shows is not, costs nothing
    // extra and stays.
    for (const Eintrag &e : std::as_const(m_eintraege)) {
        if (e.bild.isDetached())
            frei += e.bild.sizeInBytes();
    }
    for (auto it = m_reihenfolge.begin(); frei > m_grenze && it != m_reihenfolge.end();) {
        const auto e = m_eintraege.find(*it);
        if (!e->bild.isDetached()) {
            ++it;
            continue;
        }
        frei -= e->bild.sizeInBytes();
        m_belegt -= e->bild.sizeInBytes();
        m_eintraege.erase(e);
        it = m_reihenfolge.erase(it);
    }
}

namespace {

QSize geraetegroesse(QSize groesse, qreal pixelverhaeltnis)
{
    return (QSizeF(groesse) * pixelverhaeltnis).toSize().expandedTo(QSize(1, 1));
}

} // namespace

namespace {

quint32 le32(const uchar *p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint16 le16(const uchar *p) { return quint16(p[0] | p[1] << 8); }

} // namespace

QImage bmpDirekt(QByteArrayView bytes)
{
    // File header (14 bytes) and the plain info header (40); anything fancier is QImageReader's.
    constexpr qsizetype Kopf = 14 + 40;
    if (bytes.size() < Kopf || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    const auto *d = reinterpret_cast<const uchar *>(bytes.data());
    const quint32 daten = le32(d + 10);
    const quint32 infogroesse = le32(d + 14);
    const qint32 breite = qint32(le32(d + 18));
    const qint32 hoehe = qint32(le32(d + 22));
    if (infogroesse != 40 || le16(d + 26) != 1 || le16(d + 28) != 24 || le32(d + 30) != 0)
        return {};
    // Bounds as QImageReader would take them; a negative height is stored top row first.
    if (breite <= 0 || hoehe == 0 || hoehe == std::numeric_limits<qint32>::min() || breite > 32767 ||
        std::abs(hoehe) > 32767)
        return {};
    const int h = std::abs(hoehe);
    const qsizetype zeile = (qsizetype(breite) * 3 + 3) & ~qsizetype(3);
    if (daten < Kopf || daten > quint32(bytes.size()) || (bytes.size() - daten) / zeile < h)
        return {};
    QImage bild(breite, h, QImage::Format_RGB32);
    if (bild.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const uchar *q = d + daten + zeile * (hoehe > 0 ? h - 1 - y : y);
        auto *z = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x, q += 3)
            z[x] = 0xff000000u | quint32(q[2]) << 16 | quint32(q[1]) << 8 | q[0];
    }
    bild.setDotsPerMeterX(qint32(le32(d + 38)));
    bild.setDotsPerMeterY(qint32(le32(d + 42)));
    return bild;
}

namespace {

QImage dekodiereDatei(const QString &datei, QSize groesse, const QString &format, qreal pixelverhaeltnis,
                      QString *grund)
{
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
    QImage bild = format == QLatin1String("BMP") ? bmpDirekt(*bytes) : QImage();
    if (bild.isNull()) {
        QBuffer puffer;
        puffer.setData(*bytes);
        QImageReader leser(&puffer, format.toLatin1());
        leser.setAutoDetectImageFormat(false);
        bild = leser.read();
        if (bild.isNull()) {
            if (grund)
                *grund = leser.errorString();
            return {};
        }
    }
    if (groesse.isEmpty())
        return bild;
    const QSize pixel = geraetegroesse(groesse, pixelverhaeltnis);
    if (bild.size() != pixel)
        bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    return bild;
}

} // namespace

Bilddienst::Dekodiert Bilddienst::dekodieren(const QString &datei, QSize groesse, const QString &format,
                                             qreal pixelverhaeltnis)
{
    Dekodiert d;
    d.bild = dekodiereDatei(datei, groesse, format, pixelverhaeltnis, &d.grund);
    return d;
}

Bilddienst::Schluessel Bilddienst::schluessel(const QString &datei, QSize groesse, const QString &format,
                                              qreal pixelverhaeltnis)
{
    Schluessel k;
    k.format = format.isEmpty() ? bildformat(datei) : format;
    k.pixelverhaeltnis = pixelverhaeltnis > 0 && pixelverhaeltnis <= 16 ? pixelverhaeltnis : 1.0;
    // Keyed on the device size: the same control on a screen of another ratio gets its own picture.
    const QSize pixel = groesse.isEmpty() ? QSize() : geraetegroesse(groesse, k.pixelverhaeltnis);
    k.text = datei + QLatin1Char('|') + k.format + QLatin1Char('|') + QString::number(pixel.width()) +
             QLatin1Char('x') + QString::number(pixel.height()) + QLatin1Char('@') +
             QString::number(k.pixelverhaeltnis);
    return k;
}

void Bilddienst::vorbereiten(const QString &datei, QSize groesse, const QString &format, qreal pixelverhaeltnis)
{
    const Schluessel k = schluessel(datei, groesse, format, pixelverhaeltnis);
    if (m_eintraege.contains(k.text) || m_vorbereitet.contains(k.text))
        return;
    auto ergebnis = std::make_shared<std::promise<Dekodiert>>();
    m_vorbereitet.insert(k.text, ergebnis->get_future().share());
    const std::lock_guard<std::mutex> gesperrt(m_werkbank.sperre);
    m_werkbank.auftraege.push_back({datei, groesse, k.format, k.pixelverhaeltnis, std::move(ergebnis)});
    if (!m_werkbank.arbeitet) {
        m_werkbank.arbeitet = true;
        // The one before has found nothing more to do and is ending.
        if (m_werkbank.lauf.valid())
            m_werkbank.lauf.wait();
        m_werkbank.lauf = std::async(std::launch::async, [&w = m_werkbank] { arbeite(w); });
    }
}

void Bilddienst::arbeite(Werkbank &w)
{
    for (;;) {
        Auftrag a;
        {
            const std::lock_guard<std::mutex> gesperrt(w.sperre);
            if (w.auftraege.empty()) {
                w.arbeitet = false;
                return;
            }
            a = std::move(w.auftraege.front());
            w.auftraege.pop_front();
        }
        a.ergebnis->set_value(dekodieren(a.datei, a.groesse, a.format, a.pixelverhaeltnis));
    }
}

QImage Bilddienst::bildImage(const QString &datei, QSize groesse, const QString &format,
                             qreal pixelverhaeltnis, bool merken)
{
    const Schluessel k = schluessel(datei, groesse, format, pixelverhaeltnis);
    if (const auto e = m_eintraege.find(k.text); e != m_eintraege.end()) {
        m_reihenfolge.splice(m_reihenfolge.end(), m_reihenfolge, e->platz);
        return e->bild;
    }
    ++m_dekodiert;
    const Dekodiert d = m_vorbereitet.contains(k.text) ? m_vorbereitet.take(k.text).get()
                                                        : dekodieren(datei, groesse, k.format, k.pixelverhaeltnis);
    if (d.bild.isNull()) {
        if (!m_gemeldet.contains(datei)) {
            m_gemeldet.insert(datei);
            daten::meldeDefektesMedium(datei, d.grund.isEmpty() ? QStringLiteral("unreadable picture") : d.grund);
        }
        return {};
    }
    if (merken)
        aufnehmen(k.text, d.bild);
    return d.bild;
}

QPixmap Bilddienst::bild(const QString &datei, QSize groesse, const QString &format, qreal pixelverhaeltnis)
{
    const QImage im = bildImage(datei, groesse, format, pixelverhaeltnis);
    return im.isNull() ? QPixmap() : QPixmap::fromImage(im);
}

bool LadeGetarntesBild(const QString &programmordner, const QString &gespeichert, const QString &echt,
                       QImage &ziel, bool merken)
{
    ziel = Bilddienst::instanz().bildImage(daten::pfad(programmordner, gespeichert), {}, bildformat(echt),
                                           1.0, merken);
    return !ziel.isNull();
}
