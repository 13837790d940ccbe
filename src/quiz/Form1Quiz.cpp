// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's quiz handlers: each runs a quiz rule, shows the result and carries out its orders.

#include "catalog/CoinCatalog.h"
#include "catalog/CoinKindMenu.h"
#include "catalog/Countries.h"
#include "core/CoinKindTexts.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "highscore/TForm4.h"
#include "localisation/MessageDialog.h"
#include "quiz/Gleitbuehne.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/QuizRules.h"
#include "quiz/rules/QuizTexts.h"
#include "shell/Forms.h"
#include "shell/TForm1.h"
#include "shell/rules/Layout.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// What a coin button shows, for a screen reader: its kind and year ("2 Euro 2007"), never its country,
// which is what the player has to find. Nothing while it shows no coin.
QString muenzknopfname(const QString &bild, const std::function<QString(int)> &text)
{
    const QStringList teile = QString(bild).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'),
                                                                                              Qt::SkipEmptyParts);
    if (teile.size() < 3 || teile[teile.size() - 3].compare(QLatin1String("Muenzen"), Qt::CaseInsensitive) != 0)
        return {};
    const QString &datei = teile.constLast();
    const int k = katalog::muenzartVonDatei(datei, teile[teile.size() - 2]);
    if (k == 0)
        return {};
    QString rest = datei.left(datei.size() - 4).mid(qsizetype(muenzart(k).praefix.size()));
    rest.replace(QLatin1Char('_'), QLatin1Char(' '));
    const QString artname = text(muenzwahltext::artname(k));
    return rest.trimmed().isEmpty() ? artname : artname + QLatin1Char(' ') + rest.trimmed();
}

Meldungsart art(quiz::Meldungstyp typ)
{
    switch (typ) {
    case quiz::Meldungstyp::Warnung: return Meldungsart::Warnung;
    case quiz::Meldungstyp::Fehler: return Meldungsart::Fehler;
    case quiz::Meldungstyp::Information: break;
    }
    return Meldungsart::Information;
}

// Palette changes repaint the whole label; only real changes are worth one.
void setzeFarbe(QLabel *label, QPalette::ColorRole rolle, const QColor &farbe)
{
    if (label->palette().color(rolle) == farbe)
        return;
    QPalette p = label->palette();
    p.setColor(rolle, farbe);
    label->setPalette(p);
}

// A veil over the coin overview while the game is paused: the pictures stay, but look inactive.
class Abdeckung : public QWidget
{
public:
    explicit Abdeckung(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Ueberblickabdeckung"));
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QColor farbe = palette().color(QPalette::Window);
        farbe.setAlpha(190);
        p.fillRect(rect(), farbe);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parentWidget() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(o, e);
    }
};

} // namespace

const QString &TForm1::bildpfad(const QString &relativ)
{
    // Resolving a path looks at the disk; the same few hundred pictures come back all game long.
    auto it = m_bildpfade.constFind(relativ);
    if (it == m_bildpfade.constEnd())
        it = m_bildpfade.insert(relativ, relativ.isEmpty() ? QString() : datenpfad(relativ));
    return *it;
}

void TForm1::zeigeBild(Bildfeld *bild, const QString &relativ)
{
    const QString &datei = bildpfad(relativ);
    if (bild->datei() != datei)
        bild->ladeBild(datei);
}

void TForm1::bereiteKommendeMuenzenVor()
{
    // Made on a worker while the player thinks: the answer that brings a coin on only shows it.
    const Bildfeld *mitte = Aktuellimages[2];
    if (mitte->size().isEmpty())
        return;
    for (const QString &relativ : m_quiz->kommendeMuenzbilder())
        Bilddienst::instanz().vorbereiten(bildpfad(relativ), mitte->size(), {}, mitte->devicePixelRatioF());
}

