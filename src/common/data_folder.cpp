// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"

#include <filesystem>
#include <initializer_list>

namespace vaskorr {

namespace fs = std::filesystem;

namespace {

// Both bmp/ and maps/ must be directories. A filesystem error counts as absent, so an unreadable
// folder is simply not chosen.
bool holdsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "bmp", ec) && fs::is_directory(folder / "maps", ec);
}

// Normalises by text alone, without touching the disk. For example, "bin/../share/vaskorr" becomes
// "share/vaskorr".
std::string tidy(const fs::path& folder) {
    return folder.lexically_normal().string();
}

// The path is left empty; the error lists the folders tried, joined by " or in ", followed by the
// advice: "... in a or in b. Build the game again...".
DataFolder notFound(std::initializer_list<fs::path> tried, const std::string& advice) {
    std::string text = "cannot find the game's data (the folders bmp/ and maps/) in ";
    bool first = true;
    for (const fs::path& folder : tried) {
        text += (first ? "" : " or in ") + tidy(folder);
        first = false;
    }
    return {"", text + ". " + advice};
}

}  // namespace

// Falls back to `argv0` made absolute against the current directory when /proc/self/exe cannot be
// read, as where /proc is absent. The result is the folder part of that path.
std::string runningProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0 ? argv0 : "", ec);
    return self.parent_path().string();
}

// A set, non-empty variable is the only place looked at, with no fallback to the program's
// folders. Otherwise the program folder is tried first, then the install location given by
// `VASKORR_DATA_FROM_BIN` relative to it.
DataFolder findDataFolder(const std::string& programFolder, const char* fromVariable) {
    if (fromVariable && *fromVariable) {
        if (holdsData(fromVariable)) return {tidy(fromVariable), ""};
        return notFound({fromVariable},
                        std::string("Check the folder that ") + kDataFolderVariable + " names.");
    }
    const fs::path beside = programFolder;
    if (holdsData(beside)) return {tidy(beside), ""};
    const fs::path installed = beside / VASKORR_DATA_FROM_BIN;
    if (holdsData(installed)) return {tidy(installed), ""};
    return notFound({beside, installed},
                    std::string("Build the game again, reinstall it, or name the data folder in ") +
                        kDataFolderVariable + ".");
}

}  // namespace vaskorr
