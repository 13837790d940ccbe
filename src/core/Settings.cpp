// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/Settings.h"

#include "core/DataFiles.h"

#include <algorithm>

namespace einstellungen {

namespace {

struct Schluessel
{
    char basis;
    std::array<char, 4> fest;
};

// Letters plus a value up to 31 stay printable ASCII, so the file survives any 8-bit editor.
Schluessel schluessel(Zeile zeile)
{
    return zeile == Zeile::Level ? Schluessel{'A', {'T', 'L', 'R', 'J'}} : Schluessel{'M', {'E', 'S', 'G', 'D'}};
}

} // namespace

QString freischaltzeileKodieren(Zeile zeile, const Flags &flags)
{
    int v = 0;
    for (int i = 0; i < 5; ++i)
        v |= flags[std::size_t(i)] ? (1 << i) : 0;
    const Schluessel s = schluessel(zeile);
    QString text(QChar(uchar((s.basis + v) & 0xFF)));
    for (char f : s.fest)
        text += QChar(uchar((f + v) & 0xFF));
    return text;
}

Dekodiert freischaltzeileDekodieren(Zeile zeile, const QString &text)
{
    const Schluessel s = schluessel(zeile);
    Dekodiert d;
    int v = -1;
    if (text.size() >= 5) {
        v = text.at(0).unicode() - s.basis;
        for (int j = 0; j < 4 && v >= 0 && v <= 31; ++j) {
            if (((text.at(j + 1).unicode() - v) & 0xFF) != uchar(s.fest[std::size_t(j)]))
                v = -1;
        }
    }
    if (v < 0 || v > 31) {
        v = 1;
        d.beschaedigt = true;
    }
    for (int i = 0; i < 5; ++i)
        d.flags[std::size_t(i)] = (v >> i) & 1;
    if (!d.flags[0]) {
        d.flags[0] = true;
        d.beschaedigt = true;
    }
    // The chain runs through items 1 to 4; one pass, each against the one before it as it stands.
    for (int i = 2; i < 5; ++i) {
        if (d.flags[std::size_t(i)] && !d.flags[std::size_t(i - 1)]) {
            d.flags[std::size_t(i)] = false;
            d.beschaedigt = true;
        }
    }
    return d;
}

QStringList standardDatei()
{
    const Flags nurErstes{true, false, false, false, false};
    return {freischaltzeileKodieren(Zeile::Level, nurErstes), freischaltzeileKodieren(Zeile::Bonus, nurErstes),
            QStringLiteral("Sound: J"), QStringLiteral("Animation: J"),
            QStringLiteral("Animationsgeschwindigkeit: 3"), QStringLiteral("Sprache: Deutsch")};
}

namespace {
QChar letztesZeichen(const QStringList &zeilen, int i)
{
    return i < zeilen.size() && !zeilen[i].isEmpty() ? zeilen[i].back() : QChar();
}
} // namespace

namespace {
const QString Unicodeform = QStringLiteral("UTF-8.");
}

QString sprachnameSpeichern(const QString &name)
{
    const QList<uint> zeichen = name.toUcs4();
    if (std::all_of(zeichen.cbegin(), zeichen.cend(), [](uint z) { return daten::inCp1252(char32_t(z)); }))
        return name;
    return Unicodeform + QString::fromLatin1(name.toUtf8().toPercentEncoding());
}

QString sprachnameLesen(const QString &gespeichert)
{
    if (!gespeichert.startsWith(Unicodeform))
        return gespeichert;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(gespeichert.mid(Unicodeform.size()).toLatin1()));
}

QString sprachname(const QString &zeile)
{
    const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
    return sprachnameLesen(doppelpunkt < 0 ? zeile.mid(1) : zeile.mid(doppelpunkt + 2));
}

