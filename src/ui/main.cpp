// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr: the desktop window of the game.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <optional>

#include "board_slot.h"
#include "campaign_flow.h"
#include "command_line.h"
#include "data_folder.h"
#include "display_start.h"
#include "main_window.h"
#include "message_panel.h"
#include "mission_chooser.h"
#include "turn/startup.h"
#include "view_menu.h"
#include "window_free_answers.h"
#include "window_style.h"

namespace {

using vaskorr::ui::CommandLine;

QStringList arguments(int argc, char** argv) {
    QStringList words;
    for (int k = 1; k < argc; ++k) words << QString::fromLocal8Bit(argv[k]);
    return words;
}

// Help, the version, or a refused command line: answered at once, without a window.
std::optional<int> answerWithoutWindow(const CommandLine& line) {
    const vaskorr::ProgramTexts texts{"vaskorr", vaskorr::ui::usageText(),
                                      "Vaskorr-SP " VASKORR_VERSION};
    return vaskorr::answerWithoutWindow(texts, line.error, line.help, line.version);
}

// A display is named in the environment, or a platform on the command line (-platform NAME).
bool haveDisplay(const QStringList& args) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return args.contains("-platform") || args.contains("--platform");
}

// Asks the desktop's font configuration for the fonts there are and the default font: what the
// window's first text waits for, done on another thread meanwhile. (Qt's font database may be
// used from any thread.)
void lookUpFonts() {
    QFontMetrics(QFont()).height();
    QFontDatabase::families();
}

