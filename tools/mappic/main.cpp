// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-mappic: draws the small plan of a compiled map that its briefing page shows.
//
//   vaskorr-mappic IN.map OUT.png [--mark X0,Y0,X1,Y1]... [--legend OUT.html]
//
// --mark outlines a block of cells (repeatable); --legend writes the key of what the plan shows.
// Exit status: 0 done, 1 a map that cannot be read or a picture that cannot be written, 2 bad
// usage.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plan.h"

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "vaskorr-mappic: %s\n"
                 "usage: vaskorr-mappic IN.map OUT.png [--mark X0,Y0,X1,Y1]... [--legend "
                 "OUT.html]\n",
                 why.c_str());
    return kBadUsage;
}

struct Request {
    std::vector<std::string> files;
    std::vector<vaskorr::mappic::Mark> marks;
    std::string legend;
};

// Reads the command line; returns an error message, empty when the request is whole.
std::string parseArguments(const QStringList& args, Request& request) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const std::string arg = args[i].toStdString();
        const bool hasValue = i + 1 < args.size();
        if (arg == "--mark" || arg == "--legend") {
            if (!hasValue) return arg + " needs a value";
            const std::string value = args[++i].toStdString();
            if (arg == "--legend") {
                request.legend = value;
                continue;
            }
            auto mark = vaskorr::mappic::parseMark(value);
            if (!mark) return "bad mark '" + value + "' (want X0,Y0,X1,Y1 inside 0..50)";
            request.marks.push_back(*mark);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            request.files.push_back(arg);
        }
    }
    return request.files.size() == 2 ? std::string() : "want one map and one picture";
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no screen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Request request;
    const std::string why = parseArguments(QGuiApplication::arguments().mid(1), request);
    if (!why.empty()) return usage(why);
    const std::string error = vaskorr::mappic::writePlan(request.files[0], request.files[1],
                                                         request.marks, request.legend);
    if (!error.empty()) {
        std::fprintf(stderr, "vaskorr-mappic: %s\n", error.c_str());
        return kBadInput;
    }
    return kOk;
}
