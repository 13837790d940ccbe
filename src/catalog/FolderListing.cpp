// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalog/FolderListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

namespace katalog {

namespace {

// Upper-case comparison without building upper-case copies for the common all-ASCII names; from the
// first other character on, the rest of both names is compared in full upper case.
int grossVergleich(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return QString::compare(a.mid(i).toUpper(), b.mid(i).toUpper(), Qt::CaseSensitive);
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Paths are joined with either separator (data folders come from systems that use "\\"), so a
// listed name holding one could lead out of its folder; such a name is no data file of the game.
bool sichererName(const QString &name)
{
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) && name != QLatin1String("..") &&
           name != QLatin1String(".");
}

void meldeUebergangen(const QString &ordner, int anzahl)
{
    if (anzahl > 0)
        qWarning("%s: %d name(s) with a path separator skipped", qPrintable(QDir::toNativeSeparators(ordner)),
                 anzahl);
}

} // namespace

bool namensordnungVor(const QString &a, const QString &b)
{
    const int c = grossVergleich(a, b);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void nachNamenSortieren(QStringList &namen)
{
    std::sort(namen.begin(), namen.end(), namensordnungVor);
}

QStringList dateinamen(const QString &ordner)
{
    QStringList namen;
    if (ordner.isEmpty())
        return namen;
    int uebergangen = 0;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        if (sichererName(it.fileName()))
            namen.append(it.fileName());
        else
            ++uebergangen;
    }
    meldeUebergangen(ordner, uebergangen);
    return namen;
}

Unterordner::Unterordner(const QString &ordner) : m_ordner(ordner)
{
    QStringList namen;
    int uebergangen = 0;
    QDirIterator it(ordner, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (sichererName(it.fileName()))
            namen.append(it.fileName());
        else
            ++uebergangen;
    }
    meldeUebergangen(ordner, uebergangen);
    nachNamenSortieren(namen);
    for (const QString &n : std::as_const(namen)) {
        m_genau.insert(n, n);
        const QString gefaltet = n.toCaseFolded();
        if (!m_gefaltet.contains(gefaltet))
            m_gefaltet.insert(gefaltet, n);
    }
}

QString Unterordner::finde(const QString &name) const
{
    QString gefunden = m_genau.value(name);
    if (gefunden.isEmpty())
        gefunden = m_gefaltet.value(name.toCaseFolded());
    return gefunden.isEmpty() ? QString() : m_ordner + QLatin1Char('/') + gefunden;
}

} // namespace katalog
