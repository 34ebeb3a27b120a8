// SPDX-License-Identifier: GPL-3.0-or-later
// The setups of the eighteen missions: each deploys its squads, sets its reinforcement and
// objective values and opens the placement stage (KESH 2 begins the mission at once).
#pragma once

#include "state/game.h"

namespace vaskorr {

// Campaign 1, KESH.
void setUpKesh1(Game& g);
void setUpKesh2(Game& g);  // random deployment, no placement stage
void setUpKesh3(Game& g);  // the data unit starts with slot 4
void setUpKesh4(Game& g);
void setUpKesh5(Game& g);
void setUpKesh6(Game& g);

// Campaign 2, TORVAK.
void setUpTorvak1(Game& g);
void setUpTorvak2(Game& g);
void setUpTorvak3(Game& g);  // seven marines in squads of four and three
void setUpTorvak4(Game& g);
void setUpTorvak5(Game& g);
void setUpTorvak6(Game& g);  // seven marines in one squad

// Campaign 3, VALDREN.
void setUpValdren1(Game& g);
void setUpValdren2(Game& g);
void setUpValdren3(Game& g);
void setUpValdren4(Game& g);
void setUpValdren5(Game& g);  // the pods' hit counters
void setUpValdren6(Game& g);  // slots 4 and 9 carry the toxins

}  // namespace vaskorr
