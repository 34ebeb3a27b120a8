/*
 * Spends and checks the selected marine's action points and the shared command points, and
 * refreshes the panel's AP and CP labels after each change. ChangeAP draws first on the marine's
 * AP and passes any shortfall on to marCP.
 */
#include "turn/points.h"

#include "turn/selection.h"

namespace vaskorr {
namespace {

void refreshAPLabel(Game& g) {
    if (const MarineRecord* m = selectedMarine(g.s)) g.panel.lblAP = "AP: " + pointCharacter(m->AP);
}

void refreshCPLabel(Game& g) {
    g.panel.lblCP = "CP: " + pointCharacter(g.s.marCP);
}

}  // namespace

std::string pointCharacter(int points) {
    // The label shows one character offset from '0': 5 gives '5', 10 gives ':', and 80 reaches
    // code 128, which takes the two-byte UTF-8 branch.
    int code = '0' + points;
    if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
    if (code >= 0x80 && code < 0x100) {  // the Latin-1 character, written as UTF-8
        return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return "?";
}

void ChangeAP(Game& g, int cost) {
    MarineRecord* m = selectedMarine(g.s);
    if (cost != 0 && m) {
        m->AP = wrap16(m->AP - cost);
        // E.g. AP 2, cost 5: AP becomes -3, marCP drops by 3, and AP is set back to 0.
        if (m->AP < 0) {  // the pool pays the shortfall
            g.s.marCP = wrap16(g.s.marCP + m->AP);
            m->AP = 0;
        }
    }
    refreshAPLabel(g);
    refreshCPLabel(g);
}

void ChangeCP(Game& g, int cost) {
    g.s.marCP = wrap16(g.s.marCP - cost);
    refreshCPLabel(g);
}

bool canAfford(const GameState& s, int cost) {
    const MarineRecord* m = selectedMarine(s);
    return m && m->AP + s.marCP >= cost;
}

}  // namespace vaskorr
