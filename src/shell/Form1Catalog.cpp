// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Countries, the coin catalog and the coin-kind menu of the main window.

#include "catalog/CoinCatalog.h"
#include "catalog/CoinKindMenu.h"
#include "catalog/Countries.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "localisation/MessageDialog.h"
#include "shell/ColumnMenu.h"
#include "shell/TForm1.h"
#include "shell/rules/Layout.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace {

// The size in device pixels of a flag picture captioned for a screen of that ratio.
QSize beschriftetGroesse(QSize logisch, qreal pixelverhaeltnis)
{
    return pixelverhaeltnis > 1.0 ? (QSizeF(logisch) * pixelverhaeltnis).toSize() : logisch;
}

// Writes a label at the bottom-left of each half of a flag picture, on the colour the button treats
// as transparent, so the text shows without a box.
// The caption is drawn at the screen's device pixels over the smoothly enlarged flag, so it stays sharp.
QImage beschriftet(QImage bild, const QString &text, qreal pixelverhaeltnis)
{
    if (bild.isNull())
        return bild;
    const QSize logisch = bild.size();
    bild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixelverhaeltnis > 1.0) {
        bild = bild.scaled(beschriftetGroesse(logisch, pixelverhaeltnis), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
        bild.setDevicePixelRatio(pixelverhaeltnis);
    }
    QPainter p(&bild);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QSize groesse(fm.horizontalAdvance(text), fm.height());
    const QColor hintergrund = katalog::beschriftungsfarbe(bild);
    for (const QPoint &ort : katalog::beschriftungsorte(logisch, groesse.height())) {
        p.fillRect(QRect(ort, groesse), hintergrund);
        p.drawText(QRect(ort, groesse), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return bild;
}

// A coin kind's menu picture, drawn the first time the menu paints it: the menu is closed while the
// game starts, so its pictures need not be decoded before the first screen.
class Artbildmotor : public QIconEngine
{
public:
    Artbildmotor(QString datei, bool blass) : m_datei(std::move(datei)), m_blass(blass) {}
    QIconEngine *clone() const override { return new Artbildmotor(*this); }
    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        return Groesse.scaled(groesse.boundedTo(Groesse), Qt::KeepAspectRatio);
    }
    void paint(QPainter *p, const QRect &r, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal verhaeltnis = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(r, scaledPixmap(r.size(), mode, state, verhaeltnis));
    }
    QPixmap pixmap(const QSize &groesse, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(groesse, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &groesse, QIcon::Mode mode, QIcon::State, qreal verhaeltnis) override
    {
        if (m_bild.isNull() || m_verhaeltnis != verhaeltnis) {
            m_bild = male(verhaeltnis);
            m_verhaeltnis = verhaeltnis;
        }
        QPixmap pm = m_bild;
        const QSize soll = actualSize(groesse, QIcon::Normal, QIcon::Off);
        if (!pm.isNull() && soll != Groesse) {
            pm = pm.scaled(soll * verhaeltnis, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pm.setDevicePixelRatio(verhaeltnis);
        }
        if (mode != QIcon::Normal && !pm.isNull()) {
            QStyleOption o;
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &o);
        }
        return pm;
    }

private:
    static constexpr QSize Groesse{20, 20};

    QPixmap male(qreal verhaeltnis) const
    {
        QImage bild = Bilddienst::instanz().bildImage(m_datei, Groesse, {}, verhaeltnis);
        if (m_blass && !bild.isNull()) {
            // Unticked kinds show their picture faded, so the ticked ones stand out.
            QImage blass(bild.size(), QImage::Format_ARGB32_Premultiplied);
            blass.setDevicePixelRatio(bild.devicePixelRatio());
            blass.fill(Qt::transparent);
            QPainter p(&blass);
            p.setOpacity(0.35);
            p.drawImage(0, 0, bild);
            p.end();
            bild = blass;
        }
        return QPixmap::fromImage(bild);
    }

    QString m_datei;
    bool m_blass;
    QPixmap m_bild;
    qreal m_verhaeltnis = 0;
};

} // namespace

void TForm1::AddFlagge(int i, const QString &datei)
{
    katalog::landHinzufuegen(spiel, datei);
    Laenderanzahl = i + 1;
    statusrechts->setText(datei);
    // Read for its size here; the first player's button, shown at once, takes this picture for its
    // first look, every other look reads it again: the second player's row is hidden until a game for
    // two, the flag game shows the flags at its own size.
    const QString gespeichert = katalog::Flaggenordner + QLatin1Char('\\') + datei;
    auto lade = [ordner = Programmordner, gespeichert] {
        QImage flagge;
        LadeGetarntesBild(ordner, gespeichert, QStringLiteral("\\Flaggen\\Flagge.bmp"), flagge, false);
        return flagge;
    };
    const QImage flagge = lade();
    const struct
    {
        QGroupBox *gruppe;
        QList<Bildknopf *> *liste;
        QString beschriftung;
        const char *name;
    } spieler[] = {
        {laendergruppe, &Laenderbuttons, katalog::spieler1Beschriftung(spiel, i), "Laenderbuttons"},
        {laendergruppe2, &Laenderbuttons2, katalog::spieler2Beschriftung(i), "Laenderbuttons2"}};
    for (const auto &s : spieler) {
        auto *knopf = new Bildknopf(s.gruppe);
        knopf->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(s.name)).arg(i));
        knopf->Tag = i;
        const qreal dpr = devicePixelRatioF();
        knopf->setzeBildBeimZeigen(
            beschriftetGroesse(flagge.size(), dpr), dpr > 1.0 ? dpr : flagge.devicePixelRatio(), true,
            [lade, text = s.beschriftung, dpr,
             erstes = s.gruppe == laendergruppe ? flagge : QImage()]() mutable {
                // Handed over once, then read as needed: no button keeps a second copy.
                const QImage bild = erstes.isNull() ? lade() : std::exchange(erstes, QImage());
                return beschriftet(bild, text, dpr);
            });
        knopf->resize(katalog::laenderknopfgroesse(flagge.size()));
        s.liste->append(knopf);
    }
    benenneLand(i);
}

