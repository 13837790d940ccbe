// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Applies the layout arithmetic to the main window's controls.

#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "quiz/rules/QuizTexts.h"
#include "shell/TForm1.h"
#include "shell/rules/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

namespace {

// A label placed by hand keeps exactly the size it is given: a new text of the same size then asks
// its parent for no layout pass (every answer and every tick of the clock sets texts).
void platziere(QLabel *label, const QRect &r)
{
    if (label->minimumSize() != r.size() || label->maximumSize() != r.size())
        label->setFixedSize(r.size());
    if (label->pos() != r.topLeft())
        label->move(r.topLeft());
}

} // namespace

void TForm1::layoutAnwenden()
{
    // While the window is being built its layout has not run yet; the groups need the real client size.
    if (QLayout *l = layout())
        l->activate();
    QWidget *flaeche = centralWidget();
    layout::Hauptfenstermasse m;
    m.client = flaeche->size();
    m.aussenBreite = frameGeometry().width();
    m.zweiSpieler = ZweiSpieler1->isChecked();
    m.spielart = spiel.Spielart;
    m.muenzanzahl = spiel.Muenzanzahl;
    m.fiftyFiftyAnzahl = spiel.FiftyFiftyAnzahl;
    std::size_t j = 0;
    for (const auto *liste : {&Joker.Wechsel, &Joker.Freischuss, &Joker.FiftyFifty}) {
        for (const Bildknopf *k : *liste)
            m.joker[j++] = k->size();
    }
    QImage icon;
    LadeGetarntesBild(Programmordner, QStringLiteral("\\Joker\\Joker_Icon.rpb"), QStringLiteral("\\Joker\\Joker_Icon.bmp"),
                      icon);
    m.jokericon = icon.size();
    for (const Bildknopf *k : std::as_const(Laenderbuttons))
        m.laender.append(k->size());
    // The window font of this size first: the status labels are measured in it.
    {
        QFont schrift = font();
        schrift.setPointSize(layout::fensterSchriftgrad(layout::abstand(m.aussenBreite)));
        setFont(schrift);
    }
    m.label1 = statuslabelgroesse(statuslinks);
    m.label2 = statuslabelgroesse(statusrechts);
    m.aktuellLabelHoehe = reihenlabels[0]->sizeHint().height();
    int zeitHoehe = 0;
    for (const QLabel *label : zeitzeile)
        zeitHoehe = std::max(zeitHoehe, label->sizeHint().height());
    m.zeitlabelHoehe = zeitHoehe;
    m.flagge = Flaggenbild->size();
    m.memorySpalten = spiel.Memoryspalten;
    m.memoryZeilen = spiel.Memoryzeilen;
    for (int i = 0; i < Memorycheckboxes.size() && i < layout::Memorycheckboxanzahl; ++i) {
        const QCheckBox *box = Memorycheckboxes[i];
        m.memory.checkboxTexte[std::size_t(i)] =
            QSize(layout::Textbreite(font(), box->text()), layout::Texthoehe(font()));
    }
    m.memory.button1Text = QSize(layout::Textbreite(font(), alleWaehlen->text()), layout::Texthoehe(font()));
    m.memory.button2Text = QSize(layout::Textbreite(font(), keineWaehlen->text()), layout::Texthoehe(font()));

    const layout::Hauptfensterlayout l = layout::hauptfenster(m);
    spiel.Abstand = l.Abstand;
    spiel.Bildpositionen = l.aktuell.Bildpositionen;

    platziere(statuslinks, l.label1);
    platziere(statusrechts, l.label2);
    laendergruppe->setGeometry(l.gruppe1);
    muenzueberblick->setGeometry(l.gruppe2);
    muenzreihe->setGeometry(l.gruppe3);
    jokergruppe->setGeometry(l.gruppe4);
    flaggengruppe->setGeometry(l.gruppe5);
    memorygruppe->setGeometry(l.gruppe6);
    laendergruppe2->setGeometry(l.gruppe7);

    j = 0;
    for (const auto *liste : {&Joker.Wechsel, &Joker.Freischuss, &Joker.FiftyFifty}) {
        for (Bildknopf *k : *liste)
            k->setGeometry(l.joker.knoepfe[j++]);
    }
    AktuellFiftyFiftyButton->move(l.joker.aktuellFiftyFifty);
    // The icons of the last layout are moved, not made again; only the difference in number is
    // added or removed (a language change, a mode switch or a resize lays the window out anew).
    while (Jokericons.size() > l.joker.icons.size())
        delete Jokericons.takeLast();
    for (qsizetype i = 0; i < l.joker.icons.size(); ++i) {
        if (i == Jokericons.size()) {
            auto *bild = new Bildfeld(jokergruppe);
            bild->setObjectName(QStringLiteral("Jokericons_%1").arg(i));
            bild->lower();
            bild->show();
            Jokericons.append(bild);
        }
        Jokericons[i]->setzeBild(icon);
        Jokericons[i]->setGeometry(l.joker.icons[i]);
    }

    for (int i = 0; i < Laenderbuttons.size() && i < l.laender.knoepfe.size(); ++i) {
        Laenderbuttons[i]->setGeometry(l.laender.knoepfe[i]);
        Laenderbuttons2[i]->setGeometry(l.laender.knoepfe[i]);
    }

    for (std::size_t i = 0; i < 5; ++i) {
        Aktuellimages[i]->setGeometry(l.aktuell.bilder[i]);
        Rahmenimages[i]->setGeometry(l.aktuell.rahmen[i]);
        maleRahmen(int(i));
        platziere(reihenlabels[i], l.aktuell.labels[i]);
        reihenlabels[i]->setAlignment(Qt::AlignCenter);
    }
    merkmallabel->setGeometry(l.aktuell.merkmal);
    Blendenbild->setGeometry(l.aktuell.blende);
    Pausentextbild->setGeometry(l.aktuell.blende);
    malePausentext();

    QFont zeitschrift = zeitzeile[0]->font();
    zeitschrift.setPointSize(l.zeitSchriftgrad);
    const Qt::Alignment ausrichtung[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (std::size_t i = 0; i < zeitzeile.size(); ++i) {
        QLabel *label = zeitzeile[i];
        label->setFont(zeitschrift);
        platziere(label, l.zeitlabel);
        label->setAlignment(ausrichtung[i] | Qt::AlignVCenter);
    }
    for (int i = 0; i < Muenzimages.size(); ++i) {
        if (i < l.ueberblick.bilder.size())
            Muenzimages[i]->setGeometry(l.ueberblick.bilder[i]);
        Muenzimages[i]->setVisible(i < l.ueberblick.sichtbar);
    }

    zeigeRing(l.ring);

    const layout::Memoryspalte &ms = l.memoryspalte;
    groessengruppe->setGeometry(ms.gruppe61);
    muenzwertgruppe->setGeometry(ms.gruppe62);
    fortschrittgruppe->setGeometry(ms.gruppe63);
    trefferquotengruppe->setGeometry(ms.gruppe64);
    deckblattgruppe->setGeometry(ms.gruppe65);
    for (int i = 0; i < Memorycheckboxes.size() && i < layout::Memorycheckboxanzahl; ++i)
        Memorycheckboxes[i]->setGeometry(ms.checkboxen[std::size_t(i)]);
    alleWaehlen->setGeometry(ms.button1);
    keineWaehlen->setGeometry(ms.button2);
    groessenwahl->setGeometry(8, 18, ms.innenBreite, groessenwahl->sizeHint().height());
    layoutMemory();
    layoutDeckblaetter();
}

void TForm1::layoutDeckblaetter()
{
    const layout::Deckblattraster deck = layout::deckblattRaster(
        deckblattgruppe->size(), int(Deckblattimages.size()), deckblattIndex(), spiel.Abstand);
    for (int i = 0; i < Deckblattimages.size() && i < deck.bilder.size(); ++i)
        Deckblattimages[i]->setGeometry(deck.bilder[i]);
    if (!deck.rahmen.isNull()) {
        Deckblattrahmen->setGeometry(deck.rahmen);
        Deckblattrahmen->leinwandBeimZeigen([](QImage &leinwand) { leinwand.fill(Qt::green); });
    }
}

QSize TForm1::statuslabelgroesse(const QLabel *label)
{
    // One line high even while empty, so the groups above do not move as texts come and go.
    return {label->text().isEmpty() ? 0 : label->sizeHint().width(),
            std::max(label->sizeHint().height(), label->fontMetrics().height())};
}

void TForm1::passeStatuslabelsAn()
{
    // The labels follow their texts, as the layout puts them: bottom left and bottom right.
    const QSize client = centralWidget()->size();
    const QSize g1 = statuslabelgroesse(statuslinks), g2 = statuslabelgroesse(statusrechts);
    const int oben = client.height() - g1.height();
    const QRect r1(1, oben, g1.width(), g1.height());
    const QRect r2(client.width() - g2.width() - 2, oben, g2.width(), g2.height());
    platziere(statuslinks, r1);
    platziere(statusrechts, r2);
}

void TForm1::setzeBildgrenze()
{
    // Besides what is on screen, about ten of the largest pictures the current game shows: the coin
    // sides that come back again and again, at the size of the row.
    const qreal dpr = devicePixelRatioF();
    qint64 groesstes = 0;
    for (const Bildfeld *b : findChildren<Bildfeld *>()) {
        if (!b->datei().isEmpty() && b->isVisibleTo(this))
            groesstes = std::max(groesstes, qint64(b->width() * dpr) * qint64(b->height() * dpr) * 4);
    }
    Bilddienst::instanz().setzeGrenze(std::max<qint64>(10 * groesstes, 1024 * 1024));
}

void TForm1::passeUhrlabelAn()
{
    // The time line's three labels share one rectangle; the clock's label covers only its text, centred
    // to the pixel as on the whole line, so a tick repaints the text and not the line. Label8 keeps
    // the whole line: it may fill it with a colour.
    const QRect zeile = zeitzeile[0]->geometry();
    QLabel *uhr = zeitzeile[1];
    int breite = std::min(zeile.width(), uhr->fontMetrics().horizontalAdvance(uhr->text()) + 4);
    if ((zeile.width() - breite) % 2 != 0)
        ++breite;
    platziere(uhr, QRect(zeile.x() + (zeile.width() - breite) / 2, zeile.y(), breite, zeile.height()));
}

int TForm1::deckblattIndex() const
{
    for (int i = 0; i < Deckblattimages.size(); ++i) {
        if (Deckblattimages[i]->datei() == OpenPictureDialog1Datei)
            return i;
    }
    return -1;
}

void TForm1::malePausentext()
{
    // Drawn as the card first shows, at a pause.
    Pausentextbild->leinwandBeimZeigen([pause = text(quiztext::PauseBild)](QImage &leinwand) {
        leinwand.fill(Qt::white);
        QPainter p(&leinwand);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(leinwand.rect().adjusted(0, 0, -1, -1));
        QFont f(QStringLiteral("MS Reference Sans Serif"), 30, QFont::Bold);
        f.setStyleHint(QFont::SansSerif);
        p.setFont(f);
        const QSize groesse(p.fontMetrics().horizontalAdvance(pause), p.fontMetrics().height());
        p.drawText(QRect(layout::zentriert(leinwand.size(), groesse), groesse), Qt::AlignCenter, pause);
    });
}

void TForm1::zeigeRing(const layout::Muenzbuttonring &ring)
{
    for (std::size_t i = 0; i < 14; ++i) {
        Muenzbuttons[i]->setGeometry(ring.knoepfe[i]);
        Muenzbuttonimages[i]->setGeometry(ring.bildImKnopf);
        Muenzbuttonimages[i + 14]->setGeometry(ring.bildImKnopf);
    }
    Flaggenbild->setGeometry(ring.flagge);
    Flaggenrahmen->setGeometry(ring.rahmen);
    Pausenbild->setGeometry(ring.rahmen);
    // Drawn as the ring first shows: it is hidden until a flag game.
    QFont f = font();
    f.setBold(true);
    Flaggenrahmen->leinwandBeimZeigen(
        [rand = ring.flaggenrand, ort = ring.text, f, text = Flaggentext](QImage &leinwand) {
            leinwand.fill(QColor(160, 176, 192));
            QPainter p(&leinwand);
            p.setPen(QPen(Qt::black, 4));
            p.drawRect(rand);
            p.setFont(f);
            p.drawText(ort + QPoint(0, p.fontMetrics().ascent()), text);
        });
    Flaggenrahmen->lower();

}

void TForm1::layoutRing()
{
    zeigeRing(layout::muenzbuttonRing(flaggengruppe->size(), Flaggenbild->size()));
}
