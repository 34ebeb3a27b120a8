// SPDX-License-Identifier: GPL-3.0-or-later
// Map files as the editor reads and writes them: the compiled .map, or the text source that
// vaskorr-mapc compiles (written exactly as `vaskorr-mapc decompile` writes it). Files are
// untrusted: a file that is not a map is refused with the reason in plain words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/map_file.h"

namespace vaskorr::editor {

enum class MapFormat { Compiled, Text };

// The format a file name asks for: text for ".txt", the compiled map otherwise.
MapFormat formatForPath(const std::string& path);

struct OpenedMap {
    std::optional<MapImage> map;
    MapFormat format = MapFormat::Compiled;  // what the file held
    std::string error;                       // why it was refused, when it was
    // A source with writing of its own (comments, its own layout) that saving it in the form the
    // decompiler writes would drop.
    bool ownWriting = false;
};

// Reads a map from a file's bytes: a text source when they hold no zero byte (a compiled map
// always does), a compiled map otherwise.
OpenedMap readMapBytes(const std::vector<std::uint8_t>& bytes);
// Reads a map file; the error names the file.
OpenedMap openMapFile(const std::string& path);

// The bytes of a map in a format.
std::vector<std::uint8_t> mapFileBytes(const MapImage& map, MapFormat format);

// Writes the map whole or not at all; false with the reason in `error` when it could not.
bool saveMapFile(const std::string& path, const MapImage& map, MapFormat format,
                 std::string& error);

}  // namespace vaskorr::editor
