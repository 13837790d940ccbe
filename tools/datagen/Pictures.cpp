// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Pictures.h"

#include "CoinArt.h"
#include "Countries.h"
#include "EmfCanvas.h"
#include "Flags.h"
#include "Motifs.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace datagen {

QByteArray metafile(QSize size, const std::function<void(Canvas &)> &draw)
{
    EmfCanvas c(size);
    draw(c);
    return c.finish();
}

QImage picture(QSize size, quint32 background, const std::function<void(Canvas &)> &draw)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QRgb(0xff000000u | background));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PainterCanvas c(&p);
    draw(c);
    return img;
}

QByteArray imageBytes(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray bmpBytes(const QImage &image)
{
    return imageBytes(image, "BMP");
}

QByteArray jpegBytes(const QImage &image, int quality)
{
    return imageBytes(image, "JPG", quality);
}

namespace {

const QSize kSquare(kCoinUnits, kCoinUnits);
const QPointF kMid(500, 500);

QPainterPath roundedSquare(double margin, double radius)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(margin, margin, 1000 - 2 * margin, 1000 - 2 * margin), radius, radius);
    return p;
}

void emptyPlace(Canvas &c, bool old)
{
    c.noPen();
    c.setBrush(old ? QColor(0x9c8f74) : QColor(0x8d9cad));
    c.circle(kMid, 480);
    c.setBrush(old ? QColor(0xc4b79a) : QColor(0xb5c2cf));
    c.circle(kMid, 455);
    // A faint ring of dots: the place a coin will take.
    c.setBrush(old ? QColor(0xd9ceb4) : QColor(0xcdd7e1));
    const int n = old ? 48 : 36;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        c.circle(kMid + QPointF(400 * std::cos(a), 400 * std::sin(a)), old ? 9 : 11);
    }
}

void questionCard(Canvas &c)
{
    c.setPen(QColor(0x1b2f5c), 16);
    c.setBrush(QColor(0x35589a));
    c.fillPath(roundedSquare(20, 90));
    c.noPen();
    c.setBrush(QColor(0x4a6fb5));
    c.fillPath(roundedSquare(70, 60));
    c.setBrush(QColor(0x22386a));
    c.text(QStringLiteral("?"), QPointF(516, 756), 700, true, Align::Center);
    c.setBrush(QColor(0xf3d36b));
    c.text(QStringLiteral("?"), QPointF(500, 740), 700, true, Align::Center);
}

void markDisc(Canvas &c, const QColor &outer, const QColor &inner)
{
    c.noPen();
    c.setBrush(outer.darker(140));
    c.circle(kMid, 490);
    c.setBrush(outer);
    c.circle(kMid, 470);
    c.setBrush(inner);
    c.circle(kMid + QPointF(-20, -20), 400);
    c.setBrush(outer);
    c.circle(kMid, 400);
}

void rightMark(Canvas &c)
{
    markDisc(c, QColor(0x2e9d44), QColor(0x4cc763));
    c.setPen(QColor(0xffffff), 110);
    c.polyline(QPolygonF({QPointF(265, 520), QPointF(435, 690), QPointF(745, 330)}));
}

void wrongMark(Canvas &c)
{
    markDisc(c, QColor(0xc8332f), QColor(0xe85a55));
    c.setPen(QColor(0xffffff), 110);
    c.polyline(QPolygonF({QPointF(310, 310), QPointF(690, 690)}));
    c.polyline(QPolygonF({QPointF(690, 310), QPointF(310, 690)}));
}

void playerMark(Canvas &c, int player)
{
    const QColor colour = player == 1 ? QColor(0x2f62c8) : QColor(0xe07a1f);
    markDisc(c, colour, colour.lighter(130));
    // A head and shoulders with the player's number.
    c.noPen();
    c.setBrush(QColor(0xffffff));
    c.circle(QPointF(360, 380), 110);
    QPainterPath body;
    body.moveTo(190, 720);
    body.cubicTo(190, 520, 530, 520, 530, 720);
    body.closeSubpath();
    c.fillPath(body);
    c.text(QString::number(player), QPointF(660, 720), 520, true, Align::Center);
}

