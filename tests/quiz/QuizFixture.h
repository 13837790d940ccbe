// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Fixtures for the quiz rules: a fixed clock, a scripted random generator and a catalog built in
// memory, so whole games can be played without a data folder.

#include "core/GameState.h"
#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/QuizRules.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>

namespace quizfix {

// The queued numbers first (taken modulo n), then a seeded generator.
class SkriptZufall : public seams::Zufall
{
public:
    explicit SkriptZufall(unsigned saat) : m_gen(saat) {}
    int random(int n) override
    {
        if (n <= 0)
            return 0;
        if (!werte.isEmpty())
            return werte.takeFirst() % n;
        return std::uniform_int_distribution<int>(0, n - 1)(m_gen);
    }
    void seed(unsigned wert) override { m_gen.seed(wert); }
    QList<int> werte;

private:
    std::mt19937 m_gen;
};

class FesteUhr : public seams::Uhr
{
public:
    double jetzt() const override { return zeit; }
    double zeit = 45000.25;
};

// Installs both for the lifetime of the object.
class Umgebung
{
public:
    explicit Umgebung(unsigned saat = 1)
    {
        auto z = std::make_unique<SkriptZufall>(saat);
        auto u = std::make_unique<FesteUhr>();
        zufall = z.get();
        uhr = u.get();
        seams::setzeZufall(std::move(z));
        seams::setzeUhr(std::move(u));
    }
    ~Umgebung()
    {
        seams::setzeZufall(nullptr);
        seams::setzeUhr(nullptr);
    }
    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

    void vergehe(double sekunden) { uhr->zeit += sekunden / 86400.0; }

    SkriptZufall *zufall = nullptr;
    FesteUhr *uhr = nullptr;
};

inline QString text(int n)
{
    return QStringLiteral("T%1").arg(n);
}
inline quiz::Textquelle textquelle()
{
    return &text;
}

// Countries "Land0" ...; anzahl(art, land) coins of each kind per country, grouped by country.
inline Spielzustand katalog(int laender, const std::function<int(int, int)> &anzahl)
{
    Spielzustand s;
    for (int c = 0; c < laender; ++c) {
        s.Laendernamen.append(QStringLiteral("Land%1").arg(c));
        s.Laenderkuerzel.append(QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')));
    }
    for (int art = 1; art <= Muenzartanzahl; ++art) {
        for (int c = 0; c < laender; ++c) {
            for (int i = 0; i < anzahl(art, c); ++i) {
                s.Muenzdateien[std::size_t(art)].append(QStringLiteral("Land%1\\%2_%3.emf")
                                                            .arg(c)
                                                            .arg(QString::fromLatin1(muenzart(art).praefix))
                                                            .arg(i));
                s.Muenzlaender[std::size_t(art)].append(c);
            }
        }
    }
    return s;
}

// Ticks exactly the given kinds, as the coin-kind menu would.
inline void waehle(Spielzustand &s, std::initializer_list<int> arten)
{
    s.Muenzarten.fill(QString());
    for (int art : arten)
        s.Muenzarten[std::size_t(art - 1)] = QString::fromLatin1(muenzart(art).bild);
}

inline void setzeSpiel(Spielzustand &s, int spielart, int muenzanzahl)
{
    s.Spielart = Spielart(spielart);
    s.Muenzanzahl = muenzanzahl;
}

inline int richtigesLand(const Spielzustand &s)
{
    return int(s.Laendernamen.indexOf(s.Loesung));
}
inline int falschesLand(const Spielzustand &s)
{
    return (richtigesLand(s) + 1) % int(s.Laendernamen.size());
}

// The coin on display.
inline Muenzref aktuelleMuenze(const Spielzustand &s)
{
    return s.Spielmuenzen.value(s.Spielposition - 1);
}

// Country folder of a picture "\Muenzen\Land\file.emf".
inline QString landDesBilds(const QString &bild)
{
    return quiz::landVon(bild.mid(int(QStringLiteral("\\Muenzen\\").size())));
}

inline int offeneLaender(const quiz::Anzeige &a)
{
    return int(std::count(a.laender1.begin(), a.laender1.end(), true));
}

} // namespace quizfix
