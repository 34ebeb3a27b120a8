// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/driver.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "board/sight.h"
#include "cli/call_registry.h"
#include "cli/call_table.h"
#include "cli/state_json.h"
#include "cli/variables.h"
#include "state/text.h"
#include "turn/run_order.h"
#include "turn/saved_games.h"
#include "turn/startup.h"

namespace vaskorr::cli {
namespace {

// Only spaces, tabs, CR and LF are stripped, at both ends; a line of nothing else gives the empty
// string, and other whitespace such as a vertical tab stays.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A box's text on one line of standard error: its line breaks become blanks.
std::string oneLine(const std::string& text) {
    // Runs of line breaks collapse: a break adds a blank only when the text so far is non-empty
    // and does not end in one, so "a\n\nb" gives "a b" and a leading break adds nothing.
    std::string line;
    for (char c : text) {
        if (c != '\n')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}

// Splits on any whitespace the stream skips, so repeated blanks never yield empty words.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// from_chars must consume the whole word, so "12x", "+5" and an empty word are refused; the range
// is inclusive, e.g. "5" against 0..4 throws with "is outside 0..4".
long parseInt(const std::string& word, long lo, long hi, const char* what) {
    long v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size())
        throw Malformed(std::string(what) + " is not an integer: " + word);
    if (v < lo || v > hi)
        throw Malformed(std::string(what) + " " + word + " is outside " + std::to_string(lo) +
                        ".." + std::to_string(hi));
    return v;
}

// true and false give 1 and 0; any other word must fit a signed 16-bit range, so the cast never
// wraps.
i16 parseValue(const std::string& word) {
    if (word == "true") return 1;
    if (word == "false") return 0;
    return static_cast<i16>(parseInt(word, -32768, 32767, "value"));
}

// A word stod cannot read leaves used at 0 and falls into the same error; the value must lie in
// [0, 1), so 1.0 and negatives are refused, and the negated test also refuses NaN.
double parseUnit(const std::string& word) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || !(v >= 0.0 && v < 1.0))
        throw Malformed("not a number in [0, 1): " + word);
    return v;
}

void expectArgs(const std::vector<std::string>& args, std::size_t n, const char* usage) {
    if (args.size() != n) throw Malformed(std::string("usage: ") + usage);
}

// The rest of a line after its first `n` words (a path or a name may contain blanks).
std::string restAfterWords(const std::string& line, int n) {
    // Skips n words and returns the trimmed rest, or "" when fewer words follow. E.g. "set mapname
    // Deep Hold" with n = 2 stops after "mapname" and gives "Deep Hold".
    std::size_t at = 0;
    for (int k = 0; k < n; ++k) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) return "";
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    return trim(line.substr(at));
}

template <typename Record>
Driver::Action setRecordField(std::span<Record> table, std::span<const FieldVar<Record>> fields,
                              const std::vector<std::string>& args) {
    // The index range comes from the table's own size, so a record out of range is refused while
    // parsing, before anything runs.
    if (args.size() != 4) throw Malformed("usage: set marine|skarrid|blip I FIELD V");
    auto k = static_cast<std::size_t>(
        parseInt(args[1], 0, static_cast<long>(table.size()) - 1, "record index"));
    const FieldVar<Record>* f = findField(fields, args[2]);
    if (!f) throw Malformed("unknown field: " + args[2]);
    i16 v = parseValue(args[3]);
    // The action keeps a reference to the live record and a pointer to the member, so the value is
    // written when the action runs, not when the line is parsed.
    return [&record = table[k], member = f->member, v] { record.*member = v; };
}

}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err, std::uint64_t seed, std::string programFolder)
    : out_(out),
      err_(err),
      platform_(std::move(programFolder)),
      rng_(seed),
      game_(platform_, rng_) {
    // Notes from the game go to standard error tagged with the current line, and onPump lets game
    // code that waits read and run further script lines from inside the wait.
    platform_.note = [this](const std::string& text) { note(text); };
    platform_.onPump = [this] { return pumpOneLine(); };
    // The driver starts from an empty game launched as if with an empty command line; the text
    // that start-up hands back is discarded.
    createEmptyGame(game_);
    std::string unused;
    startWithCommandLine(game_, "", unused);
}