// The icon from the desktop's theme once installed; in a build, the one drawn beside bin/.
QIcon programIcon(const QString& dataFolder) {
    const QString drawn = QStringLiteral("%1/../icons/hicolor/256x256/apps/%2.png")
                              .arg(dataFolder, QStringLiteral(VASKORR_APP_ID));
    return QIcon::fromTheme(VASKORR_APP_ID, QIcon(drawn));
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// With --screenshot or --quit-after-first-frame, or on the offscreen platform, nobody is there to
// close a box: it would wait for ever.
bool nobodyToAnswer(const CommandLine& line) {
    return line.unattended() || QGuiApplication::platformName() == "offscreen";
}

// No bitmap at all or an unreadable map on the command line stops the program with a message,
// also in a box when someone is there to close it.
int stop(const QString& message, const CommandLine& line) {
    std::cerr << "vaskorr: " << message.toStdString() << '\n';
    if (!nobodyToAnswer(line)) QMessageBox::critical(nullptr, vaskorr::kMapErrorTitle, message);
    return 1;
}

// The window as the player sees it, with the mission chooser over it when that is open.
QPixmap windowPicture(vaskorr::ui::MainWindow& window) {
    QPixmap picture = window.grab();
    vaskorr::ui::MissionChooser* chooser = window.campaign()->chooser();
    if (!chooser || !chooser->isVisible()) return picture;
    const QPixmap dialog = chooser->grab();
    QPainter painter(&picture);
    painter.drawPixmap((picture.width() - dialog.width()) / 2,
                       (picture.height() - dialog.height()) / 2, dialog);
    return picture;
}

// The game's own boxes, when nobody can answer them, go to standard error and are answered at
// once: OK, or no to a question.
void answerBoxesOnStandardError(vaskorr::ui::MainWindow& window) {
    window.platform().runBox = [](QMessageBox& box) {
        std::cerr << "vaskorr: " << box.windowTitle().toStdString() << ": "
                  << box.text().toStdString() << '\n';
        return box.standardButtons().testFlag(QMessageBox::No) ? int(QMessageBox::No)
                                                               : int(QMessageBox::Ok);
    };
}

// Saves a picture of the window once the board has been painted, then ends the program.
void takeScreenshotWhenDrawn(vaskorr::ui::MainWindow& window, const QString& file) {
    auto save = [&window, file] {
        window.messages()->finishTyping();
        const bool saved = windowPicture(window).save(file);
        if (!saved)
            std::cerr << "vaskorr: cannot write the screenshot " << file.toStdString() << '\n';
        QCoreApplication::exit(saved ? 0 : 1);
    };
    QObject::connect(&window, &vaskorr::ui::MainWindow::boardFirstPainted, &window,
                     [save] { QTimer::singleShot(100, save); });
}

// The window's first frame comes first: the program's icon (looked up in the desktop's theme),
// the mission's briefing page, or the mission chooser when no map was named, come once the board
// has been drawn.
void finishOnceDrawn(vaskorr::ui::MainWindow& window, const QString& dataFolder,
                     bool chooseMission) {
    window.platform().holdPagesUntilShown();
    QObject::connect(&window, &vaskorr::ui::MainWindow::boardFirstPainted, &window,
                     [&window, dataFolder, chooseMission] {
                         QApplication::setWindowIcon(programIcon(dataFolder));
                         window.platform().showHeldPage();
                         if (chooseMission) window.campaign()->showChooser();
                     });
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt has taken out its own options (-platform, -style...) an unknown one may be Qt's:
    // it is refused here only when no window could open anyway.
    const CommandLine raw = vaskorr::ui::parseCommandLine(arguments(argc, argv));
    const bool display = haveDisplay(arguments(argc, argv));
    if (raw.error.empty() || !display)
        if (auto status = answerWithoutWindow(raw)) return *status;
    if (!display) {
        std::cerr << vaskorr::ui::noDisplayText("");
        return 1;
    }

    std::optional<vaskorr::ui::DisplayStartGuard> reachingDisplay(std::in_place);
    QApplication app(argc, argv);
    reachingDisplay.reset();
    // The fonts are looked up from now on, beside everything up to the window's first text.
    const std::future<void> fonts = std::async(std::launch::async, lookUpFonts);
    QApplication::setStyle(new vaskorr::ui::WindowStyle);
    QApplication::setApplicationName("Vaskorr");
    QApplication::setOrganizationName("Vaskorr");
    QApplication::setApplicationVersion(VASKORR_VERSION);
    QGuiApplication::setDesktopFileName(VASKORR_APP_ID);
    const CommandLine line = vaskorr::ui::parseCommandLine(arguments(argc, argv));
    if (auto status = answerWithoutWindow(line)) return *status;
    const vaskorr::DataFolder data =
        vaskorr::findDataFolder(vaskorr::runningProgramFolder(argc > 0 ? argv[0] : nullptr),
                                std::getenv(vaskorr::kDataFolderVariable));
    if (data.path.empty()) return stop(QString::fromStdString(data.error), line);

    // While the window is built, the board's bitmaps are read beside it.
    vaskorr::ui::BoardArtReading art(QString::fromStdString(data.path));
    vaskorr::ui::MainWindow window(QString::fromStdString(data.path),
                                   line.seed.value_or(clockSeed()));
    if (nobodyToAnswer(line)) answerBoxesOnStandardError(window);
    QString artError;
    if (!window.loadArt(art, artError)) return stop(artError, line);
    if (!line.screenshot.empty())
        takeScreenshotWhenDrawn(window, QString::fromStdString(line.screenshot));
    else if (line.quitAfterFirstFrame)
        QObject::connect(&window, &vaskorr::ui::MainWindow::boardFirstPainted, &window,
                         [] { QCoreApplication::exit(0); });
    // Timing the start-up, the program ends at its first frame: nothing comes after it.
    if (line.screenshot.empty() && line.quitAfterFirstFrame)
        window.platform().holdPagesUntilShown();
    else
        finishOnceDrawn(window, QString::fromStdString(data.path), line.mapPath.empty());
    if (line.fullScreen)
        window.viewMenu()->setFullScreen(true);
    else
        window.show();
    std::string mapError;
    if (!window.formLoad(line.mapPath, mapError))
        return stop(QString::fromStdString(mapError), line);
    return app.exec();
}
