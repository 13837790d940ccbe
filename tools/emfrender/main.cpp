// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Command-line front end of the EMF player: one metafile in, one square PNG out.

#include "emf/EmfPlayer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "emfrender: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application, but no display: drawing goes into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    bool sizeOk = false;
    const int size = args.size() == 4 ? args.at(3).toInt(&sizeOk) : 0;
    if (args.size() != 4 || !sizeOk || size < 1 || size > 16384) {
        std::fprintf(stderr, "usage: emfrender IN.emf OUT.png SIZE   (SIZE in pixels, 1 to 16384)\n");
        return 1;
    }

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), in.errorString()));
    const QByteArray data = in.readAll();

    QString error;
    const QImage image = emf::render(data, QSize(size, size), &error);
    if (image.isNull())
        return fail(QStringLiteral("%1 refused: %2").arg(args.at(1), error));
    if (!error.isEmpty())
        std::fprintf(stderr, "emfrender: %s drawn in part: %s\n", qPrintable(args.at(1)), qPrintable(error));
    if (!image.save(args.at(2), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
