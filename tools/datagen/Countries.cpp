// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Countries.h"

#include "Catalogue.h"

namespace datagen {

const std::array<EuroKind, 8> &euroKinds()
{
    static const std::array<EuroKind, 8> kinds = {{
        {1, "1c", 1, Metal::Copper},
        {2, "2c", 2, Metal::Copper},
        {3, "5c", 5, Metal::Copper},
        {4, "10c", 10, Metal::NordicGold},
        {5, "20c", 20, Metal::NordicGold},
        {6, "50c", 50, Metal::NordicGold},
        {7, "1e", 100, Metal::BimetalGoldRing},
        {8, "2e", 200, Metal::BimetalSilverRing},
    }};
    return kinds;
}

const QList<Country> &countries()
{
    return builtInCatalogue().countries;
}

const QList<CommonIssue> &commonIssues()
{
    return builtInCatalogue().commonIssues;
}

QList<CommonIssue> commonIssuesOf(const Country &c)
{
    QList<CommonIssue> result;
    for (const CommonIssue &i : commonIssues()) {
        if (c.commonIssueYears.contains(i.year))
            result.append(i);
    }
    return result;
}

} // namespace datagen