void TForm1::benenneLand(int i)
{
    for (QList<Bildknopf *> *liste : {&Laenderbuttons, &Laenderbuttons2}) {
        if (Bildknopf *knopf = liste->value(i)) {
            knopf->setToolTip(katalog::knopfhinweis(spiel, i));
            // A screen reader says the country, not the group around the button.
            knopf->setAccessibleName(katalog::knopfhinweis(spiel, i));
        }
    }
}

void TForm1::leseLaender()
{
    m_flaggendateien = katalog::flaggendateien(Programmordner);
    for (int i = 0; i < m_flaggendateien.size(); ++i)
        AddFlagge(i, m_flaggendateien[i]);
}

void TForm1::leseMuenzen()
{
    katalog::setzeKindnummerMeldung(
        [this](int nummer) { ZeigeMeldung(text(nummer), Meldungsart::Fehler, NurOK); });
    katalog::Muenzeneinlesen(Programmordner, spiel, MuenzenProLand);
}

katalog::Angehakt TForm1::angehakteArten() const
{
    katalog::Angehakt a{};
    for (std::size_t k = 0; k < a.size(); ++k)
        a[k] = Muenzartmenue[k]->isChecked();
    return a;
}

void TForm1::schreibeMuenzmenue(const katalog::Muenzmenuebeschriftungen &b)
{
    Schnellauswahl1->setText(b.Schnellauswahl1);
    alle1->setText(b.alle1);
    keine1->setText(b.keine1);
    Standardauswahl1->setText(b.Standardauswahl1);
    Euromuenzen1->setText(b.Euromuenzen1);
    Centmuenzen1->setText(b.Centmuenzen1);
    Einzelauswahl1->setText(b.Einzelauswahl1);
    for (std::size_t k = 0; k < b.einzeln.size(); ++k)
        Muenzartmenue[k]->setText(b.einzeln[k]);
}

void TForm1::setzeMuenzmenuehinweis(const QString &hinweis)
{
    for (QAction *a :
         {Schnellauswahl1, alle1, keine1, Standardauswahl1, Euromuenzen1, Centmuenzen1, Einzelauswahl1})
        a->setToolTip(hinweis);
    for (QAction *a : Muenzartmenue)
        a->setToolTip(hinweis);
}

