// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-artgen: draws every board bitmap of the game.
//
//   vaskorr-artgen OUTDIR           writes all bitmaps (24-bit BMP) into OUTDIR
//   vaskorr-artgen --sheet OUT.png  writes the labelled contact sheet for review
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue.h"
#include "sheet.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vaskorr-artgen OUTDIR\n"
                 "       vaskorr-artgen --sheet OUT.png\n");
    return 2;
}

int fail(const QString& message) {
    std::fprintf(stderr, "vaskorr-artgen: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no screen; the sheet's labels need fonts, which the offscreen platform has.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    QString error;
    if (args.size() == 2 && args[0] == QStringLiteral("--sheet")) {
        if (!vaskorr::art::writeContactSheet(args[1], &error)) return fail(error);
        return 0;
    }
    if (args.size() != 1 || args[0].startsWith(QStringLiteral("-"))) return usage();
    if (!vaskorr::art::writeAllBitmaps(args[0], &error)) return fail(error);
    return 0;
}
