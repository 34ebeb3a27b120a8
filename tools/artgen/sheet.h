// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every bitmap, enlarged and labelled, list by list, plus a small board
// composed from them the way the game lays a cell (floor, door, object, fire, unit, rings).
#pragma once

#include <QImage>
#include <QString>

namespace vaskorr::art {

// Renders the sheet. Needs a GUI application object for its labels.
QImage contactSheet();

// Renders the sheet and saves it as PNG. Returns false and sets `error` on failure.
bool writeContactSheet(const QString& path, QString* error);

}  // namespace vaskorr::art
