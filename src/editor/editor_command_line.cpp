// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_command_line.h"

#include <QCommandLineParser>

namespace vaskorr::editor {

EditorCommandLine parseEditorCommandLine(const QStringList& args) {
    const QCommandLineOption help{{"h", "help"}};
    const QCommandLineOption version{{"v", "version"}};
    const QCommandLineOption screenshot{"screenshot", "", "FILE"};
    QCommandLineParser parser;
    // Once a positional argument is seen, later words such as "-v" are taken as part of the path,
    // not as options; "map -v" opens a map named "map -v".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({help, version, screenshot});
    EditorCommandLine line;
    // The parser expects the program's name first.
    if (!parser.parse(QStringList{"vaskorr-editor"} + args)) {
        // On a parse failure only the error is filled in, and every other field keeps its default.
        line.error = parser.errorText().toStdString();
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // This is empty when --screenshot is not given.
    line.screenshot = parser.value(screenshot).toStdString();
    // Joining with single blanks rebuilds a path the shell split into words: unquoted my map.txt
    // arrives as "my" and "map.txt" and becomes "my map.txt". A run of several blanks becomes one.
    line.mapPath = parser.positionalArguments().join(' ').toStdString();
    return line;
}

std::string editorUsageText() {
    return "usage: vaskorr-editor [OPTION]... [--] [MAP]\n"
           "\n"
           "Edits a Vaskorr map: a compiled .map file or its text source (.txt).\n"
           "Without MAP it starts on a new map for KESH 1.\n"
           "\n"
           "  -h, --help           show this text and end\n"
           "  -v, --version        show the version and end\n"
           "      --screenshot FILE  save a picture of the window once it is drawn, then end\n"
           "  --                   ends the options; everything after it is the map's path\n";
}

}  // namespace vaskorr::editor
