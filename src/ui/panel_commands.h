// Which procedure of the game each button of the control panel runs.
#pragma once

#include "state/game.h"
#include "state/panel.h"

namespace vaskorr::ui {

using ButtonHandler = void (*)(Game&);

// The click handler of a command button.
ButtonHandler buttonHandler(Button button);

}  // namespace vaskorr::ui