// Memory covers: four card backs to choose from.
void cover(Canvas &c, int style)
{
    static const QColor base[] = {QColor(0x1d3f8f), QColor(0x9b2230), QColor(0x1f6b44), QColor(0x4b2a7a)};
    const QColor b = base[style];
    c.setPen(b.darker(170), 14);
    c.setBrush(b);
    c.fillPath(roundedSquare(12, 70));
    c.noPen();
    c.setBrush(b.lighter(125));
    switch (style) {
    case 0: {
        // The twelve stars around a euro sign.
        c.setBrush(QColor(0xffcc00));
        for (int i = 0; i < 12; ++i) {
            const double a = qDegreesToRadians(-90.0 + i * 30.0);
            c.polygon(starPolygon(kMid + QPointF(300 * std::cos(a), 300 * std::sin(a)), 55));
        }
        c.text(QStringLiteral("€"), QPointF(500, 640), 400, true, Align::Center);
        break;
    }
    case 1: {
        // A lattice of diamonds.
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 7; ++col) {
                const QPointF at(140 + col * 120, 140 + row * 120);
                c.setBrush((row + col) % 2 ? b.lighter(140) : b.darker(120));
                c.polygon(QPolygonF(
                    {at + QPointF(0, -56), at + QPointF(56, 0), at + QPointF(0, 56), at + QPointF(-56, 0)}));
            }
        }
        c.setBrush(QColor(0xf2d27a));
        c.circle(kMid, 170);
        c.setBrush(b);
        c.text(QStringLiteral("€"), QPointF(500, 585), 230, true, Align::Center);
        break;
    }
    case 2: {
        // Coins stacked in a tower, the taler hunter's prize.
        for (int i = 0; i < 6; ++i) {
            const double y = 760 - i * 80;
            c.setBrush(QColor(0x8a6a12));
            c.ellipse(QPointF(500, y + 18), 230, 70);
            c.setBrush(QColor(0xe0bc4a));
            c.ellipse(QPointF(500, y), 230, 70);
        }
        c.setBrush(QColor(0xf6e08a));
        c.ellipse(QPointF(500, 360), 170, 48);
        for (int i = 0; i < 5; ++i)
            c.polygon(starPolygon(QPointF(180 + i * 160, 150), 40));
        break;
    }
    default: {
        // Rays from the middle with a ring of stars.
        for (int i = 0; i < 24; i += 2) {
            QPainterPath ray;
            const double a0 = qDegreesToRadians(i * 15.0), a1 = qDegreesToRadians((i + 1) * 15.0);
            ray.moveTo(kMid);
            ray.lineTo(kMid + 700 * QPointF(std::cos(a0), std::sin(a0)));
            ray.lineTo(kMid + 700 * QPointF(std::cos(a1), std::sin(a1)));
            ray.closeSubpath();
            c.fillPath(ray.intersected(roundedSquare(40, 50)));
        }
        c.setBrush(QColor(0xe8c65a));
        c.circle(kMid, 200);
        c.setBrush(b);
        c.circle(kMid, 150);
        c.setBrush(QColor(0xe8c65a));
        c.polygon(starPolygon(kMid, 120));
        break;
    }
    }
}

void pausePicture(Canvas &c)
{
    QPainterPath panel;
    panel.addRoundedRect(QRectF(10, 10, 980, 380), 60, 60);
    c.setPen(QColor(0x2a3550), 12);
    c.setBrush(QColor(0xe9edf3));
    c.fillPath(panel);
    c.noPen();
    c.setBrush(QColor(0x3a5ba0));
    c.circle(QPointF(200, 200), 140);
    c.setBrush(QColor(0xffffff));
    c.rect(QRectF(145, 120, 40, 160));
    c.rect(QRectF(215, 120, 40, 160));
    c.setBrush(QColor(0x2a3550));
    c.text(QStringLiteral("PAUSE"), QPointF(640, 250), 150, true, Align::Center);
}

} // namespace

QStringList coverNames()
{
    return {QStringLiteral("deckblatt.emf"), QStringLiteral("deckblatt2.emf"),
            QStringLiteral("deckblatt3.emf"), QStringLiteral("deckblatt4.emf")};
}

std::function<void(Canvas &)> fixedPicture(const QString &name)
{
    if (name == QLatin1String("leer"))
        return [](Canvas &c) { emptyPlace(c, false); };
    if (name == QLatin1String("vleer"))
        return [](Canvas &c) { emptyPlace(c, true); };
    if (name == QLatin1String("fragezeichen"))
        return questionCard;
    if (name == QLatin1String("richtig"))
        return rightMark;
    if (name == QLatin1String("falsch"))
        return wrongMark;
    if (name == QLatin1String("Spieler1"))
        return [](Canvas &c) { playerMark(c, 1); };
    if (name == QLatin1String("Spieler2"))
        return [](Canvas &c) { playerMark(c, 2); };
    const int style = int(coverNames().indexOf(name + QStringLiteral(".emf")));
    if (style >= 0)
        return [style](Canvas &c) { cover(c, style); };
    return {};
}