void Driver::print(const Json& json) {
    out_ << jsonLine(json) << '\n';
}

// lineNo_ is the line being run, so a note raised during a nested pump names the inner line.
void Driver::note(const std::string& text) {
    err_ << "note: line " << lineNo_ << ": " << text << '\n';
}

int Driver::run(std::istream& script) {
    return run(
        [&script](std::string& line) { return static_cast<bool>(std::getline(script, line)); });
}

int Driver::run(const LineSource& next) {
    source_ = next;
    // Stops at the end of input or at the first malformed line; no later line runs.
    while (!malformed_ && pumpOneLine()) {
    }
    // Clearing the source after the run means a pump asked for afterwards reads nothing and
    // returns false.
    source_ = nullptr;
    out_.flush();
    return malformed_ ? kExitMalformed : kExitOk;
}

// Both the main loop and nested waits come through here: each call reads and runs one line, and
// returns false at end of input or once a line was malformed.
bool Driver::pumpOneLine() {
    std::string line;
    if (malformed_ || !source_ || !source_(line)) return false;
    ++lineNo_;
    runLine(line);
    return !malformed_;
}

bool Driver::runLine(const std::string& line) {
    std::string t = trim(line);
    // Blank lines and lines starting with # do nothing, yet lineNo_ has already counted them.
    if (t.empty() || t[0] == '#') return true;
    Words words = splitWords(t);
    if (words.empty()) return true;  // only blanks the trim leaves, such as a vertical tab
    std::string command = words.front();
    words.erase(words.begin());
    Action action;
    try {
        // Every word is checked before anything runs, so a malformed line leaves the game
        // unchanged and stops the script.
        action = parse(command, words, t);
    } catch (const Malformed& e) {
        err_ << "error: line " << lineNo_ << ": " << e.what() << '\n';
        malformed_ = true;
        return false;
    }
    // dump, cell and layer run even after the game has ended and outside runOrder, so inspecting
    // never counts as an order.
    bool readOnly = command == "dump" || command == "cell" || command == "layer";
    bool scripting = command == "set" || command == "rand" || command == "answer";
    // Saving and restoring are no orders either, but a restored game is checked like any other.
    bool fileCommand = command == "save" || command == "restore";
    if (readOnly) {
        action();
    } else if (game_.ended) {
        note("the game is over: " + command + " skipped");
    } else {
        // A script's own settings are no orders: they tell nothing of the objective.
        if (scripting || fileCommand)
            runHandler(game_, action);
        else
            runOrder(game_, action);
        // afterHandler, when set, sees the trimmed line after every order and after save or
        // restore, but never after set, rand or answer.
        if (!scripting && afterHandler) afterHandler(t);
    }
    return true;
}

