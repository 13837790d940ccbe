// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "localisation/Werkzeugsprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace werkzeugsprache {

namespace {
std::unique_ptr<QTranslator> &aktiv()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}
} // namespace

bool setzen(const QString &code)
{
    if (aktiv()) {
        QCoreApplication::removeTranslator(aktiv().get());
        aktiv().reset();
    }
    // A language and, if need be, a country ("pt_BR"); anything else (a damaged or older language
    // file) would let QLocale fall back to the system's language.
    static const QRegularExpression form(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (!form.match(code).hasMatch())
        return false;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(t.get()))
        return false;
    aktiv() = std::move(t);
    return true;
}

} // namespace werkzeugsprache