QList<NamedPicture> fixedPictures()
{
    static const char *kindNames[] = {"",   "1c", "2c", "5c", "10c", "20c", "50c",
                                      "1e", "2e", "se", "ge", "v",   "b"};
    const QString dir = QStringLiteral("Muenzen/Vorderseiten/");
    QList<NamedPicture> out;
    for (int kind = 1; kind <= 12; ++kind) {
        const QString name = QString::fromLatin1(kindNames[kind]);
        out.append({dir + name + QStringLiteral(".emf"),
                    metafile(kSquare, [kind](Canvas &c) { drawKindPicture(c, kind, false); })});
        out.append({dir + QLatin1Char('k') + name + QStringLiteral(".emf"),
                    metafile(kSquare, [kind](Canvas &c) { drawKindPicture(c, kind, true); })});
    }
    QStringList names = {QStringLiteral("leer"),    QStringLiteral("vleer"),  QStringLiteral("fragezeichen"),
                         QStringLiteral("richtig"), QStringLiteral("falsch"), QStringLiteral("Spieler1"),
                         QStringLiteral("Spieler2")};
    for (const QString &cover : coverNames())
        names.append(cover.chopped(4));
    for (const QString &name : names)
        out.append({dir + name + QStringLiteral(".emf"), metafile(kSquare, fixedPicture(name))});
    out.append({QStringLiteral("Pause.emf"), metafile(QSize(1000, 400), pausePicture)});
    return out;
}

namespace {

constexpr int kJoker = 44;

void changeJoker(Canvas &c)
{
    // Two arrows chasing each other round a coin: swap the coin.
    c.noPen();
    c.setBrush(QColor(0xd9b64e));
    c.circle(QPointF(22, 22), 9);
    c.setBrush(QColor(0xf2da80));
    c.circle(QPointF(21, 21), 6.5);
    for (int k = 0; k < 2; ++k) {
        c.save();
        c.translate(22, 22);
        c.rotate(k * 180.0);
        QPainterPath arc;
        arc.arcMoveTo(QRectF(-16, -16, 32, 32), 200);
        arc.arcTo(QRectF(-16, -16, 32, 32), 200, 120);
        c.setPen(QColor(0x1f5fbf), 4.5);
        c.strokePath(arc);
        const QPointF tip = arc.currentPosition();
        c.noPen();
        c.setBrush(QColor(0x1f5fbf));
        c.polygon(QPolygonF({tip + QPointF(-6, -5), tip + QPointF(6, -3), tip + QPointF(-1, 7)}));
        c.restore();
    }
}

void giftJoker(Canvas &c)
{
    c.setPen(QColor(0x7a1410), 1.2);
    c.setBrush(QColor(0xd43a2f));
    c.rect(QRectF(8, 18, 28, 20));
    c.setBrush(QColor(0xe8574b));
    c.rect(QRectF(6, 12, 32, 8));
    c.noPen();
    c.setBrush(QColor(0xf2c94c));
    c.rect(QRectF(19, 12, 6, 26));
    c.setPen(QColor(0xf2c94c), 3);
    QPainterPath bow;
    bow.moveTo(22, 12);
    bow.cubicTo(12, 2, 8, 10, 22, 12);
    bow.moveTo(22, 12);
    bow.cubicTo(32, 2, 36, 10, 22, 12);
    c.strokePath(bow);
}

void fiftyJoker(Canvas &c)
{
    c.setPen(QColor(0x214a8a), 1.5);
    c.setBrush(QColor(0x3c78d8));
    QPainterPath badge;
    badge.addRoundedRect(QRectF(3, 8, 38, 28), 8, 8);
    c.fillPath(badge);
    c.noPen();
    c.setBrush(QColor(0xffffff));
    c.text(QStringLiteral("50:50"), QPointF(22, 27), 11.5, true, Align::Center);
}

void jesterIcon(Canvas &c)
{
    // A jester's cap, the picture of a joker.
    c.setPen(QColor(0x3a2a10), 1);
    const QColor colours[] = {QColor(0xd43a2f), QColor(0x2f7bd4), QColor(0x2e9d44)};
    const QPointF tips[] = {QPointF(4, 8), QPointF(16, 2), QPointF(28, 8)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath lobe;
        lobe.moveTo(6 + i * 5, 24);
        lobe.quadTo(tips[i] + QPointF(2, 8), tips[i]);
        lobe.quadTo(QPointF(16 + (i - 1) * 3, 14), QPointF(16 + i * 5, 24));
        lobe.closeSubpath();
        c.setBrush(colours[i]);
        c.fillPath(lobe);
        c.setBrush(QColor(0xf2c94c));
        c.circle(tips[i], 2.6);
    }
    c.setBrush(QColor(0xf2c94c));
    c.rect(QRectF(5, 23, 22, 6));
}

QImage looks(const std::function<void(Canvas &)> &draw)
{
    const QImage one = picture(QSize(kJoker, kJoker), kBackground & 0xffffff, draw);
    QImage both(kJoker * 2, kJoker, QImage::Format_RGB32);
    QPainter p(&both);
    p.drawImage(0, 0, one);
    p.drawImage(kJoker, 0, greyed(one, kBackground));
    return both;
}

} // namespace

