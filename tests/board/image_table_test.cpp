// SPDX-License-Identifier: GPL-3.0-or-later
// The load table of the image lists: 151 rows in the game's list order, each list numbered from 1,
// the keys the board rules look pictures up by, and the files behind them.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/image_table.h"

namespace vaskorr {
namespace {

// The rows must come grouped by list in ascending list order, with positions inside each list
// running 1, 2, 3 and so on with no gaps, and the last position of each list must equal its size.
// The sizes add up to 151 rows.
TEST(ImageTable, ListsInLoadOrderNumberedFromOne) {
    auto rows = imageRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kImageRowCount));
    const std::map<ImageList, int> sizes = {
        {ImageList::MarineList, 16}, {ImageList::SkarridList, 9}, {ImageList::BlipList, 3},
        {ImageList::EntryList, 8},   {ImageList::FloorList, 26},  {ImageList::DoorList, 16},
        {ImageList::WallList, 26},   {ImageList::FlameList, 7},   {ImageList::MiscList, 26},
        {ImageList::BigList, 12},    {ImageList::SmallList, 2},
    };
    // operator[] starts each list's count at 0, so the first row of a list must have position 1,
    // and every later row must be exactly one higher.
    std::map<ImageList, int> next;
    int lastList = 0;
    for (const ImageRow& row : rows) {
        // Starting lastList at 0 accepts any non-negative first list. A list that shows up again
        // after a later list has begun fails this check.
        EXPECT_GE(static_cast<int>(row.list), lastList) << row.file;  // lists never interleave
        lastList = static_cast<int>(row.list);
        EXPECT_EQ(row.position, ++next[row.list]) << row.file;
    }
    for (const auto& [list, size] : sizes) {
        EXPECT_EQ(imageListSize(list), size) << imageListName(list);
        // After the loop, next[list] holds the highest position seen; a list whose rows are
        // missing leaves 0 here and fails.
        EXPECT_EQ(next[list], size) << imageListName(list);
    }
}

TEST(ImageTable, FilesAtTheirPositions) {
    struct Case {
        ImageList list;
        int position;
        const char* file;
    };
    const Case cases[] = {
        {ImageList::MarineList, 1, "mann.bmp"},
        {ImageList::MarineList, 8, "fmanw.bmp"},
        {ImageList::MarineList, 11, "smans.bmp"},
        {ImageList::MarineList, 14, "cmane.bmp"},
        {ImageList::SkarridList, 4, "skarride2.bmp"},
        {ImageList::SkarridList, 9, "blank.bmp"},
        {ImageList::EntryList, 1, "skrentn.bmp"},
        {ImageList::EntryList, 5, "exits.bmp"},
        {ImageList::EntryList, 8, "exite.bmp"},
        {ImageList::FloorList, 26, "32floorz.bmp"},
        {ImageList::DoorList, 2, "ndoor1.bmp"},
        {ImageList::DoorList, 3, "wdoor2.bmp"},
        {ImageList::DoorList, 8, "ndoorb.bmp"},
        {ImageList::DoorList, 9, "edoor1.bmp"},
        {ImageList::DoorList, 16, "sdoorb.bmp"},
        {ImageList::WallList, 1, "32walla.bmp"},
        {ImageList::FlameList, 4, "shootw.bmp"},
        {ImageList::FlameList, 5, "transparent.bmp"},
        {ImageList::MiscList, 4, "vaskorrarch.bmp"},
        {ImageList::MiscList, 7, "blank.bmp"},
        {ImageList::MiscList, 14, "airpump4.bmp"},
        {ImageList::MiscList, 15, "cryo-nw-1.bmp"},
        {ImageList::MiscList, 26, "blood.bmp"},
        {ImageList::BigList, 1, "48flame.bmp"},
        {ImageList::BigList, 4, "48flame_top_left.bmp"},
        {ImageList::BigList, 7, "targetring_left.bmp"},
        {ImageList::BigList, 10, "mselect_top.bmp"},
        {ImageList::SmallList, 2, "jammed.bmp"},
    };
    // Maps (list, position) to file. A missing pair yields an empty string through operator[], so
    // it fails against the expected file name instead of throwing.
    std::map<std::pair<ImageList, int>, std::string> files;
    for (const ImageRow& row : imageRows()) files[{row.list, row.position}] = row.file;
    for (const Case& c : cases) EXPECT_EQ((files[{c.list, c.position}]), c.file);

    std::set<std::string> distinct;
    for (const ImageRow& row : imageRows()) distinct.insert(row.file);
    // There are 151 rows but only 150 file names, because blank.bmp is both SkarridList 9 and
    // MiscList 7.
    EXPECT_EQ(distinct.size(), 150u);  // blank.bmp serves two lists
}

// imageByKey looks a key up within one list and returns the row, or nullopt when that list has no
// such key.
TEST(ImageTable, KeysFindTheirPictures) {
    struct Case {
        ImageList list;
        const char* key;
        int position;
    };
    const Case cases[] = {
        {ImageList::SkarridList, "blank", 9},   {ImageList::BlipList, "blip3", 3},
        {ImageList::EntryList, "sents", 3},     {ImageList::EntryList, "mextn", 7},
        {ImageList::FlameList, "flame", 5},     {ImageList::FlameList, "flame2", 7},
        {ImageList::MiscList, "splat", 1},      {ImageList::MiscList, "empty", 7},
        {ImageList::MiscList, "controls1", 8},  {ImageList::MiscList, "cryo-ne-2", 17},
        {ImageList::MiscList, "cryo-sw-0", 25}, {ImageList::BigList, "flametopleft", 4},
        {ImageList::BigList, "targetring", 5},  {ImageList::BigList, "mselectleft", 11},
        {ImageList::SmallList, "overwatch", 1},
    };
    for (const Case& c : cases) {
        auto found = imageByKey(c.list, c.key);
        ASSERT_TRUE(found.has_value()) << c.key;
        EXPECT_EQ(found->position, c.position) << c.key;
    }
    EXPECT_EQ(imageByKey(ImageList::MiscList, "cryo-nw-2"), std::nullopt);
    // "blank" is a SkarridList key, yet BigList does not find it.
    EXPECT_EQ(imageByKey(ImageList::BigList, "blank"), std::nullopt);  // keys belong to a list
    EXPECT_EQ(imageByKey(ImageList::MarineList, ""), std::nullopt);    // no key is no key
}

}  // namespace
}  // namespace vaskorr
