// A game in-process on a small drawn board, with units put straight into the tables, for the
// Skarrid side's rules. Every test ends by checking that board and tables still agree.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "board_text.h"
#include "cli/recording_platform.h"
#include "skarrid/pathing.h"
#include "state/game.h"
#include "state/invariants.h"
#include "state/map_loader.h"

namespace vaskorr::test {

struct Spot {
    int x = 0, y = 0;
    bool operator==(const Spot&) const = default;
};

inline void PrintTo(const Spot& s, std::ostream* os) {
    *os << "(" << s.x << ", " << s.y << ")";
}

class SkarridBoard {
  public:
    explicit SkarridBoard(const std::string& rows, int campaign = 0, int mission = 0)
        : g(platform, rng) {
        installMap(g.s, boardFromText(rows, static_cast<i16>(campaign), static_cast<i16>(mission)),
                   "test.map");
        g.s.board.targetX = -1;
        g.s.board.targetY = -1;
        g.s.turn.marinePhase = 0;
        g.s.view.centerX = 15;
        g.s.view.centerY = 9;
    }
    ~SkarridBoard() {
        for (const std::string& p : stateProblems(g.s)) ADD_FAILURE() << p;
    }
    SkarridBoard(const SkarridBoard&) = delete;
    SkarridBoard& operator=(const SkarridBoard&) = delete;

    MarineRecord& marine(int k, Spot c, int facing, i16 weapons = kWeaponKinter) {
        MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(k)];
        m.onBoard = 1;
        m.x = static_cast<i16>(c.x);
        m.y = static_cast<i16>(c.y);
        m.facing = static_cast<i16>(facing);
        m.weapons = weapons;
        occupy(c, kOccupantMarine, k);
        return m;
    }
    SkarridRecord& skarrid(int k, Spot c, int facing) {
        SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
        r.state = kSkarridOnBoard;
        r.x = static_cast<i16>(c.x);
        r.y = static_cast<i16>(c.y);
        r.facing = static_cast<i16>(facing);
        r.frame = 1;
        occupy(c, kOccupantSkarrid, k);
        return r;
    }
    BlipRecord& blip(int k, Spot c) {
        BlipRecord& b = g.s.board.blips[static_cast<std::size_t>(k)];
        b.state = kBlipOnBoard;
        b.x = static_cast<i16>(c.x);
        b.y = static_cast<i16>(c.y);
        occupy(c, kOccupantBlip, k);
        return b;
    }
    void occupy(Spot c, int kind, int index) {
        g.s.board.map.set(c.x, c.y, kLayerOccupant, kind);
        g.s.board.map.set(c.x, c.y, kLayerIndex, index);
    }
    // Takes every cell off the walk, as a path build starts by doing.
    void clearWalk() {
        for (int x = 0; x <= kGridMax; ++x)
            for (int y = 0; y <= kGridMax; ++y) g.s.board.map.set(x, y, kLayerPath, -1);
    }
    i16 at(Spot c, int layer) const { return g.s.board.map.at(c.x, c.y, layer); }
    void set(Spot c, int layer, int value) { g.s.board.map.set(c.x, c.y, layer, value); }
    // The cell a path procedure chose; (-1, -1) when it chose none.
    static Spot cellOf(const PathStep& step) {
        return step.cell ? Spot{step.cell->x, step.cell->y} : Spot{-1, -1};
    }
    const SkarridRecord& skarridRecord(int k) const {
        return g.s.board.skarrids[static_cast<std::size_t>(k)];
    }
    const BlipRecord& blipRecord(int k) const { return g.s.board.blips[static_cast<std::size_t>(k)]; }
    int soundCount(const std::string& cue) const {
        int n = 0;
        for (const std::string& s : platform.sounds) n += s.find(cue) != std::string::npos ? 1 : 0;
        return n;
    }
    void force(std::initializer_list<double> values) {
        for (double v : values) rng.force(v);
    }

    cli::RecordingPlatform platform;
    RandomSource rng{1};
    Game g;
};

// The value of rand that makes a die of six show `face`.
constexpr double dieFace(int face) {
    return (face - 0.5) / 6.0;
}

}  // namespace vaskorr::test
