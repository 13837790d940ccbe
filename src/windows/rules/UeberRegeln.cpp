// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/rules/UeberRegeln.h"

#include "core/DataFiles.h"
#include "core/InstallCheck.h"

#include <QStringList>
#include <algorithm>

namespace ueber {

Versionen versionenAusText(const QString &klartext)
{
    const qsizetype trenner = klartext.indexOf(QChar(0x00A7));
    if (trenner < 0)
        return {QString(), klartext};
    return {klartext.left(trenner), klartext.mid(trenner + 1)};
}

QString versionszeilen(const Versionen &v)
{
    return v.programm + QLatin1Char('\n') + v.muenzen;
}

QString klartextAusDatei(const QByteArray &inhalt)
{
    // Only the final line break ends the line: the scrambled text itself may hold CR or LF bytes.
    QByteArray zeile = inhalt;
    if (zeile.endsWith("\r\n"))
        zeile.chop(2);
    else if (zeile.endsWith('\n') || zeile.endsWith('\r'))
        zeile.chop(1);
    return daten::vonCp1252(installation::entschleiern(zeile));
}

namespace {
int rechts(const QRect &r)
{
    return r.x() + r.width();
}
int unten(const QRect &r)
{
    return r.y() + r.height();
}
} // namespace

void anordnen(Layout &l)
{
    auto &lb = l.label;
    // Headings and values side by side need this much room; the logo stays square.
    const int v = lb[4].width() + lb[5].width() + 10;
    if (l.logo.width() < v)
        l.logo.setSize(QSize(v, v));

    const int links = l.logo.x();
    for (int i = 1; i <= 3; ++i)
        lb[i] = QRect(links + 1, 0, l.logo.width(), lb[i].height());
    lb[4].moveLeft(links + 5);
    lb[5].setHeight(lb[4].height());
    lb[5].moveLeft(std::max(rechts(l.logo) - lb[5].width() - 5, rechts(lb[4])));

    // From the logo's bottom upwards: programmer, designer, versions, product name.
    lb[3].moveTop(unten(l.logo) - lb[3].height());
    lb[2].moveTop(lb[3].y() - lb[2].height() - Abstand);
    lb[4].moveTop(lb[2].y() - lb[4].height() - Abstand);
    lb[5].moveTop(lb[4].y());
    lb[1].moveTop(lb[4].y() - lb[1].height() - Abstand);

    const int hb = l.bibliotheken.height();
    l.bibliotheken = QRect(links, unten(l.logo) + (hb > 0 ? 4 : 0), l.logo.width(), hb);
    l.button = QRect(links, unten(l.bibliotheken) + Buttonabstand, l.logo.width(), l.button.height());
    l.image2 = QRect(QPoint(links, l.button.y()), l.monogramm);
    l.image3 = QRect(QPoint(rechts(l.logo) - l.monogramm.width(), l.button.y()), l.monogramm);
    l.innen = QSize(l.logo.width() + 2 * links, unten(l.button) + Rand);
}

void machePlatzFuerMonogramme(Layout &l)
{
    l.button.setLeft(48);
    l.button.setWidth(l.logo.width() - 80);
}

namespace {

// Capital letters as strokes on a grid 4 wide and 6 high; round letters are drawn angular.
const char *striche(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return "0620 2046 1333";
    case 'B':
        return "0006 0030 3041 4142 4233 3303 3344 4445 4536 3606";
    case 'C':
        return "4000 0006 0646";
    case 'D':
        return "0006 0030 3041 4145 4536 3606";
    case 'E':
        return "4000 0006 0646 0333";
    case 'F':
        return "4000 0006 0333";
    case 'G':
        return "4000 0006 0646 4643 4323";
    case 'H':
        return "0006 4046 0343";
    case 'I':
        return "1030 2026 1636";
    case 'J':
        return "4045 4536 3616 1605";
    case 'K':
        return "0006 0340 0346";
    case 'L':
        return "0006 0646";
    case 'M':
        return "0600 0023 2340 4046";
    case 'N':
        return "0600 0046 4640";
    case 'O':
        return "0040 4046 4606 0600";
    case 'P':
        return "0600 0040 4043 4303";
    case 'Q':
        return "0040 4046 4606 0600 2446";
    case 'R':
        return "0600 0040 4043 4303 0346";
    case 'S':
        return "4000 0003 0343 4346 4606";
    case 'T':
        return "0040 2026";
    case 'U':
        return "0006 0646 4640";
    case 'V':
        return "0026 2640";
    case 'W':
        return "0016 1623 2336 3640";
    case 'X':
        return "0046 4006";
    case 'Y':
        return "0023 4023 2326";
    case 'Z':
        return "0040 4006 0646";
    default:
        return nullptr;
    }
}

QChar grundbuchstabe(QChar c)
{
    const QString zerlegt = QString(c).normalized(QString::NormalizationForm_D);
    return zerlegt.isEmpty() ? c : zerlegt.at(0).toUpper();
}

} // namespace

QList<QLine> monogramm(const QString &name, QSize box)
{
    const QStringList woerter = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<QChar> buchstaben;
    if (!woerter.isEmpty())
        buchstaben << grundbuchstabe(woerter.first().at(0));
    if (woerter.size() > 1)
        buchstaben << grundbuchstabe(woerter.last().at(0));
    buchstaben.erase(
        std::remove_if(buchstaben.begin(), buchstaben.end(), [](QChar c) { return !striche(c); }),
        buchstaben.end());
    QList<QLine> linien;
    if (buchstaben.isEmpty() || box.width() < 8 || box.height() < 8)
        return linien;
    // Each letter gets an equal share of the width, with a margin for the pen.
    const int rand = 3;
    const int n = int(buchstaben.size());
    const double breite = double(box.width() - 2 * rand) / n;
    const double spalte = (breite - 2) / 4.0;
    const double zeile = double(box.height() - 2 * rand) / 6.0;
    for (int i = 0; i < n; ++i) {
        const double x0 = rand + i * breite + 1;
        for (const char *s = striche(buchstaben[i]); s && s[0]; s += (s[4] ? 5 : 4)) {
            auto punkt = [&](char x, char y) {
                return QPoint(int(x0 + (x - '0') * spalte + 0.5), int(rand + (y - '0') * zeile + 0.5));
            };
            linien << QLine(punkt(s[0], s[1]), punkt(s[2], s[3]));
        }
    }
    return linien;
}

} // namespace ueber
