// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/recording_platform.h"

#include <filesystem>

namespace vaskorr::cli {

// The default "." makes `showBriefing` look pages up relative to the current directory.
RecordingPlatform::RecordingPlatform(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

// Only the cue's name is kept. The mode is dropped, so two plays of one cue in different modes
// record alike.
void RecordingPlatform::playSound(std::string_view cue, SoundMode) {
    sounds.emplace_back(cue);
}

void RecordingPlatform::showMessage(std::string_view text) {
    messages.emplace_back(text);
}

void RecordingPlatform::infoBox(std::string_view title, std::string_view text) {
    boxes.push_back({std::string(title), std::string(text), std::nullopt});
}

// Takes the front of `answers`. An empty queue answers no and reports that through `note` when one
// is set. Every question lands in `boxes` with the answer actually given, so a dump shows "no"
// even when nothing was queued.
bool RecordingPlatform::askYesNo(std::string_view title, std::string_view text) {
    bool answer = false;
    if (answers.empty()) {
        if (note) note("no answer queued for \"" + std::string(text) + "\": answered no");
    } else {
        answer = answers.front();
        answers.pop_front();
    }
    boxes.push_back({std::string(title), std::string(text), answer});
    return answer;
}

// With no `onPump` set, the game is told false, the same as at the end of the script.
bool RecordingPlatform::pumpEvents() {
    return onPump && onPump();
}

// Succeeds only when the page is a regular file under the program folder: "maps/11.html" with
// folder "." checks "./maps/11.html". A missing file or a filesystem error returns false and
// leaves `briefing` as it was.
bool RecordingPlatform::showBriefing(std::string_view page) {
    std::string path = programFolder_ + "/" + std::string(page);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    briefing = path;
    return true;
}

void RecordingPlatform::showReport(const ReportText& shown) {
    report = shown;
}

// Each call consumes one queued path, and the request itself is never read. An empty queue and a
// queued empty string both mean cancel.
std::optional<std::string> RecordingPlatform::chooseMapFile(const OpenMapRequest&) {
    if (chosenFiles.empty()) return std::nullopt;
    std::string path = chosenFiles.front();
    chosenFiles.pop_front();
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace vaskorr::cli
