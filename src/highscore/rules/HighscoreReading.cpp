// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the highscore file: checking its lines, taking their texts, reading ahead on a worker.

#include "core/DataFiles.h"
#include "highscore/rules/HighscoreFile.h"
#include "highscore/rules/HighscoreIntern.h"

#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <cstring>

namespace highscore {

using namespace intern;

namespace {

// Whether a line is checked, its texts taken, or both.
enum class Lesart
{
    Pruefen,
    PruefenUndNehmen,
    Nehmen // a line that passed the check before
};

// Checks one line and/or takes its texts into e.
Befund eintragLesen(QByteArrayView zeile, int tabelle, Eintrag &e, Lesart art, Codepage &cp,
                    std::optional<Zeitfehler> &zeitfehler)
{
    const int anzahl = mitSpielzeit(tabelle) ? 7 : 6;
    // The fields the table stores, and the one that may keep a name beyond Windows-1252.
    std::array<QByteArrayView, 8> f;
    int k = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < zeile.size() && k <= anzahl; ++i) {
        if (zeile[i] == Trenner) {
            f[std::size_t(k++)] = zeile.sliced(anfang, i - anfang);
            anfang = i + 1;
        }
    }
    if (k < anzahl)
        return Befund::Beschaedigt;

    // Texts are taken as the next save will store them, so what the grid shows is what stays.
    const auto spielzeit = [&] { return bereinigen(cp.kurztext(f[6]), cp); };
    if (art != Lesart::Pruefen) {
        e = Eintrag{bereinigen(cp.kurztext(f[0]), cp),
                    cp.kurztext(f[1]),
                    cp.kurztext(f[2]),
                    cp.kurztext(f[3]),
                    cp.kurztext(f[4]),
                    cp.kurztext(f[5]),
                    mitSpielzeit(tabelle) ? spielzeit() : QString()};
        if (k > anzahl) {
            if (auto name = namenszusatzLesen(cp.text(f[std::size_t(anzahl)]), e.name, cp))
                e.name = std::move(*name);
        }
        if (art == Lesart::Nehmen)
            return Befund::InOrdnung;
    }

    const auto gespeichert = ganzzahl(f[1]);
    const auto proz = ganzzahl(f[2]);
    const auto r = ganzzahl(f[3]);
    const auto n = ganzzahl(f[4]);
    const auto j = ganzzahl(f[5]);
    if (!gespeichert || !proz || !r || !n || !j)
        return Befund::Beschaedigt;

    std::optional<qint64> neu = grundwert(*r, *n, *j);
    if (mitSpielzeit(tabelle)) {
        // Cleaning keeps the length and never makes a character of the time syntax, so the bytes
        // tell what the stored text would.
        int stelle = 0;
        const auto zeit = zeitAusBytes(f[6], &stelle);
        if (zeit) {
            neu = punkte(tabelle, *r, *n, *j, *zeit);
        } else if (!zeitfehler) {
            zeitfehler = Zeitfehler{stelle, KommaZuPunkt(spielzeit())};
        }
    }

