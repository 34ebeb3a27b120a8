// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's data (bmp/, sound/, maps/, ctrlhelp.html) on the machine. A build keeps it
// beside the programs; an install in share/vaskorr, beside the programs' bin/; a player or a
// packager may point elsewhere with VASKORR_DATA_DIR. The game only reads from it.
#pragma once

#include <string>

namespace vaskorr {

// The variable that names a data folder, ahead of every other place.
inline constexpr const char* kDataFolderVariable = "VASKORR_DATA_DIR";

struct DataFolder {
    std::string path;   // the folder found, or empty
    std::string error;  // when none is found: the places tried, in plain words
};

// The folder of the running program (resolved through /proc/self/exe, else from `argv0`).
std::string runningProgramFolder(const char* argv0);

// Looks for the data in the folder `fromVariable` names (when not null or empty: there alone),
// else beside `programFolder`, else in the install's share/vaskorr relative to it. A folder holds
// the data when it has both bmp/ and maps/.
DataFolder findDataFolder(const std::string& programFolder, const char* fromVariable);

}  // namespace vaskorr
