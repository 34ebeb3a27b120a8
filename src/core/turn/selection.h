// Choosing the marine the player acts with.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Selects the next marine on the board.
void GetNextMarine(Game& g);

// The Next Marine button.
void Nextmarine_Click(Game& g);

// Ends the mission when no marine is left on the board.
void NoMoreMarines(Game& g);

// Recentres the view on marine `index` when it lies outside the view.
void MakeMarineVisible(Game& g, int index);

// Writes the selected marine's name line into the panel.
void Set_Marine_Name(Game& g);

}  // namespace vaskorr