void TForm1::zeigeQuiz()
{
    const quiz::Anzeige &a = m_quiz->anzeige();
    for (std::size_t i = 0; i < 5; ++i) {
        zeigeBild(Aktuellimages[i], a.aktuell[i]);
        if (m_rahmenfarben[i] != a.rahmen[i]) {
            m_rahmenfarben[i] = a.rahmen[i];
            maleRahmen(int(i));
        }
    }
    const struct
    {
        QLabel *label;
        const QString &text;
    } labels[] = {{statuslinks, a.label1},     {statusrechts, a.label2}, {reihenlabels[0], a.label3},
                  {reihenlabels[1], a.label4}, {zeitzeile[0], a.label8}, {zeitzeile[1], a.label9},
                  {zeitzeile[2], a.label10}};
    bool statuslabels = false, uhrlabel = false;
    for (const auto &l : labels) {
        if (l.label->text() != l.text) {
            l.label->setText(l.text);
            statuslabels |= l.label == statuslinks || l.label == statusrechts;
            uhrlabel |= l.label == zeitzeile[1];
        }
    }
    if (statuslabels)
        passeStatuslabelsAn();
    if (uhrlabel)
        passeUhrlabelAn();
    if (merkmallabel->text() != a.merkmal4) {
        merkmallabel->setText(a.merkmal4);
        merkmallabel->setVisible(!a.merkmal4.isEmpty());
    }
    setzeFarbe(reihenlabels[0], QPalette::WindowText, a.label3Farbe);
    setzeFarbe(reihenlabels[1], QPalette::WindowText, a.label4Farbe);
    zeitzeile[0]->setAutoFillBackground(a.label8Hintergrund.has_value());
    if (a.label8Hintergrund)
        setzeFarbe(zeitzeile[0], QPalette::Window, *a.label8Hintergrund);

    for (int i = 0; i < Muenzimages.size(); ++i)
        zeigeBild(Muenzimages[i], i < a.uebersicht.size() ? a.uebersicht[i].datei : QString());

    for (int i = 0; i < Laenderbuttons.size(); ++i) {
        Laenderbuttons[i]->setEnabled(a.laender1.value(i, true));
        Laenderbuttons2[i]->setEnabled(a.laender2.value(i, true));
    }
    for (std::size_t i = 0; i < Muenzbuttons.size(); ++i) {
        zeigeBild(Muenzbuttonimages[i], a.muenzknoepfe[i].isEmpty() ? katalog::vorderseite(katalog::vorderseiten::leer)
                                                                    : a.muenzknoepfe[i]);
        Muenzbuttons[i]->setEnabled(a.muenzknopfAktiv[i]);
        const QString name = muenzknopfname(a.muenzknoepfe[i], [this](int n) { return text(n); });
        if (Muenzbuttons[i]->accessibleName() != name)
            Muenzbuttons[i]->setAccessibleName(name);
    }

    const quiz::Jokeranzeige &j = a.joker;
    for (int i = 0; i < Joker.Wechsel.size(); ++i)
        Joker.Wechsel[i]->setEnabled(j.wechsel[std::size_t(i)]);
    for (Bildknopf *k : std::as_const(Joker.Freischuss))
        k->setEnabled(j.freischuss);
    for (int i = 0; i < Joker.FiftyFifty.size(); ++i) {
        Joker.FiftyFifty[i]->setEnabled(j.fiftyFifty[std::size_t(i)]);
        const QString hinweis = text(quiztext::FiftyFiftyJoker) + QLatin1Char(' ') +
                                QString::number(j.fiftyFiftyHinweis[std::size_t(i)]) + QLatin1Char(' ') +
                                text(quiztext::RichtigeGesammelt);
        if (Joker.FiftyFifty[i]->toolTip() != hinweis)
            Joker.FiftyFifty[i]->setToolTip(hinweis);
    }
    AktuellFiftyFiftyButton->setVisible(j.aktuellSichtbar);
    if (j.aktuellSichtbar) {
        const int slot = std::clamp(j.aktuellSlot, 0, int(Joker.FiftyFifty.size()) - 1);
        AktuellFiftyFiftyButton->move(Joker.FiftyFifty[slot]->pos());
        AktuellFiftyFiftyButton->raise();
        AktuellFiftyFiftyButton->Tag = j.aktuellHinweis;
        AktuellFiftyFiftyButton->setToolTip(text(quiztext::FiftyFiftyJoker) + QLatin1Char(' ') +
                                            QString::number(j.aktuellHinweis) + QLatin1Char(' ') +
                                            text(quiztext::RichtigeGesammelt));
        if (m_fortschritt != QPoint(j.fortschritt, j.basis)) {
            m_fortschritt = QPoint(j.fortschritt, j.basis);
            maleFortschritt(j.fortschritt, j.basis);
        }
    }
    Pause1->setChecked(a.pausiert);
    bereiteKommendeMuenzenVor();
}

