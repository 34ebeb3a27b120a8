// SPDX-License-Identifier: GPL-3.0-or-later
// The files the window keeps for the player between runs, in the user's data folder
// (QStandardPaths::AppDataLocation): the campaign progress and one automatic save per mission.
#pragma once

#include <QString>
#include <optional>

#include "missions/progress.h"

namespace vaskorr::ui {

// The user's data folder of the game; made on demand by ensureUserFolder.
QString userFolder();

// Makes the data folder when it is missing. False with `error` in plain words when it cannot be
// made or written to.
bool ensureUserFolder(QString& error);

// The progress file ("progress.txt").
QString progressPath();

// The automatic save of the shipped mission at catalogue `index` ("autosave-11.vsave"), or with no
// index the one slot shared by every other map ("autosave-other.vsave").
QString autosavePath(std::optional<int> index);

struct ProgressLoad {
    CampaignProgress progress;
    QString note;  // for the player when the file was there but could not be used; else empty
};

// Reads the progress file. A missing file is an empty progress; an unreadable, damaged or oversized
// one is an empty progress with a note saying so (the file is left as it is until the next save).
ProgressLoad loadProgress();

// Writes the progress file whole or not at all; false with `error` when it cannot be written.
bool storeProgress(const CampaignProgress& progress, QString& error);

}  // namespace vaskorr::ui