Driver::Action Driver::parse(const std::string& command, const Words& args,
                             const std::string& line) {
    // load, save and restore take the rest of the raw line as their path, so a path may hold
    // blanks; the split words are not used for them.
    if (command == "load") return parseLoad(restAfterWords(line, 1));
    if (command == "save" || command == "restore")
        return parseSaveFile(command, restAfterWords(line, 1));
    // parseInput is asked first; when it gives an empty action, the command falls through to the
    // checks below.
    if (Action input = parseInput(command, args)) return input;
    if (command == "rand") {
        if (args.empty()) throw Malformed("usage: rand V1 V2 ...");
        std::vector<double> values;
        for (const auto& w : args) values.push_back(parseUnit(w));
        // The values were all checked while parsing; running forces them into the generator in the
        // order given.
        return [this, values] {
            for (double v : values) rng_.force(v);
        };
    }
    if (command == "answer") {
        if (args.empty()) throw Malformed("usage: answer yes|no ...");
        std::vector<bool> answers;
        for (const auto& w : args) {
            if (w != "yes" && w != "no") throw Malformed("an answer is yes or no: " + w);
            answers.push_back(w == "yes");
        }
        return [this, answers] {
            // Answers are appended to the end of the platform's queue in the order written.
            for (bool a : answers) platform_.answers.push_back(a);
        };
    }
    if (command == "set") return parseSet(args, line);
    if (command == "dump") {
        expectArgs(args, 0, "dump");
        return [this] { print(dumpGame(game_, vars_, platform_)); };
    }
    if (command == "cell") {
        expectArgs(args, 2, "cell X Y");
        int x = static_cast<int>(parseInt(args[0], -32768, 32767, "column"));
        int y = static_cast<int>(parseInt(args[1], -32768, 32767, "row"));
        return [this, x, y] { print(cellJson(game_.s, x, y)); };
    }
    if (command == "tile") {
        expectArgs(args, 2, "tile X Y");
        int x = static_cast<int>(parseInt(args[0], -32768, 32767, "column"));
        int y = static_cast<int>(parseInt(args[1], -32768, 32767, "row"));
        return [this, x, y] { print(tileJson(game_.s, x, y)); };
    }
    if (command == "los") {
        expectArgs(args, 4, "los OX OY TX TY");
        std::array<i16, 4> c{};
        for (std::size_t k = 0; k < c.size(); ++k)
            c[k] = static_cast<i16>(parseInt(args[k], -32768, 32767, "coordinate"));
        // los also leaves the four coordinates in ox, oy, tx and ty, where IsInLOS reads them, so
        // a later `call IsInLOS` asks the same question.
        return [this, c] {
            vars_.ox = c[0];
            vars_.oy = c[1];
            vars_.tx = c[2];
            vars_.ty = c[3];
            print(Json{{"grade", sightGradeOfWorkingCells(game_.s, {c[0], c[1]}, {c[2], c[3]})}});
        };
    }
    if (command == "layer") {
        expectArgs(args, 1, "layer L");
        int l = static_cast<int>(parseInt(args[0], 0, kLayerCount - 1, "layer"));
        return [this, l] { print(layerJson(game_.s, l)); };
    }
    if (command == "call") {
        if (args.empty()) throw Malformed("usage: call PROC [ARGS...]");
        const Procedure* proc = findProcedure(args[0]);
        if (!proc) throw Malformed("unknown procedure: " + args[0]);
        // The count is checked before the call runs, e.g. `call DrawTile 3` fails with "DrawTile
        // takes 2 argument(s)".
        if (static_cast<int>(args.size()) - 1 != proc->arity)
            throw Malformed(args[0] + " takes " + std::to_string(proc->arity) + " argument(s)");
        std::vector<int> values;
        for (std::size_t k = 1; k < args.size(); ++k)
            values.push_back(static_cast<int>(parseInt(args[k], -32768, 32767, "argument")));
        return [this, proc, name = args[0], values] {
            const auto printResult = [&](std::optional<int> result) {
                print(Json{{"call", name}, {"result", result ? Json(*result) : Json(nullptr)}});
            };
            try {
                // A procedure registered with runWithVars also gets the working variables; any
                // other gets only the game.
                printResult(proc->runWithVars ? proc->runWithVars(game_, vars_, values)
                                              : proc->run(game_, values));
            } catch (const ProgramEnded&) {
                // A procedure that ends the mission still has its line, with no result.
                printResult(std::nullopt);
                throw;
            }
        };
    }
    throw Malformed("unknown command: " + command);
}

std::optional<std::string> Driver::scriptFile(const std::string& path) const {
    // With no confining folder a path is used as given; with one, only a bare name is allowed, any
    // slash or "." or ".." is refused, and the name is joined under the folder.
    if (!confinedTo_) return path;
    if (path.find('/') != std::string::npos || path == "." || path == "..") return std::nullopt;
    return *confinedTo_ + "/" + path;
}

Driver::Action Driver::parseLoad(const std::string& path) {
    if (path.empty()) throw Malformed("usage: load PATH");
    const std::optional<std::string> file = scriptFile(path);
    // A refused path is no parse error: the action only writes a note, so the script carries on.
    if (!file) return [this, path] { note("load " + path + ": outside the script's folder"); };
    return [this, file = *file] {
        // When the load fails, the text of the last message box is written as a note, on one line.
        if (!loadMission(game_, file))
            note("load refused: " + oneLine(platform_.boxes.back().text));
    };
}

