#include "marine/control_panel.h"

namespace vaskorr {

// The panel rules arrive with the marine actions; until then the panel keeps what it shows.
void SetButtons(Game&) {}

}  // namespace vaskorr
