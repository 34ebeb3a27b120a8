// SPDX-License-Identifier: GPL-3.0-or-later
#include "cues.h"

#include <array>
#include <cstdint>
#include <system_error>

#include "recipes.h"
#include "wav.h"

namespace vaskorr::sound {

namespace {

// In the order of the game's sound table.
constexpr std::array kCues{
    Cue{"marstep.wav", "armoured boot on deck plating, with a whir of leg servos", marineStep},
    Cue{"opendoor.wav", "latch clank, seals venting and the door motor running up", openDoor},
    Cue{"closedoor.wav", "door motor running down, ending in a solid clunk", closeDoor},
    Cue{"bulkhd.wav", "a blast door grinding shut and slamming, ringing down the corridor",
        bulkheadSlam},
    Cue{"doorhit.wav", "a heavy blow on a steel door: crack and low clang", doorHit},
    Cue{"kinter.wav", "storm kinter: a quick burst of three bolt shots", stormKinter},
    Cue{"cannon.wav", "assault cannon: barrels spin up, a stream of heavy rounds, spin down",
        assaultCannon},
    Cue{"overwatch.wav", "overwatch: a targeting chirp and a snap burst of two", overwatchShot},
    Cue{"ric1.wav", "ricochet: short bright whine", ricochet1},
    Cue{"ric2.wav", "ricochet: long whine falling low", ricochet2},
    Cue{"ric3.wav", "ricochet: high tumbling flutter", ricochet3},
    Cue{"ric4.wav", "ricochet: two pings, wall then deck", ricochet4},
    Cue{"ric5.wav", "ricochet: heavy noisy zing off a thick frame", ricochet5},
    Cue{"jam.wav", "the feed grinding on a stuck round, a dull lock and the drive dying", jam},
    Cue{"pip.wav", "a single short high beep", pip},
    Cue{"select.wav", "comm squelch and a two-note rising chirp", select},
    Cue{"flamer.wav", "heavy flamer: ignition fwump and a flickering roar", flamer},
    Cue{"setover.wav", "gun braced with a ka-chunk, targeter charging up", setOverwatch},
    Cue{"clearjam.wav", "action racked back along its rail, bolt snapping home", clearJam},
    Cue{"reload.wav", "magazine out, fresh one slammed in, charging handle pulled", reload},
    Cue{"airswing.wav", "a whoosh of a swung blow", airSwing},
    Cue{"parry.wav", "bright steel-on-steel clash with sparks", parry},
    Cue{"fisthit.wav", "power fist: deep crunching punch in a crackling field", fistHit},
    Cue{"swordhit.wav", "power sword: a cut with a sizzle and a ringing edge", swordHit},
    Cue{"skarridattack.wav", "Skarrid screech with two raking claw slashes", skarridAttack},
    Cue{"hiss.wav", "a breathy alien hiss over a low growl", hiss},
    Cue{"blip.wav", "a radar ping with two fading echoes", blip},
    Cue{"deadmarine.wav", "a scream over the helmet vox, static, armour hitting the deck",
        deadMarine},
    Cue{"deadskarrid.wav", "a wet burst and a shriek falling into a gurgle", deadSkarrid},
    Cue{"click.wav", "a crisp button click", click},
};

// Hashes the file name with 64-bit FNV-1a, so every cue gets its own fixed seed that does not
// depend on where it sits in the table or which other cues are rendered.
std::uint64_t seedFor(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
    for (char c : name) {
        // Going through unsigned char stops bytes above 127 from sign-extending into the upper
        // bits before the xor.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned multiplication wraps modulo 2^64, which is well defined, so the hash is the
        // same on every platform.
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace

// Returns a view of the namespace-scope table, so the span stays valid for the whole run and keeps
// the table's order.
std::span<const Cue> allCues() {
    return kCues;
}

Signal renderCue(const Cue& cue) {
    // A fresh generator per cue, seeded from the file name, makes renders repeatable. Renaming a
    // cue's file changes every random choice in its sound.
    Rng rng(seedFor(cue.file));
    // The recipe's raw signal goes through mastering before anyone sees it, so every caller gets
    // the finished level and edges.
    return master(cue.make(rng));
}

// Renders and writes the cues one at a time, in table order. It stops at the first failure, and
// files already written stay on disk.
bool writeAllCues(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. An existing folder
    // is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    for (const Cue& cue : kCues) {
        // The error string is passed straight to writeWav, and false is returned as soon as it
        // fails.
        if (!writeWav(folder / cue.file, toPcm16(renderCue(cue)), kSampleRate, error)) return false;
    }
    return true;
}

}  // namespace vaskorr::sound
