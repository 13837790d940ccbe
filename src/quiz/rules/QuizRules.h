// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The rules of the quiz games over the shared game state: start, answers, jokers, clock, pause and
// reset. Each call updates the state and the Anzeige and returns what the window must then do.

#include "core/GameState.h"
#include "quiz/rules/QuizTypes.h"

namespace quiz {

class Quiz
{
public:
    Quiz(Spielzustand &spiel, Textquelle text);

    const Anzeige &anzeige() const { return m_anzeige; }
    // A quiz game (not a memory game) is running and has not ended.
    bool laeuft() const { return m_laeuft; }
    bool zweiSpieler() const { return m_zweiSpieler; }
    // The coins the next two answers bring into the middle place ("\Muenzen\..." pictures), in
    // order, so that they can be made while the player thinks; fewer near the end of a game.
    QStringList kommendeMuenzbilder() const;

    // "Neues Spiel starten" for every kind but the memory games: resets the board, draws the coins,
    // grants the jokers and presents the first coin. Refuses with a warning when the selection cannot
    // fill the game (texts 61, 75, 154, 155).
    Befehle neuesSpiel(bool zweiSpieler);

    // One coin of a practice game; schonRichtig: its latest answer was right, so one more right answer
    // takes it out of the practice set.
    struct Uebungsmuenze
    {
        Muenzref muenze;
        bool schonRichtig = false;
    };
    // A practice game (Spielart Uebungsspiel) over exactly these coins: judged like a count game, but
    // without jokers and without a highscore; its result tells how many coins left the practice set.
    // Refuses with a note when there is nothing to practise.
    Befehle uebungsspiel(const QList<Uebungsmuenze> &muenzen);

    // Answer with country button index (player 2: Laenderanzahl + i) in the games with country buttons.
    Befehle antwortLand(int index);
    // Answer with coin button knopf in "Zeitspiel - Land raten".
    Befehle antwortMuenze(int knopf);

    Befehle wechseljoker(int knopf);
    Befehle freischuss();
    // A held 50:50 joker; the last one held is used whichever is clicked.
    Befehle fiftyFifty();
    // The 50:50 joker being earned, worth as many answers as it has collected.
    Befehle aktuellFiftyFifty();

    // One tick of the game clock.
    Befehle uhrTick();
    // Pause or continue.
    Befehle pause();
    // Back to the board without a game; a pause is ended first.
    Befehle entfernen();
    // "Spiel abbrechen": no result, nothing stored.
    Befehle abbrechen();
    // A mouse press on overview picture bild: the left button brings that coin forward.
    Befehle ueberblickGedrueckt(int bild, bool linkeTaste);

    // The coins of the quiz game that ended last, in the order they were shown (swapped and timed-out
    // ones included, without an answer); empty while a game runs or before the first ends.
    const QList<statistik::Antwort> &rueckblick() const { return m_rueckblick; }
    bool rueckblickBereit() const { return m_rueckblickBereit; }
    // Another kind of game has started: the look back belongs to none any more.
    void rueckblickVerwerfen();
    // After a miss the verdict names what tells the right country: the line for a coin file
    // ("Land\datei.emf") in the current language, empty when nothing is known.
    void setzeMerkmalquelle(std::function<QString(const QString &muenzdatei)> quelle);

    // Texts of the time-game line before a time game starts.
    void zeitzeileZuruecksetzen();
    // After a language change: every shown text is re-worded from the texts it was made of (vorher:
    // the texts of the language before), the game goes on, the joker hints are recounted.
    void uebersetzt(const Textquelle &vorher, const QStringList &alteLaendernamen = {});
    // The texts the shown labels are made of.
    static const QList<int> &umformulierbareTexte();

private:
    int laenderanzahl() const { return int(m_spiel.Laendernamen.size()); }
    int basis() const;
    QString text(int n) const { return m_text ? m_text(n) : QString(); }
    QString fiftyFiftyText(int zahl) const;

    void alleLaenderAktiv();
    void alleSperren();
    void vorAntwortLand();
    void richteLand(int index, Befehle &b);
    void praesentiereLand(Befehle &b);
    void praesentiereMuenze(Befehle &b);
    void belegeKnoepfe(Muenzref aktuell);
    void zeigeFlagge(Befehle &b);
    void zeitzeile();
    void fortschritt();
    void entferneFalsche(int n, Befehle &b);
    void spielende(Befehle &b);
    void zeitende(Befehle &b);
    void aktuellAnSlot();
    // The coin now asked, for the answer log: its file and when it came on display.
    void vorgelegt(const QString &muenzdatei);
    // An answer line for the coin on display; antwortLand is a country name, empty for a joker or timeout.
    void protokolliere(Befehle &b, const QString &antwortLand, bool richtig);

    Spielzustand &m_spiel;
    Textquelle m_text;
    Anzeige m_anzeige;
    QColor m_stift1 = Schwarz; // pen of the frame of the coin answered last
    bool m_laeuft = false;
    bool m_zweiSpieler = false;
    // Answer log: the coin on display, since when (pauses left out), the coin buttons' files.
    QString m_aktuelleMuenze;
    double m_vorgelegtUm = 0;
    std::array<QString, Muenzknopfanzahl> m_knopfdateien;
    // The practice game being started or played.
    QList<Uebungsmuenze> m_uebung;
    int m_ausDerMenge = 0; // coins that left the practice set in this game
    QList<statistik::Antwort> m_rueckblick;
    bool m_rueckblickBereit = false;
    std::function<QString(const QString &)> m_merkmalquelle;
    // The coin whose detail line is shown, to word it anew.
    QString m_merkmaldatei4;
    QString merkmal(const QString &muenzdatei) const;
};

enum class Aktion
{
    Starten,
    Pausieren, // pause or continue
    Unbekannt  // the caption matches none of the three texts (error, text 82)
};
// What the action command does, by its caption without "&" marks.
Aktion aktionFuerBeschriftung(const QString &beschriftung, const Textquelle &text);

// Pixel rows of the closed 50:50 picture that show the open joker after fortschritt answers.
int fuellzeilen(int hoehe, int fortschritt, int basis);

} // namespace quiz
