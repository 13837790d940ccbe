// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/Pictures.h"

#include "core/DataFiles.h"
#include "emf/EmfPlayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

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
Bilddienst::Bilddienst()
{
    m_frei.setMaxCost(4 * 1024 * 1024);
    m_werkbank.setMaxThreadCount(1);
    m_werkbank.setExpiryTimeout(10000);
}

void Bilddienst::leeren()
{
    // A picture still being made is dropped when done.
    ++m_runde;
    m_vorbereitet.clear();
    m_gehalten.clear();
    m_frei.clear();
    m_gemeldet.clear();
    m_dekodiert = 0;
}

void Bilddienst::setzeGrenze(qint64 bytes)
{
    ordnen();
    m_frei.setMaxCost(std::max<qint64>(0, bytes));
}

qint64 Bilddienst::belegt() const
{
    qint64 bytes = m_frei.totalCost();
    for (const QImage &bild : m_gehalten)
        bytes += bild.sizeInBytes();
    return bytes;
}

bool Bilddienst::gemerkt(const QString &schluessel) const
{
    return m_gehalten.contains(schluessel) || m_frei.contains(schluessel);
}

void Bilddienst::ordnen(qint64 platz)
{
    // Only the service holds a detached picture.
    for (auto it = m_gehalten.begin(); it != m_gehalten.end();) {
        if (it->isDetached()) {
            const qsizetype bytes = it->sizeInBytes();
            m_frei.insert(it.key(), new QImage(std::move(*it)), bytes);
            it = m_gehalten.erase(it);
        } else {
            ++it;
        }
    }
    // Lowering the bound drops the least recently used.
    if (platz > 0) {
        const qint64 grenze = m_frei.maxCost();
        m_frei.setMaxCost(std::max<qint64>(0, grenze - platz));
        m_frei.setMaxCost(grenze);
    }
}

void Bilddienst::aufnehmen(const QString &schluessel, const QImage &bild)
{
    // Held by the control that asked a moment later, yet counted against the bound already.
    m_gehalten.insert(schluessel, bild);
    ordnen(bild.sizeInBytes());
}

namespace {

QSize geraetegroesse(QSize groesse, qreal pixelverhaeltnis)
{
    return (QSizeF(groesse) * pixelverhaeltnis).toSize().expandedTo(QSize(1, 1));
}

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
    if (gemerkt(k.text) || m_vorbereitet.contains(k.text))
        return;
    ++m_dekodiert;
    QFuture<Dekodiert> lauf =
        QtConcurrent::run(&m_werkbank, &Bilddienst::dekodieren, datei, groesse, k.format, k.pixelverhaeltnis);
    m_vorbereitet.insert(k.text, lauf);
    lauf.then(&m_empfang, [this, schluessel = k.text, runde = m_runde](const Dekodiert &d) {
        fertig(schluessel, runde, d);
    });
}

void Bilddienst::fertig(const QString &schluessel, int runde, const Dekodiert &d)
{
    // Taken already by a control that could not wait, or cleared meanwhile; a damaged file waits
    // for the control that asks for it, to be reported then.
    if (runde != m_runde || !m_vorbereitet.contains(schluessel) || d.bild.isNull())
        return;
    m_vorbereitet.remove(schluessel);
    ordnen();
    m_frei.insert(schluessel, new QImage(d.bild), d.bild.sizeInBytes());
}

void Bilddienst::abwarten()
{
    m_werkbank.waitForDone();
    QCoreApplication::sendPostedEvents(&m_empfang);
}

QImage Bilddienst::bildImage(const QString &datei, QSize groesse, const QString &format,
                             qreal pixelverhaeltnis, bool merken)
{
    const Schluessel k = schluessel(datei, groesse, format, pixelverhaeltnis);
    if (const auto e = m_gehalten.constFind(k.text); e != m_gehalten.cend())
        return *e;
    if (QImage *frei = m_frei.take(k.text)) {
        const QImage bild = std::move(*frei);
        delete frei;
        // The control that asked holds it now.
        m_gehalten.insert(k.text, bild);
        ordnen();
        return bild;
    }
    Dekodiert d;
    if (m_vorbereitet.contains(k.text)) {
        d = m_vorbereitet.take(k.text).result();
    } else {
        ++m_dekodiert;
        d = dekodieren(datei, groesse, k.format, k.pixelverhaeltnis);
    }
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
