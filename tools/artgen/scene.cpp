// SPDX-License-Identifier: GPL-3.0-or-later
// A small sample board for the contact sheet, composed from the written bitmaps with the
// board's own layering and door-orientation rule, to judge whether the pieces fit together.
#include <QPainter>
#include <array>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "scene.h"

namespace vaskorr::art {

namespace {

// Upper case: wall style; lower case: floor style; 1..4: door (closed, moving, open, broken)
// on floor a; '*': Skarrid entry; '+': marine exit; space: void.
constexpr std::array<const char*, 10> kLayout = {
    "AAAAAABBBBBAAAAA", "AaaaaAAAAAkkkkkA", "Aaaaa1bbbbbkkkkA", "AaaaaADDDDbkkkkA",
    "AA3AAA   QbkkkkA", " Aa A    Q2AAAAA", " Aa AHHHHQbQ    ", " Aa*A    QbQ    ",
    " A+AA    QbQ    ", "         Q*Q    "};

struct Piece {
    int x;
    int y;
    std::string file;
};

struct Mark {
    int x;
    int y;
    std::string file;
    int facing;
};

const std::vector<Piece> kPieces = {
    {4, 1, "blood.bmp"},      {1, 1, "cargo.bmp"},      {13, 1, "cryo-nw-1.bmp"},
    {14, 1, "cryo-ne-1.bmp"}, {13, 2, "cryo-sw-2.bmp"}, {14, 2, "cryo-se-0.bmp"},
    {8, 2, "flame1.bmp"},     {9, 2, "flame2.bmp"},     {2, 4, "shoots.bmp"},
    {2, 3, "mok.bmp"},        {3, 2, "smane.bmp"},      {2, 3, "mans.bmp"},
    {6, 2, "fmane.bmp"},      {2, 6, "cmans.bmp"},      {11, 3, "skarridw.bmp"},
    {12, 4, "skarridn2.bmp"}, {10, 7, "blip2.bmp"},     {11, 1, "blip.bmp"},
    {1, 3, "toxin.bmp"},      {3, 1, "splat.bmp"},
};

const std::vector<Mark> kMarks = {
    {3, 2, "mselect.bmp", -1},  {11, 3, "targetring.bmp", -1}, {12, 4, "48flame.bmp", -1},
    {2, 3, "overwatch.bmp", 2}, {2, 6, "jammed.bmp", 2},
};

char at(int x, int y) {
    if (y < 0 || y >= static_cast<int>(kLayout.size()) || x < 0 || x >= 16) return ' ';
    return kLayout[static_cast<std::size_t>(y)][x];
}

bool hasFloor(int x, int y) {
    const char c = at(x, y);
    return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '4');
}

// The first of north, east, south, west with floor, as entries and exits choose their way.
int openSide(int x, int y) {
    const std::array<std::pair<int, int>, 4> steps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    for (int d = 0; d < 4; ++d) {
        if (hasFloor(x + steps[static_cast<std::size_t>(d)].first,
                     y + steps[static_cast<std::size_t>(d)].second)) {
            return d;
        }
    }
    return 0;
}

std::string doorFile(int x, int y, char state) {
    const bool across = !hasFloor(x - 1, y) && !hasFloor(x + 1, y);
    const bool second = hasFloor(x - 1, y - 1);
    const char side = across ? (second ? 's' : 'n') : (second ? 'e' : 'w');
    const std::string suffix = state == '4' ? "b" : std::string(1, state);
    return std::string(1, side) + "door" + suffix + ".bmp";
}

std::string terrainFile(int x, int y) {
    const char c = at(x, y);
    const char letters[] = "nesw";
    if (c >= 'a' && c <= 'z') return std::string("32floor") + c + ".bmp";
    if (c >= 'A' && c <= 'Z')
        return std::string("32wall") + static_cast<char>(c - 'A' + 'a') + ".bmp";
    if (c == '*') return std::string("skrent") + letters[openSide(x, y)] + ".bmp";
    if (c == '+') return std::string("exit") + "swne"[openSide(x, y)] + ".bmp";
    if (c >= '1' && c <= '4') return "32floora.bmp";
    return "blank.bmp";
}

// Where a weapon-state mark sits for a marine facing that way: behind him.
QPoint markOffset(int facing) {
    const std::array<QPoint, 4> offsets = {QPoint(8, 14), QPoint(2, 8), QPoint(8, 2),
                                           QPoint(14, 8)};
    return offsets[static_cast<std::size_t>(facing)];
}

void layKeyed(QPainter& p, QPoint at, const std::string& file) {
    p.drawImage(at, keyToAlpha(drawBitmap(file)));
}

}  // namespace

QImage sampleBoard() {
    QImage board(16 * kCell, static_cast<int>(kLayout.size()) * kCell, QImage::Format_RGB32);
    QPainter p(&board);
    for (int y = 0; y < static_cast<int>(kLayout.size()); ++y) {
        for (int x = 0; x < 16; ++x) {
            const QPoint px(x * kCell, y * kCell);
            p.drawImage(px, drawBitmap(terrainFile(x, y)));
            const char c = at(x, y);
            if (c >= '1' && c <= '4') layKeyed(p, px, doorFile(x, y, c));
        }
    }
    for (const Piece& piece : kPieces)
        layKeyed(p, QPoint(piece.x * kCell, piece.y * kCell), piece.file);
    for (const Mark& mark : kMarks) {
        const QPoint cell(mark.x * kCell, mark.y * kCell);
        const QPoint at =
            mark.facing < 0 ? cell - QPoint(kRingCut, kRingCut) : cell + markOffset(mark.facing);
        layKeyed(p, at, mark.file);
    }
    p.end();
    return board;
}

}  // namespace vaskorr::art
