// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/MenuAccelerators.h"

#include "shell/ColumnMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <functional>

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
    // Per caption the places a mark could go, in four ranks: its first character, the other word
    // starts, the other letters, the digits. The character after an "&&" belongs to the literal "&":
    // no mark can go there.
    constexpr int Raenge = 4;
    QStringList roh;
    QList<std::array<QList<qsizetype>, Raenge>> rang;
    QList<QList<qsizetype>> kandidaten; // all ranks, best first
    for (const QString &caption : captions) {
        const QString r = ohneMarke(caption);
        const qsizetype ende = r.contains(QLatin1Char('\t')) ? r.indexOf(QLatin1Char('\t')) : r.size();
        std::array<QList<qsizetype>, Raenge> k;
        QList<qsizetype> alle;
        QSet<QString> schon;
        const auto nimm = [&](int stufe, qsizetype i) {
            if ((i > 0 && r[i - 1] == QLatin1Char('&')) || schon.contains(schluessel(r[i])))
                return;
            schon.insert(schluessel(r[i]));
            k[std::size_t(stufe)].append(i);
            alle.append(i);
        };
        for (qsizetype i = 0; i < ende; ++i) {
            if ((i == 0 || !r[i - 1].isLetterOrNumber()) && r[i].isLetterOrNumber())
                nimm(alle.isEmpty() ? 0 : 1, i);
        }
        for (qsizetype i = 0; i < ende; ++i) {
            if (r[i].isLetter())
                nimm(2, i);
        }
        for (qsizetype i = 0; i < ende; ++i) {
            if (r[i].isNumber())
                nimm(3, i);
        }
        roh.append(r);
        rang.append(k);
        kandidaten.append(alle);
    }
    QHash<QString, qsizetype> besitzer;
    QList<qsizetype> wahl(captions.size(), -1);
    // Rank by rank, each caption in order takes its first free letter of that rank: so "Memory"
    // gets its M before "50 Münzen" takes the M of its second word.
    for (std::size_t stufe = 0; stufe < Raenge; ++stufe) {
        for (qsizetype n = 0; n < captions.size(); ++n) {
            if (wahl[n] >= 0)
                continue;
            for (qsizetype i : std::as_const(rang[n][stufe])) {
                if (!besitzer.contains(schluessel(roh[n][i]))) {
                    besitzer[schluessel(roh[n][i])] = n;
                    wahl[n] = i;
                    break;
                }
            }
        }
    }
    // One whose letters are all taken moves an earlier caption on to another of its letters where
    // that frees one (a maximum matching), so a long menu of similar captions still gives every
    // item a letter.
    std::function<bool(qsizetype, QSet<QString> &)> versuche = [&](qsizetype n, QSet<QString> &besucht) {
        for (qsizetype i : std::as_const(kandidaten[n])) {
            const QString k = schluessel(roh[n][i]);
            if (besucht.contains(k))
                continue;
            besucht.insert(k);
            if (!besitzer.contains(k) || versuche(besitzer[k], besucht)) {
                besitzer[k] = n;
                wahl[n] = i;
                return true;
            }
        }
        return false;
    };
    for (qsizetype n = 0; n < captions.size(); ++n) {
        if (wahl[n] < 0) {
            QSet<QString> besucht;
            versuche(n, besucht);
        }
    }
    QStringList ergebnis;
    for (qsizetype n = 0; n < captions.size(); ++n) {
        // A caption without a letter or digit (the "?" of the help menu) keeps the mark it was given.
        if (kandidaten[n].isEmpty())
            ergebnis.append(captions[n]);
        else if (wahl[n] < 0)
            ergebnis.append(roh[n]);
        else
            ergebnis.append(roh[n].left(wahl[n]) + QLatin1Char('&') + roh[n].mid(wahl[n]));
    }
    return ergebnis;
}

void vergeben(const QList<QAction *> &actions, bool nurAktive)
{
    QList<QAction *> mit;
    QStringList captions;
    for (QAction *a : actions) {
        if (!a || a->isSeparator() || istUeberschrift(a) || a->text().isEmpty() || (nurAktive && !a->isEnabled()))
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

int aufschubTiefe = 0;
// The bars whose entries changed while the letters waited, each once, in the order they changed.
QList<std::pair<QPointer<QMenuBar>, std::function<void()>>> &wartendeLeisten()
{
    static QList<std::pair<QPointer<QMenuBar>, std::function<void()>>> w;
    return w;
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

void pflegen(QMenuBar *bar, const QList<QAction *> &ohne)
{
    // Disabled entries of a bar are hints, never commands.
    const auto titel = [bar, ohne] {
        QList<QAction *> eintraege;
        for (QAction *a : bar->actions()) {
            if (!ohne.contains(a))
                eintraege.append(a);
        }
        vergeben(eintraege, true);
    };
    const auto geaendert = [bar, titel] {
        if (aufschubTiefe == 0) {
            titel();
            return;
        }
        auto &w = wartendeLeisten();
        if (std::none_of(w.cbegin(), w.cend(), [bar](const auto &e) { return e.first == bar; }))
            w.append({bar, titel});
    };
    titel();
    for (QAction *a : bar->actions()) {
        if (ohne.contains(a))
            continue;
        QObject::connect(a, &QAction::changed, bar, geaendert);
        if (a->menu())
            pflegeMenue(a->menu());
    }
}

Aufschub::Aufschub()
{
    ++aufschubTiefe;
}

Aufschub::~Aufschub()
{
    if (--aufschubTiefe > 0)
        return;
    // Giving letters changes captions, which may mark bars again; those run in this loop too.
    auto &w = wartendeLeisten();
    while (!w.isEmpty()) {
        const auto [bar, titel] = w.takeFirst();
        if (bar)
            titel();
    }
}

} // namespace kuerzel
