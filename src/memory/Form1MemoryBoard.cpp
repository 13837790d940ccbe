// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The memory board of the main window: the cards and gauges, the grid size, the card-kind buttons and
// the cover pictures.

#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "memory/CoverDialog.h"
#include "memory/rules/MemoryRules.h"
#include "shell/TForm1.h"
#include "shell/rules/Layout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

QProgressBar *gauge(QGroupBox *gruppe, const char *name)
{
    auto *g = new QProgressBar(gruppe);
    g->setObjectName(QString::fromLatin1(name));
    g->setRange(0, 1);
    g->setValue(0);
    g->setFormat(QStringLiteral("%p%"));
    g->setAlignment(Qt::AlignCenter);
    g->setTextVisible(true);
    return g;
}

} // namespace

void TForm1::erzeugeMemoryanzeigen()
{
    m_memory = std::make_unique<memory::Memory>(spiel, [this](int n) { return text(n); });
    // The board lies over the quiz's groups and hides them.
    memorygruppe->setAutoFillBackground(true);
    fortschrittsbalken = gauge(fortschrittgruppe, "Gauge1");
    trefferbalken = gauge(trefferquotengruppe, "Gauge2");
    // The hit rate fills green over red: what is not green was a miss.
    trefferbalken->setStyleSheet(
        QStringLiteral("QProgressBar { background-color: #ff0000; border: 1px solid #404040; }"
                       "QProgressBar::chunk { background-color: #00a000; }"));
    for (int i = 0; i < Deckblattimages.size(); ++i)
        Deckblattimages[i]->setAccessibleName(Deckblattimages[i]->toolTip());
    erzeugeMemorykarten();
    memoryUebersetzt();
}

void TForm1::erzeugeMemorykarten()
{
    // The pictures are children of their buttons and go with them.
    qDeleteAll(Memorybuttons);
    Memorybuttons.clear();
    Memoryimages.clear();
    const int karten = spiel.Memoryspalten * spiel.Memoryzeilen;
    for (int i = 0; i < karten; ++i) {
        auto *knopf = new QPushButton(memorygruppe);
        knopf->setObjectName(QStringLiteral("Memorybuttons_%1").arg(i));
        knopf->setFocusPolicy(Qt::StrongFocus);
        auto *bild = new Bildfeld(knopf);
        bild->setObjectName(QStringLiteral("Memoryimages_%1").arg(i));
        bild->Tag = i;
        connect(knopf, &QPushButton::clicked, this, [this, i] { ImageMemoryClick(i); });
        connect(bild, &Bildfeld::geklickt, this, [this, i] { ImageMemoryClick(i); });
        Memorybuttons.append(knopf);
        Memoryimages.append(bild);
        knopf->show();
    }
    layoutMemory();
    zeigeMemory();
}

void TForm1::layoutMemory()
{
    const layout::Memoryraster r = layout::memoryRaster(
        memorygruppe->size(), groessengruppe->x(), spiel.Memoryspalten, spiel.Memoryzeilen, spiel.Abstand);
    for (int i = 0; i < Memorybuttons.size() && i < r.karten.size(); ++i) {
        Memorybuttons[i]->setGeometry(r.karten[i]);
        Memoryimages[i]->setGeometry(r.bildImKnopf);
    }
    for (QProgressBar *g : {fortschrittsbalken, trefferbalken}) {
        if (g)
            g->setGeometry(8, 18, std::max(0, g->parentWidget()->width() - 16),
                           std::max(0, g->parentWidget()->height() - 26));
    }
    setzeBildgrenze();
}

void TForm1::verbindeMemory()
{
    zudeckTimer->setSingleShot(true);
    connect(zudeckTimer, &QTimer::timeout, this, &TForm1::Timer4Timer);
    connect(groessenwahl, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
    connect(alleWaehlen, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(keineWaehlen, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Memorydeckblatt1, &QAction::triggered, this, &TForm1::Memorydeckblatt1Click);
    for (int i = 0; i < Deckblattimages.size(); ++i)
        connect(Deckblattimages[i], &Bildfeld::geklickt, this, [this, i] { DeckblattClick(i); });
}

void TForm1::ComboBox1Change()
{
    if (Spiellaeuft)
        Spielabbrechen1Click();
    const int eintrag = std::clamp(groessenwahl->currentIndex(), 0, int(Memorygroessen.size()) - 1);
    const Memorygroesse g = Memorygroessen[std::size_t(eintrag)];
    m_memory->neuesRaster(g.spalten, g.zeilen, QStringLiteral("Vorderseiten\\Leer.emf"));
    erzeugeMemorykarten();
}

void TForm1::Button1Click()
{
    // A disabled box stays unticked: "Vorderseiten" has no place in the country-and-coin game.
    for (QCheckBox *box : std::as_const(Memorycheckboxes))
        box->setChecked(box->isEnabledTo(muenzwertgruppe));
}

void TForm1::Button2Click()
{
    for (QCheckBox *box : std::as_const(Memorycheckboxes))
        box->setChecked(false);
}

void TForm1::DeckblattClick(int bild)
{
    if (bild < 0 || bild >= Deckblattimages.size())
        return;
    OpenPictureDialog1Datei = Deckblattimages[bild]->datei();
    ImageMemoryUpdate();
}

void TForm1::Memorydeckblatt1Click()
{
    const std::optional<QString> datei =
        deckblattwahl::waehle(this, OpenPictureDialog1Datei, OpenPictureDialog1Filter);
    if (!datei)
        return;
    // One of the thumbnails' files, however the dialog spells its path, moves the frame.
    OpenPictureDialog1Datei = *datei;
    for (const Bildfeld *bild : std::as_const(Deckblattimages)) {
        if (QFileInfo(bild->datei()) == QFileInfo(*datei))
            OpenPictureDialog1Datei = bild->datei();
    }
    ImageMemoryUpdate();
}

void TForm1::ImageMemoryUpdate()
{
    // A file that cannot be shown has been reported; the cards keep the cover they have.
    if (Bilddienst::instanz().bildImage(OpenPictureDialog1Datei, QSize(16, 16)).isNull()) {
        OpenPictureDialog1Datei = spiel.Deckblattdatei;
        return;
    }
    spiel.Deckblattdatei = OpenPictureDialog1Datei;
    layoutDeckblaetter();
    m_memory->deckblattGewaehlt();
    zeigeMemory();
}
