// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that it is either all there or not changed at all: the bytes go to a
// new file in the target's folder, reach the disk, and only then take the target's name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaskorr {

// True when `path` now holds exactly `bytes`. Otherwise `error` says why (as the system put it),
// the target is as it was and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

}  // namespace vaskorr
