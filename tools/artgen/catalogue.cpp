// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "canvas.h"
#include "effects.h"
#include "fixtures.h"
#include "objects.h"
#include "tiles.h"
#include "units.h"

namespace vaskorr::art {

namespace {

// Index order matches the facing numbers drawn by the sprite functions: 0 is 'n', 1 'e', 2 's', 3
// 'w'.
const std::array<char, 4> kFacingLetters = {'n', 'e', 's', 'w'};

class TableBuilder {
  public:
    // Adds a row to the list; the first row naming a file also records its drawing.
    void add(const std::string& list, const std::string& key, const std::string& file, int width,
             int height, bool keyed, std::function<QImage()> draw) {
        // operator[] creates a missing list at 0, so the first row of each list gets position 1
        // and each later row gets the next number.
        int& position = positions_[list];
        ++position;
        rows_.push_back({list, position, key, file});
        // insert reports false for a file already seen, so a repeated file adds a row but no
        // second drawing; "blank.bmp", used by both SkarridList and MiscList, is recorded once
        // with the first call's size and drawing.
        if (seen_.insert(file).second) {
            files_.push_back({file, width, height, keyed, std::move(draw)});
        }
    }
    void cell(const std::string& list, const std::string& key, const std::string& file, bool keyed,
              std::function<QImage()> draw) {
        // Every board-cell picture is kCell x kCell; rings and marks with other sizes go through
        // add directly.
        add(list, key, file, kCell, kCell, keyed, std::move(draw));
    }

    // Public so table() callers can read the finished rows and files; rows_ keeps every add call
    // in order, while files_ holds only first occurrences.
    std::vector<ImageListEntry> rows_;
    std::vector<Bitmap> files_;

