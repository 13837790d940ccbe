// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The coin countries with everything the generator draws for them, as read from data/catalogue.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace datagen {

// Vector motifs of the coin designs; the variant picks a look within the motif (see Motifs.cpp).
enum class Motif : quint8
{
    None,
    Portrait, // variant: Portrait* flags below
    TwoPortraits,
    Marianne,
    Sower,
    Vitruvian,
    Rider,  // variant 0 Madara rider, 1 knight with raised sword, 2 emperor, 3 lancer with windmill
    Runner, // striding figure
    Statue, // standing figure with raised arm or torch
    Idol,   // cross-shaped idol
    Eagle,  // variant 0 federal eagle, 1 eagle with chamois
    Lion,
    Swans,
    Owl,
    Bull, // Europa on the bull
    Marten,
    Mouflon,
    Chamois,
    Stork,
    Horses,
    Bear,
    Fish,
    Deer,
    Wolf,
    OakTwig,
    Tree, // variant 0 broad tree, 1 oak and olive, 2 linden, 3 pine
    Berry,
    Flower, // variant 0 gentian, 1 edelweiss, 2 primula, 3 cornflower, 4 poppy, 5 rose
    Gate,   // Brandenburg Gate
    Castle, // variant 0 octagonal castle, 1 twin-towered gate, 2 square castle with four towers, 3 fortress
    Tower,  // variant 0 Guaita tower, 1 Eiffel tower, 2 Mole spire, 3 bell tower
    ThreeTowers,
    Arches,    // variant 0 Colosseum, 1 aqueduct, 2 amphitheatre
    Cathedral, // twin-towered facade
    Church,    // Romanesque church with bell tower
    Temple,    // megalithic temple
    Columns,   // building with columns; variant = column count
    Harp,
    Map,    // variant: MapShape
    Shield, // variant: Arms
    MalteseCross,
    DoubleCross,
    Seal,     // variant 0..2 royal seals with castles and shields, 3 a prince's seal with a knight
    Monogram, // variant: Monogram* below
    Sun,
    Keys,
    Glagolitic,
    Ship,     // variant 0 trireme, 1 corvette, 2 tanker, 3 ancient merchant ship, 4 rowing boat
    Mountain, // variant 0 single peak, 1 three peaks
    Stone,
    Book,
    Hands,
    Stars,
    Globe,
    Braille,
    Heart,
    Cross,  // plain cross on a disc
    Wreath, // laurel wreath
};

// Portrait looks, combined with |.
enum : int
{
    PortraitRight = 1 << 0, // faces right (default: left)
    PortraitCrown = 1 << 1,
    PortraitLaurel = 1 << 2,
    PortraitSkullcap = 1 << 3,
    PortraitHalo = 1 << 4,
    PortraitBeard = 1 << 5,
    PortraitLongHair = 1 << 6,
    PortraitBald = 1 << 7,
    PortraitRuff = 1 << 8,
    PortraitHood = 1 << 9,
    PortraitGlasses = 1 << 10,
    PortraitHat = 1 << 11,
    PortraitBun = 1 << 12,
    PortraitMoustache = 1 << 13,
    PortraitCollar = 1 << 14,
};

enum class MapShape : int
{
    Europe,
    Estonia,
    Croatia,
    Cyprus,
    Visegrad,
    Latvia
};

enum class Arms : int
{
    Latvia,
    Malta,
    Andorra,
    Monaco,
    SanMarino,
    Vatican,
    Slovakia,
    Slovenia,
    Croatia,
    Portugal,
    Spain,
    Lithuania,
    Estonia,
    Luxembourg,
    Bulgaria,
    Austria,
};

enum : int
{
    MonogramBeatrix = 0,
    MonogramAlbert,
    MonogramPhilippe,
    MonogramHenri,
    MonogramRI,
    MonogramMonaco
};

struct MotifSpec
{
    Motif motif = Motif::None;
    int variant = 0;
};

constexpr MotifSpec m(Motif motif, int variant = 0)
{
    return {motif, variant};
}
constexpr MotifSpec m(Motif motif, MapShape shape)
{
    return {motif, int(shape)};
}
constexpr MotifSpec m(Motif motif, Arms arms)
{
    return {motif, int(arms)};
}

