// SPDX-License-Identifier: GPL-3.0-or-later
// A small sample board composed from the bitmaps, shown on the contact sheet.
#pragma once

#include <QImage>

namespace vaskorr::art {

// The sample board at board scale (32 pixels a cell).
QImage sampleBoard();

}  // namespace vaskorr::art
