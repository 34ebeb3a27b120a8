// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/save_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "state/byte_codec.h"
#include "state/map_file.h"
#include "state/save_checks.h"
#include "state/text.h"

namespace vaskorr {
namespace {

// Writes the fields of a save in their order.
class FieldWriter {
  public:
    // The i16's two's-complement bits go out unchanged, so -1 is written as 0xFFFF and
    // FieldReader::num turns it back into -1. Every method takes a non-const reference and, where
    // the reader needs one, a name, so the same field templates can drive both classes.
    void num(i16& v) { out.u16(static_cast<std::uint16_t>(v)); }
    // Counts travel as 32 bits; a negative int is written as its two's-complement pattern and
    // FieldReader::count sign-extends it back.
    void count(int& v) { out.u32(static_cast<std::uint32_t>(v)); }
    void flag(bool& v, const char*) { out.u8(v ? 1 : 0); }
    void stage(GameStage& v, const char*) { out.u8(static_cast<std::uint8_t>(v)); }
    // A text is a 16-bit length followed by its bytes, with no terminator; FieldReader::text
    // refuses lengths above kSaveMaxText.
    void text(std::string& v, const char*) {
        out.u16(static_cast<std::uint16_t>(v.size()));
        out.raw({reinterpret_cast<const std::uint8_t*>(v.data()), v.size()});
    }
    void word(std::uint64_t& v) { out.u64(v); }
    // The count comes first, then each double's bit pattern copied through memcpy, so every value,
    // NaN and -0.0 included, comes back bit for bit.
    void reals(std::vector<double>& v, const char*) {
        out.u32(static_cast<std::uint32_t>(v.size()));
        for (double d : v) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            out.u64(bits);
        }
    }

    // Holds the whole file; saveBytes writes the header into it before any field.
    ByteWriter out;
};

// Reads the fields of a save in the same order; the first thing out of form is kept as the
// problem, and everything after it reads as zero.
class FieldReader {
  public:
    // Reads only the payload; parseSaveBytes hands it the bytes after the header.
    explicit FieldReader(std::span<const std::uint8_t> bytes) : in(bytes) {}

    void num(i16& v) { v = static_cast<i16>(in.u16()); }
    // u32 to int32 to int restores a negative count written by FieldWriter::count.
    void count(int& v) { v = static_cast<int>(static_cast<std::int32_t>(in.u32())); }
    // A byte other than 0 or 1 is kept as the problem; v still gets false, so reading can go on to
    // the end.
    void flag(bool& v, const char* what) {
        std::uint8_t b = in.u8();
        if (b > 1) fail(concat(what, " holds ", std::to_string(b), " where only 0 or 1 can be"));
        v = b == 1;
    }
    void stage(GameStage& v, const char* what) {
        std::uint8_t b = in.u8();
        // A byte past the last stage is recorded as the problem, and the value kept is clamped to
        // at most 2, so the field holds no wild number while the reads go on.
        if (b > static_cast<std::uint8_t>(GameStage::Skarrid))
            fail(concat(what, " names no stage of the turn (", std::to_string(b), ")"));
        v = static_cast<GameStage>(std::min<std::uint8_t>(b, 2));
    }
    void text(std::string& v, const char* what) {
        std::size_t length = in.u16();
        // The length is checked before anything is read, so a forged length cannot pull in a large
        // string; v is left unchanged and the fields after it come out misaligned, which is
        // harmless because the first problem is already kept.
        if (length > kSaveMaxText) {
            fail(concat(what, " is ", std::to_string(length), " bytes long, more than any text"));
            return;
        }
        v = in.text(length);
    }
    void word(std::uint64_t& v) { v = in.u64(); }
    void reals(std::vector<double>& v, const char* what) {
        std::size_t n = in.u32();
        // Checked before the resize so a forged count cannot make the vector allocate. Because the
        // first test stops counts above 65536, n * 8 cannot overflow. Example: n = 1000 with 100
        // bytes left gives 8000 > 100, so the file is refused.
        if (n > kSaveMaxForced || n * 8 > in.left()) {
            fail(concat(what, " claims ", std::to_string(n), " values"));
            return;
        }
        v.resize(n);
        for (double& d : v) {
            std::uint64_t bits = in.u64();
            std::memcpy(&d, &bits, sizeof d);
        }
    }

    // Only the first problem is kept; later ones usually follow from it, since misaligned fields
    // read as garbage.
    void fail(std::string why) {
        if (problem.empty()) problem = std::move(why);
    }

