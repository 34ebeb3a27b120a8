#include "turn/view.h"

#include "marine/control_panel.h"

namespace vaskorr {
namespace {

// The view may show up to three columns and rows of void beyond the top-left edges of the map,
// and up to one column and two rows beyond its bottom-right edges.
constexpr int kMinCentreX = 13;
constexpr int kMinCentreY = 6;

}  // namespace

void clampViewCentre(GameState& s) {
    if (s.CenterX < kMinCentreX)
        s.CenterX = kMinCentreX;
    else if (s.CenterX > s.maxXused - kMinCentreX)
        s.CenterX = wrap16(s.maxXused - kMinCentreX);
    if (s.CenterY < kMinCentreY)
        s.CenterY = kMinCentreY;
    else if (s.CenterY > s.maxYused - kMinCentreY)
        s.CenterY = wrap16(s.maxYused - kMinCentreY);
}

void Drawscrn(Game& g) {
    clampViewCentre(g.s);
    DrawRadar(g);
    SetButtons(g);
    g.platform.redrawBoard();
}

void DrawRadar(Game& g) {
    g.platform.redrawScanner();
}

}  // namespace vaskorr
