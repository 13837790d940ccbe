// The settings file and the commands it runs: sound, animation and animation speed.

#include "DataFiles.h"
#include "MainWindowTexts.h"
#include "MessageDialog.h"
#include "PictureControl.h"
#include "Settings.h"
#include "Sound.h"
#include "TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

const QString Einstellungsdatei = QStringLiteral("\\Einstellungen.set");

} // namespace

// The game follows each mark however it changes: a click, a screen reader's press, a key or a call.
void TForm1::verbindeEinstellungen()
{
    connect(Sound1, &QAction::toggled, this, [this](bool an) {
        if (!an && Startabgeschlossen && m_medienspieler->spielt())
            m_medienspieler->stoppen();
        zeigeTonHinweis();
        if (isVisible())
            setFocus();
    });
    connect(Animation1, &QAction::toggled, this, [this](bool an) {
        Blendenbild->setVisible(an);
        for (std::size_t i = 14; i < Muenzbuttonimages.size(); ++i)
            Muenzbuttonimages[i]->setVisible(an);
        if (an)
            blendenLeeren();
        Animationsgeschwindigkeit1->setEnabled(an);
        if (isVisible())
            setFocus();
    });
    for (int k = 1; k <= 10; ++k) {
        connect(G[std::size_t(k - 1)], &QAction::toggled, this, [this, k](bool an) {
            if (an)
                GClick(k);
        });
    }
}

std::array<QAction *, 5> TForm1::levelItems() const
{
    return {klein, mittel, ZweiProLand, gross, sehrgross};
}

std::array<QAction *, 5> TForm1::bonusItems() const
{
    return {Memory1, Zeitspiel, Memory2, Zeitspiel1, Voreuromuenzen1};
}

void TForm1::EinstellungenAnwenden()
{
    const QString datei = datenpfad(Einstellungsdatei);
    QString grund;
    bool zuLang = false;
    auto zeilen = daten::zeilenLesen(datei, &grund, einstellungen::Lesegrenze, &zuLang);
    if (!zeilen)
        daten::meldeDateifehler(datei, grund);
    // Past the limit the file is not one the game wrote: its first lines are read, the rest is damage.
    if (zeilen && zuLang && !zeilen->isEmpty())
        zeilen->removeLast();
    einstellungen::Einstellungen e = einstellungen::lesen(zeilen.value_or(QStringList{}));
    e.beschaedigt = e.beschaedigt || zuLang;
    const auto level = levelItems();
    const auto bonus = bonusItems();
    for (std::size_t i = 0; i < 5; ++i) {
        level[i]->setEnabled(e.level[i]);
        bonus[i]->setEnabled(e.bonus[i]);
    }
    // An unreadable file has been reported already; it is not an edited one.
    if (e.beschaedigt && zeilen) {
        // The repaired file replaces it at the next save; the player's edit is kept beside it.
        ZeigeMeldung(text(hauptfenstertext::FreischaltungenBeschaedigt) +
                         daten::beschaedigtAblegenMitHinweis(datei),
                     Meldungsart::Warnung, NurOK);
    }
    if (!e.sound)
        Sound1Click();
    if (e.animation)
        Animation1Click();
    GClick(e.tempo);
    const einstellungen::Credits credits = einstellungen::creditsLesen(zeilen.value_or(QStringList{}));
    Designername = credits.designername;
    Programmierername = credits.programmierername;
    Onlineeinstellungen = online::lesen(zeilen.value_or(QStringList{}));
    for (QAction *item : std::as_const(Sprachmenue)) {
        if (OhneKuerzel(item->text()) == e.sprache) {
            item->setChecked(true);
            break;
        }
    }
}

void TForm1::EinstellungenSchreiben()
{
    einstellungen::Einstellungen e;
    const auto level = levelItems();
    const auto bonus = bonusItems();
    for (std::size_t i = 0; i < 5; ++i) {
        e.level[i] = level[i]->isEnabled();
        e.bonus[i] = bonus[i]->isEnabled();
    }
    e.sound = Sound1->isChecked();
    e.animation = Animation1->isChecked();
    e.tempo = Animationsgeschwindigkeit();
    for (QAction *item : std::as_const(Sprachmenue)) {
        if (item->isChecked()) {
            QString caption = item->text();
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            if (mark >= 0)
                caption.remove(mark, 1);
            e.sprache = caption;
        }
    }
    daten::zeilenSchreibenOderMelden(datenpfad(Einstellungsdatei),
                                     einstellungen::schreiben(e) +
                                         einstellungen::creditsZeilen({Designername, Programmierername}) +
                                         online::zeilen(Onlineeinstellungen));
}

int TForm1::Animationsgeschwindigkeit() const
{
    for (int k = 1; k <= 10; ++k) {
        if (G[std::size_t(k - 1)]->isChecked())
            return k;
    }
    return 10;
}

void TForm1::Sound1Click()
{
    Sound1->toggle();
}

void TForm1::Animation1Click()
{
    Animation1->toggle();
}

void TForm1::GClick(int k)
{
    G[std::size_t(k - 1)]->setChecked(true);
    // The animations advance by the pen width minus one per tick.
    Animationsstift = k + 1;
    if (isVisible())
        setFocus();
}
