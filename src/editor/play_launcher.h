// SPDX-License-Identifier: GPL-3.0-or-later
// Trying the map at once: the map being edited goes to a file of its own in a temporary folder and
// the game opens it there, as a separate program, so the editor goes on while it is played. The
// folder goes when the editor ends.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "state/map_file.h"

namespace vaskorr::editor {

class PlayLauncher {
  public:
    // `gameProgram`: the game, found beside the editor.
    explicit PlayLauncher(QString gameProgram) : program_(std::move(gameProgram)) {}

    struct Outcome {
        QString mapPath;  // the copy the game was started on
        QString error;    // why it could not be started, in plain words
    };
    // Writes a new copy of `map` (the last copies stay for the games still open) and starts the
    // game on it.
    Outcome play(const MapImage& map);

    const QString& program() const { return program_; }

  private:
    QString program_;
    QTemporaryDir folder_;
    int copies_ = 0;
};

// The game program beside the editor's own folder.
QString gameBeside(const QString& editorFolder);

}  // namespace vaskorr::editor
