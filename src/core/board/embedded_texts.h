// SPDX-License-Identifier: GPL-3.0-or-later
// Text sources of data/text/, compiled into the core at build time (one generated source each,
// named after its file: marine_names.txt becomes embedded::marine_names).
#pragma once

#include <string_view>

namespace vaskorr::embedded {

extern const std::string_view marine_names;
extern const std::string_view debriefings;
// The head lines of every mission's briefing text ("mission CM", then its blurb comment, title
// and objective), gathered from data/pages/missions/ by collect_headers.cmake.
extern const std::string_view mission_catalogue;

}  // namespace vaskorr::embedded
