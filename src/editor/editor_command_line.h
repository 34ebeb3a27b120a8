// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line: a few options first, then the map to open, taken whole.
#pragma once

#include <QStringList>
#include <string>

namespace vaskorr::editor {

struct EditorCommandLine {
    bool help = false;
    bool version = false;
    std::string screenshot;  // save a picture of the window once it is drawn, then quit
    std::string mapPath;     // everything after the options, joined with blanks
    std::string error;       // non-empty when the options cannot be understood
};

// Reads the arguments after the program's name (`-h`, `-v`, `--screenshot FILE`, `--` ends the
// options). An unknown option is an error.
EditorCommandLine parseEditorCommandLine(const QStringList& args);

// The text --help prints.
std::string editorUsageText();

}  // namespace vaskorr::editor
