// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/random_play.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <ostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/selection.h"
#include "board/shot_dice.h"
#include "board/targets.h"
#include "board/view.h"
#include "cli/driver.h"
#include "cli/state_json.h"
#include "marine/movement.h"
#include "state/invariants.h"
#include "state/map_access.h"
#include "turn/controls.h"
#include "turn/startup.h"

namespace vaskorr::cli {
namespace {

// Plays one game with random player actions, each expressed as a driver command line.
// RandomGameRun owns a Driver whose output is discarded and feeds it lines through a LineSource.
// When its queue is empty, it asks Chooser, which only reads the game, for the next action. Before
// an action that may put a yes/no question, it also queues an `answer` line when none is waiting.
// After every line that ran game code, the afterHandler checks the state's invariants; the first
// problem or escaped exception marks the game failed and stops the feed. The kept lines replay the
// game from the same seed.
struct Cell {
    int x = 0, y = 0;
};

// A line the player could send now, and how often it is chosen against the others.
struct Option {
    // Relative weight for discrete_distribution: an option of weight 6 beside one of weight 2 is
    // chosen three times as often, and weight 0 is never chosen.
    double weight = 0;
    std::string line;
    bool mayAsk = false;  // the action may put a yes/no question
};

constexpr int kNearRadius = 2;   // board clicks around the selected marine
constexpr int kDoorRadius = 5;   // doors worth a click
// `near` measures this as the larger of the x and y distances, so it covers a square 19 cells wide
// around the selected marine.
constexpr int kSightRadius = 9;  // Skarrid and blips worth a click when out of the view

// How often a kind of action is chosen, against the others.
constexpr double kButtonWeight = 2.0;
constexpr double kArrowWeight = 2.5;
constexpr double kBoardWeight = 12.0;
constexpr double kKeyWeight = 0.8;
constexpr double kKeyDownWeight = 0.3;
constexpr double kMenuWeight = 0.1;

// The chance of ending the turn grows with the actions spent in it.
constexpr double kPlacementEndPace = 1.0 / 40;
// In play the chance is 0.005 plus actions/900, which gives about 0.116 after 100 actions; while
// placing it is actions/40, so 20 actions reach the 0.5 ceiling.
constexpr double kTurnEndPace = 1.0 / 900;
constexpr double kTurnEndFloor = 0.005;
constexpr double kTurnEndCeiling = 0.5;

// The chance a click on a ringed cell settles a pick the gun waits for.
constexpr double kRingPick = 0.85;

// Fifteen characters, matching the below(15) that picks one; kKeyDowns likewise matches below(6).
constexpr const char* kTypedKeys = "123456789bdnoce";
constexpr std::array<const char*, 6> kKeyDowns = {"F1", "F2", "Left", "Right", "Up", "Down"};

std::string mapclick(Cell c, const std::string& extra = "") {
    return "mapclick " + std::to_string(c.x) + " " + std::to_string(c.y) + extra;
}

// The menu item of a Blips Per Turn choice (1..4).
std::string blipsMenuItem(int choice) {
    // The first menu item carrying that choice, or an empty name when none does.
    for (const MenuControl& item : menuControls())
        if (item.blipsPerTurn == choice) return std::string(item.name);
    return {};
}

// The driver's click only notes a hidden or disabled button, so only buttons passing this test are
// offered.
bool clickable(const Game& g, Button b) {
    const ButtonState& shown = g.panel[b];
    return shown.visible && shown.enabled;
}

// Chooses the player's next action from what the panel and the board offer right now. It reads
// the game and never changes it: every action becomes a command line for the driver.
class Chooser {
  public:
    // The seed is mixed with a fixed constant, so the choice dice are not seeded with the very
    // number the driver gets.
    Chooser(const Game& g, std::uint64_t seed) : g_(g), gen_(seed ^ 0x9E3779B97F4A7C15ull) {}

    // The next lines: the action, after an answer for a question it may put when none is queued.
    std::vector<std::string> next(int actionsThisTurn, bool answersQueued) {
        Option chosen = choose(actionsThisTurn);
        std::vector<std::string> lines;
        // The answer goes before the action, so it is already queued when the action's question is
        // put; its two words are drawn yes or no independently.
        if (chosen.mayAsk && !answersQueued)
            lines.push_back(std::string("answer ") + (chance(0.5) ? "yes" : "no") +
                            (chance(0.5) ? " yes" : " no"));
        lines.push_back(chosen.line);
        return lines;
    }