void TForm1::maleFortschritt(int fortschritt, int basis)
{
    // The closed 50:50 picture fills from the top with the open one as right answers come in.
    QImage geschlossen, offen;
    LadeGetarntesBild(Programmordner, QStringLiteral("\\Joker\\Joker_5050_close.rpb"),
                      QStringLiteral("\\Joker\\Joker_5050_close.bmp"), geschlossen);
    LadeGetarntesBild(Programmordner, QStringLiteral("\\Joker\\Joker_5050.rpb"), QStringLiteral("\\Joker\\Joker_5050.bmp"),
                      offen);
    if (geschlossen.isNull())
        return;
    QImage bild = geschlossen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int zeilen = quiz::fuellzeilen(bild.height(), fortschritt, basis);
    if (zeilen > 0 && !offen.isNull()) {
        QPainter p(&bild);
        const QRect oben(0, 0, bild.width(), zeilen);
        p.drawImage(oben, offen.copy(0, 0, offen.width() / 2, offen.height()).scaled(bild.size()), oben);
    }
    // It keeps its size, so a new picture asks the joker group for no layout pass on every answer.
    if (AktuellFiftyFiftyButton->minimumSize() != AktuellFiftyFiftyButton->size() ||
        AktuellFiftyFiftyButton->maximumSize() != AktuellFiftyFiftyButton->size())
        AktuellFiftyFiftyButton->setFixedSize(AktuellFiftyFiftyButton->size());
    AktuellFiftyFiftyButton->setzeBild(bild, false);
}

void TForm1::maleRahmen(int i)
{
    Rahmenimages[std::size_t(i)]->setzeRahmen(m_rahmenfarben[std::size_t(i)], 3);
}

void TForm1::zeigeFlagge()
{
    const QString land = m_quiz->anzeige().flaggenland;
    QImage flagge;
    if (land.isEmpty()) {
        LadeGetarntesBild(Programmordner, QStringLiteral("\\Flaggen\\Extra\\Europa.rpb"),
                          QStringLiteral("\\Flaggen\\Extra\\Europa.bmp"), flagge);
        Flaggentext = QStringLiteral("EU");
    } else {
        const QString datei = katalog::flaggeDesLandes(m_flaggendateien, land);
        if (datei.isEmpty()) {
            ZeigeMeldung(text(quiztext::KeineFlagge), Meldungsart::Fehler, NurOK);
        } else {
            QImage doppel;
            LadeGetarntesBild(Programmordner, katalog::Flaggenordner + QLatin1Char('\\') + datei,
                              QStringLiteral("\\Flaggen\\Flagge.bmp"), doppel);
            flagge = doppel.copy(0, 0, doppel.width() / 2, doppel.height());
        }
        Flaggentext = spiel.anzeigename(land);
    }
    Flaggenbild->setzeBild(flagge);
    Flaggenbild->resize(flagge.size());
    layoutRing();
}

void TForm1::fuehreAus(const quiz::Befehle &b)
{
    statistikAnhaengen(b.antworten);
    if (b.uhrLaeuft) {
        if (*b.uhrLaeuft)
            spieluhr->start();
        else
            spieluhr->stop();
    }
    if (b.pauseAktiv)
        Pause1->setEnabled(*b.pauseAktiv);
    if (b.pauseWechsel)
        pauseZeigen(*b.pauseWechsel);
    // A new caption lays the whole menu bar out again; most answers keep it.
    if (b.aktionText && Aktionbutton1->text() != text(*b.aktionText))
        Aktionbutton1->setText(text(*b.aktionText));
    if (b.spielLaeuft)
        Spiellaeuft = *b.spielLaeuft;
    if (b.gestartet || b.spielEnde)
        pruefeRueckblick();
    if (b.flaggeLaden)
        zeigeFlagge();
    // With "Animation" unticked these put the new coins in place at once.
    if (b.zeileAnimieren)
        starteZeilenanimation();
    if (b.knoepfeEnthuellen)
        starteKnopfanimation();
    if (b.knoepfeAufdecken)
        deckeKnoepfeAuf();
    // One sound at a time: each one cuts off the one before.
    if (m_einstellungen.sound) {
        for (int n : b.sounds)
            SpieleSound(n);
    }
    for (const quiz::Meldung &m : b.meldungen)
        ZeigeMeldung(m.textnummer > 0 ? text(m.textnummer) : m.text, art(m.typ), NurOK);
    if (b.highscore && Form4)
        Form4->HSoeffnen(b.highscore->richtige, b.highscore->muenzen, b.highscore->joker, b.highscore->sekunden);
    // A failed log write waits for the game's end, so no message box interrupts a running clock.
    if (!m_quiz->laeuft() && !Spiellaeuft)
        aufgeschobeneDateifehlerMelden();
}

