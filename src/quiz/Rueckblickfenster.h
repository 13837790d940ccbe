// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The look back at the game that ended last: each coin with its picture, the right country, the
// player's answer, the time it took and the verdict, as a table a keyboard and a screen reader can walk.

#include "stats/rules/AnswerLog.h"
#include "windows/Nebenfenster.h"

#include <QList>
#include <functional>

class QPushButton;
class QStandardItemModel;
class QTableView;

// What the window gets from the game when it is made.
struct Rueckblickbezug
{
    QString datenordner; // the coin pictures lie below it
    std::function<QString(int)> text;
    std::function<QString(const QString &kuerzel)> landname;
};

class Rueckblickfenster : public Nebenfenster
{
    Q_OBJECT
public:
    explicit Rueckblickfenster(Rueckblickbezug bezug, QWidget *parent = nullptr);

    // Shows these coins, the first row chosen.
    void oeffnen(const QList<statistik::Antwort> &muenzen);
    void Uebersetzen();

    QTableView *Rueckblickliste = nullptr;
    QPushButton *Schliessen1 = nullptr;

private:
    void fuellen();

    Rueckblickbezug m_bezug;
    QStandardItemModel *m_modell = nullptr;
    QList<statistik::Antwort> m_muenzen;
};
