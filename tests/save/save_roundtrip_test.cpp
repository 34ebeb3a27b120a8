// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game restored in a fresh driver plays on exactly as the game that was never saved: on
// every mission map a random game is saved half-way, restored by a driver seeded otherwise, and
// the rest of its lines give the same dumps. Every state of those games makes a save that reads
// back to the very same bytes.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>

#include "board/shot_dice.h"
#include "save_support.h"
#include "scenario.h"
#include "state/save_file.h"

namespace vaskorr {
namespace {

using test::Json;

constexpr int kActions = 180;

// A save of the game as it stands reads back whole and writes the same bytes again.
void expectSaveReadsBack(const Game& g, const std::string& context) {
    std::vector<std::uint8_t> bytes = saveBytes(g);
    SaveParse parsed = parseSaveBytes(bytes);
    ASSERT_TRUE(parsed.image) << context << ": " << parsed.error;
    EXPECT_EQ(saveBytes(*parsed.image), bytes) << context;
}

// Feeds a driver the script's lines, with a `dump` after each line from `dumpFrom` on. `hook`
// runs before each script line is given and may ask for a line of its own first.
class Feeder {
  public:
    using Hook = std::function<std::optional<std::string>(cli::Driver&, std::size_t next)>;

    Feeder(std::vector<std::string> lines, std::uint64_t seed)
        : lines_(std::move(lines)), driver_(out_, err_, seed, VASKORR_BIN_DIR) {}

    std::vector<Json> run(Hook hook, std::size_t dumpFrom) {
        std::size_t next = 0;
        std::deque<std::string> queued;
        driver_.run([&](std::string& line) {
            if (queued.empty()) {
                if (next >= lines_.size()) return false;
                if (std::optional<std::string> own = hook ? hook(driver_, next) : std::nullopt)
                    queued.push_back(*own);
                queued.push_back(lines_[next]);
                if (next >= dumpFrom) queued.push_back("dump");
                ++next;
            }
            line = queued.front();
            queued.pop_front();
            return true;
        });
        std::vector<Json> dumps;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);) dumps.push_back(test::gameOf(Json::parse(l)));
        return dumps;
    }

    std::string errors() const { return err_.str(); }

  private:
    std::vector<std::string> lines_;
    std::ostringstream out_, err_;
    cli::Driver driver_;
};

std::string answerLine(const std::deque<bool>& answers) {
    std::string line = "answer";
    for (bool a : answers) line += a ? " yes" : " no";
    return line;
}

class SaveRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveRoundTrip, ARestoredGamePlaysOnAsTheSavedOne) {
    const std::uint64_t seed = 5;
    std::vector<std::string> lines = test::randomGameLines(GetParam(), seed, kActions);
    ASSERT_GE(lines.size(), 4u);
    test::TempDir dir;
    const std::string path = (dir.path() / "game.sav").string();

    // The game as played, saved at the first moment from half-way on when no pick is awaited; the
    // script's answers queued for questions to come are noted, as they are input, not game.
    std::optional<std::size_t> savedBefore;
    std::deque<bool> answersAtSave;
    int turnAtSave = -1;
    Feeder played(lines, seed);
    played.run(
        [&](cli::Driver& d, std::size_t next) -> std::optional<std::string> {
            const Game& g = d.game();
            if (!g.ended && !awaitingOverkillPick(g.s)) expectSaveReadsBack(g, lines[next]);
            if (savedBefore || next < lines.size() / 2 || g.ended || awaitingOverkillPick(g.s))
                return std::nullopt;
            savedBefore = next;
            answersAtSave = d.platform().answers;
            turnAtSave = g.s.turn.turnCount;
            return "save " + path;
        },
        lines.size());
    ASSERT_TRUE(savedBefore) << "no moment to save";
    EXPECT_TRUE(played.errors().find("error") == std::string::npos) << played.errors();
    EXPECT_GE(turnAtSave, 1) << "saved during placement";

    // The same lines once more, never saved, with a dump of the state at the save and after each
    // line from there on.
    Feeder reference(lines, seed);
    std::vector<Json> expected = reference.run({}, *savedBefore - 1);

    // A driver seeded otherwise restores the save, shows it, and plays the rest.
    std::vector<std::string> rest;
    if (!answersAtSave.empty()) rest.push_back(answerLine(answersAtSave));
    rest.push_back("restore " + path);
    rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(*savedBefore), lines.end());
    Feeder resumed(rest, seed + 1000);
    std::vector<Json> got = resumed.run({}, rest.size() - (lines.size() - *savedBefore) - 1);

    ASSERT_EQ(got.size(), expected.size()) << resumed.errors();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        std::string after = k == 0 ? "the save" : lines[*savedBefore + k - 1];
        ASSERT_EQ(got[k], expected[k])
            << GetParam() << ": after " << after << ", line " << *savedBefore + k << " of the game";
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, SaveRoundTrip,
                         ::testing::Values("11", "12", "13", "14", "15", "16", "21", "22", "23",
                                           "24", "25", "26", "31", "32", "33", "34", "35", "36"));

// The dice's own state: a generator restored from another's state gives the same numbers, the
// forced values first.
TEST(SavedDice, ARestoredGeneratorDrawsTheSameNumbers) {
    RandomSource original(77);
    for (int k = 0; k < 1000; ++k) original.next();
    original.force(0.25);
    original.force(0.5);
    RandomSource copy(3);
    copy.restore(original.state());
    EXPECT_EQ(copy.state(), original.state());
    for (int k = 0; k < 2000; ++k) ASSERT_EQ(copy.next(), original.next()) << "draw " << k;
}

}  // namespace
}  // namespace vaskorr
