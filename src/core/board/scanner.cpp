// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/scanner.h"

#include <algorithm>

#include "board/view.h"

namespace vaskorr {

int scannerScale(const GameState& s, int width) {
    if (s.board.maxX == 0 || s.board.maxY == 0) return 1;
    const int m = std::max(s.board.maxX - s.board.minX + 2, s.board.maxY - s.board.minY + 2);
    return std::max(1, width / std::max(1, m));
}

void clickScanner(Game& g, int button, int x, int y) {
    if (button == kMouseLeft) {
        const int scale = scannerScale(g.s, kScannerUnits);
        // Whole cells towards minus infinity, as for a point left of or above the scanner.
        const auto cell = [scale](int units) {
            return units >= 0 ? units / scale : -((-units + scale - 1) / scale);
        };
        g.s.view.centerX = wrap16(cell(x));
        g.s.view.centerY = wrap16(cell(y));
        drawBoard(g);
    } else if (button == kMouseRight) {
        g.platform.redrawScanner();
    }
}

}  // namespace vaskorr
