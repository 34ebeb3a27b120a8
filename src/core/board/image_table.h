// SPDX-License-Identifier: GPL-3.0-or-later
// The board's pictures: eleven image lists filled at start-up from the bmp folder, each picture
// found by its 1-based position in its list or, where it has one, by its key. The window loads the
// files of this table; the board rules name pictures by list and position.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vaskorr {

enum class ImageList {
    MarineList,
    SkarridList,
    BlipList,
    EntryList,
    FloorList,
    DoorList,
    WallList,
    FlameList,
    MiscList,
    BigList,
    SmallList,
};
inline constexpr int kImageListCount = 11;

// One picture of a list: the list and its 1-based position there.
struct ImageRef {
    ImageList list = ImageList::MiscList;
    int position = 0;
    bool operator==(const ImageRef&) const = default;
};

// One row of the load table: where the picture goes, its key ("" when none), and the file name
// under the bmp folder.
struct ImageRow {
    ImageList list;
    int position;
    std::string key;
    std::string file;
};
inline constexpr int kImageRowCount = 151;

// The list's name as the game calls it ("MiscList").
std::string_view imageListName(ImageList list);

// Every row, in the order the lists are loaded.
std::span<const ImageRow> imageRows();

// Number of pictures in a list.
int imageListSize(ImageList list);

// The picture stored under `key` in `list`; nullopt when the list has no such key.
std::optional<ImageRef> imageByKey(ImageList list, std::string_view key);

}  // namespace vaskorr
