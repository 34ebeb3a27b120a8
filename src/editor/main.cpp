// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-editor: the map editor's window.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "data_folder.h"
#include "editor_command_line.h"
#include "editor_window.h"
#include "image_lists.h"
#include "version.h"
#include "window_free_answers.h"

namespace {

using vaskorr::editor::EditorCommandLine;

// Skips argv[0], the program's own path, and decodes each word from the local 8-bit encoding.
QStringList arguments(int argc, char** argv) {
    QStringList words;
    for (int k = 1; k < argc; ++k) words << QString::fromLocal8Bit(argv[k]);
    return words;
}

// Help, the version, or a refused command line: answered at once, without a window.
std::optional<int> answerWithoutWindow(const EditorCommandLine& line) {
    // This runs before the QApplication is built, so help, the version and refusals need no
    // display.
    const vaskorr::ProgramTexts texts{"vaskorr-editor", vaskorr::editor::editorUsageText(),
                                      "Vaskorr-SP map editor " VASKORR_VERSION};
    return vaskorr::answerWithoutWindow(texts, line.error, line.help, line.version);
}

// With --screenshot, or on the offscreen platform, nobody is there to close a box.
bool nobodyToAnswer(const EditorCommandLine& line) {
    return !line.screenshot.empty() || QGuiApplication::platformName() == "offscreen";
}

int stop(const QString& message, const EditorCommandLine& line) {
    std::cerr << "vaskorr-editor: " << message.toStdString() << '\n';
    // The message always goes to stderr; the box only appears when someone can close it.
    if (!nobodyToAnswer(line)) QMessageBox::critical(nullptr, "Vaskorr Map Editor", message);
    return 1;
}

// Saves a picture of the window once it has been drawn, then ends the program.
void takeScreenshot(vaskorr::editor::EditorWindow& window, const QString& path) {
    // The 300 ms wait lets the shown window be drawn first. The lambda holds the window by
    // reference, which holds because main's window lives until app.exec() returns. The exit status
    // is 0 when saved and 1 otherwise, and it becomes the result of app.exec().
    QTimer::singleShot(300, &window, [&window, path] {
        const bool saved = window.grab().save(path);
        if (!saved) std::cerr << "vaskorr-editor: cannot write " << path.toStdString() << "\n";
        QApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const EditorCommandLine line = vaskorr::editor::parseEditorCommandLine(arguments(argc, argv));
    if (auto status = answerWithoutWindow(line)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vaskorr Map Editor");
    // With no argv[0] (argc of 0), nullptr is passed.
    const std::string programFolder = vaskorr::runningProgramFolder(argc > 0 ? argv[0] : nullptr);
    const vaskorr::DataFolder data =
        vaskorr::findDataFolder(programFolder, std::getenv(vaskorr::kDataFolderVariable));
    // An empty path means no data folder was found; its error is what gets reported.
    if (data.path.empty()) return stop(QString::fromStdString(data.error), line);
    QString artError;
    // The shared image lists must be loaded before the window is built; the palette draws its
    // icons only when they are loaded.
    if (!vaskorr::ui::ImageLists::shared().load(QString::fromStdString(data.path), artError))
        return stop(artError, line);

    vaskorr::editor::EditorWindow window(
        vaskorr::editor::gameBeside(QString::fromStdString(programFolder)));
    if (nobodyToAnswer(line))
        window.tell = [](const QString& text) {
            std::cerr << "vaskorr-editor: " << text.toStdString() << "\n";
        };
    // A map that fails to open ends the program with status 1 only when nobody can answer;
    // otherwise the window still opens.
    if (!line.mapPath.empty() && !window.openMap(QString::fromLocal8Bit(line.mapPath.c_str())) &&
        nobodyToAnswer(line))
        return 1;
    window.show();
    // The screenshot is scheduled after show(), so the timer runs against a window that is up.
    if (!line.screenshot.empty()) takeScreenshot(window, QString::fromStdString(line.screenshot));
    return app.exec();
}
