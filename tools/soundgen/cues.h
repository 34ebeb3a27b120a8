// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues: one entry per file in the sound folder, each made by a short recipe.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "synth.h"

namespace vaskorr::sound {

struct Cue {
    std::string_view file;         // name inside the sound folder, e.g. "kinter.wav"
    std::string_view description;  // what the player should hear
    Signal (*make)(Rng& rng);      // the recipe, before mastering
};

// Every cue the game plays, in the order of its sound table.
std::span<const Cue> allCues();

// Synthesises and masters one cue; its noise is seeded from its file name, so a cue sounds the
// same whichever others are made with it.
Signal renderCue(const Cue& cue);

// Writes every cue into the folder (created if missing). On failure returns false and says why.
bool writeAllCues(const std::filesystem::path& folder, std::string& error);

}  // namespace vaskorr::sound
