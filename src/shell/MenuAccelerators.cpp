#include "MenuAccelerators.h"

#include "ColumnMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidgetAction>

namespace kuerzel {

namespace {

// Position of the single "&" in the part before the tab, or -1.
qsizetype marke(const QString &caption)
{
    const qsizetype ende = caption.contains(QLatin1Char('\t')) ? caption.indexOf(QLatin1Char('\t')) : caption.size();
    for (qsizetype i = 0; i + 1 < ende; ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

QString ohneMarke(QString caption)
{
    for (qsizetype i = marke(caption); i >= 0; i = marke(caption))
        caption.remove(i, 1);
    return caption;
}

QString schluessel(QChar c)
{
    return QString(c).toCaseFolded();
}

bool istUeberschrift(const QAction *a)
{
    return a->property(Spaltenmenue::Ueberschrift).toBool();
}

} // namespace

QChar buchstabe(const QString &caption)
{
    const qsizetype i = marke(caption);
    return i >= 0 ? caption[i + 1] : QChar();
}

QStringList vergeben(const QStringList &captions)
{
    QStringList ergebnis;
    QSet<QString> belegt;
    for (const QString &caption : captions) {
        const QString roh = ohneMarke(caption);
        const qsizetype ende = roh.contains(QLatin1Char('\t')) ? roh.indexOf(QLatin1Char('\t')) : roh.size();
        // Candidates in order of preference: word starts, other letters, digits. The character after
        // an "&&" belongs to the literal "&": no mark can go there.
        QList<qsizetype> kandidaten;
        const auto frei = [&](qsizetype i) { return !(i > 0 && roh[i - 1] == QLatin1Char('&')) && !kandidaten.contains(i); };
        for (qsizetype i = 0; i < ende; ++i) {
            if ((i == 0 || !roh[i - 1].isLetterOrNumber()) && roh[i].isLetterOrNumber() && frei(i))
                kandidaten.append(i);
        }
        for (qsizetype i = 0; i < ende; ++i) {
            if (roh[i].isLetter() && frei(i))
                kandidaten.append(i);
        }
        for (qsizetype i = 0; i < ende; ++i) {
            if (roh[i].isNumber() && frei(i))
                kandidaten.append(i);
        }
        // A caption without a letter or digit (the "?" of the help menu) keeps the mark it was given.
        QString neu = kandidaten.isEmpty() ? caption : roh;
        for (qsizetype i : std::as_const(kandidaten)) {
            if (belegt.contains(schluessel(roh[i])))
                continue;
            belegt.insert(schluessel(roh[i]));
            neu = roh.left(i) + QLatin1Char('&') + roh.mid(i);
            break;
        }
        ergebnis.append(neu);
    }
    return ergebnis;
}

void vergeben(const QList<QAction *> &actions)
{
    QList<QAction *> mit;
    QStringList captions;
    for (QAction *a : actions) {
        if (!a || a->isSeparator() || istUeberschrift(a) || a->text().isEmpty())
            continue;
        mit.append(a);
        captions.append(a->text());
    }
    const QStringList neu = vergeben(captions);
    for (qsizetype n = 0; n < mit.size(); ++n) {
        if (mit[n]->text() != neu[n])
            mit[n]->setText(neu[n]);
    }
}

namespace {

// The items a player meets in a menu: its own entries and those of a column page in it.
QList<QAction *> eintraege(QMenu *menue)
{
    QList<QAction *> liste;
    for (QAction *a : menue->actions()) {
        if (auto *w = qobject_cast<QWidgetAction *>(a)) {
            if (auto *seite = qobject_cast<Spaltenmenue *>(w->defaultWidget())) {
                for (int i : seite->eintraege())
                    liste.append(seite->action(i));
                continue;
            }
        }
        liste.append(a);
    }
    return liste;
}

void pflegeMenue(QMenu *menue)
{
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] { vergeben(eintraege(menue)); });
    for (QAction *a : menue->actions()) {
        if (a->menu())
            pflegeMenue(a->menu());
    }
}

} // namespace

void pflegen(QMenuBar *bar)
{
    const auto titel = [bar] {
        // The bar's own entries without a menu (the action command) change their caption with the
        // game; they stay unmarked and so keep no letter from the menus.
        QList<QAction *> menues;
        for (QAction *a : bar->actions()) {
            if (a->menu())
                menues.append(a);
        }
        vergeben(menues);
    };
    titel();
    for (QAction *a : bar->actions()) {
        if (!a->menu())
            continue;
        QObject::connect(a, &QAction::changed, bar, titel);
        pflegeMenue(a->menu());
    }
}

} // namespace kuerzel
