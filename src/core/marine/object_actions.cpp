// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/object_actions.h"

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/doors.h"
#include "board/mission_lookup.h"
#include "board/object_missions.h"
#include "board/overwatch.h"
#include "board/pause.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/steps.h"
#include "board/undo.h"
#include "board/view.h"
#include "state/map_access.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

constexpr double kConsolePause = 1.0;

// The marine who acts, and the cell he stands on.
struct Actor {
    MarineRecord& m;
    int x, y;
};

void say(Game& g, const Actor& a, const char* text) {
    showMessage(g, a.m.name + text);
}

// Pays for the action and ends any overwatch: acting breaks the watch.
void pay(Game& g, int cost) {
    spendActionPoints(g, cost);
    breakOverwatch(g, g.s.turn.selectedMarine);
}

void setObject(Game& g, const Actor& a, i16 object) {
    g.s.board.map.set(a.x, a.y, kLayerObject, object);
}

// The archive.
void getArchive(Game& g, Actor a) {
    saveUndo(g);
    a.m.cargo = kObjectArchive;
    setObject(g, a, 0);
    say(g, a, " has picked up the Archive");
    spendActionPoints(g, kArchiveCost);
    drawTile(g, a.x, a.y);
    breakOverwatch(g, g.s.turn.selectedMarine);
    refreshPanel(g);
}

// The toxins: attached to a pump, put down, or picked up.
void handleToxins(Game& g, Actor a) {
    if (a.m.cargo == kObjectToxins && g.panel[Button::MissionObject].caption == kAttachCaption) {
        dropUndo(g);
        a.m.cargo = 0;
        spendActionPoints(g, kAttachCost);
        g.s.progress.winCount = wrap16(g.s.progress.winCount + 1);
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        a.m.target = 0;
        drawTile(g, a.x, a.y);
        breakOverwatch(g, g.s.turn.selectedMarine);
        refreshPanel(g);
        return;
    }
    saveUndo(g);
    if (a.m.cargo == kObjectToxins) {
        a.m.cargo = 0;
        setObject(g, a, kObjectToxins);
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        say(g, a, " has dropped the Toxins");
        pay(g, kDropToxinsCost);
        a.m.target = 0;
    } else {
        a.m.cargo = kObjectToxins;
        setObject(g, a, 0);
        say(g, a, " has picked up the Toxins");
        pay(g, kGetToxinsCost);
        a.m.target = 1;  // the Skarrid go for whoever carries them
    }
    refreshPanel(g);
    drawTile(g, a.x, a.y);
}

// The console: the cargo bay doors, or the download that ends the phase at once.
ObjectOutcome useConsole(Game& g, ObjectMission mission) {
    GameState& s = g.s;
    dropUndo(g);
    if (mission == ObjectMission::Torvak1) {
        s.progress.cargoDoorsOpen = true;
        g.platform.playSound(kConsoleCue, SoundMode::Async);
        pause(g, kConsolePause);
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        showMessage(g, kCargoDoorsOpenedText);
        pay(g, kCargoDoorsCost);
    } else if (mission == ObjectMission::Valdren3) {
        s.progress.winCount = wrap16(s.progress.winCount + 1);
        g.platform.playSound(kConsoleCue, SoundMode::Async);
        showMessage(g, kDownloadingText);
        pay(g, kDownloadCost);
        return ObjectOutcome::EndsPhase;
    }
    g.panel[Button::MissionObject].visible = false;
    return ObjectOutcome::Done;
}

// The control computer, shut down from the cell before it; the phase ends at once.
ObjectOutcome isolateComputer(Game& g) {
    dropUndo(g);
    g.s.progress.winCount = wrap16(g.s.progress.winCount + 1);
    g.platform.playSound(kConsoleCue, SoundMode::Async);
    pause(g, kConsolePause);
    g.platform.playSound(kCloseDoorCue, SoundMode::Async);
    showMessage(g, kIsolatedText);
    pay(g, kUseConsoleCost);
    return ObjectOutcome::EndsPhase;
}

// The data unit, from the floor or from a comrade's hands; one try in six fumbles it onto the
// floor at the taker's feet.
void takeDataUnit(Game& g, Actor a) {
    GameState& s = g.s;
    MarineRecord* holder = nullptr;
    for (int k = 0; k < kDeployableMarines && !holder; ++k)
        if (s.board.marines[static_cast<std::size_t>(k)].cargo == kObjectDataUnit)
            holder = &s.board.marines[static_cast<std::size_t>(k)];
    if (holder) {
        holder->cargo = 0;
        holder->target = 0;
        drawTile(g, holder->x, holder->y);
        dropUndo(g);
    } else {
        saveUndo(g);
    }
    if (g.rng.die(6) != 1) {
        say(g, a, " has the M.O.K.");
        a.m.cargo = kObjectDataUnit;
        a.m.target = 1;
        if (s.board.map.at(a.x, a.y, kLayerObject) == kObjectDataUnit) setObject(g, a, 0);
    } else {
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        showMessage(g, kDataUnitDroppedText);
        setObject(g, a, kObjectDataUnit);
    }
    s.board.objectX = static_cast<i16>(a.x);
    s.board.objectY = static_cast<i16>(a.y);
    drawTile(g, a.x, a.y);
    pay(g, kDataUnitCost);
    // The new carrier has no object action left; the panel must not offer the old one.
    refreshPanel(g);
}

}  // namespace

ObjectOutcome handleMissionObject(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard < 1) return ObjectOutcome::Done;
    const Actor a{*m, m->x, m->y};
    const i16 object = s.board.map.at(a.x, a.y, kLayerObject);
    const ObjectMission mission = missionRules(s).objectAction;
    if (object == kObjectArchive) {
        getArchive(g, a);
        return ObjectOutcome::Done;
    }
    if (object == kObjectToxins || m->cargo == kObjectToxins) {
        handleToxins(g, a);
        return ObjectOutcome::Done;
    }
    if (object == kObjectConsole) return useConsole(g, mission);
    const int fx = frontX(a.x, m->facing), fy = frontY(a.y, m->facing);
    if (mission == ObjectMission::Valdren4 && isControlComputer(occupantAt(s, fx, fy)))
        return isolateComputer(g);
    if (mission == ObjectMission::Kesh3) takeDataUnit(g, a);
    return ObjectOutcome::Done;
}

}  // namespace vaskorr
