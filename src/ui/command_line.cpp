// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <charconv>

namespace vaskorr::ui {
namespace {

std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

struct Options {
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption fullScreen{"fullscreen"};
    QCommandLineOption seed{"seed", "", "N"};
    QCommandLineOption screenshot{"screenshot", "", "FILE"};
    QCommandLineOption quitAfterFirstFrame{"quit-after-first-frame"};
};

void readOptions(const QCommandLineParser& parser, const Options& o, CommandLine& line) {
    line.help = parser.isSet(o.help);
    line.version = parser.isSet(o.version);
    line.fullScreen = parser.isSet(o.fullScreen);
    line.quitAfterFirstFrame = parser.isSet(o.quitAfterFirstFrame);
    line.screenshot = parser.value(o.screenshot).toStdString();
    if (!parser.isSet(o.seed)) return;
    const std::string value = parser.value(o.seed).toStdString();
    line.seed = parseSeed(value);
    if (!line.seed) line.error = "--seed needs a whole number, not \"" + value + "\"";
}

}  // namespace

CommandLine parseCommandLine(const QStringList& args) {
    const Options o;
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions(
        {o.help, o.version, o.fullScreen, o.seed, o.screenshot, o.quitAfterFirstFrame});
    CommandLine line;
    // The parser expects the program's name first.
    if (!parser.parse(QStringList{"vaskorr"} + args)) {
        line.error = parser.errorText().toStdString();
        return line;
    }
    readOptions(parser, o, line);
    line.mapPath = parser.positionalArguments().join(' ').toStdString();
    return line;
}

std::string usageText() {
    return "usage: vaskorr [OPTION]... [--] [MAP]\n"
           "\n"
           "Starts the game; MAP (a .map file, such as the missions in the game's maps/ folder)\n"
           "opens a mission at once, otherwise the mission chooser lists the campaigns' missions.\n"
           "Everything after the options is the map's path, spaces included; -- ends the options.\n"
           "\n"
           "  --seed=N           roll the dice from seed N (the same seed plays the same game)\n"
           "  --fullscreen       open the window full screen (F11 leaves it)\n"
           "  --screenshot=FILE  save a picture of the window after it is first drawn, then quit\n"
           "  --quit-after-first-frame\n"
           "                     quit as soon as the window is first drawn (to time the start)\n"
           "  -v, --version      print the version\n"
           "  -h, --help         print this text\n"
           "Qt's own options, such as -platform NAME, are understood too.\n"
           "\n"
           "The game reads its pictures, sounds, maps and pages beside the program, in\n"
           "../share/vaskorr from it, or in the folder that VASKORR_DATA_DIR names.\n";
}

}  // namespace vaskorr::ui