  private:
    bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }
    // A uniform index below n; n must be at least 1, so pick is only called on non-empty vectors.
    int below(std::size_t n) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(gen_);
    }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(below(v.size()))];
    }

    // Three stages in order: possibly end the turn; then, while the gun waits for a pick, usually
    // click a ringed cell; otherwise make a weighted draw from the phase's options.
    Option choose(int actionsThisTurn) {
        const GameState& s = g_.s;
        if (clickable(g_, Button::Turn) && !awaitingOverkillPick(s)) {
            double pace = s.turn.placingMarines ? actionsThisTurn * kPlacementEndPace
                                                : kTurnEndFloor + actionsThisTurn * kTurnEndPace;
            if (chance(std::min(pace, kTurnEndCeiling))) return {1, "click TurnButton", true};
        }
        if ((awaitingOverkillPick(s) || s.turn.targeting == kPickingTarget ||
             s.turn.targeting == kPickingOverkill) &&
            chance(kRingPick)) {
            // With no ringed cell on the board, the choice falls through to the ordinary options.
            std::vector<Cell> rings = ringedCells();
            if (!rings.empty()) return {1, mapclick(pick(rings))};
        }
        std::vector<Option> options = s.turn.placingMarines ? placementOptions() : phaseOptions();
        return weighted(options);
    }

    Option weighted(const std::vector<Option>& options) {
        std::vector<double> weights;
        for (const Option& o : options) weights.push_back(o.weight);
        std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
        return options[d(gen_)];
    }

    // While marines are placed, the options are arrows at weight 0.5, the next-marine button,
    // clicks near the selected marine and on the squad, and a rare click anywhere; only the Ctrl
    // click is flagged as asking.
    std::vector<Option> placementOptions() {
        std::vector<Option> options;
        addArrows(options, 0.5);
        if (clickable(g_, Button::NextMarine)) options.push_back({1, "click Nextmarine"});
        std::vector<Cell> near = nearSelected(kNearRadius);
        if (!near.empty()) {
            options.push_back({6, mapclick(pick(near))});
            options.push_back({1.5, mapclick(pick(near), " right")});
        }
        std::vector<Cell> squad = marineCells();
        if (!squad.empty()) {
            options.push_back({2, mapclick(pick(squad))});
            options.push_back({1, mapclick(pick(squad), " shift")});
            options.push_back({1, mapclick(pick(squad), " ctrl"), true});
        }
        // Always added, so the list is never empty and weighted always has something to choose.
        options.push_back({0.3, mapclick(anyCell())});
        return options;
    }

    std::vector<Option> phaseOptions() {
        std::vector<Option> options;
        // Every visible and enabled button except Turn, which choose handles on its own; Mission
        // Status weighs 0.3, Undo 1 and the rest 2, and only Assault is flagged as asking.
        for (int k = 0; k < kButtonCount; ++k) {
            const auto b = static_cast<Button>(k);
            if (b == Button::Turn || !clickable(g_, b)) continue;
            double weight = b == Button::MissionStatus ? 0.3
                            : b == Button::Undo        ? 1
                                                       : kButtonWeight;
            options.push_back(
                {weight, "click " + std::string(buttonControl(b).name), b == Button::Assault});
        }
        addArrows(options, kArrowWeight);
        options.push_back({kBoardWeight, boardClick()});
        options.push_back({kKeyWeight, std::string("key ") + kTypedKeys[below(15)], true});
        options.push_back({kKeyDownWeight, std::string("keydown ") + kKeyDowns[below(6)]});
        options.push_back({kMenuWeight, "menu " + blipsMenuItem(below(4) + 1)});
        return options;
    }

    void addArrows(std::vector<Option>& options, double weight) {
        for (int n = 0; n < kArrowCount; ++n)
            if (g_.panel.arrows[static_cast<std::size_t>(n)])
                options.push_back({weight, "arrow " + std::to_string(n)});
    }

    // A click on a cell worth clicking: left mostly, right for turns, sometimes with Shift or Ctrl.
    std::string boardClick() {
        std::vector<std::pair<double, std::vector<Cell>>> groups = {
            {4, nearSelected(kNearRadius)},
            {1.5, marineCells()},
            {3, enemyCells()},
            {1.5, doorCells()},
            {2, ringedCells()},
            {0.5, objectCells()},
            {0.5, {anyCell()}},
        };
        std::vector<double> weights;
        // An empty group gets weight 0, so pick never receives it; the anyCell group always holds
        // one cell, so at least one weight is positive.
        for (const auto& [w, cells] : groups) weights.push_back(cells.empty() ? 0 : w);
        std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
        const std::vector<Cell>& cells = groups[d(gen_)].second;
        // The modifiers are drawn independently: right in 30% of clicks, Shift in 10% and Ctrl in
        // 5%, so right with Shift comes about 3% of the time.
        std::string extra = chance(0.3) ? " right" : "";
        if (chance(0.1)) extra += " shift";
        if (chance(0.05)) extra += " ctrl";
        return mapclick(pick(cells), extra);
    }

    // Any cell of the used area, now and then one just off the board.
    Cell anyCell() {
        const GameState& s = g_.s;
        // One time in twenty the cell lies just off the board: with maxX 20, x is 21 to 23 and y
        // is -1 or -2.
        if (chance(0.05)) return {s.board.maxX + 1 + below(3), -1 - below(2)};
        return {std::uniform_int_distribution<int>(s.board.minX, s.board.maxX)(gen_),
                std::uniform_int_distribution<int>(s.board.minY, s.board.maxY)(gen_)};
    }

    // Every cell of the square of side 2r+1 around the selected marine except its own cell, kept
    // when in the used area; radius 2 gives at most 24 cells. The result is empty when no marine
    // is selected or the selected marine is not on the board.
    std::vector<Cell> nearSelected(int radius) const {
        std::vector<Cell> cells;
        const MarineRecord* m = selectedMarine(g_.s);
        if (!m || m->onBoard != 1) return cells;
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy)
                if ((dx || dy) && inUsedArea(g_.s, m->x + dx, m->y + dy))
                    cells.push_back({m->x + dx, m->y + dy});
        return cells;
    }

    std::vector<Cell> marineCells() const {
        std::vector<Cell> cells;
        for (const MarineRecord& m : g_.s.board.marines)
            if (m.onBoard == 1) cells.push_back({m.x, m.y});
        return cells;
    }

    // Skarrid and blips in the view or near the selected marine.
    std::vector<Cell> enemyCells() const {
        const GameState& s = g_.s;
        std::vector<Cell> cells;
        // An enemy counts when the view window shows its cell or it lies within kSightRadius of
        // the selected marine.
        auto worthIt = [&](int x, int y) { return ViewWindow::of(s).shows(x, y) || near(x, y); };
        for (const SkarridRecord& r : s.board.skarrids)
            if (r.state == kSkarridOnBoard && worthIt(r.x, r.y)) cells.push_back({r.x, r.y});
        for (const BlipRecord& b : s.board.blips)
            if (b.state == kBlipOnBoard && worthIt(b.x, b.y)) cells.push_back({b.x, b.y});
        return cells;
    }

    bool near(int x, int y) const {
        const MarineRecord* m = selectedMarine(g_.s);
        return m && std::max(std::abs(m->x - x), std::abs(m->y - y)) <= kSightRadius;
    }

    std::vector<Cell> doorCells() const {
        std::vector<Cell> cells;
        for (Cell c : nearSelected(kDoorRadius))
            if (doorStateAt(g_.s, c.x, c.y) != kDoorNone) cells.push_back(c);
        return cells;
    }

    std::vector<Cell> ringedCells() const {
        const GameState& s = g_.s;
        std::vector<Cell> cells;
        for (int x = s.board.minX; x <= s.board.maxX; ++x)
            for (int y = s.board.minY; y <= s.board.maxY; ++y)
                if (s.board.map.at(x, y, kLayerFire) == kFireRing) cells.push_back({x, y});
        return cells;
    }

    // The mission's object (lying, carried or to be shot), when the map has one.
    std::vector<Cell> objectCells() const {
        const GameState& s = g_.s;
        std::vector<Cell> cells;
        // The object counts when either coordinate is positive, and the shot target when both
        // coordinates are zero or more; each adds its own cell.
        if (s.board.objectX > 0 || s.board.objectY > 0)
            cells.push_back({s.board.objectX, s.board.objectY});
        if (s.board.targetX >= 0 && s.board.targetY >= 0)
            cells.push_back({s.board.targetX, s.board.targetY});
        return cells;
    }

    const Game& g_;
    std::mt19937_64 gen_;
};

