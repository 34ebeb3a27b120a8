// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the progress file: refused whole, or read into records that stay in their bounds,
// write back to a text that reads as the same records, and take new results without leaving them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "missions/progress.h"
#include "state/types.h"

using namespace vaskorr;

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "progress: %s\n", what);
    std::abort();
}

bool sameRecords(const CampaignProgress& a, const CampaignProgress& b) {
    for (int k = 0; k < kMissionCount; ++k) {
        const MissionRecord& x = a.missions[static_cast<std::size_t>(k)];
        const MissionRecord& y = b.missions[static_cast<std::size_t>(k)];
        if (!x.played() && !y.played()) continue;  // an all-zero line is not written back
        if (x.won != y.won || x.lost != y.lost || x.drawn != y.drawn || x.bestTurns != y.bestTurns)
            return false;
    }
    return true;
}

void requireBounded(const CampaignProgress& progress) {
    for (const MissionRecord& r : progress.missions) {
        for (int count : {r.won, r.lost, r.drawn, r.bestTurns})
            require(count >= 0 && count <= kProgressCountLimit, "a count left its bounds");
        require((r.won == 0) == (r.bestTurns == 0), "a best turn count does not fit the wins");
    }
}

void requireRoundTrip(const CampaignProgress& progress) {
    const ProgressParse again = parseProgress(progressText(progress));
    require(again.error.empty(), "the game refused a text it wrote itself");
    require(sameRecords(again.progress, progress), "the text written back reads differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProgressParse parse = parseProgress(text);
    if (!parse.error.empty()) {
        require(sameRecords(parse.progress, CampaignProgress{}), "a refused file kept records");
        return 0;
    }
    requireBounded(parse.progress);
    requireRoundTrip(parse.progress);

    // New results, chosen by the input's first bytes, on top of what was read.
    for (std::size_t k = 0; k + 2 < size && k < 48; k += 3) {
        const int index = data[k] % (kMissionCount + 2) - 1;  // one beyond each end too
        const int result = data[k + 1] % 4 - 1;
        const int turns = static_cast<int>(data[k + 2]) * 4096 - 8;
        recordResult(parse.progress, index, result, turns);
    }
    requireBounded(parse.progress);
    requireRoundTrip(parse.progress);
    return 0;
}