void TForm1::quizSchritt(const quiz::Befehle &b)
{
    zeigeQuiz();
    fuehreAus(b);
    if (isVisible())
        setFocus();
}

void TForm1::pauseZeigen(bool pausiert)
{
    if (pausiert) {
        spiel.Pausenmausposition = QCursor::pos();
        gleitTimer->stop();
        if (m_gleitbuehne)
            m_gleitbuehne->weg();
        aufdeckTimer->stop();
    } else {
        // Best effort: some desktops do not let a program move the pointer; Wayland never does, and Qt
        // would warn on every pause there.
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QCursor::setPos(spiel.Pausenmausposition);
        setzeAnimationenFort();
    }
    // What the player could study meanwhile is covered: the current coin, the flag and the coin buttons.
    Pausentextbild->setVisible(pausiert);
    Pausentextbild->raise();
    Pausenbild->setVisible(pausiert);
    Pausenbild->raise();
    const bool animation = m_einstellungen.animation;
    for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i) {
        Bildfeld *karte = Muenzbuttonimages[i];
        QImage &leinwand = karte->pixelleinwand();
        leinwand.fill(pausiert || !animation ? Qt::white : Qt::transparent);
        if (pausiert) {
            QPainter p(&leinwand);
            p.setFont(karte->font());
            const QString pause = text(quiztext::PauseBild);
            const QSize groesse(p.fontMetrics().horizontalAdvance(pause), p.fontMetrics().height());
            p.drawText(QRect(layout::zentriert(karte->size(), groesse), groesse), Qt::AlignCenter, pause);
        }
        karte->aktualisieren();
        karte->setVisible(pausiert || animation);
        karte->raise();
    }
    for (Bildfeld *bild : std::as_const(Memoryimages))
        bild->setVisible(!pausiert);
    if (!Ueberblickabdeckung)
        Ueberblickabdeckung = new Abdeckung(muenzueberblick);
    Ueberblickabdeckung->setGeometry(muenzueberblick->rect());
    Ueberblickabdeckung->setVisible(pausiert);
    Ueberblickabdeckung->raise();
    for (QGroupBox *g : {laendergruppe, laendergruppe2, jokergruppe, memorygruppe})
        g->setEnabled(!pausiert);
}

void TForm1::NeuesSpiel1Click()
{
    if (!NeuesSpiel1->isEnabled())
        return;
    Entfernen();
    if (istMemory(spiel.Spielart)) {
        m_quiz->rueckblickVerwerfen();
        pruefeRueckblick();
        memoryAusteilen();
        return;
    }
    if (spiel.Spielart == Spielart::Uebungsspiel) {
        starteUebung();
        return;
    }
    const quiz::Befehle b = m_quiz->neuesSpiel(ZweiSpieler1->isChecked());
    if (b.gestartet)
        layoutUeberblick();
    quizSchritt(b);
}

void TForm1::Aktionbutton1Click()
{
    switch (quiz::aktionFuerBeschriftung(OhneKuerzel(Aktionbutton1->text()), [this](int n) { return text(n); })) {
    case quiz::Aktion::Starten:
        NeuesSpiel1Click();
        break;
    case quiz::Aktion::Pausieren:
        Pause1Click();
        break;
    case quiz::Aktion::Unbekannt:
        ZeigeMeldung(text(quiztext::BefehlNichtMoeglich), Meldungsart::Fehler, NurOK);
        break;
    }
}

void TForm1::Entfernen()
{
    Spiellaeuft = false;
    if (!m_quiz)
        return;
    beendeAnimationen();
    const quiz::Befehle b = m_quiz->entfernen();
    layoutUeberblick();
    zeigeQuiz();
    fuehreAus(b);
    memoryEntfernen();
}

