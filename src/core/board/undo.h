// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of the selected marine's last action: one snapshot, taken before an undoable action and
// cleared by anything that cannot be taken back.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Takes the snapshot of the selected marine and offers the undo button.
void saveUndo(Game& g);

// Drops the snapshot and withdraws the undo button.
void dropUndo(Game& g);

// The undo button: puts the selected marine back as the snapshot holds it.
void undoLastAction(Game& g);

}  // namespace vaskorr