// One game: feeds the driver the chosen lines and watches the state after each.
class RandomGameRun {
  public:
    // Members are built in declaration order: the null stream and the error buffer exist before
    // the driver that writes to them, and the driver exists before the chooser that keeps a
    // reference to its game.
    RandomGameRun(const std::string& mapPath, std::uint64_t seed, const std::string& programFolder,
                  const RandomPlayOptions& options)
        : options_(options),
          driver_(quiet_, errors_, seed, programFolder),
          chooser_(driver_.game(), seed) {
        game_.map = mapPath;
        game_.seed = seed;
        pending_.push_back("load " + mapPath);
        driver_.afterHandler = [this](const std::string& line) { check(line); };
    }

    RandomGame play() {
        int status = kExitOk;
        try {
            status = driver_.run([this](std::string& line) { return nextLine(line); });
        } catch (const std::exception& e) {
            fail({std::string("exception: ") + e.what()});
        }
        // A malformed line makes run return 2; errors_ then holds only what the driver wrote for
        // that last line, since it is cleared before each line.
        if (status != kExitOk) fail({"the driver refused a line: " + errors_.str()});
        const Game& g = driver_.game();
        game_.turns = g.s.turn.turnCount;
        game_.ended = g.ended;
        if (const auto& report = driver_.platform().report) game_.result = report->result;
        return std::move(game_);
    }

