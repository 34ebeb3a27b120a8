// SPDX-License-Identifier: GPL-3.0-or-later
// The board view's share of the driver: its procedures for `call`, and the `tile` answer.
#include "board/cell_picture.h"
#include "board/view.h"
#include "cli/call_registry.h"

namespace vaskorr::cli {
namespace {

// An image becomes a two-element JSON array: the name of its image list, then its position in that
// list.
Json imageJson(const ImageRef& image) {
    return Json::array({imageListName(image.list), image.position});
}

// An absent overlay becomes JSON null, so the `tile` answer keeps its ring and small keys even
// when the cell has neither.
Json placedJson(const std::optional<PlacedImage>& placed) {
    return placed ? imageJson(placed->image) : Json(nullptr);
}

}  // namespace

void registerViewProcedures(ProcedureTable& t) {
    t["Drawscrn"] = gameProc<drawBoard>();
    t["DrawRadar"] = gameProc<drawScanner>();
    t["animTimer_Timer"] = gameProc<animationTick>();
    t["DrawTile"] = {2, [](Game& g, Args a) -> std::optional<int> {
                         drawTile(g, a[0], a[1]);
                         return std::nullopt;
                     }};
}

// Answers the `tile` command: the coordinates are echoed back under "tile", and the cell's images
// follow as pairs in the order composeCell lists them.
Json tileJson(const GameState& s, int x, int y) {
    CellPicture picture = composeCell(s, x, y);
    Json images = Json::array();
    for (const ImageRef& image : picture.images) images.push_back(imageJson(image));
    return Json{{"tile", {x, y}},
                {"images", images},
                {"ring", placedJson(picture.ring)},
                {"small", placedJson(picture.small)}};
}

}  // namespace vaskorr::cli
