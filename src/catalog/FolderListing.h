// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Folder listings for the catalog: one read per folder, names only, in one fixed order.
//
// Used inside the catalog (flags, coin folders, covers); the main window does not call it directly.

#include <QHash>
#include <QString>
#include <QStringList>

namespace katalog {

// The fixed order of every listing: names compared in upper case, code unit by code unit, the way a
// case-blind file system keeps its folders; names that differ only in case follow in exact order.
bool namensordnungVor(const QString &a, const QString &b);
void nachNamenSortieren(QStringList &namen);

// Names of the plain files in a folder (no folders), unsorted. A missing folder gives none. Reads the
// directory once and asks for no per-file details, so folders of thousands of coins stay cheap.
QStringList dateinamen(const QString &ordner);

// The sub-folders of one folder, found by name without regard to case after a single listing.
class Unterordner
{
public:
    explicit Unterordner(const QString &ordner);
    // Full path of the sub-folder named name (exact spelling first, else the first case-blind match in
    // name order); empty when there is none. Names that would leave the folder find nothing.
    QString finde(const QString &name) const;

private:
    QString m_ordner;
    QHash<QString, QString> m_genau;
    QHash<QString, QString> m_gefaltet;
};

} // namespace katalog