  private:
    std::map<std::string, int> positions_;
    std::set<std::string> seen_;
};

void addMarines(TableBuilder& t) {
    // The empty prefix gives the storm-kinter files plain names, such as "mann.bmp"; the others
    // become "fmann.bmp", "smann.bmp" and "cmann.bmp".
    const std::array<std::pair<const char*, MarineKind>, 4> kinds = {
        {{"", MarineKind::StormKinter},
         {"f", MarineKind::HeavyFlamer},
         {"s", MarineKind::Sergeant},
         {"c", MarineKind::AssaultCannon}}};
    for (const auto& [prefix, kind] : kinds) {
        for (int f = 0; f < 4; ++f) {
            // The structured binding is copied into kind = kind because a lambda cannot capture a
            // binding name directly in C++17.
            t.cell("MarineList", "", std::string(prefix) + "man" + kFacingLetters[f] + ".bmp", true,
                   [kind = kind, f] { return marineSprite(kind, f); });
        }
    }
}

void addAliens(TableBuilder& t) {
    for (int f = 0; f < 4; ++f) {
        for (int frame = 1; frame <= 2; ++frame) {
            // Frame 1 has no suffix and frame 2 ends in "2", so facing north yields "skarridn.bmp"
            // and then "skarridn2.bmp".
            const std::string name =
                std::string("skarrid") + kFacingLetters[f] + (frame == 2 ? "2" : "") + ".bmp";
            t.cell("SkarridList", "", name, true, [f, frame] { return skarridSprite(f, frame); });
        }
    }
    // The blank cell is opaque (keyed false), unlike the alien frames before it in the same list.
    t.cell("SkarridList", "blank", "blank.bmp", false, voidTile);
    for (int frame = 1; frame <= 3; ++frame) {
        // Only frames 2 and 3 carry a number, giving keys "blip", "blip2" and "blip3".
        const std::string suffix = frame == 1 ? "" : std::to_string(frame);
        t.cell("BlipList", "blip" + suffix, "blip" + suffix + ".bmp", true,
               [frame] { return blipSprite(frame); });
    }
}

void addHatches(TableBuilder& t) {
    for (int f = 0; f < 4; ++f) {
        const char letter = kFacingLetters[f];
        t.cell("EntryList", std::string("sent") + letter, std::string("skrent") + letter + ".bmp",
               false, [f] { return entryHatch(f); });
    }
    // Exit hatches are added in this facing order rather than n, e, s, w, so the list position of
    // each exit follows the order south, west, north, east; its letter still comes from its own
    // facing.
    for (int f : {kSouth, kWest, kNorth, kEast}) {
        const char letter = kFacingLetters[f];
        t.cell("EntryList", std::string("mext") + letter, std::string("exit") + letter + ".bmp",
               false, [f] { return exitHatch(f); });
    }
}

void addSurfaces(TableBuilder& t, const char* list, const char* stem, QImage (*draw)(int)) {
    for (int s = 0; s < kSurfaceStyles; ++s) {
        // Style s becomes a letter from 'a' upward, so style 0 of floors is "32floora.bmp".
        const std::string name = std::string(stem) + static_cast<char>('a' + s) + ".bmp";
        t.cell(list, "", name, false, [draw, s] { return draw(s); });
    }
}

void addDoors(TableBuilder& t) {
    const std::array<std::pair<const char*, DoorState>, 4> states = {{{"1", DoorState::Closed},
                                                                      {"2", DoorState::Moving},
                                                                      {"3", DoorState::Open},
                                                                      {"b", DoorState::Destroyed}}};
    const std::array<std::pair<char, DoorSide>, 4> sides = {
        {{'w', kDoorWest}, {'n', kDoorNorth}, {'e', kDoorEast}, {'s', kDoorSouth}}};
    // Each half covers two sides (west and north, then east and south), with all four states for
    // both sides, giving "wdoor1", "ndoor1", "wdoor2", "ndoor2" and so on before any east or south
    // door.
    for (int half = 0; half < 2; ++half) {
        for (const auto& [suffix, state] : states) {
            for (int k = 0; k < 2; ++k) {
                const auto [letter, side] = sides[static_cast<std::size_t>(half * 2 + k)];
                t.cell("DoorList", "", std::string(1, letter) + "door" + suffix + ".bmp", true,
                       [state = state, side = side] { return doorSprite(state, side); });
            }
        }
    }
}

void addFlames(TableBuilder& t) {
    for (int f = 0; f < 4; ++f) {
        t.cell("FlameList", "", std::string("shoot") + kFacingLetters[f] + ".bmp", true,
               [f] { return muzzleFlash(f); });
    }
    t.cell("FlameList", "flame", "transparent.bmp", true, transparentCell);
    t.cell("FlameList", "flame1", "flame1.bmp", true, [] { return freshFlame(1); });
    t.cell("FlameList", "flame2", "flame2.bmp", true, [] { return freshFlame(2); });
}

void addObjects(TableBuilder& t) {
    const std::array<std::tuple<const char*, const char*, QImage (*)()>, 6> singles = {
        {{"splat", "splat.bmp", remains},
         {"mok", "mok.bmp", dataUnit},
         {"toxin", "toxin.bmp", toxins},
         {"archive", "vaskorrarch.bmp", archive},
         {"cargo", "cargo.bmp", console},
         {"damping", "damping.bmp", dampingControls}}};
    // Each single object has its own key and a file name taken from the tuple, which need not
    // match the key ("archive" is "vaskorrarch.bmp").
    for (const auto& [key, file, draw] : singles) t.cell("MiscList", key, file, true, draw);
    // Adds a second row for "blank.bmp"; the file was already recorded by addAliens, so only the
    // row is new.
    t.cell("MiscList", "empty", "blank.bmp", false, voidTile);
    for (int part = 1; part <= 3; ++part) {
        const std::string key = "controls" + std::to_string(part);
        t.cell("MiscList", key, key + ".bmp", true, [part] { return controlComputer(part); });
    }
    for (int part = 1; part <= 4; ++part) {
        const std::string key = "airpump" + std::to_string(part);
        t.cell("MiscList", key, key + ".bmp", true, [part] { return airPump(part); });
    }
    // Quarters clockwise from north-west; the north-west one holds a single hit.
    const std::array<const char*, 4> quarters = {"nw", "ne", "se", "sw"};
    for (int q = 0; q < 4; ++q) {
        // The north-west quarter goes from one hit straight to shattered; the others pass through
        // a cracked step, so hits count down from full to 0.
        const int full = q == 0 ? 1 : 2;
        for (int hits = full; hits >= 0; --hits) {
            // Worked cases: for q 0, hits 1 is Intact and 0 Shattered; for q 1, hits 2 is Intact,
            // 1 Cracked and 0 Shattered.
            const PodDamage damage = hits == 0      ? PodDamage::Shattered
                                     : hits == full ? PodDamage::Intact
                                                    : PodDamage::Cracked;
            const std::string key = std::string("cryo-") + quarters[static_cast<std::size_t>(q)] +
                                    "-" + std::to_string(hits);
            t.cell("MiscList", key, key + ".bmp", true,
                   [q, damage] { return cryoQuarter(q, damage); });
        }
    }
    t.cell("MiscList", "blood", "blood.bmp", true, bloodStain);
}

void addRings(TableBuilder& t) {
    const std::array<std::tuple<Ring, const char*, const char*>, 3> rings = {
        {{Ring::Flame, "flame", "48flame"},
         {Ring::Target, "targetring", "targetring"},
         {Ring::Select, "mselect", "mselect"}}};
    const std::array<std::tuple<RingCut, const char*, const char*>, 4> cuts = {
        {{RingCut::None, "", ""},
         {RingCut::Top, "top", "_top"},
         {RingCut::Left, "left", "_left"},
         {RingCut::TopLeft, "topleft", "_top_left"}}};
    for (const auto& [ring, key, stem] : rings) {
        for (const auto& [cut, keySuffix, fileSuffix] : cuts) {
            // Left-cut rings lose kRingCut columns: 48 - 8 = 40 wide, matching the crop in
            // ringSprite so writeAllBitmaps's size check passes.
            const int w =
                (cut == RingCut::Left || cut == RingCut::TopLeft) ? kRing - kRingCut : kRing;
            const int h =
                (cut == RingCut::Top || cut == RingCut::TopLeft) ? kRing - kRingCut : kRing;
            // Keys and file names are built from different pieces; for example, Flame with TopLeft
            // gives key "flametopleft" and file "48flame_top_left.bmp".
            t.add("BigList", std::string(key) + keySuffix, std::string(stem) + fileSuffix + ".bmp",
                  w, h, true, [ring = ring, cut = cut] { return ringSprite(ring, cut); });
        }
    }
    t.add("SmallList", "overwatch", "overwatch.bmp", kSmall, kSmall, true, overwatchMark);
    t.add("SmallList", "jammed", "jammed.bmp", kSmall, kSmall, true, jammedMark);
}

const TableBuilder& table() {
    // A function-local static is built once, on first use, and C++ makes that initialisation
    // thread-safe; the call order below fixes the order of lists, rows and files.
    static const TableBuilder built = [] {
        TableBuilder t;
        addMarines(t);
        addAliens(t);
        addHatches(t);
        addSurfaces(t, "FloorList", "32floor", floorTile);
        addDoors(t);
        addSurfaces(t, "WallList", "32wall", wallTile);
        addFlames(t);
        addObjects(t);
        addRings(t);
        return t;
    }();
    return built;
}

// Least significant byte first; for example, 54 written with size 4 gives bytes 36 00 00 00. The
// caller must keep offset + size inside the array.
void putLittleEndian(QByteArray& bytes, int offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

}  // namespace

const std::vector<ImageListEntry>& imageLists() {
    return table().rows_;
}

const std::vector<Bitmap>& bitmaps() {
    return table().files_;
}

// A linear search that calls the drawing each time, so every call renders afresh; an empty QImage
// means the name was not found.
QImage drawBitmap(const std::string& file) {
    for (const Bitmap& b : bitmaps()) {
        if (b.file == file) return b.draw();
    }
    return {};
}

bool writeBmp24(const QImage& image, const QString& path, QString* error) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // BMP rows are padded to a multiple of 4 bytes; a 5-pixel row is 15 bytes, rounded to 16,
    // while 32, 40, 48 and 16 pixels need no padding.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * rgb.height();
    // 54 bytes is the 14-byte file header plus the 40-byte info header; zero fill leaves
    // compression at none and the palette counts at 0.
    QByteArray bytes(54 + pixelBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    putLittleEndian(bytes, 10, 54, 4);
    putLittleEndian(bytes, 14, 40, 4);
    putLittleEndian(bytes, 18, static_cast<std::uint32_t>(rgb.width()), 4);
    // A positive height tells readers the rows are stored bottom-up, which the copy loop below
    // follows.
    putLittleEndian(bytes, 22, static_cast<std::uint32_t>(rgb.height()), 4);
    putLittleEndian(bytes, 26, 1, 2);
    putLittleEndian(bytes, 28, 24, 2);
    putLittleEndian(bytes, 34, static_cast<std::uint32_t>(pixelBytes), 4);
    putLittleEndian(bytes, 38, 2835, 4);  // 72 dots per inch, both ways
    putLittleEndian(bytes, 42, 2835, 4);
    for (int y = 0; y < rgb.height(); ++y) {
        const int row = 54 + (rgb.height() - 1 - y) * rowBytes;  // bottom-up rows
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            // The BMP format stores each pixel as blue, green, red.
            bytes[row + x * 3] = static_cast<char>(qBlue(p));
            bytes[row + x * 3 + 1] = static_cast<char>(qGreen(p));
            bytes[row + x * 3 + 2] = static_cast<char>(qRed(p));
        }
    }
    QFile file(path);
    // A short write counts as a failure just like a failed open; error may be null, in which case
    // only the return value reports the problem.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeAllBitmaps(const QString& folder, QString* error) {
    // mkpath succeeds when the folder already exists, so repeated runs can overwrite files in
    // place.
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    for (const Bitmap& b : bitmaps()) {
        const QImage image = b.draw();
        // Each drawing is checked against the size recorded in the table before writing, so a
        // mismatch stops the run; files written before it stay on disk.
        if (image.width() != b.width || image.height() != b.height) {
            if (error) {
                *error = QStringLiteral("%1 came out %2 x %3, expected %4 x %5")
                             .arg(QString::fromStdString(b.file))
                             .arg(image.width())
                             .arg(image.height())
                             .arg(b.width)
                             .arg(b.height);
            }
            return false;
        }
        if (!writeBmp24(image, dir.filePath(QString::fromStdString(b.file)), error)) return false;
    }
    return true;
}

}  // namespace vaskorr::art
