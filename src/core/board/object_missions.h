// SPDX-License-Identifier: GPL-3.0-or-later
// The missions in which the marines handle an object through the panel's object button. Which
// object a mission has is its entry's `objectAction` in the mission table.
#pragma once

#include "state/mission_rules.h"

namespace vaskorr {

// The caption under which a toxin carrier facing an air pump is offered to attach his load.
inline constexpr const char* kAttachCaption = "Attach";

}  // namespace vaskorr
