// SPDX-License-Identifier: GPL-3.0-or-later
// The player's input in the driver: clicks on the panel's controls, keys and menu commands, each
// handed to the handler the window would call.
#include <array>
#include <charconv>
#include <string_view>

#include "board/scanner.h"
#include "board/shot_dice.h"
#include "cli/driver.h"
#include "marine/movement.h"
#include "turn/controls.h"
#include "turn/keyboard.h"
#include "turn/map_click.h"

namespace vaskorr::cli {
namespace {

// Turns the player-input commands of a script line into actions that call the handlers the window
// calls. Every check of words and names happens while parsing and throws Malformed, so a bad line
// yields no action. The returned lambda reads the game only when it runs. A hidden or disabled
// button or a disabled arrow then gets a note instead of its handler, and parseInput wraps every
// input but mapclick so that it is only noted during an overkill pick.
struct NamedKey {
    std::string_view name;
    int code;
};
// The words keydown accepts and the key codes they stand for; `named` searches it, so any other
// word is malformed.
constexpr std::array<NamedKey, 6> kKeys = {{
    {"F1", kKeyF1},
    {"F2", kKeyF2},
    {"Left", kKeyLeft},
    {"Right", kKeyRight},
    {"Up", kKeyUp},
    {"Down", kKeyDown},
}};

// Exactly one argument, else Malformed carrying the usage text.
void expectOneWord(const Driver::Words& args, const char* usage) {
    if (args.size() != 1) throw Malformed(std::string("usage: ") + usage);
}

// The click action keeps the reference returned here, so the entry must outlive the action; a null
// from the lookup means the name is unknown.
const ButtonControl& buttonNamed(const std::string& name) {
    if (const ButtonControl* control = buttonControlNamed(name)) return *control;
    throw Malformed("unknown control: " + name);
}

const MenuControl& menuItemNamed(const std::string& name) {
    if (const MenuControl* item = menuControlNamed(name)) return *item;
    throw Malformed("unknown menu item: " + name);
}

// Only one character, a digit below kArrowCount: "3" gives 3, while "03" or "-1" is malformed for
// its length.
int arrowIndex(const std::string& word) {
    if (word.size() == 1 && word[0] >= '0' && word[0] < '0' + kArrowCount) return word[0] - '0';
    throw Malformed("an arrow is 0..7: " + word);
}

// from_chars has to use up the whole word and the value has to fit the signed 16-bit range: "12x"
// stops at the x and "40000" is too large, so both are malformed.
int cellCoordinate(const std::string& word) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < -32768 || v > 32767)
        throw Malformed("a map cell coordinate is an integer: " + word);
    return v;
}

// `mapclick X Y [right] [shift] [ctrl]`: the cell, the button and the shift state.
struct MapClick {
    int x = 0, y = 0;
    int button = kMouseLeft;
    int shift = kShiftNone;
};

// X and Y come first, then each modifier at most once in any order, because a field already
// changed fails its test: "3 4 shift right" is the right button with Shift, and "3 4 right right"
// is malformed.
MapClick parseMapClick(const Driver::Words& args) {
    if (args.size() < 2 || args.size() > 5)
        throw Malformed("usage: mapclick X Y [right] [shift] [ctrl]");
    MapClick c{cellCoordinate(args[0]), cellCoordinate(args[1])};
    for (std::size_t k = 2; k < args.size(); ++k) {
        if (args[k] == "right" && c.button == kMouseLeft)
            c.button = kMouseRight;
        else if (args[k] == "shift" && !(c.shift & kShiftKeyHeld))
            c.shift |= kShiftKeyHeld;
        else if (args[k] == "ctrl" && !(c.shift & kCtrlKeyHeld))
            c.shift |= kCtrlKeyHeld;
        else
            throw Malformed("mapclick takes right, shift and ctrl once each: " + args[k]);
    }
    return c;
}

template <typename Table>
const typename Table::value_type& named(const Table& table, const std::string& name,
                                        const char* what) {
    for (const auto& entry : table)
        if (entry.name == name) return entry;
    throw Malformed(std::string("unknown ") + what + ": " + name);
}

// `scannerclick X Y [right]`: scanner units and the button.
MapClick parseScannerClick(const Driver::Words& args) {
    // A third word is allowed only when it is exactly "right"; the scanner takes no Shift or Ctrl.
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "right"))
        throw Malformed("usage: scannerclick X Y [right]");
    MapClick c{cellCoordinate(args[0]), cellCoordinate(args[1])};
    if (args.size() == 3) c.button = kMouseRight;
    return c;
}

}  // namespace

Driver::Action Driver::parseInput(const std::string& command, const Words& args) {
    Action input = parsePlayerInput(command, args);
    // An empty action (not an input command) goes back unwrapped, and so does mapclick, the one
    // input handled during the pick. The test sits inside the action, so it reads the state when
    // the line runs, not when it was parsed.
    if (!input || command == "mapclick") return input;
    // While the cannon waits for its overkill pick only a board click is handled.
    return [this, input, command] {
        if (awaitingOverkillPick(game_.s))
            note(command + " is ignored while an overkill target is picked");
        else
            input();
    };
}

Driver::Action Driver::parsePlayerInput(const std::string& command, const Words& args) {
    if (command == "click") {
        expectOneWord(args, "click NAME");
        const ButtonControl& control = buttonNamed(args[0]);
        return [this, &control] {
            const ButtonState& shown = game_.panel[control.button];
            if (!shown.visible || !shown.enabled)
                note(std::string(control.name) + " is " + (shown.visible ? "disabled" : "hidden") +
                     ": nothing happens");
            else
                control.handler(game_);
        };
    }
    if (command == "arrow") {
        expectOneWord(args, "arrow N");
        int n = arrowIndex(args[0]);
        return [this, n] {
            if (!game_.panel.arrows[static_cast<std::size_t>(n)])
                note("arrow " + std::to_string(n) + " is disabled: nothing happens");
            else
                pressArrow(game_, n);
        };
    }
    if (command == "mapclick") {
        MapClick c = parseMapClick(args);
        return [this, c] { clickBoard(game_, c.button, c.shift, c.x, c.y); };
    }
    if (command == "scannerclick") {
        MapClick c = parseScannerClick(args);
        return [this, c] { clickScanner(game_, c.button, c.x, c.y); };
    }
    if (command == "key") {
        expectOneWord(args, "key C");
        if (args[0].size() != 1) throw Malformed("a key is one character: " + args[0]);
        char c = args[0][0];
        return [this, c] { pressKey(game_, c); };
    }
    if (command == "keydown") {
        expectOneWord(args, "keydown F1|F2|Left|Right|Up|Down");
        int code = named(kKeys, args[0], "key").code;
        return [this, code] { keyDown(game_, code); };
    }
    if (command == "menu") {
        expectOneWord(args, "menu NAME");
        // The handler is copied out at parse time, so the action keeps no reference into the menu
        // table.
        ControlHandler handler = menuItemNamed(args[0]).handler;
        return [this, handler] { handler(game_); };
    }
    return {};
}

}  // namespace vaskorr::cli
