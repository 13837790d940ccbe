// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The twelve coin kinds every part of the game is built on: menu item, file prefix and pictures.

#include <array>
#include <string_view>

struct Muenzart
{
    int art;                        // 1..12
    std::string_view menuepunkt;    // object name of the coin-value menu item, empty for pre-euro kinds
    std::string_view beschriftung;  // design caption of that item
    std::string_view praefix;       // file-name prefix inside a country folder, matched case-blind
    std::string_view bild;          // kind picture in "Muenzen\Vorderseiten"
    std::string_view kleinesBild;   // small kind picture
    std::string_view sammlungsteil; // collection path piece
};

inline constexpr int Muenzartanzahl = 12;

inline constexpr std::array<Muenzart, Muenzartanzahl> Muenzarten_Tabelle{{
    {1, "cent_1", "1 Cent", "1c", "1c.emf", "k1c.emf", "\\1c"},
    {2, "cent_2", "2 Cent", "2c", "2c.emf", "k2c.emf", "\\2c"},
    {3, "cent_5", "5 Cent", "5c", "5c.emf", "k5c.emf", "\\5c"},
    {4, "cent_10", "10 Cent", "10c", "10c.emf", "k10c.emf", "\\10c"},
    {5, "cent_20", "20 Cent", "20c", "20c.emf", "k20c.emf", "\\20c"},
    {6, "cent_50", "50 Cent", "50c", "50c.emf", "k50c.emf", "\\50c"},
    {7, "euro_1", "1 Euro", "1e", "1e.emf", "k1e.emf", "\\1e"},
    {8, "euro_2", "2 Euro", "2e", "2e.emf", "k2e.emf", "\\2e"},
    {9, "euro_s", "2\u20ac Sonderm\u00fcnzen", "S", "se.emf", "kse.emf", "\\s"},
    {10, "euro_g", "2\u20ac Gemeinschaftsausgaben", "G", "ge.emf", "kge.emf", "\\g"},
    {11, "", "", "v", "v.emf", "kv.emf", "\\v"},
    {12, "", "", "b", "b.emf", "kb.emf", "\\b"},
}};

// Entry for kind k (1..12).
constexpr const Muenzart &muenzart(int k) { return Muenzarten_Tabelle[std::size_t(k - 1)]; }
