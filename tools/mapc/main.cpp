// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-mapc: compiles map sources into .map files and turns .map files back into sources.
//   vaskorr-mapc compile IN.txt OUT.map
//   vaskorr-mapc decompile IN.map [OUT.txt]     (the source goes to standard output without OUT)
//   vaskorr-mapc --check FILE...                (sources or map files against their missions)
// Exit status: 0 done (every map checked passes), 1 bad input, a fault found or an output that
// cannot be written, 2 bad usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "map_check.h"
#include "map_text.h"

namespace {

using namespace vaskorr;

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

constexpr const char* kUsage =
    "usage: vaskorr-mapc compile IN.txt OUT.map\n"
    "       vaskorr-mapc decompile IN.map [OUT.txt]\n"
    "       vaskorr-mapc --check FILE...   (FILE a .txt source or a .map file)\n";

int usage(const std::string& why) {
    std::cerr << "vaskorr-mapc: " << why << "\n" << kUsage;
    return kBadUsage;
}

int fail(const std::string& message) {
    std::cerr << "vaskorr-mapc: " << message << "\n";
    return kBadInput;
}

bool writeFile(const std::string& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    return static_cast<bool>(out);
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return text;
}

int compile(const std::string& in, const std::string& out) {
    auto text = readText(in);
    if (!text) return fail("cannot read " + in);
    MapTextParse parse = compileMapText(*text);
    if (!parse.map) {
        for (const MapTextError& e : parse.errors)
            std::cerr << in << ":" << (e.line > 0 ? std::to_string(e.line) + ":" : "") << " "
                      << e.message << "\n";
        return kBadInput;
    }
    auto bytes = mapBytes(*parse.map);
    if (!writeFile(out, reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        return fail("cannot write " + out);
    return kOk;
}

// Reads a map, noting on stderr a file whose length is not a map's (it still decompiles).
std::optional<MapImage> readMap(const std::string& in) {
    std::string error;
    auto bytes = readFilePrefix(in, kMapFileBytes + 1, error);
    if (!bytes) {
        fail("cannot read " + in + " (" + error + ")");
        return std::nullopt;
    }
    MapParse parse = parseMapBytes(*bytes);
    if (!parse.map) {
        fail(in + " is not a map: " + parse.error);
        return std::nullopt;
    }
    std::size_t expected = parse.map->oldLayout() ? kOldMapFileBytes : kMapFileBytes;
    if (bytes->size() < expected)
        std::cerr << "vaskorr-mapc: note: " << in << " is " << bytes->size()
                  << " bytes, short of a map's " << expected << "; the missing values read as 0\n";
    else if (bytes->size() > expected)
        std::cerr << "vaskorr-mapc: note: " << in << " goes on after the map's " << expected
                  << " bytes; the rest is ignored\n";
    return parse.map;
}

int decompile(const std::string& in, const std::string* out) {
    auto map = readMap(in);
    if (!map) return kBadInput;
    std::string text = decompileMap(*map);
    if (!out) {
        std::cout << text << std::flush;
        return std::cout ? kOk : fail("cannot write the source to standard output");
    }
    if (!writeFile(*out, text.data(), text.size())) return fail("cannot write " + *out);
    return kOk;
}

// A source compiled in memory, or a map file read; nullopt (with the messages shown) when neither.
std::optional<MapImage> mapToCheck(const std::string& path) {
    if (std::filesystem::path(path).extension() != ".txt") return readMap(path);
    auto text = readText(path);
    if (!text) {
        fail("cannot read " + path);
        return std::nullopt;
    }
    MapTextParse parse = compileMapText(*text);
    for (const MapTextError& e : parse.errors)
        std::cerr << path << ":" << (e.line > 0 ? std::to_string(e.line) + ":" : "") << " "
                  << e.message << "\n";
    return parse.map;
}

// Checks each file in turn, every fault on its own line: "FILE: (x, y) rule: message".
int check(const std::vector<std::string>& paths) {
    int status = kOk;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            status = fail(path + " is a folder, not a file");
            continue;
        }
        auto map = mapToCheck(path);
        if (!map) {
            status = kBadInput;
            continue;
        }
        std::vector<MapFault> faults = checkMap(*map);
        for (const MapFault& fault : faults) std::cout << path << ": " << describe(fault) << "\n";
        if (faults.empty())
            std::cout << path << ": no fault\n";
        else
            status = kBadInput;
    }
    std::cout << std::flush;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("no command given");
    const std::string& command = args[0];
    std::error_code ec;
    if (args.size() > 1 && std::filesystem::is_directory(args[1], ec))
        return fail(args[1] + " is a folder, not a file");
    if (command == "-h" || command == "--help") {
        std::cout << kUsage;
        return kOk;
    }
    if (command == "--check") {
        if (args.size() < 2) return usage("--check takes one or more files");
        return check({args.begin() + 1, args.end()});
    }
    if (command == "compile") {
        if (args.size() != 3) return usage("compile takes IN.txt and OUT.map");
        return compile(args[1], args[2]);
    }
    if (command == "decompile") {
        if (args.size() != 2 && args.size() != 3) return usage("decompile takes IN.map [OUT.txt]");
        return decompile(args[1], args.size() == 3 ? &args[2] : nullptr);
    }
    return usage("unknown command '" + command + "'");
}