    ByteReader in;
    std::string problem;
};

// These field templates fix the file's layout: the writer and the reader walk the same order, so
// reordering or adding a field changes what every existing save means. Only kSaveVersion tells
// layouts apart.
template <typename Io>
void marineFields(Io& io, MarineRecord& m) {
    for (i16* v : {&m.onBoard, &m.facing, &m.x, &m.y, &m.actionPoints, &m.weapons, &m.closeCombat,
                   &m.weaponState, &m.ammo, &m.reloads})
        io.num(*v);
    // The name sits between reloads and kills in the layout, not at the end of the record.
    io.text(m.name, "a marine's name");
    for (i16* v : {&m.kills, &m.target, &m.cargo}) io.num(*v);
}

template <typename Io>
void skarridFields(Io& io, SkarridRecord& r) {
    for (i16* v : {&r.state, &r.facing, &r.x, &r.y, &r.hold, &r.distance, &r.moved, &r.frame})
        io.num(*v);
}

template <typename Io>
void blipFields(Io& io, BlipRecord& b) {
    for (i16* v :
         {&b.state, &b.x, &b.y, &b.count, &b.hold, &b.delay, &b.moved, &b.distance, &b.frame})
        io.num(*v);
}

// No table or grid length is written; the file holds every entry of the map, the marine, Skarrid
// and blip tables as the Board declares them, so the writer and the reader must agree on their
// sizes.
template <typename Io>
void boardFields(Io& io, Board& b) {
    io.text(b.mapName, "the map's name");
    for (i16* v : {&b.minX, &b.maxX, &b.minY, &b.maxY}) io.num(*v);
    // Every value of the grid's raw storage, in that storage's own order.
    for (i16& v : b.map.raw()) io.num(v);
    for (MarineRecord& m : b.marines) marineFields(io, m);
    for (SkarridRecord& r : b.skarrids) skarridFields(io, r);
    for (BlipRecord& r : b.blips) blipFields(io, r);
    for (i16* v : {&b.objectX, &b.objectY, &b.objectState, &b.targetX, &b.targetY}) io.num(*v);
}

template <typename Io>
void turnFields(Io& io, TurnState& t) {
    io.num(t.marinePhase);
    io.flag(t.placingMarines, "the placement flag");
    for (i16* v : {&t.selectedMarine, &t.commandPoints, &t.turnCount, &t.stepCost, &t.moveAndFire,
                   &t.targeting})
        io.num(*v);
    io.flag(t.targetPicked, "the target-picked flag");
    for (i16* v : {&t.sustainedFireBonus, &t.lastTargetX, &t.lastTargetY}) io.num(*v);
    io.stage(t.stage, "the turn's stage");
    SkarridPhaseTally& y = t.tally;
    // The tally's fields are ints, so they go through count rather than num.
    for (int* v : {&y.blipsArrived, &y.blipsRevealed, &y.skarridRevealed, &y.skarridKilled,
                   &y.marinesKilled})
        io.count(*v);
}

// Mission setup, options, board, turn, progress, view, undo record and statistics, in this order.
template <typename Io>
void stateFields(Io& io, GameState& s) {
    MissionSetup& m = s.mission;
    for (i16* v : {&m.campaign, &m.number, &m.blipsPerTurn, &m.laterBlipsPerTurn,
                   &m.blipRateChangeTurn, &m.blipsStopTurn, &m.oneBlipPerEntry,
                   &m.flamersAreTargets, &m.targetObject, &m.overwatchFear})
        io.num(*v);
    io.num(s.options.blipsPerTurnModifier);
    boardFields(io, s.board);
    turnFields(io, s.turn);
    MissionProgress& p = s.progress;
    for (i16* v : {&p.winCount, &p.killCount, &p.counterA, &p.counterB}) io.num(*v);
    io.flag(p.squadLost, "the squad-lost flag");
    io.flag(p.cargoDoorsOpen, "the cargo-doors flag");
    io.num(p.remainingBulkheads);
    for (i16& v : p.podHits) io.num(v);
    ViewState& w = s.view;
    for (i16* v : {&w.centerX, &w.centerY, &w.scrollX, &w.scrollY}) io.num(*v);
    io.flag(w.scrollPending, "the scroll flag");
    UndoRecord& u = s.undo;
    io.flag(u.held, "the undo flag");
    for (i16* v : {&u.facing, &u.x, &u.y, &u.actionPoints, &u.commandPoints, &u.weaponState,
                   &u.ammo, &u.reloads, &u.target, &u.cargo, &u.objectUnder})
        io.num(*v);
    Statistics& st = s.stats;
    for (i16* v : {&st.shots, &st.hits, &st.losses, &st.marineCount}) io.num(*v);
}

template <typename Io>
void panelFields(Io& io, PanelState& p) {
    for (ButtonState& b : p.buttons) {
        io.flag(b.enabled, "a button's enabled flag");
        io.flag(b.visible, "a button's visible flag");
        io.text(b.caption, "a button's caption");
    }
    for (bool& arrow : p.arrows) io.flag(arrow, "an arrow's enabled flag");
    for (std::string* t : {&p.actionPointsLabel, &p.commandPointsLabel, &p.marineName,
                           &p.killsLabel, &p.weaponStatus})
        io.text(*t, "a label of the panel");
    // The colour components are ints and are written as 32-bit counts.
    for (int* c : {&p.weaponStatusColor.r, &p.weaponStatusColor.g, &p.weaponStatusColor.b})
        io.count(*c);
}

// The whole payload: game state, then panel, then the dice's seed, draw count and queue of forced
// values.
template <typename Io>
void imageFields(Io& io, SaveImage& image) {
    stateFields(io, image.state);
    panelFields(io, image.panel);
    io.word(image.dice.seed);
    io.word(image.dice.draws);
    io.reals(image.dice.forced, "the queue of forced dice");
}

// Every refusal of a file whose form is wrong shares this prefix.
std::string damaged(const std::string& why) {
    return concat("The save is damaged: ", why);
}

// The header's verdict on the file; empty when the payload may be read.
std::string headerProblem(std::span<const std::uint8_t> bytes) {
    // Shorter files than the magic, and files whose first 8 bytes differ, are refused before
    // anything else is read.
    if (bytes.size() < sizeof kSaveMagic ||
        std::memcmp(bytes.data(), kSaveMagic, sizeof kSaveMagic) != 0)
        return "The file is not a Vaskorr save";
    // After the magic come the version (2 bytes at offset 8), the payload length (4 bytes at
    // offset 10) and the checksum (4 bytes at offset 14), which makes the 18 bytes of
    // kSaveHeaderBytes.
    ByteReader header(bytes.subspan(sizeof kSaveMagic));
    std::uint16_t version = header.u16();
    std::uint32_t length = header.u32();
    std::uint32_t checksum = header.u32();
    if (!header.ok()) return damaged("it ends inside its header");
    if (version != kSaveVersion)
        return concat("This save was written by another version (", std::to_string(version), ")");
    // The size must match exactly. Example: a length of 1000 demands a file of 1018 bytes; one
    // byte more or less is refused.
    std::size_t expected = kSaveHeaderBytes + length;
    if (bytes.size() != expected)
        return damaged(concat("it is ", std::to_string(bytes.size()), " bytes long where ",
                              std::to_string(expected), " were written"));
    // The checksum covers the payload only, not the header.
    if (crc32(bytes.subspan(kSaveHeaderBytes)) != checksum)
        return damaged("its checksum does not match its contents");
    return {};
}

}  // namespace

