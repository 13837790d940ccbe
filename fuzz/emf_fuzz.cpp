// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for the EMF player: every input is parsed and, when accepted, drawn at coin size.

#include "emf/EmfPlayer.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
    // Image decoders complain about damaged embedded pictures; that is expected here.
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "emf_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        return new QGuiApplication(argc, argv); // fonts need it; kept for the whole run
    }();
    Q_UNUSED(app);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    if (const auto metafile = emf::Metafile::parse(bytes, &error)) {
        metafile->naturalSize();
        emf::render(*metafile, QSize(64, 64), &error);
    }
    return 0;
}
