// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/saved_games.h"

#include "board/shot_dice.h"
#include "state/file_write.h"
#include "state/save_file.h"
#include "state/text.h"
#include "turn/startup.h"

namespace vaskorr {
namespace {

// Shows the text in the map-error box and answers false, so a caller can return this result as its
// own failure.
bool refuse(Game& g, const std::string& text) {
    g.platform.infoBox(kMapErrorTitle, text);
    return false;
}

}  // namespace

bool orderPending(const GameState& s) {
    return s.turn.targeting != kNotTargeting || awaitingOverkillPick(s);
}

bool writeSaveFile(const Game& g, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes = saveBytes(g);
    // A save that could not be restored is not written: a script may have set values the game
    // itself never makes.
    if (SaveParse check = parseSaveBytes(bytes); !check.image) {
        // The parser's reason is wrapped into a full sentence for the caller to show or log.
        error = concat("The game cannot be saved: ", check.error, ".");
        return false;
    }
    std::string why;
    // On failure, why carries the writer's reason into the sentence.
    if (!writeFileAtomically(path, bytes, why)) {
        error = concat("The game cannot be saved to \"", path, "\": ", why, ".");
        return false;
    }
    return true;
}

bool saveGame(Game& g, const std::string& path) {
    // Only the overkill pick is checked here; a refusal shows a box and changes nothing of the
    // game.
    if (awaitingOverkillPick(g.s))
        return refuse(g, "The game cannot be saved while a target is being picked.");
    std::string error;
    // A failed write shows its sentence through refuse, which makes the whole call answer false.
    return writeSaveFile(g, path, error) || refuse(g, error);
}

bool restoreGame(Game& g, const std::string& path) {
    if (awaitingOverkillPick(g.s))
        return refuse(g, "A saved game cannot be restored while a target is being picked.");
    SaveParse parsed = readSaveFile(path);
    // Nothing of the current game changes until the file has parsed into a complete image.
    if (!parsed.image)
        return refuse(g, concat("The save \"", path, "\" cannot be restored. ", parsed.error, "."));
    SaveImage& image = *parsed.image;
    // State and panel are moved out of the parsed image, which is not used again.
    g.s = std::move(image.state);
    g.panel = std::move(image.panel);
    g.rng.restore(image.dice);
    // Any non-zero targeting mode in the restored state gets the targeting cursor; kNotTargeting
    // gets the normal one.
    g.platform.setCursor(g.s.turn.targeting != kNotTargeting ? CursorKind::Targeting
                                                             : CursorKind::Normal);
    // The scanner and the board are redrawn from the restored state.
    g.platform.redrawScanner();
    g.platform.redrawBoard();
    return true;
}

}  // namespace vaskorr
