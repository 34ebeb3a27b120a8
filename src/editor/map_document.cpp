// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_document.h"

#include <algorithm>
#include <filesystem>

#include "map_text.h"
#include "state/file_write.h"

namespace vaskorr::editor {
namespace {

// A text source runs to a few kilobytes; anything far beyond is no map of ours.
constexpr std::size_t kLargestFile = 1 << 20;
// A screenful of a source's errors is enough to see what is wrong.
constexpr std::size_t kErrorsShown = 5;

OpenedMap readText(const std::vector<std::uint8_t>& bytes) {
    OpenedMap opened;
    opened.format = MapFormat::Text;
    const std::string text(bytes.begin(), bytes.end());
    MapTextParse parse = compileMapText(text);
    if (parse.map) {
        opened.ownWriting = decompileMap(*parse.map) != text;
        opened.map = std::move(parse.map);
        return opened;
    }
    opened.error = "it is not a map source the editor can read:";
    for (std::size_t k = 0; k < parse.errors.size() && k < kErrorsShown; ++k)
        opened.error += "\n  " + describe(parse.errors[k]);
    if (parse.errors.size() > kErrorsShown) opened.error += "\n  ...";
    return opened;
}

// format keeps its default, Compiled.
OpenedMap readCompiled(const std::vector<std::uint8_t>& bytes) {
    OpenedMap opened;
    MapParse parse = parseMapBytes(bytes);
    if (!parse.map) {
        opened.error = "it is not a map: " + parse.error;
        return opened;
    }
    // The map's own layout sets the length it must have: kOldMapFileBytes for the old layout,
    // kMapFileBytes otherwise. Any other length is refused even though parsing succeeded.
    if (bytes.size() != (parse.map->oldLayout() ? kOldMapFileBytes : kMapFileBytes)) {
        opened.error = "it is not a map: it holds " + std::to_string(bytes.size()) +
                       " bytes, and a map file holds " + std::to_string(kMapFileBytes);
        return opened;
    }
    opened.map = std::move(parse.map);
    return opened;
}

}  // namespace

MapFormat formatForPath(const std::string& path) {
    // The comparison is exact, so ".TXT" gives Compiled.
    return std::filesystem::path(path).extension() == ".txt" ? MapFormat::Text
                                                             : MapFormat::Compiled;
}

OpenedMap readMapBytes(const std::vector<std::uint8_t>& bytes) {
    // Empty files are refused here, because the zero-byte test below would call them text.
    if (bytes.empty()) return {std::nullopt, MapFormat::Compiled, "the file is empty"};
    // A single zero byte anywhere sends the bytes to the compiled reader.
    bool binary = std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end();
    return binary ? readCompiled(bytes) : readText(bytes);
}

OpenedMap openMapFile(const std::string& path) {
    OpenedMap opened;
    std::string error;
    std::error_code ec;
    // Passing ec keeps is_directory from throwing; on error it gives false, and the read below
    // reports the problem.
    if (std::filesystem::is_directory(path, ec)) {
        opened.error = path + " is a folder, not a map file";
        return opened;
    }
    // One byte more than the limit is asked for. A file of exactly kLargestFile bytes passes,
    // while a read of 1,048,577 bytes shows the file is too large without reading all of it.
    auto bytes = readFilePrefix(path, kLargestFile + 1, error);
    if (!bytes) {
        opened.error = "Cannot read " + path + " (" + error + ")";
        return opened;
    }
    if (bytes->size() > kLargestFile) {
        opened.error = path + " is not a map: it is far larger than any map file";
        return opened;
    }
    opened = readMapBytes(*bytes);
    // The file's path is added only to a refusal.
    if (!opened.map) opened.error = path + " was not opened: " + opened.error;
    return opened;
}

std::vector<std::uint8_t> mapFileBytes(const MapImage& map, MapFormat format) {
    if (format == MapFormat::Compiled) return mapBytes(map);
    std::string text = decompileMap(map);
    return {text.begin(), text.end()};
}

bool saveMapFile(const std::string& path, const MapImage& map, MapFormat format,
                 std::string& error) {
    // All the bytes are built before anything is written.
    return writeFileAtomically(path, mapFileBytes(map, format), error);
}

}  // namespace vaskorr::editor
