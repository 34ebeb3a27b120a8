// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/state_json.h"

#include "cli/variables.h"
#include "turn/controls.h"
#include "turn/menus.h"

namespace vaskorr::cli {
namespace {

// One key per table entry, read through its member pointer. Because `Json` is ordered_json, the
// keys come out in the table's order.
template <typename Record>
Json recordJson(const Record& r, std::span<const FieldVar<Record>> fields) {
    Json o = Json::object();
    for (const auto& f : fields) o[f.name] = r.*(f.member);
    return o;
}

// A report never shown dumps as null rather than being left out.
Json reportJson(const std::optional<ReportText>& r) {
    if (!r) return nullptr;
    return Json{{"result", r->result}, {"title", r->title},       {"blurb", r->blurb},
                {"shots", r->shots},   {"accuracy", r->accuracy}, {"kills", r->kills},
                {"losses", r->losses}};
}

// `answer` is null for an information box and "yes" or "no" for a question, so the two kinds stay
// apart in the dump.
Json boxesJson(const std::vector<RecordedBox>& boxes) {
    Json a = Json::array();
    for (const auto& b : boxes) {
        Json answer = b.answer ? Json(*b.answer ? "yes" : "no") : Json(nullptr);
        a.push_back(Json{{"title", b.title}, {"text", b.text}, {"answer", answer}});
    }
    return a;
}

// turn, phase, kind and text are always present. Each other key appears only when its optional is
// set or its container is non-empty, with the cell written as [x, y].
Json eventJson(const GameEvent& e) {
    Json o = Json::object();
    o["turn"] = e.turn;
    o["phase"] = gameStageName(e.stage);
    o["kind"] = eventKindName(e.kind);
    o["text"] = e.text;
    if (e.marine) o["marine"] = *e.marine;
    if (e.skarrid) o["skarrid"] = *e.skarrid;
    if (e.blip) o["blip"] = *e.blip;
    if (e.cell) o["cell"] = Json::array({e.cell->x, e.cell->y});
    if (!e.dice.empty()) o["dice"] = e.dice;
    if (e.needed) o["needed"] = *e.needed;
    if (!e.outcome.empty()) o["outcome"] = e.outcome;
    if (e.count) o["count"] = *e.count;
    return o;
}

// A scalar's value, read from the game state or from the driver's working variables.
struct ScalarValue {
    // Holds references only. It is built as a temporary for one `std::visit` and must not outlive
    // `s` or `vars`.
    const GameState& s;
    const WorkingVars& vars;
    // `std::visit` picks one of these by the alternative stored in `ScalarVar::member`. A game
    // field is read through its accessor, a working variable through its member pointer.
    Json operator()(StateField<i16> field) const { return field.read(s); }
    Json operator()(StateField<bool> field) const { return field.read(s); }
    Json operator()(i16 WorkingVars::*member) const { return vars.*member; }
};

}  // namespace

// Key order is fixed: mapname first, then every entry of `scalarVars()` in table order, with
// podHits last.
Json varsJson(const GameState& s, const WorkingVars& vars) {
    Json v = Json::object();
    v["mapname"] = s.board.mapName;
    for (const auto& var : scalarVars()) v[var.name] = std::visit(ScalarValue{s, vars}, var.member);
    v["podHits"] = s.progress.podHits;
    return v;
}

// The name is a string and is not in the integer field table. It is inserted just before the entry
// named "kills", so the keys follow the record's layout. If that entry were renamed, the dump
// would lose the name.
Json marinesJson(const GameState& s) {
    Json a = Json::array();
    for (const auto& m : s.board.marines) {
        Json o = Json::object();
        for (const auto& f : marineFields()) {
            if (std::string_view(f.name) == "kills") o["name"] = m.name;  // the record's order
            o[f.name] = m.*(f.member);
        }
        a.push_back(std::move(o));
    }
    return a;
}

Json skarridsJson(const GameState& s) {
    Json a = Json::array();
    for (const auto& r : s.board.skarrids) a.push_back(recordJson(r, skarridFields()));
    return a;
}

Json blipsJson(const GameState& s) {
    Json a = Json::array();
    for (const auto& r : s.board.blips) a.push_back(recordJson(r, blipFields()));
    return a;
}

// Buttons are keyed by their control names, in `Button` order from 0 up to `kButtonCount` - 1. The
// arrows are an array of enabled flags under "Control", and the weapon status colour is [r, g, b].
Json panelJson(const PanelState& p) {
    Json o = Json::object();
    for (int k = 0; k < kButtonCount; ++k) {
        const ButtonState& b = p.buttons[static_cast<std::size_t>(k)];
        o[std::string(buttonControl(static_cast<Button>(k)).name)] =
            Json{{"enabled", b.enabled}, {"visible", b.visible}, {"caption", b.caption}};
    }
    Json arrows = Json::array();
    for (bool enabled : p.arrows) arrows.push_back(Json{{"enabled", enabled}});
    o["Control"] = arrows;
    o["lblAP"] = p.actionPointsLabel;
    o["lblCP"] = p.commandPointsLabel;
    o["MarineName"] = p.marineName;
    o["KillLbl"] = p.killsLabel;
    const Rgb& c = p.weaponStatusColor;
    o["WpnStatus"] = Json{{"caption", p.weaponStatus}, {"color", {c.r, c.g, c.b}}};
    return o;
}

// Items whose `blipsPerTurn` is 0 are not Blips Per Turn choices and are skipped.
Json menuJson(const GameState& s) {
    // The check marks of the Blips Per Turn choices.
    Json o = Json::object();
    for (const MenuControl& item : menuControls())
        if (item.blipsPerTurn != 0)
            o[std::string(item.name)] = blipsPerTurnChecked(s, item.blipsPerTurn);
    return o;
}

// Copies the recorded lists before clearing them, so each message, event, sound and box appears in
// exactly one dump. Events are drained too. Caption, briefing and report describe the window now
// and are read without being cleared. The cursor, quit flag and redraw counters are not dumped.
Json dumpGame(const Game& g, const WorkingVars& vars, RecordingPlatform& platform) {
    Json d = Json::object();
    d["caption"] = platform.caption;
    d["vars"] = varsJson(g.s, vars);
    d["marines"] = marinesJson(g.s);
    d["skarrids"] = skarridsJson(g.s);
    d["blips"] = blipsJson(g.s);
    d["panel"] = panelJson(g.panel);
    d["menu"] = menuJson(g.s);
    d["messages"] = platform.messages;
    d["sounds"] = platform.sounds;
    d["boxes"] = boxesJson(platform.boxes);
    d["briefing"] = platform.briefing ? Json(*platform.briefing) : Json(nullptr);
    d["report"] = reportJson(platform.report);
    d["ended"] = g.ended;
    d["events"] = Json::array();
    for (const GameEvent& e : platform.events) d["events"].push_back(eventJson(e));
    platform.messages.clear();
    platform.events.clear();
    platform.sounds.clear();
    platform.boxes.clear();
    return d;
}

// The cell's layers in index order, from 0 up to `kLayerCount` - 1.
Json cellJson(const GameState& s, int x, int y) {
    Json layers = Json::array();
    for (int l = 0; l < kLayerCount; ++l) layers.push_back(s.board.map.at(x, y, l));
    return Json{{"cell", {x, y}}, {"layers", layers}};
}

// Rows run y = 0..maxY and columns x = 0..maxX, both inclusive, so `rows[y][x]` is cell (x, y).
// With maxX 3 and maxY 1, that gives 2 rows of 4 values.
Json layerJson(const GameState& s, int layer) {
    Json rows = Json::array();
    for (int y = 0; y <= s.board.maxY; ++y) {
        Json row = Json::array();
        for (int x = 0; x <= s.board.maxX; ++x) row.push_back(s.board.map.at(x, y, layer));
        rows.push_back(std::move(row));
    }
    return Json{{"layer", layer}, {"rows", rows}};
}

}  // namespace vaskorr::cli
