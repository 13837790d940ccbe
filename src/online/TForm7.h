// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The update window: installed and online versions, installer download.

#include "online/Onlinebezug.h"
#include "online/rules/UpdateCheck.h"
#include "windows/Nebenfenster.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

// What the update window gets from the game when it is made.
struct Updatebezug
{
    Onlinebezug online;
    // The program folder: the download folder lies in it.
    QString datenordner;
    // The about window's version label (program version, a line feed, coin-data version).
    std::function<QString()> installierteVersionen;
    // The news window, made after this one: shown with the online page, closed with this window.
    std::function<QWidget *()> newsfenster;
    // The installer has started: the game ends.
    std::function<void()> beenden;
};

class TForm7 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm7(Updatebezug bezug, QWidget *parent = nullptr);

    QTableWidget *StringGrid1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // check by itself when the window opens
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QTimer *Timer1 = nullptr;

    void Uebersetzen();
    void ResizeForm() override;
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    const aktualisierung::Pruefung &pruefung() const { return m_pruefung; }
    // The build decides; tests of the other way set it here.
    void setzeAngebot(aktualisierung::Angebot a) { m_pruefung.angebot = a; }
    // The local files, under the program folder.
    QString downloadordner() const;
    QString installerpfad() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QString sprachtext(int n) const;
    QWidget *newsfenster() const;
    void fuehreAus(const aktualisierung::Befehle &b);
    void starte(aktualisierung::Auftrag auftrag);
    void uebertragungFertig(online::Ergebnis e, QByteArray daten);
    void zeigeAnzeige();
    bool seiteUeberDatei(QByteArray &daten);

    Updatebezug m_bezug;
    aktualisierung::Pruefung m_pruefung;
    QPointer<online::Uebertragung> m_uebertragung;
    QString m_systemtext;
};
