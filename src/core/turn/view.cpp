#include "turn/view.h"

#include <cstdlib>

#include "marine/control_panel.h"
#include "turn/selection.h"

namespace vaskorr {
namespace {

// The view may show up to three columns and rows of void beyond the top-left edges of the map,
// and up to one column and two rows beyond its bottom-right edges.
constexpr int kMinCentreX = 13;
constexpr int kMinCentreY = 6;

constexpr int kLeftButton = 1;
constexpr int kBlipFrames = 3;

// One axis of a drag: past a whole cell of movement the centre steps against the drag and the
// anchor follows the mouse.
void dragAxis(i16& centre, i16& anchor, int pos, int distance) {
    if (distance <= kCellPixels) return;
    centre = wrap16(pos <= anchor ? centre + 1 : centre - 1);
    anchor = wrap16(pos);
}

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

void DrawTile(Game& g, int x, int y) {
    const GameState& s = g.s;
    if (ViewWindow::of(s).shows(x, y) && inUsedArea(s, x, y)) g.platform.redrawCell(x, y);
    // A door or a shot being animated settles first; its scanner dot and the panel follow then.
    i16 door = s.map.at(x, y, kLayerDoor);
    i16 fire = s.map.at(x, y, kLayerFire);
    if (door == kDoorMoving || fire == kFireMuzzle) return;
    DrawRadarTile(g, x, y);
    Set_Marine_Name(g);
    if (s.MarinePhase > 0) SetButtons(g);
}

void DrawRadar(Game& g) {
    g.platform.redrawScanner();
}

void DrawRadarTile(Game& g, int, int) {
    g.platform.redrawScanner();
}

void animTimer_Timer(Game& g) {
    for (BlipRecord& b : g.s.blips) {
        if (b.state != kBlipOnBoard) continue;
        b.frame = wrap16(b.frame + 1);
        if (b.frame > kBlipFrames) b.frame = 1;
        DrawTile(g, b.x, b.y);
    }
}

void map_MouseMove(Game& g, int button, int, int px, int py) {
    if ((button & kLeftButton) == 0) return;
    GameState& s = g.s;
    int dx = std::abs(s.scrollX - px);
    int dy = std::abs(s.scrollY - py);
    if (dx < kCellPixels && dy < kCellPixels) return;
    s.scrollFlag = true;
    dragAxis(s.CenterX, s.scrollX, px, dx);
    dragAxis(s.CenterY, s.scrollY, py, dy);
    Drawscrn(g);
}

std::optional<BoardClick> map_MouseUp(Game& g, int button, int shift, int px, int py) {
    GameState& s = g.s;
    s.scrollX = wrap16(px);
    s.scrollY = wrap16(py);
    if (s.scrollFlag) {
        s.scrollFlag = false;
        return std::nullopt;
    }
    return BoardClick{button, shift, {px / kCellPixels, py / kCellPixels}};
}

}  // namespace vaskorr
