#include "Countries.h"

namespace datagen {

namespace {

using M = Motif;
using MS = MapShape;

constexpr quint32 kGreen = 0x009246;

// Series that exist only for some kinds (bit k-1 for kind k).
constexpr quint8 kEuroOnly = 0xC0;

} // namespace

const std::array<EuroKind, 8> &euroKinds()
{
    static const std::array<EuroKind, 8> kinds = {{
        {1, "1c", 1, Metal::Copper},
        {2, "2c", 2, Metal::Copper},
        {3, "5c", 5, Metal::Copper},
        {4, "10c", 10, Metal::NordicGold},
        {5, "20c", 20, Metal::NordicGold},
        {6, "50c", 50, Metal::NordicGold},
        {7, "1e", 100, Metal::BimetalGoldRing},
        {8, "2e", 200, Metal::BimetalSilverRing},
    }};
    return kinds;
}

const QList<Country> &countries()
{
    static const QList<Country> table = {
        {"Andorra", "AD", "ANDORRA",
         {FlagLayout::Vertical, {0x10069F, 0xFEDF00, 0xD50032}, 3, int(Arms::Andorra)},
         {{2014, four(m(M::Chamois), m(M::Church), m(M::Columns, 3), m(M::Shield, Arms::Andorra))}},
         {{2014, m(M::Stars), "CONSELL D'EUROPA"},
          {2017, m(M::Book), "ANDORRA LA VELLA"},
          {2019, m(M::Mountain, 1), "JOCS DELS PIRINEUS"}},
         "Diner",
         {{"1Di", "1", "DINER", Metal::Silver, m(M::Shield, Arms::Andorra), 1985},
          {"25Di", "25", "DINERS", Metal::Brass, m(M::Church), 1992}},
         2014, false},

        {"Belgien", "BE", "BE",
         {FlagLayout::Vertical, {0x000000, 0xFDDA24, 0xEF3340}},
         {{1999, same(m(M::Portrait, PortraitRight)), "", 0xFF, m(M::Monogram, MonogramAlbert)},
          {2008, same(m(M::Portrait, PortraitRight | PortraitBald)), "BE", 0xFF, m(M::Monogram, MonogramAlbert)},
          {2014, same(m(M::Portrait, PortraitRight | PortraitCollar)), "BE", 0xFF, m(M::Monogram, MonogramPhilippe)}},
         {{2009, m(M::Braille), "LOUIS BRAILLE"},
          {2014, m(M::Cross), "RODE KRUIS"},
          {2016, m(M::Heart), "CHILD FOCUS"}},
         "Belgischer Franken",
         {{"1F", "1", "FRANK", Metal::Silver, m(M::Portrait, PortraitRight), 1994},
          {"5F", "5", "FRANC", Metal::Brass, m(M::Monogram, MonogramAlbert), 1994},
          {"20F", "20", "FRANK", Metal::NordicGold, m(M::Portrait, PortraitRight | PortraitBald), 1996},
          {"50F", "50", "FRANCS", Metal::Silver, m(M::Columns, 4), 1994}},
         1999, true},

        {"Bulgarien", "BG", "БЪЛГАРИЯ",
         {FlagLayout::Horizontal, {0xFFFFFF, 0x00966E, 0xD62612}},
         {{2026, four(m(M::Rider, 0), m(M::Rider, 0), m(M::Portrait, PortraitHalo | PortraitBeard | PortraitHood),
                      m(M::Portrait, PortraitHood | PortraitBeard | PortraitRight))}},
         {{2026, m(M::Church), "РИЛСКИ МАНАСТИР"},
          {2026, m(M::Book), "КИРИЛИЦА"}},
         "Lew",
         {{"1Lw", "1", "ЛЕВ", Metal::BimetalSilverRing, m(M::Portrait, PortraitHalo | PortraitBeard), 2002},
          {"50St", "50", "СТОТИНКИ", Metal::Silver, m(M::Rider, 0), 1999},
          {"2Lw", "2", "ЛЕВА", Metal::BimetalGoldRing, m(M::Portrait, PortraitHood | PortraitBeard), 2015}},
         2026, true},

        {"Deutschland", "DE", "BUNDESREPUBLIK DEUTSCHLAND",
         {FlagLayout::Horizontal, {0x000000, 0xDD0000, 0xFFCE00}},
         {{2002, three(m(M::OakTwig), m(M::Gate), m(M::Eagle))}},
         {{2006, m(M::Castle, 1), "SCHLESWIG-HOLSTEIN"},
          {2015, m(M::Hands), "25 JAHRE DEUTSCHE EINHEIT"},
          {2019, m(M::Columns, 6), "70 JAHRE BUNDESRAT"}},
         "Deutsche Mark",
         {{"10Pf", "10", "PFENNIG", Metal::Brass, m(M::OakTwig, 1), 1990},
          {"1DM", "1", "DEUTSCHE MARK", Metal::Silver, m(M::OakTwig), 1992},
          {"2DM", "2", "DEUTSCHE MARK", Metal::Silver, m(M::Portrait, PortraitBald), 1994},
          {"5DM", "5", "DEUTSCHE MARK", Metal::Silver, m(M::Eagle), 1995}},
         2002, true},

        {"Estland", "EE", "EESTI",
         {FlagLayout::Horizontal, {0x0072CE, 0x000000, 0xFFFFFF}},
         {{2011, same(m(M::Map, MS::Estonia))}},
         {{2016, m(M::Portrait, PortraitGlasses), "PAUL KERES"},
          {2018, m(M::Map, MS::Estonia), "EESTI 100"},
          {2021, m(M::Wolf), "EESTI HUNT"}},
         "Estnische Krone",
         {{"1kr", "1", "KROON", Metal::Brass, m(M::Shield, Arms::Estonia), 1998},
          {"5kr", "5", "KROONI", Metal::Brass, m(M::Shield, Arms::Estonia), 1992},
          {"50s", "50", "SENTI", Metal::Brass, m(M::Shield, Arms::Estonia), 2004}},
         2011, true},

        {"Finnland", "FI", "SUOMI FINLAND",
         {FlagLayout::NordicCross, {0xFFFFFF, 0x002F6C, 0}},
         {{1999, four(m(M::Lion), m(M::Lion), m(M::Swans), m(M::Berry)), "SUOMI"},
          {2007, four(m(M::Lion, 1), m(M::Lion, 1), m(M::Swans, 1), m(M::Berry, 1)), "FI"}},
         {{2015, m(M::Portrait, PortraitBald), "JEAN SIBELIUS"},
          {2017, m(M::Sun), "SUOMI 100"},
          {2019, m(M::Ship, 4), "KAARLO JUHO STÅHLBERG"}},
         "Finnmark",
         {{"1mk", "1", "MARKKA", Metal::Brass, m(M::Lion), 1995},
          {"10mk", "10", "MARKKAA", Metal::BimetalGoldRing, m(M::Tree, 3), 1993},
          {"50p", "50", "PENNIÄ", Metal::Brass, m(M::Bear), 1991}},
         1999, true},

        {"Frankreich", "FR", "RF",
         {FlagLayout::Vertical, {0x002395, 0xFFFFFF, 0xED2939}},
         {{1999, three(m(M::Marianne), m(M::Sower), m(M::Tree)), "RF"},
          {2022, three(m(M::Marianne), m(M::Sower), m(M::Tree, 1)), "RF", kEuroOnly}},
         {{2018, m(M::Flower, 3), "BLEUET DE FRANCE"},
          {2020, m(M::Hands), "RECHERCHE MÉDICALE"},
          {2021, m(M::Tower, 1), "PARIS 2024"}},
         "Französischer Franc",
         {{"1F", "1", "FRANC", Metal::Silver, m(M::Sower), 1992},
          {"10F", "10", "FRANCS", Metal::BimetalGoldRing, m(M::Marianne, 1), 1991},
          {"20c", "20", "CENTIMES", Metal::Brass, m(M::Marianne), 1993}},
         1999, true},

        {"Griechenland", "GR", "ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ",
         {FlagLayout::Greece, {0x0D5EAF, 0xFFFFFF, 0}},
         {{2002, Designs{m(M::Ship, 0), m(M::Ship, 1), m(M::Ship, 2), m(M::Portrait, PortraitMoustache),
                         m(M::Portrait, PortraitRight | PortraitCollar), m(M::Portrait, PortraitBald | PortraitGlasses),
                         m(M::Owl), m(M::Bull)}}},
         {{2004, m(M::Runner), "ΑΘΗΝΑ 2004"},
          {2010, m(M::Statue), "ΜΑΡΑΘΩΝΑΣ 2500"},
          {2019, m(M::Portrait, PortraitRight | PortraitMoustache), "ΑΝΔΡΕΑΣ ΚΑΛΒΟΣ"}},
         "Drachme",
         {{"1Dr", "1", "ΔΡΑΧΜΗ", Metal::Copper, m(M::Ship, 3), 1990},
          {"10Dr", "10", "ΔΡΑΧΜΕΣ", Metal::Silver, m(M::Portrait, PortraitBeard), 1994},
          {"100Dr", "100", "ΔΡΑΧΜΕΣ", Metal::Brass, m(M::Portrait, PortraitRight | PortraitLongHair), 1994}},
         2002, true},

        {"Irland", "IE", "éire",
         {FlagLayout::Vertical, {0x169B62, 0xFFFFFF, 0xFF883E}},
         {{2002, same(m(M::Harp))}},
         {{2016, m(M::Statue, 1), "ÉIRÍ AMACH NA CÁSCA"},
          {2019, m(M::Columns, 4), "DÁIL ÉIREANN"},
          {2023, m(M::Stars), "AE 50"}},
         "Irisches Pfund",
         {{"1P", "1", "PINGIN", Metal::Copper, m(M::Harp), 1996},
          {"20P", "20", "PINGIN", Metal::NordicGold, m(M::Horses), 1996},
          {"1Pt", "£1", "PUNT", Metal::Silver, m(M::Deer), 1998}},
         2002, true},

        {"Italien", "IT", "RI",
         {FlagLayout::Vertical, {kGreen, 0xF1F2F1, 0xCE2B37}},
         {{2002, Designs{m(M::Castle, 0), m(M::Tower, 2), m(M::Arches, 0), m(M::Portrait, PortraitLongHair),
                         m(M::Runner, 1), m(M::Rider, 2), m(M::Vitruvian), m(M::Portrait, PortraitLaurel | PortraitHood)}}},
         {{2004, m(M::Globe), "WORLD FOOD PROGRAMME"},
          {2014, m(M::Statue, 2), "CARABINIERI"},
          {2019, m(M::Portrait, PortraitLongHair | PortraitBeard | PortraitHat), "LEONARDO"}},
         "Italienische Lira",
         {{"100L", "100", "LIRE", Metal::Silver, m(M::Portrait, PortraitLongHair), 1993},
          {"500L", "500", "LIRE", Metal::BimetalGoldRing, m(M::Columns, 8), 1998},
          {"1000L", "1000", "LIRE", Metal::BimetalSilverRing, m(M::Map, MS::Europe), 1997}},
         2002, true},

        {"Kroatien", "HR", "HRVATSKA",
         {FlagLayout::Horizontal, {0xFF0000, 0xFFFFFF, 0x171796}, 3, int(Arms::Croatia)},
         {{2023, four(m(M::Glagolitic), m(M::Portrait, PortraitMoustache), m(M::Marten), m(M::Map, MS::Croatia))}},
         {{2023, m(M::Map, MS::Croatia), "UVOĐENJE EURA"},
          {2024, m(M::Castle, 3), "VARAŽDIN"},
          {2025, m(M::Arches, 2), "PULA"}},
         "Kuna",
         {{"1kn", "1", "KUNA", Metal::Silver, m(M::Marten), 1995},
          {"5kn", "5", "KUNA", Metal::Silver, m(M::Bear), 1993},
          {"20lp", "20", "LIPA", Metal::Brass, m(M::Tree, 3), 1998}},
         2023, true},

        {"Lettland", "LV", "LATVIJA",
         {FlagLayout::Latvia, {0x9E3039, 0xFFFFFF, 0x9E3039}},
         {{2014, three(m(M::Sun), m(M::Shield, Arms::Latvia), m(M::Portrait, PortraitLongHair | PortraitRight))}},
         {{2016, m(M::Mountain), "VIDZEME"},
          {2017, m(M::Ship, 3), "KURZEME"},
          {2018, m(M::Sun), "LATVIJAI 100"}},
         "Lats",
         {{"1Ls", "1", "LATS", Metal::Silver, m(M::Fish), 1992},
          {"2Ls", "2", "LATI", Metal::BimetalGoldRing, m(M::Bull, 1), 1992},
          {"5s", "5", "SANTĪMI", Metal::Brass, m(M::Shield, Arms::Latvia), 1992}},
         2014, true},

        {"Litauen", "LT", "LIETUVA",
         {FlagLayout::Horizontal, {0xFDB913, 0x006A44, 0xC1272D}},
         {{2015, same(m(M::Rider, 1))}},
         {{2016, m(M::Book), "BALTIJOS KULTŪRA"},
          {2019, m(M::Bear), "ŽEMAITIJA"},
          {2020, m(M::Heart), "SUTARTINĖS"}},
         "Litas",
         {{"1Lt", "1", "LITAS", Metal::Silver, m(M::Rider, 1), 1998},
          {"5Lt", "5", "LITAI", Metal::BimetalGoldRing, m(M::Rider, 1), 1999},
          {"20ct", "20", "CENTŲ", Metal::Brass, m(M::Rider, 1), 1997}},
         2015, true},

        {"Luxemburg", "LU", "LËTZEBUERG",
         {FlagLayout::Horizontal, {0xEA141D, 0xFFFFFF, 0x51ADDA}},
         {{2002, same(m(M::Portrait, PortraitCollar)), "LËTZEBUERG"}},
         {{2004, m(M::Monogram, MonogramHenri), "GRAND-DUC HENRI"},
          {2019, m(M::Book), "SUFFRAGE UNIVERSEL"},
          {2021, m(M::TwoPortraits), "HENRI & MARIA TERESA"}},
         "Luxemburger Franken",
         {{"1F", "1", "FRANG", Metal::Silver, m(M::Portrait, PortraitBald), 1990},
          {"5F", "5", "FRANG", Metal::Brass, m(M::Portrait, PortraitBald), 1989},
          {"20F", "20", "FRANG", Metal::NordicGold, m(M::Shield, Arms::Luxembourg), 1990}},
         2002, true},

        {"Malta", "MT", "MALTA",
         {FlagLayout::Malta, {0xFFFFFF, 0xCF142B, 0}},
         {{2008, three(m(M::Temple), m(M::Shield, Arms::Malta), m(M::MalteseCross))}},
         {{2011, m(M::Columns, 6), "FIRST ELECTED REPRESENTATIVES"},
          {2016, m(M::Temple, 1), "ĠGANTIJA"},
          {2017, m(M::Temple, 2), "ĦAĠAR QIM"}},
         "Maltesische Lira",
         {{"1Lm", "1", "LIRA", Metal::Silver, m(M::Stork, 1), 1991},
          {"25c", "25", "CENTS", Metal::Silver, m(M::Flower, 5), 1991},
          {"5c", "5", "CENTS", Metal::Silver, m(M::Stone), 1995}},
         2008, true},

        {"Monaco", "MC", "MONACO",
         {FlagLayout::Horizontal, {0xCE1126, 0xFFFFFF, 0}, 2},
         {{2001, four(m(M::Shield, Arms::Monaco), m(M::Seal), m(M::Monogram, MonogramMonaco),
                      m(M::Portrait, PortraitBald | PortraitMoustache)), "MONACO"},
          {2006, four(m(M::Shield, Arms::Monaco), m(M::Monogram, MonogramMonaco), m(M::Portrait, PortraitRight | PortraitBald),
                      m(M::Portrait, PortraitBald))}},
         {{2011, m(M::TwoPortraits, 1), "MARIAGE PRINCIER"},
          {2015, m(M::Castle, 3), "FORTERESSE 1215"},
          {2019, m(M::Portrait, PortraitCollar | PortraitRight), "HONORÉ V"}},
         "Monegassischer Franc",
         {{"1F", "1", "FRANC", Metal::Silver, m(M::Shield, Arms::Monaco), 1982},
          {"10F", "10", "FRANCS", Metal::BimetalGoldRing, m(M::Portrait, PortraitBald | PortraitMoustache), 1996}},
         2001, false},

        {"Niederlande", "NL", "BEATRIX KONINGIN DER NEDERLANDEN",
         {FlagLayout::Horizontal, {0xAE1C28, 0xFFFFFF, 0x21468B}},
         {{1999, same(m(M::Portrait, PortraitBun))},
          {2014, same(m(M::Portrait, PortraitRight | PortraitBald)), "WILLEM-ALEXANDER KONING DER NEDERLANDEN"}},
         {{2011, m(M::Portrait, PortraitHat), "ERASMUS"},
          {2013, m(M::TwoPortraits, 2), "TWEE KONINGEN"}},
         "Gulden",
         {{"1G", "1", "GULDEN", Metal::Silver, m(M::Portrait, PortraitBun), 1995},
          {"10c", "10", "CENT", Metal::Silver, m(M::Monogram, MonogramBeatrix), 1990},
          {"5G", "5", "GULDEN", Metal::Brass, m(M::Portrait, PortraitBun | PortraitRight), 1993}},
         1999, true},

        {"Österreich", "AT", "REPUBLIK ÖSTERREICH",
         {FlagLayout::Horizontal, {0xEF3340, 0xFFFFFF, 0xEF3340}},
         {{2002, Designs{m(M::Flower, 0), m(M::Flower, 1), m(M::Flower, 2), m(M::Cathedral), m(M::Columns, 5),
                         m(M::Columns, 2), m(M::Portrait, PortraitLongHair | PortraitCollar | PortraitRight),
                         m(M::Portrait, PortraitBun)}}},
         {{2005, m(M::Book), "50 JAHRE STAATSVERTRAG"},
          {2016, m(M::Statue, 1), "200 JAHRE NATIONALBANK"},
          {2018, m(M::Columns, 8), "100 JAHRE REPUBLIK"}},
         "Schilling",
         {{"1S", "1", "SCHILLING", Metal::Brass, m(M::Flower, 1), 1995},
          {"10S", "10", "SCHILLING", Metal::Silver, m(M::Portrait, PortraitBun | PortraitRight), 1997},
          {"50g", "50", "GROSCHEN", Metal::Aluminium, m(M::Shield, Arms::Austria), 1994}},
         2002, true},

        {"Portugal", "PT", "PORTUGAL",
         {FlagLayout::Vertical, {0x046A38, 0xDA291C, 0}, 2, int(Arms::Portugal)},
         {{2002, three(m(M::Seal, 0), m(M::Seal, 1), m(M::Seal, 2))}},
         {{2007, m(M::Tree), "PRESIDÊNCIA UE"},
          {2009, m(M::Runner), "JOGOS DA LUSOFONIA"},
          {2021, m(M::Ship, 3), "FERNÃO DE MAGALHÃES"}},
         "Escudo",
         {{"1E", "1", "ESCUDO", Metal::Brass, m(M::Flower, 4), 1990},
          {"100E", "100", "ESCUDOS", Metal::BimetalSilverRing, m(M::Ship, 3), 1995},
          {"200E", "200", "ESCUDOS", Metal::BimetalGoldRing, m(M::Globe), 1998}},
         2002, true},

        {"San Marino", "SM", "SAN MARINO",
         {FlagLayout::Horizontal, {0xFFFFFF, 0x5EB6E4, 0}, 2, int(Arms::SanMarino)},
         {{2002, four(m(M::Tower, 0), m(M::Statue), m(M::ThreeTowers), m(M::Columns, 4))},
          {2017, four(m(M::Tower, 3), m(M::ThreeTowers), m(M::Statue, 1), m(M::Shield, Arms::SanMarino))}},
         {{2005, m(M::Globe), "GALILEO GALILEI"},
          {2015, m(M::Portrait, PortraitLaurel | PortraitHood), "DANTE ALIGHIERI"},
          {2019, m(M::Portrait, PortraitLongHair), "GHIRLANDAIO"}},
         "San-Marino-Lira",
         {{"100L", "100", "LIRE", Metal::Silver, m(M::ThreeTowers), 1995},
          {"500L", "500", "LIRE", Metal::BimetalGoldRing, m(M::Tower, 0), 1997}},
         2002, false},

        {"Slowakei", "SK", "SLOVENSKO",
         {FlagLayout::Horizontal, {0xFFFFFF, 0x0B4EA2, 0xEE1C25}, 3, int(Arms::Slovakia)},
         {{2009, three(m(M::Mountain), m(M::Castle, 2), m(M::DoubleCross))}},
         {{2009, m(M::Keys, 1), "17. NOVEMBER 1989"},
          {2011, m(M::Map, MS::Visegrad), "VYŠEHRADSKÁ SKUPINA"},
          {2013, m(M::DoubleCross), "KONŠTANTÍN A METOD"}},
         "Slowakische Krone",
         {{"1Sk", "1", "KORUNA", Metal::Copper, m(M::Statue, 3), 1993},
          {"10Sk", "10", "KORUN", Metal::Brass, m(M::DoubleCross), 1993}},
         2009, true},

        {"Slowenien", "SI", "SLOVENIJA",
         {FlagLayout::Horizontal, {0xFFFFFF, 0x0000FF, 0xFF0000}, 3, int(Arms::Slovenia)},
         {{2007, Designs{m(M::Stork), m(M::Stone), m(M::Sower, 1), m(M::Columns, 3), m(M::Horses),
                         m(M::Mountain, 1), m(M::Portrait, PortraitBeard | PortraitRight), m(M::Portrait, PortraitCollar)}}},
         {{2008, m(M::Portrait, PortraitBeard), "PRIMOŽ TRUBAR"},
          {2010, m(M::Flower, 5), "BOTANIČNI VRT"},
          {2016, m(M::Tree, 2), "25 LET REPUBLIKE"}},
         "Tolar",
         {{"1SIT", "1", "TOLAR", Metal::Brass, m(M::Fish), 1993},
          {"5SIT", "5", "TOLARJEV", Metal::Brass, m(M::Chamois), 1994},
          {"10SIT", "10", "TOLARJEV", Metal::Silver, m(M::Horses), 1995}},
         2007, true},

        {"Spanien", "ES", "ESPAÑA",
         {FlagLayout::Spain, {0xAA151B, 0xF1BF00, 0xAA151B}, 3, int(Arms::Spain)},
         {{1999, three(m(M::Cathedral, 1), m(M::Portrait, PortraitRuff | PortraitMoustache | PortraitBeard),
                       m(M::Portrait, PortraitBald | PortraitRight))},
          {2010, three(m(M::Cathedral, 1), m(M::Portrait, PortraitRuff | PortraitMoustache | PortraitBeard),
                       m(M::Portrait, PortraitBald))},
          {2015, three(m(M::Cathedral, 1), m(M::Portrait, PortraitRuff | PortraitMoustache | PortraitBeard),
                       m(M::Portrait, PortraitBeard | PortraitRight))}},
         {{2005, m(M::Rider, 3), "DON QUIJOTE"},
          {2016, m(M::Arches, 1), "ACUEDUCTO DE SEGOVIA"},
          {2020, m(M::Cathedral), "MONASTERIO DE POBLET"}},
         "Peseta",
         {{"1Pta", "1", "PESETA", Metal::Aluminium, m(M::Shield, Arms::Spain), 1989},
          {"100Pta", "100", "PESETAS", Metal::Brass, m(M::Portrait, PortraitBald), 1998},
          {"500Pta", "500", "PESETAS", Metal::Brass, m(M::TwoPortraits), 1995}},
         1999, true},

        {"Vatikanstadt", "VA", "CITTÀ DEL VATICANO",
         {FlagLayout::Vatican, {0xFFE000, 0xFFFFFF, 0}, 2, int(Arms::Vatican)},
         {{2002, same(m(M::Portrait, PortraitSkullcap)), nullptr, 0xFF, m(M::Keys)},
          {2006, same(m(M::Portrait, PortraitSkullcap | PortraitRight)), nullptr, 0xFF, m(M::Keys)},
          {2017, same(m(M::Keys))}},
         {{2004, m(M::Keys), "75 ANNI DELLO STATO"},
          {2015, m(M::Hands), "FAMIGLIA"},
          {2019, m(M::Church, 1), "CAPPELLA SISTINA"}},
         "Vatikanische Lira",
         {{"100L", "100", "LIRE", Metal::Silver, m(M::Keys), 1996},
          {"500L", "500", "LIRE", Metal::BimetalGoldRing, m(M::Portrait, PortraitSkullcap), 1998}},
         2002, false},

        {"Zypern", "CY", "ΚΥΠΡΟΣ KIBRIS",
         {FlagLayout::Cyprus, {0xFFFFFF, 0xD57800, 0x4E5B31}},
         {{2008, three(m(M::Mouflon), m(M::Ship, 3), m(M::Idol))}},
         {{2017, m(M::Temple, 2), "ΠΑΦΟΣ 2017"},
          {2020, m(M::Columns, 4), "ΚΥΠΡΙΑΚΗ ΔΗΜΟΚΡΑΤΙΑ 60"}},
         "Zypern-Pfund",
         {{"1c", "1", "CENT", Metal::Copper, m(M::Ship, 3), 1998},
          {"20c", "20", "CENTS", Metal::Brass, m(M::Portrait, PortraitLongHair), 1993},
          {"50c", "50", "CENTS", Metal::Silver, m(M::Ship, 3), 1991}},
         2008, true},
    };
    return table;
}

const QList<CommonIssue> &commonIssues()
{
    static const QList<CommonIssue> issues = {
        {2007, m(M::Book), "1957 – 2007"},
        {2009, m(M::Runner, 2), "1999 – 2009"},
        {2012, m(M::Globe, 1), "2002 – 2012"},
        {2015, m(M::Stars, 1), "1985 – 2015"},
        {2022, m(M::Heart, 1), "1987 – 2022"},
    };
    return issues;
}

QList<CommonIssue> commonIssuesOf(const Country &c)
{
    QList<CommonIssue> result;
    if (c.member) {
        for (const CommonIssue &i : commonIssues()) {
            if (i.year >= c.euroSince)
                result.append(i);
        }
    }
    if (result.isEmpty())
        result.append(commonIssues().last());
    return result;
}

} // namespace datagen