    // Genuine entries always carry R*100 div N; a score of 0 stands for an entry without a result.
    const bool ohneWertung = *gespeichert == 0;
    const bool stimmig = (ohneWertung || (neu && *neu == *gespeichert)) && *proz >= 0 && *proz <= 100 &&
                         *r >= 0 && *n >= 0 && *j >= 0 &&
                         (ohneWertung || *n == 0 || *proz == prozent(*r, *n));
    return stimmig ? Befund::InOrdnung : Befund::Unstimmig;
}

// The lines of a file as stored, unscrambled one at a time into the same buffer, so a long file
// needs neither a copy per line nor a second pass.
class Dateizeilen
{
public:
    explicit Dateizeilen(const QByteArray &inhalt) : m_inhalt(inhalt)
    {
        qsizetype anfang = 0;
        const qsizetype n = inhalt.size();
        const char *d = inhalt.constData();
        // The next CR and the next LF, each looked up again once passed.
        const auto naechstes = [&](char c, qsizetype ab) {
            const void *p = ab < n ? std::memchr(d + ab, c, std::size_t(n - ab)) : nullptr;
            return p ? qsizetype(static_cast<const char *>(p) - d) : n;
        };
        qsizetype cr = naechstes('\r', 0), lf = naechstes('\n', 0);
        while (cr < n || lf < n) {
            qsizetype i = std::min(cr, lf);
            m_zeilen.push_back({anfang, i - anfang});
            if (i == cr && i + 1 < n && d[i + 1] == '\n')
                ++i;
            anfang = i + 1;
            if (cr < anfang)
                cr = naechstes('\r', anfang);
            if (lf < anfang)
                lf = naechstes('\n', anfang);
        }
        if (anfang < n)
            m_zeilen.push_back({anfang, n - anfang});
    }
    qsizetype size() const { return qsizetype(m_zeilen.size()); }
    qsizetype laenge(qsizetype z) const { return m_zeilen[std::size_t(z)].laenge; }
    bool istTabellenende(qsizetype z) const
    {
        const Zeile &l = m_zeilen[std::size_t(z)];
        return l.laenge == 1 && char((uchar(m_inhalt.at(l.anfang)) + 256 - Versatz) & 0xFF) == Tabellenende;
    }
    QByteArrayView at(qsizetype z)
    {
        const Zeile &l = m_zeilen[std::size_t(z)];
        m_klar.resize(l.laenge);
        const char *von = m_inhalt.constData() + l.anfang + l.laenge;
        char *nach = m_klar.data();
        qsizetype k = 0;
        // Eight codes at a time: reversed as one word, each byte shifted without carrying over.
        constexpr quint64 hoch = 0x8080808080808080ull, schritt = 0x0101010101010101ull * (256 - Versatz);
        for (; k + 8 <= l.laenge; k += 8) {
            von -= 8;
            quint64 w;
            std::memcpy(&w, von, 8);
            w = qbswap(w);
            w = ((w & ~hoch) + schritt) ^ (w & hoch);
            std::memcpy(nach + k, &w, 8);
        }
        for (; k < l.laenge; ++k)
            nach[k] = char((uchar(*--von) + 256 - Versatz) & 0xFF);
        return m_klar;
    }

private:
    struct Zeile
    {
        qsizetype anfang, laenge;
    };
    const QByteArray &m_inhalt;
    std::vector<Zeile> m_zeilen;
    QByteArray m_klar;
};

class Klarzeilen
{
public:
    explicit Klarzeilen(const QList<QByteArray> &zeilen) : m_zeilen(zeilen) {}
    qsizetype size() const { return m_zeilen.size(); }
    qsizetype laenge(qsizetype z) const { return m_zeilen.at(z).size(); }
    bool istTabellenende(qsizetype z) const
    {
        return m_zeilen.at(z).size() == 1 && m_zeilen.at(z).at(0) == Tabellenende;
    }
    QByteArrayView at(qsizetype z) const { return m_zeilen.at(z); }

private:
    const QList<QByteArray> &m_zeilen;
};

// An entry's line holds at least five one-digit numbers and six separators.
constexpr qsizetype Kuerzester = 11;

// Checks every line; with `tabellen`, also fills them as far as they go.
// Checks every line, and/or fills `tabellen` as far as they go.
// Taking lines that passed the check before, `nurTabelle` passes over the lines of the other tables.
template <typename Zeilen>
Befund pruefen(Zeilen &&klar, Tabellen *tabellen, std::optional<Zeitfehler> &zeitfehler,
               bool nurNehmen = false, int nurTabelle = -1)
{
    const Lesart art = !tabellen ? Lesart::Pruefen : nurNehmen ? Lesart::Nehmen : Lesart::PruefenUndNehmen;
    Codepage cp;
    const qsizetype n = klar.size();
    qsizetype z = 0;
    for (int t = 0; t < Tabellenanzahl; ++t) {
        Tabelle *tabelle = tabellen ? &(*tabellen)[std::size_t(t)] : nullptr;
        if (tabelle && (nurTabelle < 0 || t == nurTabelle)) {
            tabelle->clear();
            // Room for the lines up to the table's end that are long enough to be entries.
            qsizetype platz = 0;
            for (qsizetype k = z; k < n && (k == z || !klar.istTabellenende(k)); ++k)
                platz += klar.laenge(k) >= Kuerzester;
            tabelle->reserve(platz);
        }
        const bool uebergehen = art == Lesart::Nehmen && nurTabelle >= 0 && t != nurTabelle;
        Eintrag e; // taken by every line in turn; moved into the table, it is empty again
        for (;;) {
            if (z >= n)
                return Befund::Beschaedigt;
            if (!uebergehen) {
                const Befund b = eintragLesen(klar.at(z), t, e, art, cp, zeitfehler);
                if (b != Befund::InOrdnung)
                    return b;
                if (tabelle)
                    tabelle->append(std::move(e));
            }
            // The last two lines of a file always close a table: the next table starts past them.
            if (z >= n - 2 || klar.istTabellenende(z + 1)) {
                z += 2;
                break;
            }
            ++z;
        }
    }
    return Befund::InOrdnung;
}

// Once per file however many rows carry one: the first unreadable time.
void zeitfehlerNotieren(const std::optional<Zeitfehler> &zeitfehler, const QString &datei,
                        daten::Befunde &befunde)
{
    if (zeitfehler)
        befunde.append({daten::Befund::Art::WertUnlesbar, datei, {}, {}, zeitfehler->zeit, zeitfehler->stelle});
}

// HSloeschen(), with a failed write among the findings, so that it keeps its place among them.
Tabellen zuruecksetzen(const QString &datei, const Textquelle &text, bool &geschrieben, daten::Befunde &befunde)
{
    Tabellen t = standardTabellen(text(text::Standardname));
    QString grund;
    geschrieben = daten::bytesSchreiben(datei, dateiinhalt(t), &grund);
    if (!geschrieben)
        befunde.append({daten::Befund::Art::NichtGespeichert, datei, grund});
    return t;
}

} // namespace