Driver::Action Driver::parseSaveFile(const std::string& command, const std::string& path) {
    if (path.empty()) throw Malformed(concat("usage: ", command, " PATH"));
    const std::optional<std::string> file = scriptFile(path);
    if (!file) return [this, command, path] { note(command + " " + path + ": outside the script's folder"); };
    if (command == "save") return [this, file = *file] { saveGame(game_, file); };
    return [this, file = *file] { restoreGame(game_, file); };
}

Driver::Action Driver::parseSet(const Words& args, const std::string& line) {
    if (args.empty()) throw Malformed("usage: set NAME V");
    const std::string& what = args[0];
    GameState& s = game_.s;
    // This form is tried before the generic marine field because the name is the rest of the line
    // after four words and may hold blanks, e.g. "set marine 0 name Red Two" stores "Red Two".
    if (what == "marine" && args.size() >= 3 && args[2] == "name") {
        auto k = static_cast<std::size_t>(parseInt(args[1], 0, kMarineCount - 1, "record index"));
        std::string name = restAfterWords(line, 4);
        return [&s, k, name] { s.board.marines[k].name = name; };
    }
    if (what == "marine")
        return setRecordField<MarineRecord>(s.board.marines, marineFields(), args);
    if (what == "skarrid")
        return setRecordField<SkarridRecord>(s.board.skarrids, skarridFields(), args);
    if (what == "blip") return setRecordField<BlipRecord>(s.board.blips, blipFields(), args);
    if (what == "cell") {
        expectArgs(args, 5, "set cell X Y L V");
        int x = static_cast<int>(parseInt(args[1], -32768, 32767, "column"));
        int y = static_cast<int>(parseInt(args[2], -32768, 32767, "row"));
        int l = static_cast<int>(parseInt(args[3], 0, kLayerCount - 1, "layer"));
        i16 v = parseValue(args[4]);
        return [this, x, y, l, v] {
            // The note is written for a cell off the board; the set call follows either way.
            if (!onGrid(x, y)) note("cell outside the board: nothing set");
            game_.s.board.map.set(x, y, l, v);
        };
    }
    if (what == "podHits") {
        expectArgs(args, 3, "set podHits I V");
        // Pod indices run 0..4.
        auto k = static_cast<std::size_t>(parseInt(args[1], 0, 4, "pod index"));
        i16 v = parseValue(args[2]);
        return [&s, k, v] { s.progress.podHits[k] = v; };
    }
    if (what == "mapname") {
        // The map name is everything after "set mapname", trimmed, so it may hold blanks.
        std::string name = restAfterWords(line, 2);
        return [&s, name] { s.board.mapName = name; };
    }
    expectArgs(args, 2, "set NAME V");
    const ScalarVar* var = findScalar(what);
    if (!var) throw Malformed("unknown variable: " + what);
    i16 v = parseValue(args[1]);
    // Store picks a writer by the variable's kind: an i16 state field takes the value as it is, a
    // bool field takes any non-zero value as true, and a working variable is written through its
    // member pointer.
    struct Store {
        GameState& s;
        WorkingVars& vars;
        i16 v;
        Action operator()(StateField<i16> field) const {
            return [&s = s, field, v = v] { field.ref(s) = v; };
        }
        Action operator()(StateField<bool> field) const {
            return [&s = s, field, v = v] { field.ref(s) = v != 0; };
        }
        Action operator()(i16 WorkingVars::*member) const {
            return [&vars = vars, member, v = v] { vars.*member = v; };
        }
    };
    Action store = std::visit(Store{s, vars_, v}, var->member);
    // Only MarinePhase and PlacingMarines also move the stage; placing wins over the phase, then a
    // phase of 1 or more gives Marine and anything lower Skarrid.
    if (what != "MarinePhase" && what != "PlacingMarines") return store;
    // A script that sets the phase puts the game in it: the events that follow belong to it.
    return [&s, store] {
        store();
        // E.g. PlacingMarines false with MarinePhase 0 gives Skarrid, and PlacingMarines true
        // gives Setup whatever the phase.
        s.turn.stage = s.turn.placingMarines     ? GameStage::Setup
                       : s.turn.marinePhase >= 1 ? GameStage::Marine
                                                 : GameStage::Skarrid;
    };
}

}  // namespace vaskorr::cli
