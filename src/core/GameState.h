// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The shared state of the main game module: catalog, running game, memory board and layout values.
// Owned by the main window; every game rule reads and writes it through plain functions.

#include "core/CoinKinds.h"
#include "core/Spielart.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>

// A coin: kind 1..12 and index into that kind's file list; kind 0 names a kind picture (memory games).
struct Muenzref
{
    int art = 0;
    int index = 0;
    friend bool operator==(const Muenzref &, const Muenzref &) = default;
};

struct Memorygroesse
{
    int spalten;
    int zeilen;
};

inline constexpr std::array<Memorygroesse, 6> Memorygroessen{{{4, 4}, {5, 4}, {6, 4}, {7, 4}, {6, 5}, {8, 5}}};

// Per-kind lists are indexed by kind 1..12; slot 0 stays empty so the kind number is the index.
template <typename T> using ProArt = std::array<T, Muenzartanzahl + 1>;

struct Spielzustand
{
    // Catalog, filled once at start-up.
    QStringList Laendernamen;
    QStringList Laenderkuerzel;
    // What the player reads for each country, in the active language; empty until a language is applied.
    QStringList Laenderanzeigenamen;
    ProArt<QStringList> Muenzdateien;
    ProArt<QList<int>> Muenzlaender;

    // Selection of coin kinds: entry k-1 holds kind k's picture name while kind k takes part.
    std::array<QString, Muenzartanzahl> Muenzarten;

    ::Spielart Spielart = ::Spielart::Klein;
    int Muenzanzahl = 10;

    // The running game.
    QList<Muenzref> Muenzpool;
    QList<Muenzref> Spielmuenzen;
    int Spielposition = 0;
    QString Trefferkette;
    int Jokerzaehler = 0;
    int FiftyFiftyAnzahl = 0;
    int PunkteSpieler2 = 0;
    int Richtigerknopf = 0;
    QString Loesung;
    bool Jokererlaubt = false;
    double Startzeit = 0.0;
    double Pausenbeginn = 0.0;
    QPoint Pausenmausposition{0, 0};
    char Letztetaste = '.';
    int Tastenzahl = 0;

    // Memory board.
    int Memoryspalten = Memorygroessen[1].spalten;
    int Memoryzeilen = Memorygroessen[1].zeilen;
    QStringList Memorykarten = QStringList(Memorygroessen[1].spalten * Memorygroessen[1].zeilen,
                                           QStringLiteral("Vorderseiten\\fragezeichen.emf"));
    QList<int> Memoryfrei;
    QList<int> Memorypartner;
    QString Deckblattdatei;

    // Layout values.
    int Abstand = 1;
    std::array<int, 7> Bildpositionen{};

    // The name the player reads for a country of Laendernamen; files keep Laendernamen itself.
    QString anzeigename(const QString &land) const
    {
        const qsizetype i = Laendernamen.indexOf(land);
        return i >= 0 ? Laenderanzeigenamen.value(i, land) : land;
    }
};

// Spacing unit from the main window's width.
constexpr int abstandFuerBreite(int breite)
{
    return breite <= 1099 ? 1 : (breite <= 1199 ? 2 : 3);
}
