#include "missions/object_actions.h"

#include "marine/action_costs.h"
#include "marine/control_panel.h"
#include "marine/doors.h"
#include "marine/movement.h"
#include "marine/object_missions.h"
#include "marine/overwatch.h"
#include "state/map_access.h"
#include "state/messages.h"
#include "turn/pause.h"
#include "turn/points.h"
#include "turn/selection.h"
#include "turn/turn_sequence.h"
#include "turn/undo.h"
#include "turn/view.h"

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
    ChangeAP(g, cost);
    BreakOverwatch(g, g.s.mIdx);
}

void setObject(Game& g, const Actor& a, i16 object) {
    g.s.map.set(a.x, a.y, kLayerObject, object);
}

// 1. The archive.
void getArchive(Game& g, Actor a) {
    SaveUndo(g);
    a.m.cargo = kObjectArchive;
    setObject(g, a, 0);
    say(g, a, " has picked up the Archive");
    ChangeAP(g, kArchiveCost);
    DrawTile(g, a.x, a.y);
    BreakOverwatch(g, g.s.mIdx);
    SetButtons(g);
}

// 2. The toxins: attached to a pump, put down, or picked up.
void handleToxins(Game& g, Actor a) {
    if (a.m.cargo == kObjectToxins && g.panel[Button::cmdMOK].caption == kAttachCaption) {
        ClearUndo(g);
        a.m.cargo = 0;
        ChangeAP(g, kAttachCost);
        g.s.WinCount = wrap16(g.s.WinCount + 1);
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        a.m.target = 0;
        DrawTile(g, a.x, a.y);
        BreakOverwatch(g, g.s.mIdx);
        SetButtons(g);
        return;
    }
    SaveUndo(g);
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
    SetButtons(g);
    DrawTile(g, a.x, a.y);
}

// 3. The console: the cargo bay doors, or the download that ends the phase at once.
void useConsole(Game& g, ObjectMission mission) {
    GameState& s = g.s;
    ClearUndo(g);
    if (mission == ObjectMission::Torvak1) {
        s.CargoDoorsOpen = true;
        g.platform.playSound(kConsoleCue, SoundMode::Async);
        SHSleep(g, kConsolePause);
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        showMessage(g, kCargoDoorsOpenedText);
        pay(g, kCargoDoorsCost);
    } else if (mission == ObjectMission::Valdren3) {
        s.WinCount = wrap16(s.WinCount + 1);
        g.platform.playSound(kConsoleCue, SoundMode::Async);
        showMessage(g, kDownloadingText);
        pay(g, kDownloadCost);
        TurnButton_Click(g);
    }
    g.panel[Button::cmdMOK].visible = false;
}

// 4. The control computer, shut down from the cell before it; the phase ends at once.
void isolateComputer(Game& g) {
    ClearUndo(g);
    g.s.WinCount = wrap16(g.s.WinCount + 1);
    g.platform.playSound(kConsoleCue, SoundMode::Async);
    SHSleep(g, kConsolePause);
    g.platform.playSound(kCloseDoorCue, SoundMode::Async);
    showMessage(g, kIsolatedText);
    pay(g, kUseConsoleCost);
    TurnButton_Click(g);
    g.panel[Button::cmdMOK].visible = false;
}

// 5. The data unit, from the floor or from a comrade's hands; one try in six fumbles it onto the
// floor at the taker's feet.
void takeDataUnit(Game& g, Actor a) {
    GameState& s = g.s;
    MarineRecord* holder = nullptr;
    for (int k = 0; k < kDeployableMarines && !holder; ++k)
        if (s.marines[static_cast<std::size_t>(k)].cargo == kObjectDataUnit)
            holder = &s.marines[static_cast<std::size_t>(k)];
    if (holder) {
        holder->cargo = 0;
        holder->target = 0;
        DrawTile(g, holder->x, holder->y);
        ClearUndo(g);
    } else {
        SaveUndo(g);
    }
    if (g.rng.die(6) != 1) {
        say(g, a, " has the M.O.K.");
        a.m.cargo = kObjectDataUnit;
        a.m.target = 1;
        if (s.map.at(a.x, a.y, kLayerObject) == kObjectDataUnit) setObject(g, a, 0);
    } else {
        g.platform.playSound(kBulkheadCue, SoundMode::Async);
        showMessage(g, kDataUnitDroppedText);
        setObject(g, a, kObjectDataUnit);
    }
    s.mokX = static_cast<i16>(a.x);
    s.mokY = static_cast<i16>(a.y);
    DrawTile(g, a.x, a.y);
    pay(g, kDataUnitCost);
    // The new carrier has no object action left; the panel must not offer the old one.
    SetButtons(g);
}

}  // namespace

void cmdMOK_Click(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard < 1) return;
    const Actor a{*m, m->x, m->y};
    const i16 object = s.map.at(a.x, a.y, kLayerObject);
    const ObjectMission mission = objectMission(s);
    if (object == kObjectArchive) return getArchive(g, a);
    if (object == kObjectToxins || m->cargo == kObjectToxins) return handleToxins(g, a);
    if (object == kObjectConsole) return useConsole(g, mission);
    const int fx = Check_FSX(a.x, m->facing), fy = Check_FSY(a.y, m->facing);
    if (mission == ObjectMission::Valdren4 && isControlComputer(Loc_Object(s, fx, fy)))
        return isolateComputer(g);
    if (mission == ObjectMission::Kesh3) takeDataUnit(g, a);
}

}  // namespace vaskorr