QImage jokerImage(const QString &name)
{
    const QSize size(kJoker, kJoker);
    if (name == QLatin1String("Joker_change"))
        return picture(size, kBackground & 0xffffff, changeJoker);
    if (name == QLatin1String("Joker_gift"))
        return picture(size, kBackground & 0xffffff, giftJoker);
    if (name == QLatin1String("Joker_5050"))
        return picture(size, kBackground & 0xffffff, fiftyJoker);
    return {};
}

QList<NamedPicture> jokerPictures()
{
    QList<NamedPicture> out;
    out.append({QStringLiteral("Joker/Joker_change.rpb"), bmpBytes(looks(changeJoker))});
    out.append({QStringLiteral("Joker/Joker_gift.rpb"), bmpBytes(looks(giftJoker))});
    out.append({QStringLiteral("Joker/Joker_5050.rpb"), bmpBytes(looks(fiftyJoker))});
    // The closed joker: the greyed badge that fills with the open one as the right answers come in.
    const QImage closed =
        greyed(picture(QSize(kJoker, kJoker), kBackground & 0xffffff, fiftyJoker), kBackground);
    out.append({QStringLiteral("Joker/Joker_5050_close.rpb"), bmpBytes(closed)});
    out.append({QStringLiteral("Joker/Joker_Icon.rpb"),
                bmpBytes(picture(QSize(32, 32), kBackground & 0xffffff, jesterIcon))});
    return out;
}

QImage introImage()
{
    return picture(QSize(480, 320), 0x10204a, [](Canvas &c) {
        // Night-blue ground with a glow, coins of several countries, the name in gold.
        c.noPen();
        for (int i = 0; i < 12; ++i) {
            c.setBrush(QColor(0x10204a).lighter(100 + i * 9));
            c.ellipse(QPointF(240, 150), 300 - i * 22, 200 - i * 14);
        }
        const QList<Country> &all = countries();
        struct Place
        {
            double x, y, r;
            int country, kind;
        };
        const Place places[] = {{70, 250, 52, 3, 7},  {410, 250, 56, 9, 7},  {150, 275, 34, 6, 3},
                                {335, 278, 38, 7, 5}, {240, 262, 44, 17, 6}, {36, 36, 28, 14, 0},
                                {444, 38, 30, 19, 4}};
        for (const Place &p : places) {
            c.save();
            c.translate(p.x - p.r, p.y - p.r);
            c.scale(2 * p.r / kCoinUnits);
            const Country &country = all[p.country % all.size()];
            drawNationalSide(c, country, country.series.first(), p.kind);
            c.restore();
        }
        c.setBrush(QColor(0x4a3508));
        c.text(QStringLiteral("Talerjagd"), QPointF(243, 143), 72, true, Align::Center);
        c.setBrush(QColor(0xf4d36a));
        c.text(QStringLiteral("Talerjagd"), QPointF(240, 140), 72, true, Align::Center);
        c.setBrush(QColor(0xdfe6f5));
        c.text(QStringLiteral("Das Quiz der Euromünzen"), QPointF(240, 178), 20, false, Align::Center);
    });
}

} // namespace datagen
