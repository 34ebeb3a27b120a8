// SPDX-License-Identifier: GPL-3.0-or-later
// The generated board art: the files the game loads exist as 24-bit BMPs of the right size,
// pictures laid over others carry the transparency key while whole cells never do, facings
// are true quarter turns, and cut rings are the full ring less its cut edge.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"

namespace {

using vaskorr::art::kKeyColour;

// One image the game loads: its file name and the pixel size its header must state.
struct Expected {
    std::string file;
    int width;
    int height;
};

// The image lists in load order, written out here independently of the generator's table.
std::vector<Expected> expectedRows() {
    std::vector<Expected> rows;
    // Adds 32x32 cell pictures in the order given. Each call appends, so the call order below is
    // the load order.
    const auto cells = [&rows](std::initializer_list<std::string> names) {
        for (const std::string& n : names) rows.push_back({n + ".bmp", 32, 32});
    };
    // For each stem the four facings are added in n, e, s, w order, giving 16 files.
    for (const char* stem : {"man", "fman", "sman", "cman"}) {
        const std::string s(stem);
        cells({s + "n", s + "e", s + "s", s + "w"});
    }
    cells({"skarridn",  "skarridn2", "skarride", "skarride2", "skarrids", "skarrids2", "skarridw",
           "skarridw2", "blank",     "blip",     "blip2",     "blip3",    "skrentn",   "skrente",
           "skrents",   "skrentw",   "exits",    "exitw",     "exitn",    "exite"});
    // 26 floor styles, from 32floora to 32floorz.
    for (char c = 'a'; c <= 'z'; ++c) cells({std::string("32floor") + c});
    // The order here is half, then state, then letter: wdoor1, ndoor1, wdoor2, ndoor2, through
    // ndoorb, and then edoor1, sdoor1, and so on.
    for (const char* half : {"wn", "es"}) {
        for (const char* state : {"1", "2", "3", "b"}) {
            for (int k = 0; k < 2; ++k) cells({std::string(1, half[k]) + "door" + state});
        }
    }
    for (char c = 'a'; c <= 'z'; ++c) cells({std::string("32wall") + c});
    // "blank" appears here and in the earlier list too; the count of distinct bitmaps checked
    // below relies on that repeat.
    cells({"shootn",    "shoote",    "shoots",    "shootw",    "transparent", "flame1",
           "flame2",    "splat",     "mok",       "toxin",     "vaskorrarch", "cargo",
           "damping",   "blank",     "controls1", "controls2", "controls3",   "airpump1",
           "airpump2",  "airpump3",  "airpump4",  "cryo-nw-1", "cryo-nw-0",   "cryo-ne-2",
           "cryo-ne-1", "cryo-ne-0", "cryo-se-2", "cryo-se-1", "cryo-se-0",   "cryo-sw-2",
           "cryo-sw-1", "cryo-sw-0", "blood"});
    // Each ring comes whole at 48x48 and then with 8 pixels cut from the top, the left, or both.
    for (const char* ring : {"48flame", "targetring", "mselect"}) {
        const std::string r(ring);
        rows.push_back({r + ".bmp", 48, 48});
        rows.push_back({r + "_top.bmp", 48, 40});
        rows.push_back({r + "_left.bmp", 40, 48});
        rows.push_back({r + "_top_left.bmp", 40, 40});
    }
    rows.push_back({"overwatch.bmp", 16, 16});
    rows.push_back({"jammed.bmp", 16, 16});
    return rows;
}

// Bytes are folded from the highest offset down, so the last byte ends up most significant. For
// example, bytes 0x18 0x00 at offset 28 give 0x0018, which is 24.
std::uint32_t readLittleEndian(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// Setting the alpha byte makes the pixel compare with the key whatever alpha the image format
// carries.
bool isKey(QRgb pixel) {
    return (pixel | 0xFF000000u) == kKeyColour;
}

int keyPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += isKey(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

class ArtTest : public ::testing::Test {
  protected:
    // The bitmaps are written once for the whole suite. Each test that reads the files first
    // asserts that the write succeeded, so a write failure shows its message instead of a cascade
    // of open errors.
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir();
        QString error;
        written_ = vaskorr::art::writeAllBitmaps(folder_->path() + "/bmp", &error);
        error_ = error.toStdString();
    }
    // Deleting the QTemporaryDir removes the folder and everything written into it.
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static QString path(const std::string& file) {
        return folder_->path() + "/bmp/" + QString::fromStdString(file);
    }
    // Converting to one format makes QImage equality depend only on the pixels, not on the format
    // each file happens to load in.
    static QImage load(const std::string& file) {
        return QImage(path(file)).convertToFormat(QImage::Format_RGB32);
    }

    static QTemporaryDir* folder_;
    static bool written_;
    static std::string error_;
};

QTemporaryDir* ArtTest::folder_ = nullptr;
bool ArtTest::written_ = false;
std::string ArtTest::error_;

TEST_F(ArtTest, EveryListedFileIsAReadable24BitBmpOfItsSize) {
    ASSERT_TRUE(written_) << error_;
    const std::vector<Expected> rows = expectedRows();
    // 151 rows: 36 figure and fixture cells, 26 floors, 16 doors, 26 walls, 33 further cells, 12
    // rings and 2 small markers.
    ASSERT_EQ(rows.size(), 151u);
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.file);
        QFile file(path(e.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 54 bytes is the 14-byte BMP file header plus the 40-byte info header that the fields
        // below are read from.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(readLittleEndian(bytes, 28, 2), 24u);  // bits per pixel
        EXPECT_EQ(readLittleEndian(bytes, 30, 4), 0u);   // uncompressed
        // Width and height are signed 32-bit fields at offsets 18 and 22 of the file.
        EXPECT_EQ(static_cast<int>(readLittleEndian(bytes, 18, 4)), e.width);
        EXPECT_EQ(static_cast<int>(readLittleEndian(bytes, 22, 4)), e.height);
        const QImage image(path(e.file));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
    }
}

TEST_F(ArtTest, GeneratorTableMatchesTheLoadOrder) {
    const std::vector<Expected> rows = expectedRows();
    const auto& table = vaskorr::art::imageLists();
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(table[i].file, rows[i].file) << i;
    std::set<std::string> distinct;
    for (const Expected& e : rows) distinct.insert(e.file);
    // The generator keeps one bitmap per distinct name, so the repeated "blank" counts once: 150
    // against the table's 151 rows.
    EXPECT_EQ(vaskorr::art::bitmaps().size(), distinct.size());
}

// Whole cells must not show the cell below them, while every picture laid over another must let
// some of it through.
TEST_F(ArtTest, WholeCellsAreOpaqueAndOverlaysCarryTheKey) {
    ASSERT_TRUE(written_) << error_;
    std::vector<std::string> opaque = {"blank.bmp"};
    for (char c = 'a'; c <= 'z'; ++c) {
        opaque.push_back(std::string("32floor") + c + ".bmp");
        opaque.push_back(std::string("32wall") + c + ".bmp");
    }
    for (const char* f : {"n", "e", "s", "w"}) {
        opaque.push_back(std::string("skrent") + f + ".bmp");
        opaque.push_back(std::string("exit") + f + ".bmp");
    }
    const std::set<std::string> whole(opaque.begin(), opaque.end());
    for (const std::string& file : opaque) {
        EXPECT_EQ(keyPixels(load(file)), 0) << file;
    }
    for (const Expected& e : expectedRows()) {
        // Whole cells were checked above; "blank.bmp" is skipped at both of its places in the
        // list.
        if (whole.count(e.file) != 0) continue;
        const int keyed = keyPixels(load(e.file));
        EXPECT_GT(keyed, 0) << e.file << " would hide the cell below it";
        // transparent.bmp is the one overlay that is meant to be entirely key.
        if (e.file != "transparent.bmp") {
            EXPECT_LT(keyed, e.width * e.height) << e.file << " draws nothing";
        }
    }
    EXPECT_EQ(keyPixels(load("transparent.bmp")), 32 * 32);
}

TEST_F(ArtTest, FacingsAreTrueQuarterTurns) {
    ASSERT_TRUE(written_) << error_;
    using vaskorr::art::turnedClockwise;
    // Each group: the north (or west, for doors) picture, then its clockwise turns.
    const std::vector<std::vector<std::string>> groups = {
        {"mann", "mane", "mans", "manw"},
        {"fmann", "fmane", "fmans", "fmanw"},
        {"smann", "smane", "smans", "smanw"},
        {"cmann", "cmane", "cmans", "cmanw"},
        {"skarridn", "skarride", "skarrids", "skarridw"},
        {"skarridn2", "skarride2", "skarrids2", "skarridw2"},
        {"skrentn", "skrente", "skrents", "skrentw"},
        {"exitn", "exite", "exits", "exitw"},
        {"shootn", "shoote", "shoots", "shootw"},
        {"wdoor1", "ndoor1", "edoor1", "sdoor1"},
        {"wdoor2", "ndoor2", "edoor2", "sdoor2"},
        {"wdoor3", "ndoor3", "edoor3", "sdoor3"},
        {"wdoorb", "ndoorb", "edoorb", "sdoorb"}};
    // Each later picture must equal the first turned clockwise by its index, from 1 to 3 quarter
    // turns.
    for (const auto& group : groups) {
        const QImage first = load(group[0] + ".bmp");
        for (int turns = 1; turns < 4; ++turns) {
            const std::string& name = group[static_cast<std::size_t>(turns)];
            EXPECT_EQ(load(name + ".bmp"), turnedClockwise(first, turns)) << name;
        }
        // A picture that is the same after a quarter turn would pass the check above without
        // really having any facing.
        EXPECT_NE(first, turnedClockwise(first, 1)) << group[0] << " looks the same every way";
    }
}

TEST_F(ArtTest, CutRingsAreTheFullRingLessTheirEdge) {
    ASSERT_TRUE(written_) << error_;
    for (const std::string ring : {"48flame", "targetring", "mselect"}) {
        const QImage full = load(ring + ".bmp");
        // _top drops the first 8 rows (y 0 to 7), _left drops the first 8 columns, and _top_left
        // drops both.
        EXPECT_EQ(load(ring + "_top.bmp"), full.copy(0, 8, 48, 40)) << ring;
        EXPECT_EQ(load(ring + "_left.bmp"), full.copy(8, 0, 40, 48)) << ring;
        EXPECT_EQ(load(ring + "_top_left.bmp"), full.copy(8, 8, 40, 40)) << ring;
    }
}

TEST_F(ArtTest, StylesAndFramesAreTellableApart) {
    ASSERT_TRUE(written_) << error_;
    // Compares every pair, so n pictures make n(n-1)/2 checks; for example, 26 floors make 325.
    const auto allDistinct = [](const std::vector<std::string>& files) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            for (std::size_t j = i + 1; j < files.size(); ++j) {
                EXPECT_NE(load(files[i]), load(files[j])) << files[i] << " = " << files[j];
            }
        }
    };
    std::vector<std::string> floors, walls;
    for (char c = 'a'; c <= 'z'; ++c) {
        floors.push_back(std::string("32floor") + c + ".bmp");
        walls.push_back(std::string("32wall") + c + ".bmp");
    }
    allDistinct(floors);
    allDistinct(walls);
    allDistinct({"mann.bmp", "fmann.bmp", "smann.bmp", "cmann.bmp"});
    allDistinct({"skarridn.bmp", "skarridn2.bmp"});
    allDistinct({"blip.bmp", "blip2.bmp", "blip3.bmp"});
    allDistinct({"wdoor1.bmp", "wdoor2.bmp", "wdoor3.bmp", "wdoorb.bmp"});
    allDistinct({"cryo-ne-2.bmp", "cryo-ne-1.bmp", "cryo-ne-0.bmp"});
}

TEST(ArtOutput, UnwritableFolderGivesAMessage) {
    QTemporaryDir dir;
    // A plain file takes the name, so "taken/bmp" cannot be made as a folder and the writer has to
    // fail with a message.
    const QString blocker = dir.path() + "/taken";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString error;
    EXPECT_FALSE(vaskorr::art::writeAllBitmaps(blocker + "/bmp", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    // Without a platform already chosen, the offscreen one is used, so the tests run with no
    // display attached; a platform set by the caller is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The application object is made before any test, as Qt's image and painting code expects one
    // to exist.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