void TForm1::erzeugeMuenzmenue()
{
    schreibeMuenzmenue(katalog::designbeschriftungen(katalog::artanzahlen(spiel)));
    // Two columns: the quick selections, then the single kinds from the largest down.
    QList<QAction *> einzeln{Einzelauswahl1, nullptr};
    for (int k = 10; k >= 1; --k)
        einzeln.append(Muenzartmenue[std::size_t(k - 1)]);
    const QList<QAction *> schnellspalte{Schnellauswahl1,  nullptr, alle1,        keine1,      nullptr,
                                         Standardauswahl1, nullptr, Euromuenzen1, Centmuenzen1};
    setzeMuenzmenuehinweis(katalog::Muenzmenuehinweis);
    Muenze1->clear();
    // The pictures are decoded as the menu opens, not while it paints: a damaged one is reported
    // before the menu is on screen.
    connect(Muenze1, &QMenu::aboutToShow, this, [this] {
        for (QAction *a : std::as_const(Muenzartmenue))
            (void)a->icon().pixmap(QSize(20, 20), devicePixelRatioF());
    });
    Spaltenmenue::einsetzen(Muenze1, {schnellspalte, einzeln});
    for (QAction *a : {alle1, keine1, Standardauswahl1, Euromuenzen1, Centmuenzen1})
        a->setData(katalog::Stapeltag);
    for (std::size_t k = 0; k < Muenzartmenue.size(); ++k) {
        QAction *a = Muenzartmenue[k];
        a->setData(katalog::Einzeltag);
        setzeMuenzartbild(int(k) + 1);
        // A click toggles the kind and keeps the menu open for the next tick.
        connect(a, &QAction::triggered, this, [this, k](bool) {
            // The action has already flipped its own check mark; the toggle flips it as the rule says.
            Muenzartmenue[k]->setChecked(!Muenzartmenue[k]->isChecked());
            MuenzartUmschalten(int(k) + 1, katalog::Einzeltag);
            OeffneMuenzmenu();
        });
    }
    const struct
    {
        QAction *item;
        katalog::Schnellauswahl auswahl;
    } schnell[] = {{alle1, katalog::Schnellauswahl::Alle},
                   {keine1, katalog::Schnellauswahl::Keine},
                   {Standardauswahl1, katalog::Schnellauswahl::Standard},
                   {Euromuenzen1, katalog::Schnellauswahl::Euro},
                   {Centmuenzen1, katalog::Schnellauswahl::Cent}};
    for (const auto &s : schnell)
        connect(s.item, &QAction::triggered, this, [this, a = s.auswahl] { Schnellauswahl(a); });

    // The level menu: the count games with "2 Spieler", then the bonus games in a second column, the
    // practice game set apart below them (it earns neither highscore nor unlock).
    ZweiProLand->setText(QString::number(2 * Laenderanzahl) + QLatin1Char(' ') + ZweiProLand->text());
    Anzahl1->clear();
    Spaltenmenue::einsetzen(Anzahl1, {{Anzahlspiele1, nullptr, klein, mittel, ZweiProLand, gross, sehrgross, nullptr,
                                       ZweiSpieler1},
                                      {Bonusspiele1, nullptr, Memory1, Zeitspiel, Memory2, Zeitspiel1, Voreuromuenzen1,
                                       nullptr, FehlerUeben1}});
}

void TForm1::setzeMuenzartbild(int k)
{
    QAction *a = Muenzartmenue[std::size_t(k - 1)];
    a->setIcon(QIcon(
        new Artbildmotor(datenpfad(katalog::vorderseite(katalog::kleinesArtbild(k))), !a->isChecked())));
    a->setIconVisibleInMenu(true);
}

void TForm1::MuenzartUmschalten(int k, int ausloesertag)
{
    Entfernen();
    schalteMuenzart(k, ausloesertag);
}

void TForm1::schalteMuenzart(int k, int ausloesertag)
{
    katalog::Angehakt angehakt = angehakteArten();
    katalog::artUmschalten(angehakt, spiel, k);
    Muenzartmenue[std::size_t(k - 1)]->setChecked(angehakt[std::size_t(k - 1)]);
    Anzahlcheck(ausloesertag);
    setzeMuenzartbild(k);
}

void TForm1::Schnellauswahl(katalog::Schnellauswahl auswahl)
{
    const katalog::Schnellauswahlplan plan = katalog::schnellauswahlPlan(auswahl, angehakteArten());
    // One reset of the board for the whole selection: nothing runs between the toggles.
    if (!plan.umschalten.empty())
        Entfernen();
    for (int k : plan.umschalten)
        schalteMuenzart(k, katalog::Stapeltag);
    if (plan.pruefenUndOeffnen) {
        Anzahlcheck(katalog::Einzeltag);
        OeffneMuenzmenu();
    } else {
        setFocus();
    }
}

void TForm1::Anzahlcheck(int ausloesertag)
{
    const katalog::Anzahlergebnis e = katalog::Anzahlcheck(spiel, ZweiProLand->isChecked(), ausloesertag);
    if (e.warnung)
        ZeigeMeldung(text(*e.warnung), Meldungsart::Warnung, NurOK);
    Aktionbutton1->setEnabled(e.startErlaubt);
    NeuesSpiel1->setEnabled(e.startErlaubt);
    Muenze1->setTitle(katalog::Muenze1Beschriftung(text(katalog::MuenzwerteText), e.auswahlanzahl));
}

int TForm1::Auswahlanzahl() const
{
    return katalog::Auswahlanzahl(spiel);
}

void TForm1::MuenzartenUpdate()
{
    katalog::MuenzartenUpdate(spiel, angehakteArten(), Voreuromuenzen1->isChecked(), Memory1->isChecked());
}

void TForm1::OeffneMuenzmenu()
{
    oeffneMenue(Muenze1);
}

void TForm1::oeffneMenue(QMenu *menue, QAction *aktiv)
{
    // Opened directly: no pointer warping, and the pointer stays where the player left it.
    if (!isVisible())
        return;
    if (Spaltenmenue *seite = menue->findChild<Spaltenmenue *>(); seite && aktiv)
        seite->vormerken(aktiv);
    QMetaObject::invokeMethod(
        this, [this, menue] { menuBar()->setActiveAction(menue->menuAction()); }, Qt::QueuedConnection);
}
