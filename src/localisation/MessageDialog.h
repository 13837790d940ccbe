// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game's own modal message box: icon, text and buttons, titled and captioned in the active
// language. Every message of the game goes through ZeigeMeldung; tests script the answers.

#include <QDialog>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPushButton;

// The application title, also the title of custom messages.
inline const QString Anwendungstitel = QStringLiteral("Talerjagd");

enum class Meldungsart { Warnung, Fehler, Information, Bestaetigung, Eigene };

// Button kinds in their fixed left-to-right order.
enum class Knopf { Ja, Nein, OK, Abbrechen, Abbruch, Wiederholen, Ignorieren, Alle, NeinAlle, JaAlle, Hilfe };
inline constexpr int Knopfanzahl = 11;

using Knoepfe = unsigned;
constexpr Knoepfe knopfBit(Knopf k) { return 1u << unsigned(k); }
inline constexpr Knoepfe NurOK = knopfBit(Knopf::OK);
inline constexpr Knoepfe JaNein = knopfBit(Knopf::Ja) | knopfBit(Knopf::Nein);

// Result codes of the buttons (Help does not close the dialog and has 0).
namespace ergebnis {
inline constexpr int OK = 1, Abbrechen = 2, Abbruch = 3, Wiederholen = 4, Ignorieren = 5, Ja = 6, Nein = 7,
                     Alle = 8, NeinAlle = 9, JaAlle = 10;
}
int knopfErgebnis(Knopf k);

// The 17 dialog texts (titles, button captions) of the active language; German until one is applied.
namespace dialogtexte {
inline constexpr int Anzahl = 17;
const QString &zeile(int i);
void setzen(const QStringList &zeilen);
void zuruecksetzen();
QStringList standard();
} // namespace dialogtexte

// Where messages go. Production shows MeldungsDialog; a test installs its own and answers.
class Meldungsanzeige
{
public:
    virtual ~Meldungsanzeige() = default;
    virtual int anzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe) = 0;
};
// nullptr restores the real dialog.
void setzeMeldungsanzeige(Meldungsanzeige *anzeige);

int ZeigeMeldung(const QString &text, Meldungsart art, Knoepfe knoepfe, int hilfekontext = 0);
void ZeigeHinweis(const QString &text);

// Geometry of a message dialog, from the measured font units and text.
struct Dialogmasse
{
    QSize client;
    QRect icon;            // empty for the custom kind
    QRect text;
    QList<QRect> knoepfe;  // in button order
};
struct Dialogeinheiten
{
    int x = 0; // average letter width
    int y = 0; // letter height
};
Dialogmasse dialogBerechnen(Dialogeinheiten e, QSize textgroesse, bool mitIcon, int knopfanzahl,
                            int knopfbreite);
// Caption width without accelerator marks.
QString ohneAkzeleratoren(const QString &caption);

class MeldungsDialog : public QDialog
{
    Q_OBJECT
public:
    MeldungsDialog(const QString &text, Meldungsart art, Knoepfe knoepfe, QWidget *parent = nullptr);

    QPushButton *knopf(Knopf k) const;
    QPushButton *standardKnopf() const { return m_standard; }
    QPushButton *abbruchKnopf() const { return m_abbruch; }

    // Width measurement of a caption, cached for the rest of the run; exposed for tests.
    static int gemesseneKnopfbreiten();

protected:
    void keyPressEvent(QKeyEvent *e) override;

public slots:
    void reject() override; // close box: 2, whatever the buttons

private:
    QList<QPair<Knopf, QPushButton *>> m_knoepfe;
    QPushButton *m_standard = nullptr;
    QPushButton *m_abbruch = nullptr;
};
