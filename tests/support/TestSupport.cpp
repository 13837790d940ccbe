// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestSupport.h"

#include "core/CoinKinds.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <uemf.h>
}

#include <sys/mount.h>

namespace testsupport {

QByteArray kleinesEmf(QRgb farbe)
{
    // Built in memory, record by record: libUEMF's own track would also open a file on disk.
    QByteArray bytes;
    quint32 saetze = 0;
    const auto anhaengen = [&](char *satz) {
        const auto *kopf = reinterpret_cast<const U_EMR *>(satz);
        bytes.append(satz, qsizetype(kopf->nSize));
        std::free(satz);
        ++saetze;
    };
    const U_RECTL bounds = rectl_set({0, 0}, {99, 99});
    const U_RECTL frame = rectl_set({0, 0}, {2646, 2646});
    anhaengen(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(1024, 768), sizel_set(270, 203), 0));
    const uint32_t pinsel = 1;
    const U_LOGBRUSH lb = logbrush_set(U_BS_SOLID, U_RGB(qRed(farbe), qGreen(farbe), qBlue(farbe)), 0);
    anhaengen(U_EMRCREATEBRUSHINDIRECT_set(pinsel, lb));
    anhaengen(U_EMRSELECTOBJECT_set(pinsel));
    anhaengen(U_EMRELLIPSE_set(rectl_set({2, 2}, {97, 97})));
    EMFTRACK ende{};
    anhaengen(U_EMREOF_set(0, nullptr, &ende));
    U_EMRHEADER kopf;
    std::memcpy(&kopf, bytes.constData(), sizeof kopf);
    kopf.nBytes = quint32(bytes.size());
    kopf.nRecords = saetze;
    kopf.nHandles = 2;
    std::memcpy(bytes.data(), &kopf, sizeof kopf);
    return bytes;
}

namespace {
QByteArray bildBytes(QSize groesse, QRgb farbe, const char *format)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return bytes;
}
} // namespace

QByteArray kleinesBmp(QSize groesse, QRgb farbe)
{
    return bildBytes(groesse, farbe, "BMP");
}

QByteArray kleinesJpeg(QSize groesse, QRgb farbe)
{
    return bildBytes(groesse, farbe, "JPEG");
}

QByteArray kleinerKlang(int ms)
{
    const int rate = 22050;
    const int samples = rate * ms / 1000;
    QByteArray h;
    auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            h.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](quint16 v) {
        h.append(char(v & 0xFF));
        h.append(char(v >> 8));
    };
    h += "RIFF";
    le32(quint32(36 + samples * 2));
    h += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    h += "data";
    le32(quint32(samples * 2));
    for (int i = 0; i < samples; ++i)
        le16(quint16(qint16((i / 25) % 2 ? 2000 : -2000)));
    return h;
}

QStringList sprachzeilen(const QString &praefix)
{
    QStringList zeilen = dialogtexte::standard();
    for (int n = 0; n <= 299; ++n)
        zeilen << QStringLiteral("%1 %2").arg(praefix).arg(n);
    return zeilen;
}

void schreibeSprache(const QString &ordner, const QString &dateiname, const QStringList &zeilen)
{
    QDir().mkpath(ordner);
    daten::zeilenSchreiben(ordner + QLatin1Char('/') + dateiname, zeilen);
}

