// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr: the desktop window of the game.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "main_window.h"
#include "message_panel.h"
#include "turn/startup.h"

namespace {

using vaskorr::ui::CommandLine;

std::vector<std::string> arguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A missing bitmap or an unreadable map on the command line stops the program with a message.
int stop(const QString& message) {
    std::cerr << "vaskorr: " << message.toStdString() << '\n';
    QMessageBox::critical(nullptr, vaskorr::kMapErrorTitle, message);
    return 1;
}

// Saves a picture of the window once the board has been painted, then ends the program.
void takeScreenshotWhenDrawn(vaskorr::ui::MainWindow& window, const QString& file) {
    auto save = [&window, file] {
        window.messages()->finishTyping();
        const bool saved = window.grab().save(file);
        if (!saved)
            std::cerr << "vaskorr: cannot write the screenshot " << file.toStdString() << '\n';
        QCoreApplication::exit(saved ? 0 : 1);
    };
    QObject::connect(&window, &vaskorr::ui::MainWindow::boardFirstPainted, &window,
                     [save] { QTimer::singleShot(100, save); });
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line = vaskorr::ui::parseCommandLine(arguments(argc, argv));
    if (!line.error.empty()) {
        std::cerr << "vaskorr: " << line.error << "\n\n" << vaskorr::ui::usageText();
        return 2;
    }
    if (line.help) {
        std::cout << vaskorr::ui::usageText();
        return 0;
    }
    if (line.version) {
        std::cout << "Vaskorr-SP " VASKORR_VERSION "\n";
        return 0;
    }
    if (!haveDisplay()) {
        std::cerr << "vaskorr: there is no display to open the window on.\n"
                     "Start it from a desktop session, or without a screen through a virtual one:\n"
                     "    xvfb-run -s \"-screen 0 1280x800x24\" build/bin/vaskorr "
                     "build/bin/maps/11.map\n";
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Vaskorr");
    QApplication::setOrganizationName("Vaskorr");
    QApplication::setApplicationVersion(VASKORR_VERSION);
    // Qt may have taken its own options out of the arguments: read the map path again.
    line = vaskorr::ui::parseCommandLine(arguments(argc, argv));

    vaskorr::ui::MainWindow window(QCoreApplication::applicationDirPath(),
                                   line.seed.value_or(clockSeed()));
    QString artError;
    if (!window.loadArt(artError)) return stop(artError);
    if (!line.screenshot.empty())
        takeScreenshotWhenDrawn(window, QString::fromStdString(line.screenshot));
    else if (line.quitAfterFirstFrame)
        QObject::connect(&window, &vaskorr::ui::MainWindow::boardFirstPainted, &window,
                         [] { QCoreApplication::exit(0); });
    window.show();
    std::string mapError;
    if (!window.formLoad(line.mapPath, mapError)) return stop(QString::fromStdString(mapError));
    return app.exec();
}
