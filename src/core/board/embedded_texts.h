// SPDX-License-Identifier: GPL-3.0-or-later
// Text sources of data/text/, compiled into the core at build time (one generated source each,
// named after its file: marine_names.txt becomes embedded::marine_names).
#pragma once

#include <string_view>

namespace vaskorr::embedded {

extern const std::string_view marine_names;
extern const std::string_view debriefings;

}  // namespace vaskorr::embedded