QByteArray griechischeSprache()
{
    const QString quelle = qEnvironmentVariable("TJ_SOURCE_DIR");
    QFile deutsch(quelle + QStringLiteral("/data/lang/Deutsch.txt"));
    QFile griechisch(quelle + QStringLiteral("/tests/support/fixtures/Ελληνικά.txt"));
    if (quelle.isEmpty() || !deutsch.open(QIODevice::ReadOnly) || !griechisch.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = daten::zeilenTrennen(QString::fromUtf8(deutsch.readAll()));
    QStringList laender;
    for (const QString &z : daten::zeilenTrennen(QString::fromUtf8(griechisch.readAll()))) {
        const qsizetype tab = z.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            laender << z;
        else if (const int n = z.left(tab).toInt(); n >= 0 && n < zeilen.size())
            zeilen[n] = z.mid(tab + 1);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + (zeilen + laender).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

Datenordner::Datenordner(bool mitDefaults) : m_vorher(QDir::currentPath())
{
    for (QString datei : installation::pflichtdateien()) {
        datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString ziel = m_dir.path() + datei;
        QDir().mkpath(QFileInfo(ziel).path());
        QByteArray inhalt;
        if (datei.endsWith(QLatin1String(".lan")))
            continue;
        if (datei.endsWith(QLatin1String(".emf")))
            inhalt = kleinesEmf();
        else if (datei.endsWith(QLatin1String(".rpb")))
            inhalt = kleinesBmp(QSize(40, 20), 0x3060C0);
        else if (datei.endsWith(QLatin1String(".rpj")))
            inhalt = kleinesJpeg(QSize(60, 40), 0x204080);
        else if (datei.endsWith(QLatin1String(".rsm")))
            inhalt = kleinerKlang();
        else
            inhalt = "%PDF-1.4\n%%EOF\n";
        daten::bytesSchreiben(ziel, inhalt);
    }
    schreibeSprache(m_dir.filePath(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), sprachzeilen());
    landHinzufuegen(QStringLiteral("Deutschland"), QStringLiteral("DE"), 4);
    landHinzufuegen(QStringLiteral("Malta"), QStringLiteral("MT"), 4);
    landHinzufuegen(QStringLiteral("San Marino"), QStringLiteral("SM"), 4);
    if (mitDefaults)
        schreibeDefaults();
    QDir::setCurrent(m_dir.path());
}

Datenordner::~Datenordner()
{
    QDir::setCurrent(m_vorher);
}

void Datenordner::entferne(const QString &relativ) const
{
    QFile::remove(m_dir.filePath(relativ));
}

void Datenordner::landHinzufuegen(const QString &name, const QString &kuerzel, int jeArt) const
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Flaggen"));
    daten::bytesSchreiben(m_dir.filePath(QStringLiteral("Flaggen/%1_%2.rpb").arg(name, kuerzel)),
                          kleinesBmp(QSize(60, 20), 0xC02020));
    const QString ordner = m_dir.filePath(QStringLiteral("Muenzen/") + name);
    QDir().mkpath(ordner);
    for (const Muenzart &art : Muenzarten_Tabelle) {
        for (int i = 0; i < jeArt; ++i)
            daten::bytesSchreiben(ordner + QStringLiteral("/%1_%2.emf").arg(QLatin1String(art.praefix.data(),
                                                                                           qsizetype(art.praefix.size())))
                                               .arg(i),
                                  kleinesEmf(0xB08030 + 0x10 * uint(art.art)));
    }
}

void Datenordner::schreibeDefaults() const
{
    daten::zeilenSchreiben(m_dir.filePath(QStringLiteral("Einstellungen.set")), einstellungen::standardDatei());
    daten::bytesSchreiben(m_dir.filePath(QStringLiteral("Info.vd")),
                          installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");
}

SkriptMeldungen::SkriptMeldungen()
{
    setzeMeldungsanzeige(this);
}

SkriptMeldungen::~SkriptMeldungen()
{
    setzeMeldungsanzeige(nullptr);
}

int SkriptMeldungen::anzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe)
{
    gezeigt.append({text, art, knoepfe});
    if (!antworten.isEmpty())
        return antworten.takeFirst();
    if (knoepfe & knopfBit(Knopf::OK))
        return ergebnis::OK;
    if (knoepfe & knopfBit(Knopf::Ja))
        return ergebnis::Ja;
    return ergebnis::Abbrechen;
}

Dateifehler::Dateifehler()
{
    daten::setzeFehlerbericht([this](const QString &datei, const QString &) { dateien.append(datei); });
}

Dateifehler::~Dateifehler()
{
    daten::setzeFehlerbericht(nullptr);
}

KleinesDateisystem::KleinesDateisystem(const char *groesse, const QString &ort)
    : m_ort(ort.isEmpty() ? m_dir.path() : ort), m_optionen(groesse), m_gemountet(false)
{
    QDir().mkpath(m_ort);
    m_gemountet = ::mount("tmpfs", QFile::encodeName(m_ort).constData(), "tmpfs", 0, groesse) == 0;
}

KleinesDateisystem::~KleinesDateisystem()
{
    if (m_gemountet)
        ::umount2(QFile::encodeName(m_ort).constData(), MNT_DETACH);
}

bool KleinesDateisystem::schreibschutz()
{
    return ::mount(nullptr, QFile::encodeName(m_ort).constData(), nullptr, MS_REMOUNT | MS_RDONLY, m_optionen) == 0;
}

void KleinesDateisystem::fuellen() const
{
    QFile f(m_ort + QStringLiteral("/fuellung"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (f.write(block) > 0) {
    }
    while (f.write("x", 1) > 0) {
    }
}

} // namespace testsupport
