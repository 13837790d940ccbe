// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/Rueckblickfenster.h"

#include "core/DataFiles.h"
#include "core/Pictures.h"
#include "quiz/rules/Rueckblick.h"
#include "quiz/rules/RueckblickTexte.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QSize Muenzbildgroesse(48, 48);

enum Spalte
{
    SpalteMuenze,
    SpalteLand,
    SpalteAntwort,
    SpalteZeit,
    SpalteErgebnis,
    Spaltenanzahl
};

} // namespace

Rueckblickfenster::Rueckblickfenster(Rueckblickbezug bezug, QWidget *parent)
    : Nebenfenster("Rueckblick", QString(), parent), m_bezug(std::move(bezug))
{
    m_modell = new QStandardItemModel(0, Spaltenanzahl, this);
    Rueckblickliste = new QTableView(this);
    Rueckblickliste->setObjectName(QStringLiteral("Rueckblickliste"));
    Rueckblickliste->setModel(m_modell);
    Rueckblickliste->setIconSize(Muenzbildgroesse);
    Rueckblickliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rueckblickliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rueckblickliste->setSelectionMode(QAbstractItemView::SingleSelection);
    Rueckblickliste->setTabKeyNavigation(false);
    Rueckblickliste->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Rueckblickliste->horizontalHeader()->setStretchLastSection(true);
    Schliessen1 = new QPushButton(this);
    Schliessen1->setObjectName(QStringLiteral("Schliessen1"));
    connect(Schliessen1, &QPushButton::clicked, this, &QDialog::accept);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Schliessen1);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Rueckblickliste);
    spalte->addLayout(knoepfe);
    resize(760, 720);
    Uebersetzen();
}

void Rueckblickfenster::oeffnen(const QList<statistik::Antwort> &muenzen)
{
    m_muenzen = muenzen;
    fuellen();
    show();
    raise();
    activateWindow();
    Rueckblickliste->setFocus();
    if (m_modell->rowCount() > 0)
        Rueckblickliste->setCurrentIndex(m_modell->index(0, 0));
}

void Rueckblickfenster::Uebersetzen()
{
    const auto text = [this](int n) { return m_bezug.text ? m_bezug.text(n) : QString(); };
    setWindowTitle(text(rueckblicktext::Spielrueckblick));
    Rueckblickliste->setAccessibleName(text(rueckblicktext::Spielrueckblick));
    Schliessen1->setText(text(rueckblicktext::Schliessen));
    m_modell->setHorizontalHeaderLabels({text(rueckblicktext::Muenze), text(rueckblicktext::RichtigesLand),
                                         text(rueckblicktext::DeineAntwort), text(rueckblicktext::Zeit),
                                         text(rueckblicktext::Ergebnis)});
    if (!m_muenzen.isEmpty())
        fuellen();
}

void Rueckblickfenster::fuellen()
{
    const auto text = [this](int n) { return m_bezug.text ? m_bezug.text(n) : QString(); };
    const auto land = [this](const QString &kuerzel) {
        return m_bezug.landname ? m_bezug.landname(kuerzel) : kuerzel;
    };
    m_modell->setRowCount(0);
    for (const statistik::Antwort &a : std::as_const(m_muenzen)) {
        QString name = a.muenze.section(QLatin1Char('/'), 1);
        name = name.left(name.lastIndexOf(QLatin1Char('.'))).replace(QLatin1Char('_'), QLatin1Char(' '));
        const QString datei =
            m_bezug.datenordner.isEmpty()
                ? QString()
                : daten::pfad(m_bezug.datenordner, QStringLiteral("\\Muenzen\\") + a.muenze);
        auto *muenze = new QStandardItem(
            QIcon(Bilddienst::instanz().bild(datei, Muenzbildgroesse, {}, devicePixelRatioF())), name);
        muenze->setData(a.muenze, Qt::UserRole);
        // A symbol and a word, so that neither colour nor sight alone carries the verdict.
        QString urteil;
        QColor farbe;
        switch (quiz::rueckblickurteil(a)) {
        case quiz::Rueckblickurteil::Richtig:
            urteil = QStringLiteral("\u2713 ") + text(rueckblicktext::Richtig);
            farbe = QColor(0, 120, 0);
            break;
        case quiz::Rueckblickurteil::Falsch:
            urteil = QStringLiteral("\u2717 ") + text(rueckblicktext::Falsch);
            farbe = QColor(190, 0, 0);
            break;
        case quiz::Rueckblickurteil::Freischuss:
            urteil = QStringLiteral("\u2605 ") + text(rueckblicktext::Freischuss);
            break;
        case quiz::Rueckblickurteil::OhneAntwort:
            urteil = QStringLiteral("\u2013 ") + text(rueckblicktext::OhneAntwort);
            break;
        }
        auto *ergebnis = new QStandardItem(urteil);
        if (farbe.isValid())
            ergebnis->setForeground(farbe);
        QList<QStandardItem *> zeile{
            muenze, new QStandardItem(land(a.land)),
            new QStandardItem(a.uebersprungen() ? QStringLiteral("\u2013") : land(a.antwort)),
            new QStandardItem(QLocale().toString(double(a.dauerMs) / 1000.0, 'f', 1) + QStringLiteral(" s")),
            ergebnis};
        for (QStandardItem *z : zeile)
            z->setEditable(false);
        m_modell->appendRow(zeile);
    }
    Rueckblickliste->resizeColumnsToContents();
}
