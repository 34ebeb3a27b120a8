// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a map plan, one per kind of feature, and the key that names them on a briefing.
#pragma once

#include <QColor>
#include <array>
#include <string>

namespace vaskorr::mappic {

// Every kind of feature a plan can show. The key lists them in this order.
enum class Feature {
    Floor,
    Wall,
    Door,
    Entry,
    Bulkhead,
    Exit,
    StartSquad1,
    StartSquad2,
    Object,
    Contact,
    Marked,
};
inline constexpr int kFeatureCount = 11;

struct Swatch {
    Feature feature;
    QRgb colour;
    const char* label;
};

// Void is the dark between the decks; it is the background and has no entry in the key.
inline constexpr QRgb kVoidColour = 0xFF0B0F0D;

inline constexpr std::array<Swatch, kFeatureCount> kSwatches = {{
    {Feature::Floor, 0xFF8A9197, "deck"},
    {Feature::Wall, 0xFF434A52, "wall"},
    {Feature::Door, 0xFF2F6FE8, "door"},
    {Feature::Entry, 0xFF2BB04C, "Skarrid entry point"},
    {Feature::Bulkhead, 0xFF9EE060, "bulkhead (entry that can be sealed)"},
    {Feature::Exit, 0xFFE03232, "exit"},
    {Feature::StartSquad1, 0xFF38CBF5, "first squad deploys"},
    {Feature::StartSquad2, 0xFFF59A36, "second squad deploys"},
    {Feature::Object, 0xFFFFE04A, "mission object or machinery"},
    {Feature::Contact, 0xFFD846D8, "radar contact"},
    {Feature::Marked, 0xFFFFFFFF, "objective area"},
}};

QRgb colourOf(Feature feature);

// The key as a small HTML table (rich text that Qt's browser shows), one swatch per feature the
// plan holds, in the order of kSwatches. `present` is indexed by Feature.
std::string legendHtml(const std::array<bool, kFeatureCount>& present);

}  // namespace vaskorr::mappic
