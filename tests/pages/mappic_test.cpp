// SPDX-License-Identifier: GPL-3.0-or-later
// The map plans: a fixture map drawn cell by cell in the colours of the key, door bars across the
// passage, outlines around marked areas, and the program's answers to good and bad input.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "page_text.h"
#include "plan.h"

namespace vaskorr::test {
namespace {

using mappic::Feature;
using mappic::kCellPixels;

// Lets expectations read as colour(Feature::Door). The key's colours themselves come from
// mappic::colourOf.
QRgb colour(Feature f) {
    return mappic::colourOf(f);
}

// The pixel at (dx, dy) inside map cell (x, y) of a plan drawn from (0, 0).
QRgb pixelIn(const QImage& image, int x, int y, int dx, int dy) {
    // The alpha byte is forced to opaque, so the comparison rests on the colour bytes alone. For
    // cell (5, 2) at offset (kMid, kMid), the pixel read is (5 * kCellPixels + kMid, 2 *
    // kCellPixels + kMid).
    return image.pixel(x * kCellPixels + dx, y * kCellPixels + dy) | 0xFF000000u;
}

// The offset of a cell's centre. Offset (0, 0) sees the cell's fill, while (kMid, kMid) sees what
// is drawn in the middle, such as an object, a contact or a door bar.
constexpr int kMid = kCellPixels / 2;

// A corridor running north-south through column 2, rows 1..3, walls either side.
MapImage corridorMap() {
    // Starts from a blank map and lays deck in column 2 on rows 1 to 3, with the object layer set
    // in columns 1 and 3 on the same rows. The door test relies on those flanking cells for the
    // corridor's direction.
    MapImage map = blankMap(1, 1, 6, 4);
    for (int y = 1; y <= 3; ++y) {
        map.grid.set(2, y, kLayerFloor, 1);
        map.grid.set(1, y, kLayerObject, 1);
        map.grid.set(3, y, kLayerObject, 1);
    }
    return map;
}

TEST(MapPlan, EachFeatureTakesItsColourAndEntersTheKey) {
    struct Case {
        const char* what;
        // Each case fills only cell (5, 2) of a fresh blank map. The rest of the plan stays void,
        // so its corner can be checked against kVoidColour.
        std::function<void(MapGrid&)> place;  // on cell (5, 2)
        Feature feature;
        int dx, dy;  // where in the cell to look
    };
    const std::vector<Case> cases = {
        {"deck", [](MapGrid& g) { g.set(5, 2, kLayerFloor, 3); }, Feature::Floor, 0, 0},
        {"wall", [](MapGrid& g) { g.set(5, 2, kLayerObject, 7); }, Feature::Wall, 0, 0},
        {"entry", [](MapGrid& g) { g.set(5, 2, kLayerMarker, kMarkerEntry); }, Feature::Entry, 0,
         0},
        {"bulkhead",
         [](MapGrid& g) {
             // An open door on an entry marker is expected to read as a bulkhead at the cell's
             // centre, not as an entry or a door.
             g.set(5, 2, kLayerMarker, kMarkerEntry);
             g.set(5, 2, kLayerDoor, kDoorOpen);
         },
         Feature::Bulkhead, kMid, kMid},
        {"exit", [](MapGrid& g) { g.set(5, 2, kLayerMarker, kMarkerExit); }, Feature::Exit, 0, 0},
        {"first squad",
         [](MapGrid& g) {
             g.set(5, 2, kLayerFloor, 1);
             g.set(5, 2, kLayerMarker, kMarkerStartSquad1);
         },
         Feature::StartSquad1, 0, 0},
        {"second squad",
         [](MapGrid& g) {
             g.set(5, 2, kLayerFloor, 1);
             g.set(5, 2, kLayerMarker, kMarkerStartSquad2);
         },
         Feature::StartSquad2, 0, 0},
        {"toxins",
         [](MapGrid& g) {
             // Toxins in the object layer and a pump in the occupant layer both map to the one
             // Object feature. Both are checked at the centre, over the deck.
             g.set(5, 2, kLayerFloor, 1);
             g.set(5, 2, kLayerObject, kObjectToxins);
         },
         Feature::Object, kMid, kMid},
        {"air pump",
         [](MapGrid& g) {
             g.set(5, 2, kLayerFloor, 1);
             g.set(5, 2, kLayerOccupant, kOccupantPump1);
         },
         Feature::Object, kMid, kMid},
        {"contact",
         [](MapGrid& g) {
             g.set(5, 2, kLayerFloor, 1);
             g.set(5, 2, kLayerOccupant, kOccupantBlip);
         },
         Feature::Contact, kMid, kMid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapImage map = blankMap(1, 1, 6, 4);
        c.place(map.grid);
        const mappic::Plan plan = mappic::drawPlan(map);
        EXPECT_EQ(pixelIn(plan.image, 5, 2, c.dx, c.dy), colour(c.feature));
        EXPECT_EQ(pixelIn(plan.image, 0, 0, 0, 0), mappic::kVoidColour | 0xFF000000u);
        // plan.present records which features were drawn. The key is built from that array alone,
        // so each feature entered there shows its label.
        EXPECT_TRUE(plan.present[static_cast<std::size_t>(c.feature)]);
        const std::string key = mappic::legendHtml(plan.present);
        EXPECT_NE(key.find(mappic::kSwatches[static_cast<std::size_t>(c.feature)].label),
                  std::string::npos);
        // Only the exit case may list the exit's label. This proves the key holds just the
        // features drawn, not the whole swatch table.
        EXPECT_EQ(key.find(mappic::kSwatches[static_cast<std::size_t>(Feature::Exit)].label) !=
                      std::string::npos,
                  c.feature == Feature::Exit);
    }
}

TEST(MapPlan, BloodAndEmptyCellsShowNoObject) {
    MapImage map = blankMap(1, 1, 6, 4);
    map.grid.set(2, 2, kLayerFloor, 1);
    // Blood sits in the object layer, yet the centre keeps the deck's colour and Object is not
    // marked present.
    map.grid.set(2, 2, kLayerObject, kObjectBlood);
    const mappic::Plan plan = mappic::drawPlan(map);
    EXPECT_EQ(pixelIn(plan.image, 2, 2, kMid, kMid), colour(Feature::Floor));
    EXPECT_FALSE(plan.present[static_cast<std::size_t>(Feature::Object)]);
}

TEST(MapPlan, DoorBarsCrossThePassageAndOpenDoorsShowOnlyTheirEnds) {
    MapImage map = corridorMap();
    map.grid.set(2, 2, kLayerDoor, kDoorClosed);
    QImage image = mappic::drawPlan(map).image;
    // Across a north-south corridor: a bar from the west edge to the east edge, deck above it.
    EXPECT_EQ(pixelIn(image, 2, 2, 0, kMid), colour(Feature::Door));
    EXPECT_EQ(pixelIn(image, 2, 2, kMid, kMid), colour(Feature::Door));
    EXPECT_EQ(pixelIn(image, 2, 2, kMid, 0), colour(Feature::Floor));

    map.grid.set(2, 2, kLayerDoor, kDoorOpen);
    image = mappic::drawPlan(map).image;
    // An open door keeps only the ends of its bar. The west edge is still door-coloured, but the
    // centre shows deck.
    EXPECT_EQ(pixelIn(image, 2, 2, 0, kMid), colour(Feature::Door));
    EXPECT_EQ(pixelIn(image, 2, 2, kMid, kMid), colour(Feature::Floor));

    // A door in an east-west passage stands upright.
    MapImage across = blankMap(1, 1, 6, 4);
    // No cells flank this one, and the deck runs along row 2, so the bar stands upright. The top
    // edge's middle takes the door's colour, and the west edge's middle stays deck.
    for (int x = 1; x <= 3; ++x) across.grid.set(x, 2, kLayerFloor, 1);
    across.grid.set(2, 2, kLayerDoor, kDoorClosed);
    image = mappic::drawPlan(across).image;
    EXPECT_EQ(pixelIn(image, 2, 2, kMid, 0), colour(Feature::Door));
    EXPECT_EQ(pixelIn(image, 2, 2, 0, kMid), colour(Feature::Floor));
}

TEST(MapPlan, MarksOutlineTheirCellsFromOutside) {
    MapImage map = corridorMap();
    // The mark {2, 1, 2, 3} covers column 2, rows 1 to 3. Its outline lies outside those cells:
    // pixel column 2 * kCellPixels - 1 (the last of cell 1) and 3 * kCellPixels (the first of cell
    // 3) are white, while the marked cell's centre keeps its deck colour.
    const mappic::Plan plan = mappic::drawPlan(map, {{2, 1, 2, 3}});
    const QRgb white = colour(Feature::Marked);
    EXPECT_EQ(plan.image.pixel(2 * kCellPixels - 1, 2 * kCellPixels) | 0xFF000000u, white);
    EXPECT_EQ(plan.image.pixel(3 * kCellPixels, 2 * kCellPixels) | 0xFF000000u, white);
    EXPECT_EQ(pixelIn(plan.image, 2, 2, kMid, kMid), colour(Feature::Floor));
    EXPECT_TRUE(plan.present[static_cast<std::size_t>(Feature::Marked)]);
}

TEST(MapPlan, MarksAreFourBoardCoordinates) {
    struct Case {
        const char* text;
        bool valid;
        mappic::Mark mark;
    };
    // Corners given in either order come back lower corner first, as the second case shows. A
    // coordinate of 50 is accepted and 51 refused. A negative, non-numeric or empty field is
    // refused, and so is any count of fields other than four.
    const std::vector<Case> cases = {
        {"6,21,8,23", true, {6, 21, 8, 23}},
        {"8,23,6,21", true, {6, 21, 8, 23}},
        {"0,0,50,50", true, {0, 0, 50, 50}},
        {"1,2,3", false, {}},
        {"1,2,3,4,5", false, {}},
        {"1,2,3,51", false, {}},
        {"-1,2,3,4", false, {}},
        {"a,b,c,d", false, {}},
        {"", false, {}},
        {"1,,3,4", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto mark = mappic::parseMark(c.text);
        // ASSERT rather than EXPECT, so that an answer of the wrong kind stops the case before the
        // fields of an empty optional are read.
        ASSERT_EQ(mark.has_value(), c.valid);
        if (!mark) continue;
        EXPECT_EQ(mark->x0, c.mark.x0);
        EXPECT_EQ(mark->y0, c.mark.y0);
        EXPECT_EQ(mark->x1, c.mark.x1);
        EXPECT_EQ(mark->y1, c.mark.y1);
    }
}

struct ProgramRun {
    int status;
    std::string errors;
};

ProgramRun runMappic(const QStringList& args) {
    QProcess process;
    // VASKORR_MAPPIC is the built program's path, supplied by the build. It is started directly
    // with the given arguments.
    process.start(QStringLiteral(VASKORR_MAPPIC), args);
    process.waitForFinished(30000);
    // A program that does not end normally is reported as -1, apart from the exit codes 1 and 2
    // the tests expect of it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

TEST(MappicProgram, DrawsAFixtureMapIntoAPngOfItsUsedArea) {
    TempDir dir;
    MapImage map = corridorMap();
    // The start marker on cell (2, 1) gives the picture a known pixel and puts "first squad" into
    // the key.
    map.grid.set(2, 1, kLayerMarker, kMarkerStartSquad1);
    const QString in = QString::fromStdString(dir.writeMap("fixture.map", map));
    const QString out = QString::fromStdString((dir.path() / "fixture.png").string());
    const QString key = QString::fromStdString((dir.path() / "key.html").string());
    const ProgramRun run = runMappic({in, out, "--mark", "2,1,2,3", "--legend", key});
    ASSERT_EQ(run.status, 0) << run.errors;
    const QImage image(out, "PNG");
    ASSERT_FALSE(image.isNull());
    // Expects a picture seven cells wide and five high. pixelIn then reads cell (2, 1) from the
    // image's origin, as in the in-process tests.
    EXPECT_EQ(image.size(), QSize(7 * kCellPixels, 5 * kCellPixels));
    EXPECT_EQ(pixelIn(image, 2, 1, 0, 0), colour(Feature::StartSquad1));
    const std::string legend = readText(key.toStdString());
    EXPECT_NE(legend.find("first squad"), std::string::npos);
    EXPECT_NE(legend.find("objective area"), std::string::npos);
    // tagFault is empty only when every tag in the written key opens and closes in order.
    EXPECT_EQ(tagFault(legend), "");
}

TEST(MappicProgram, BadMapsAndBadRequestsGetAMessageAndNoPicture) {
    TempDir dir;
    MapImage outside = blankMap(1, 1, 6, 4);
    // Pushes the used area's last column to 60, so the file is written whole but its bounds lie
    // off the board.
    outside.maxX = 60;
    const std::string good = dir.writeMap("good.map", corridorMap());
    // A five-byte file, shorter than a map's header, as the case's name states.
    const std::string cut = dir.write("cut.map", {2, 0, 1, 0, 1});
    const std::string wide = dir.writeMap("wide.map", outside);
    const std::string missing = (dir.path() / "absent.map").string();
    const std::string out = (dir.path() / "out.png").string();
    // The picture is to go into a folder that is never made, so writing it fails.
    const std::string unwritable = (dir.path() / "no-such-folder" / "out.png").string();
    struct Case {
        const char* what;
        QStringList args;
        int status;
    };
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // Status 1 is expected for a map or picture that cannot be read or written, and 2 for a bad
    // command line. Every case must also print a message that begins with the program's name.
    const std::vector<Case> cases = {
        {"missing map", {q(missing), q(out)}, 1},
        {"file shorter than a header", {q(cut), q(out)}, 1},
        {"bounds off the board", {q(wide), q(out)}, 1},
        {"picture cannot be written", {q(good), q(unwritable)}, 1},
        {"no picture named", {q(good)}, 2},
        {"unknown option", {q(good), q(out), "--scale", "2"}, 2},
        {"mark off the board", {q(good), q(out), "--mark", "0,0,9,99"}, 2},
        {"mark without corners", {q(good), q(out), "--mark"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runMappic(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.errors.find("vaskorr-mappic: "), std::string::npos) << run.errors;
        // Every case shares the same out path. After each run, this confirms that no picture was
        // left behind.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace vaskorr::test
