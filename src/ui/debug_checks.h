// SPDX-License-Identifier: GPL-3.0-or-later
// In a debug build every handler the window runs ends with the game's invariant check, as every
// command of the driver does: a broken invariant stops the program at once with the problems named,
// while the handler that broke them is the last thing on the stack. A release build skips it.
#pragma once

#include <QtGlobal>
#include <string>

#include "state/invariants.h"

namespace vaskorr::ui {

inline void requireSoundStateInDebug([[maybe_unused]] const GameState& s) {
#ifndef NDEBUG
    std::string problems;
    for (const std::string& problem : stateProblems(s)) problems += "\n  " + problem;
    if (!problems.empty()) qFatal("A handler left the game broken:%s", problems.c_str());
#endif
}

}  // namespace vaskorr::ui
