// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "map_document.h"

namespace vaskorr::editor {

// Only the path is built here; play() checks that the program is there and can run.
QString gameBeside(const QString& editorFolder) {
    return QDir(editorFolder).filePath(QStringLiteral("vaskorr"));
}

PlayLauncher::Outcome PlayLauncher::play(const MapImage& map) {
    Outcome outcome;
    // The check is repeated on every play, so a game added later is found.
    if (!QFileInfo(program_).isExecutable()) {
        outcome.error =
            QStringLiteral("The game is not beside the editor (looked for %1).").arg(program_);
        return outcome;
    }
    // The temporary folder is made when the launcher is built; an invalid one could not be made.
    if (!folder_.isValid()) {
        outcome.error =
            QStringLiteral("No temporary folder for the map: %1").arg(folder_.errorString());
        return outcome;
    }
    // copies_ is raised first, so files are named tried-1.map, tried-2.map and so on. Each play
    // writes a new file, which leaves earlier copies to the games still open.
    const QString path = folder_.filePath(QStringLiteral("tried-%1.map").arg(++copies_));
    std::string error;
    if (!saveMapFile(path.toStdString(), map, MapFormat::Compiled, error)) {
        outcome.error = QStringLiteral("The map could not be written to %1 (%2).")
                            .arg(path, QString::fromStdString(error));
        return outcome;
    }
    // By the usual convention, "--" ends the options, so the path that follows is not taken as an
    // option.
    if (!QProcess::startDetached(program_, {QStringLiteral("--"), path})) {
        outcome.error = QStringLiteral("The game (%1) could not be started.").arg(program_);
        return outcome;
    }
    // mapPath is set only on success; error stays empty then.
    outcome.mapPath = path;
    return outcome;
}

}  // namespace vaskorr::editor