// The state, the panel and the dice's state together are what lets a restored game go on exactly
// as the saved one would.
SaveImage saveImageOf(const Game& g) {
    return {g.s, g.panel, g.rng.state()};
}

std::vector<std::uint8_t> saveBytes(const SaveImage& image) {
    // A copy, because the field templates take non-const references even when writing.
    SaveImage copy = image;
    FieldWriter w;
    // kSaveMagic is 8 chars with no terminator, so exactly 8 bytes go out.
    for (char c : kSaveMagic) w.out.u8(static_cast<std::uint8_t>(c));
    w.out.u16(kSaveVersion);
    // Zeros hold the places at kSaveLengthOffset and kSaveChecksumOffset until the payload's size
    // and CRC are known.
    w.out.u32(0);  // the payload's length and checksum, once it is written
    w.out.u32(0);
    imageFields(w, copy);
    std::vector<std::uint8_t>& bytes = w.out.bytes();
    // The span is taken only after every field is written, so it covers the whole payload and
    // points into the buffer as it finally stands.
    std::span<const std::uint8_t> payload(bytes.data() + kSaveHeaderBytes,
                                          bytes.size() - kSaveHeaderBytes);
    w.out.patchU32(kSaveLengthOffset, static_cast<std::uint32_t>(payload.size()));
    w.out.patchU32(kSaveChecksumOffset, crc32(payload));
    return std::move(bytes);
}

SaveParse parseSaveBytes(std::span<const std::uint8_t> bytes) {
    // The header is checked first; no payload field is read from a file that fails it.
    if (std::string problem = headerProblem(bytes); !problem.empty())
        return {std::nullopt, problem};
    SaveImage image;
    FieldReader r(bytes.subspan(kSaveHeaderBytes));
    imageFields(r, image);
    // A field's own problem is reported ahead of a short read, since after it the later fields
    // were read out of line anyway.
    if (!r.problem.empty()) return {std::nullopt, damaged(r.problem)};
    if (!r.in.ok()) return {std::nullopt, damaged("it ends before the game does")};
    // Bytes left over mean the layout does not match, even though the length and checksum agreed.
    if (r.in.left() != 0)
        return {std::nullopt,
                damaged(concat(std::to_string(r.in.left()), " bytes follow the end of the game"))};
    // The value checks run only on a payload that parsed cleanly. The image is returned only if
    // they pass, so the caller never sees a half-checked game.
    if (std::string problem = saveValueProblem(image); !problem.empty())
        return {std::nullopt, damaged(problem)};
    return {std::move(image), {}};
}

SaveParse readSaveFile(const std::string& path) {
    std::error_code ec;
    // The error_code keeps the check from throwing; a path that cannot be examined falls through
    // to readFilePrefix, which reports why.
    if (std::filesystem::is_directory(path, ec))
        return {std::nullopt, "It is a folder, not a file"};
    std::string error;
    // Reading one byte past the limit tells a file that is too large apart from one exactly at the
    // limit, without reading all of a huge file.
    auto bytes = readFilePrefix(path, kSaveMaxBytes + 1, error);
    if (!bytes) return {std::nullopt, concat("It cannot be read (", error, ")")};
    if (bytes->size() > kSaveMaxBytes) return {std::nullopt, "The file is too large to be a save"};
    return parseSaveBytes(*bytes);
}

}  // namespace vaskorr