Befund tabellenPruefen(const QList<QByteArray> &klar, Tabellen &tabellen, daten::Befunde &befunde)
{
    std::optional<Zeitfehler> zeitfehler;
    const Befund b = pruefen(Klarzeilen(klar), &tabellen, zeitfehler);
    zeitfehlerNotieren(zeitfehler, {}, befunde);
    return b;
}

Befund inhaltPruefen(const QByteArray &inhalt, Tabellen &tabellen, daten::Befunde &befunde)
{
    std::optional<Zeitfehler> zeitfehler;
    const Befund b = pruefen(Dateizeilen(inhalt), &tabellen, zeitfehler);
    zeitfehlerNotieren(zeitfehler, {}, befunde);
    return b;
}

Tabellen tabellenAus(const QByteArray &inhalt, std::optional<int> nur)
{
    Tabellen t;
    std::optional<Zeitfehler> zeitfehler;
    pruefen(Dateizeilen(inhalt), &t, zeitfehler, true, nur.value_or(-1));
    return t;
}

Vorlesung vorlesen(const QString &datei)
{
    Vorlesung v;
    v.datei = datei;
    const QFileInfo info(datei);
    if (!info.exists())
        return v;
    v.groesse = info.size();
    v.geaendert = info.lastModified();
    // Without a reason: a failure is read again where it can be reported in the player's language.
    const auto bytes = daten::bytesLesen(datei);
    if (!bytes)
        return v;
    v.gelesen = true;
    v.inhalt = *bytes;
    v.befund = pruefen(Dateizeilen(v.inhalt), nullptr, v.zeitfehler);
    return v;
}

bool Vorlesung::gilt(const QString &pfad) const
{
    if (!gelesen || pfad != datei)
        return false;
    const QFileInfo info(pfad);
    return info.exists() && info.size() == groesse && info.lastModified() == geaendert;
}

Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text)
{
    return HSeinlesen(datei, text, Vorlesung{}, Tabellenbau::Sofort);
}

Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text, Vorlesung vorgelesen, Tabellenbau bau)
{
    const bool vorab = vorgelesen.gilt(datei);
    daten::Befunde befunde;
    if (!vorab && !QFileInfo::exists(datei)) {
        bool geschrieben = false;
        Tabellen t = zuruecksetzen(datei, text, geschrieben, befunde);
        if (!geschrieben)
            return {std::move(t), false, {}, std::move(befunde)};
    }
    // Read again after a reset, as the reset file must; a second failure would only repeat itself.
    for (int versuch = 0;; ++versuch) {
        Leseergebnis ergebnis;
        Befund b = Befund::InOrdnung;
        std::optional<Zeitfehler> zeitfehler;
        if (versuch == 0 && vorab) {
            ergebnis.inhalt = std::move(vorgelesen.inhalt);
            b = vorgelesen.befund;
            zeitfehler = vorgelesen.zeitfehler;
        } else {
            QString grund;
            auto bytes = daten::bytesLesen(datei, &grund);
            if (!bytes) {
                befunde.append({daten::Befund::Art::Unlesbar, datei, grund});
                return {standardTabellen(text(text::Standardname)), true, {}, std::move(befunde)};
            }
            ergebnis.inhalt = std::move(*bytes);
            // Checked and taken in one pass when the tables are wanted now.
            if (bau == Tabellenbau::Sofort) {
                b = pruefen(Dateizeilen(ergebnis.inhalt), &ergebnis.tabellen, zeitfehler);
                ergebnis.inhalt.clear();
            } else {
                b = pruefen(Dateizeilen(ergebnis.inhalt), nullptr, zeitfehler);
            }
        }
        zeitfehlerNotieren(zeitfehler, datei, befunde);
        if (b == Befund::InOrdnung) {
            if (bau == Tabellenbau::Sofort && !ergebnis.inhalt.isEmpty()) {
                ergebnis.tabellen = tabellenAus(ergebnis.inhalt);
                ergebnis.inhalt.clear();
            }
            ergebnis.befunde = std::move(befunde);
            return ergebnis;
        }
        ergebnis.inhalt.clear();
        // The only copy of the player's results is not reset away: it stays beside the new file.
        const QString hinweis = versuch == 0 ? daten::beschaedigtAblegenMitHinweis(datei) : QString();
        bool geschrieben = false;
        ergebnis.tabellen = zuruecksetzen(datei, text, geschrieben, befunde);
        befunde.append({b == Befund::Beschaedigt ? daten::Befund::Art::Beschaedigt : daten::Befund::Art::Unstimmig,
                        datei, {}, hinweis});
        if (!geschrieben || versuch > 0) {
            ergebnis.befunde = std::move(befunde);
            return ergebnis;
        }
    }
}

} // namespace highscore