void TForm1::layoutUeberblick()
{
    const layout::Ueberblickraster r = layout::ueberblickRaster(muenzueberblick->size(), spiel.Abstand,
                                                                spiel.Muenzanzahl, int(Muenzimages.size()));
    for (int i = 0; i < Muenzimages.size(); ++i) {
        if (i < r.bilder.size())
            Muenzimages[i]->setGeometry(r.bilder[i]);
        Muenzimages[i]->setVisible(i < r.sichtbar);
    }
    setzeBildgrenze();
}

void TForm1::ImageFlaggenClick(int index)
{
    // Keyboard answers run the same way; player 2's buttons carry index + Laenderanzahl.
    quizSchritt(m_quiz->antwortLand(index));
}

void TForm1::ImageMuenzenClick(int knopf)
{
    quizSchritt(m_quiz->antwortMuenze(knopf));
}

void TForm1::WechseljokerClick(int knopf)
{
    quizSchritt(m_quiz->wechseljoker(knopf));
}

void TForm1::FreischussClick()
{
    quizSchritt(m_quiz->freischuss());
}

void TForm1::FiftyFiftyClick()
{
    quizSchritt(m_quiz->fiftyFifty());
}

void TForm1::AktuellFiftyFiftyClick()
{
    quizSchritt(m_quiz->aktuellFiftyFifty());
}

void TForm1::Timer1Timer()
{
    const quiz::Befehle b = m_quiz->uhrTick();
    zeigeQuiz();
    fuehreAus(b);
}

void TForm1::Pause1Click()
{
    if (!Pause1->isEnabled())
        return;
    quizSchritt(m_quiz->pause());
}

void TForm1::Spielabbrechen1Click()
{
    const quiz::Befehle b = m_quiz->abbrechen();
    layoutUeberblick();
    memoryEntfernen();
    quizSchritt(b);
}

void TForm1::ImageUeberblickMouseDown(int bild, Qt::MouseButton knopf)
{
    quizSchritt(m_quiz->ueberblickGedrueckt(bild, knopf == Qt::LeftButton));
}

void TForm1::verbindeQuiz()
{
    connect(NeuesSpiel1, &QAction::triggered, this, &TForm1::NeuesSpiel1Click);
    connect(Aktionbutton1, &QAction::triggered, this, &TForm1::Aktionbutton1Click);
    connect(Spielabbrechen1, &QAction::triggered, this, &TForm1::Spielabbrechen1Click);
    connect(Pause1, &QAction::triggered, this, [this](bool) {
        // The rule owns the check mark.
        Pause1->setChecked(m_quiz->anzeige().pausiert);
        Pause1Click();
    });
    connect(spieluhr, &QTimer::timeout, this, &TForm1::Timer1Timer);
    for (int i = 0; i < Laenderbuttons.size(); ++i) {
        connect(Laenderbuttons[i], &QPushButton::clicked, this, [this, i] { ImageFlaggenClick(i); });
        connect(Laenderbuttons2[i], &QPushButton::clicked, this, [this, i] { ImageFlaggenClick(i + Laenderanzahl); });
    }
    for (int i = 0; i < int(Muenzbuttons.size()); ++i) {
        connect(Muenzbuttons[std::size_t(i)], &QPushButton::clicked, this, [this, i] { ImageMuenzenClick(i); });
        for (Bildfeld *bild : {Muenzbuttonimages[std::size_t(i)], Muenzbuttonimages[std::size_t(i + 14)]})
            connect(bild, &Bildfeld::geklickt, this, [this, i] {
                if (Muenzbuttons[std::size_t(i)]->isEnabled())
                    ImageMuenzenClick(i);
            });
    }
    for (int i = 0; i < Joker.Wechsel.size(); ++i)
        connect(Joker.Wechsel[i], &QPushButton::clicked, this, [this, i] { WechseljokerClick(i); });
    for (Bildknopf *k : std::as_const(Joker.Freischuss))
        connect(k, &QPushButton::clicked, this, &TForm1::FreischussClick);
    for (Bildknopf *k : std::as_const(Joker.FiftyFifty))
        connect(k, &QPushButton::clicked, this, &TForm1::FiftyFiftyClick);
    connect(AktuellFiftyFiftyButton, &QPushButton::clicked, this, &TForm1::AktuellFiftyFiftyClick);
    for (Bildfeld *bild : std::as_const(Muenzimages))
        connect(bild, &Bildfeld::mausGedrueckt, this,
                [this, bild](Qt::MouseButton knopf, QPoint) { ImageUeberblickMouseDown(bild->Tag, knopf); });
}
