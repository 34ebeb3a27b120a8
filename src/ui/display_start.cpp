// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vaskorr::ui {
namespace {

// The display the environment names, for the message: "the display :1", or the platform asked
// for by QT_QPA_PLATFORM.
std::string triedDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return std::string("the platform \"") + platform + "\" cannot start";
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return std::string("the display \"") + value + "\" cannot be reached";
    return "";
}

// Qt's platform plugins explain their failure in their own terms and then abort; the player gets
// the game's sentence instead. Any other message of the start-up passes through unchanged.
void startUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platformNote = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        const std::string text = message.contains("platform plugin")
                                     ? noDisplayText(triedDisplay())
                                     : "vaskorr: " + message.toStdString() + '\n';
        std::fputs(text.c_str(), stderr);
        std::_Exit(1);
    }
    if (platformNote) return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + '\n'), stderr);
}

}  // namespace

std::string noDisplayText(const std::string& why) {
    return "vaskorr: there is no display to open the window on" +
           (why.empty() ? std::string() : " (" + why + ")") +
           "; run it in a desktop session, on a virtual screen (xvfb-run -s \"-screen 0 "
           "1280x800x24\" vaskorr MAP), or play without a window through vaskorr-cli.\n";
}

DisplayStartGuard::DisplayStartGuard() {
    qInstallMessageHandler(startUpMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(nullptr);
}

}  // namespace vaskorr::ui