enum class Metal : quint8
{
    Copper,
    NordicGold,
    Silver,
    Brass,
    Aluminium,
    BimetalSilverRing,
    BimetalGoldRing
};

// Kinds 1..8 in the order 1, 2, 5, 10, 20, 50 cent, 1 and 2 euro.
using Designs = std::array<MotifSpec, 8>;

constexpr Designs same(MotifSpec a)
{
    return {a, a, a, a, a, a, a, a};
}
// One design for 1-5 cent, one for 10-50 cent and one for the euro coins.
constexpr Designs three(MotifSpec small, MotifSpec middle, MotifSpec euro)
{
    return {small, small, small, middle, middle, middle, euro, euro};
}
constexpr Designs four(MotifSpec small, MotifSpec middle, MotifSpec one, MotifSpec two)
{
    return {small, small, small, middle, middle, middle, one, two};
}

struct Series
{
    int year;
    Designs designs;
    const char *legend = nullptr; // replaces the country's inscription on this series
    quint8 kinds = 0xFF;          // bit k-1 set: this series has coins of kind k (1..8)
    MotifSpec badge = {};         // a small emblem beside the main motif (a royal monogram, the papal keys)
    const char *source = nullptr; // where the design was taken from
};

struct Commemorative
{
    int year;
    MotifSpec motif;
    const char *caption;          // the occasion, as written on the coin
    const char *topic = nullptr;  // what the coin commemorates, in plain English
    const char *source = nullptr; // the public list the coin was confirmed from
    const char *file = nullptr;   // its file name without ".emf": "S_<year>_<letter>", never reused
};

struct PreEuroCoin
{
    const char *tag;   // file-name part: "1DM" gives "v_1DM.emf" and "b_1DM.emf"
    const char *value; // the value as written large on the value side
    const char *unit;  // the unit under it
    Metal metal;
    MotifSpec picture; // the picture side
    int year;
    const char *source = nullptr;
};

enum class FlagLayout : quint8
{
    Vertical,    // colours as vertical bands, left to right
    Horizontal,  // colours as horizontal bands, top to bottom
    Latvia,      // bands 2:1:2
    Spain,       // bands 1:2:1 with the arms towards the hoist
    NordicCross, // c0 field, c1 cross, c2 inner cross (or none)
    Greece,
    Vatican, // two vertical halves, the keys on the white one
    Cyprus,
    Malta,
    Europe,
};

struct Flag
{
    FlagLayout layout;
    std::array<quint32, 3> colours; // 0xRRGGBB; unused entries 0
    int bands = 3;
    int emblem = -1; // an Arms value drawn on the flag, or -1
};

struct Country
{
    const char *name;        // German name: folder name and flag file name (UTF-8)
    const char *code;        // two capitals, typed to answer
    const char *inscription; // as the national sides carry it
    Flag flag;
    QList<Series> series;
    QList<Commemorative> commemoratives;
    const char *currency; // the former currency's name
    QList<PreEuroCoin> preEuro;
    int euroSince; // year the country's euro coins began; decides which common issues it has
    bool member;   // euro-area member state (takes part in the common issues)
    const char *oldLegend = nullptr; // legend of the pre-euro coins where it differs from the inscription
    QList<int> commonIssueYears;     // the common issues it has a coin of (see commonIssuesOf)
};

const QList<Country> &countries();

struct CommonIssue
{
    int year;
    MotifSpec motif;
    const char *caption;
    const char *source = nullptr;
};
// The 2-euro coins all member states issued together; same picture, their own inscription.
const QList<CommonIssue> &commonIssues();

// Which common issues a country has, as its catalogue file lists them.
QList<CommonIssue> commonIssuesOf(const Country &c);

// Kind numbers 1..8 with their file prefixes and face values in cent.
struct EuroKind
{
    int kind;
    const char *prefix;
    int cents;
    Metal metal;
};
const std::array<EuroKind, 8> &euroKinds();

} // namespace datagen