Einstellungen lesen(const QStringList &zeilen)
{
    Einstellungen e;
    const Dekodiert level = freischaltzeileDekodieren(Zeile::Level, zeilen.value(0));
    const Dekodiert bonus = freischaltzeileDekodieren(Zeile::Bonus, zeilen.value(1));
    e.level = level.flags;
    e.bonus = bonus.flags;
    e.beschaedigt = level.beschaedigt || bonus.beschaedigt;
    e.sound = letztesZeichen(zeilen, 2) == QLatin1Char('J');
    e.animation = letztesZeichen(zeilen, 3) == QLatin1Char('J');
    const QChar tempo = letztesZeichen(zeilen, 4);
    e.tempo = (tempo >= QLatin1Char('1') && tempo <= QLatin1Char('9')) ? tempo.unicode() - '0' : 10;
    e.sprache = zeilen.size() > 5 ? sprachname(zeilen[5]) : QString();
    return e;
}

QStringList schreiben(const Einstellungen &e)
{
    return {freischaltzeileKodieren(Zeile::Level, e.level),
            freischaltzeileKodieren(Zeile::Bonus, e.bonus),
            e.sound ? QStringLiteral("Sound: J") : QStringLiteral("Sound: N"),
            e.animation ? QStringLiteral("Animation: J") : QStringLiteral("Animation: N"),
            QStringLiteral("Animationsgeschwindigkeit: ") + QString::number(e.tempo % 10),
            QStringLiteral("Sprache: ") + sprachnameSpeichern(e.sprache)};
}

namespace {
bool &flag(Einstellungen &e, Menuepunkt p)
{
    return (p.zeile == Zeile::Level ? e.level : e.bonus)[std::size_t(p.index)];
}
} // namespace

Freischaltung nachHighscore(const Einstellungen &e, int tabelle, double wert, int laenderanzahl)
{
    struct Regel
    {
        int tabelle;
        double mindestens;
        Menuepunkt punkt;
        bool kette; // needs the level before it in the unlock chain
    };
    const Regel regeln[] = {{0, 6, {Zeile::Level, 1}, false},
                            {0, 15, {Zeile::Level, 2}, true},
                            {0, laenderanzahl * 6.0 / 5.0, {Zeile::Level, 3}, true},
                            {0, 30, {Zeile::Level, 4}, true},
                            {1, 15, {Zeile::Bonus, 2}, false},
                            {2, 15, {Zeile::Bonus, 4}, false}};
    Freischaltung f{e, {}};
    for (const Regel &regel : regeln) {
        bool &frei = flag(f.einstellungen, regel.punkt);
        if (regel.tabelle != tabelle || frei || wert < regel.mindestens)
            continue;
        // With few countries "50 Münzen" would come before "Münzen - 2 pro Land", a state the settings
        // file treats as edited; the levels unlock in their chain, one result may climb several.
        if (regel.kette && !flag(f.einstellungen, {regel.punkt.zeile, regel.punkt.index - 1}))
            continue;
        frei = true;
        f.neu.push_back(regel.punkt);
    }
    return f;
}

Freischaltung nachMemory(const Einstellungen &e, bool mitBildern)
{
    Freischaltung f{e, {}};
    const Menuepunkt zeitspiel{Zeile::Bonus, mitBildern ? 1 : 3};
    if (!flag(f.einstellungen, zeitspiel)) {
        flag(f.einstellungen, zeitspiel) = true;
        f.neu.push_back(zeitspiel);
    }
    return f;
}

namespace {
const QString Designerschluessel = QStringLiteral("Designername: ");
const QString Programmiererschluessel = QStringLiteral("Programmierername: ");
} // namespace

Credits creditsLesen(const QStringList &zeilen)
{
    Credits c;
    for (qsizetype i = 6; i < zeilen.size(); ++i) {
        const QString name = zeilen[i].mid(zeilen[i].indexOf(QLatin1Char(':')) + 2).trimmed();
        if (name.isEmpty())
            continue;
        if (zeilen[i].startsWith(Designerschluessel))
            c.designername = name;
        else if (zeilen[i].startsWith(Programmiererschluessel))
            c.programmierername = name;
    }
    return c;
}

QStringList creditsZeilen(const Credits &c)
{
    QStringList zeilen;
    if (c.designername != StandardDesignername)
        zeilen << Designerschluessel + c.designername;
    if (c.programmierername != StandardProgrammierername)
        zeilen << Programmiererschluessel + c.programmierername;
    return zeilen;
}

} // namespace einstellungen
