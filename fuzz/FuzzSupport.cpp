// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FuzzSupport.h"

#include <QCoreApplication>

namespace fuzz {

void starteQt()
{
    static int argc = 1;
    static char name[] = "tj_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}

} // namespace fuzz