  private:
    void check(const std::string& line) {
        if (game_.failed()) return;
        std::vector<std::string> problems = stateProblems(driver_.game().s);
        if (!problems.empty()) fail(std::move(problems), line);
    }

    void fail(std::vector<std::string> problems, const std::string& line = "") {
        if (game_.failed()) return;
        game_.problems = std::move(problems);
        // Without a line, as for an exception or a refused line, the last line run is blamed; an
        // empty script leaves this empty.
        game_.failedLine = !line.empty() || game_.script.empty() ? line : game_.script.back();
    }

    bool nextLine(std::string& line) {
        const Game& g = driver_.game();
        RecordingPlatform& platform = driver_.platform();
        // When the script holds one line, only the load has run, so a map error box shown now
        // means the map failed to open.
        if (game_.script.size() == 1 && !platform.boxes.empty() &&
            platform.boxes.back().title == kMapErrorTitle)
            fail({"the map could not be opened: " + platform.boxes.back().text});
        // What was shown is not looked at again: keep the records from growing all game long.
        platform.messages.clear();
        platform.sounds.clear();
        platform.boxes.clear();
        platform.events.clear();
        errors_.str("");
        if (game_.failed() || g.ended) return false;
        if (pending_.empty()) {
            // The caps are checked only when the queue is empty, so an answer and its action,
            // queued together, always both run.
            if (game_.actions >= options_.maxActions || g.s.turn.turnCount >= options_.maxTurns)
                return false;
            // A new turn, or the switch from placing marines to play, restarts the count of
            // actions this turn that drives the chance of ending it.
            if (g.s.turn.turnCount != turn_ || g.s.turn.placingMarines != placing_) {
                turn_ = g.s.turn.turnCount;
                placing_ = g.s.turn.placingMarines;
                turnStart_ = game_.actions;
            }
            for (std::string& l :
                 chooser_.next(game_.actions - turnStart_, !platform.answers.empty()))
                pending_.push_back(std::move(l));
            // Counted once per call of the chooser, so a queued answer line is not counted as an
            // action.
            ++game_.actions;
        }
        line = std::move(pending_.front());
        pending_.pop_front();
        game_.script.push_back(line);
        if (options_.trace) *options_.trace << line << std::endl;
        return true;
    }

    RandomPlayOptions options_;
    // A stream with no buffer is in a failed state, and every write to it does nothing, which
    // silences the driver's output.
    std::ostream quiet_{nullptr};
    std::ostringstream errors_;
    Driver driver_;
    Chooser chooser_;
    RandomGame game_;
    std::deque<std::string> pending_;
    // -1 matches no turn, so the first action always starts a fresh count.
    int turn_ = -1;
    bool placing_ = false;
    int turnStart_ = 0;
};

}  // namespace

RandomGame playRandomGame(const std::string& mapPath, std::uint64_t seed,
                          const std::string& programFolder, const RandomPlayOptions& options) {
    return RandomGameRun(mapPath, seed, programFolder, options).play();
}

std::string randomGameJson(const RandomGame& game) {
    // ordered_json keeps the keys in the order written here; result is null until a report has
    // been shown.
    nlohmann::ordered_json j{{"randomPlay", game.map},
                             {"seed", game.seed},
                             {"actions", game.actions},
                             {"turns", game.turns},
                             {"ended", game.ended},
                             {"result", game.result ? nlohmann::ordered_json(*game.result)
                                                    : nlohmann::ordered_json(nullptr)}};
    if (game.failed()) j["failed"] = true;
    return jsonLine(j);
}

std::string replayScript(const RandomGame& game) {
    std::ostringstream out;
    // The header lines start with '#', and the lines follow in the order they ran, the load first.
    out << "# random play of " << game.map << ", replay with: vaskorr-cli --seed " << game.seed
        << " THIS_FILE\n";
    out << "# after \"" << game.failedLine << "\":\n";
    for (const std::string& p : game.problems) out << "#   " << p << '\n';
    for (const std::string& line : game.script) out << line << '\n';
    return out.str();
}

}  // namespace vaskorr::cli
