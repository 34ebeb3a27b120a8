// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <cstdio>
#include <vector>

namespace vaskorr::mappic {
namespace {

// With five features present, the key has three rows, and the last row holds one swatch.
constexpr int kKeyColumns = 2;  // swatches side by side in one row of the key

// Evaluated at compile time: each swatch's feature must equal its index, so colourOf can index
// kSwatches by the enum value.
constexpr bool swatchesInFeatureOrder() {
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        if (kSwatches[i].feature != static_cast<Feature>(i)) return false;
    }
    return true;
}
static_assert(swatchesInFeatureOrder(), "colourOf indexes the swatches by feature");

std::string hexColour(QRgb colour) {
    // "#rrggbb" is seven characters plus the terminator. The alpha byte is dropped.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(colour), qGreen(colour), qBlue(colour));
    return text;
}

std::string keyCells(const Swatch& s) {
    return "<td class=\"swatch\" width=\"12\" bgcolor=\"" + hexColour(s.colour) +
           "\">&nbsp;</td><td class=\"key\">" + s.label + "</td>";
}

}  // namespace

QRgb colourOf(Feature feature) {
    return kSwatches[static_cast<std::size_t>(feature)].colour;
}

std::string legendHtml(const std::array<bool, kFeatureCount>& present) {
    std::vector<const Swatch*> shown;
    // Features that are present keep their kSwatches order, and absent ones leave no gap.
    for (const Swatch& s : kSwatches) {
        if (present[static_cast<std::size_t>(s.feature)]) shown.push_back(&s);
    }
    std::string html = "<table class=\"legend\" cellspacing=\"3\" cellpadding=\"1\">\n";
    for (std::size_t i = 0; i < shown.size(); i += kKeyColumns) {
        html += "<tr>";
        for (std::size_t k = i; k < i + kKeyColumns && k < shown.size(); ++k) {
            html += keyCells(*shown[k]);
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}

}  // namespace vaskorr::mappic
