#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests scripts/check-layers.sh on small core trees made in a temporary folder: a tree that keeps
# the direction passes, and each way of breaking it is caught and reported at its line.
#   check_layers_test.sh PATH_TO_CHECK_LAYERS_SH
set -uo pipefail

checker=${1:?usage: $0 PATH_TO_CHECK_LAYERS_SH}
checker=$(cd "$(dirname "$checker")" && pwd)/$(basename "$checker")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A core that keeps the direction: every folder includes its own and lower levels only.
make_good_tree() {
    local core=$1
    mkdir -p "$core"/{state,board,marine,skarrid,missions,turn}
    printf 'state\nboard   # the shared rules\n\nmarine skarrid missions\nturn\n' >"$core/layers.txt"
    printf '#pragma once\n#include <vector>\n' >"$core/state/game.h"
    printf '#include "game.h"\n#include "state/game.h"\n' >"$core/state/game.cpp"
    printf '#pragma once\n#include "state/game.h"\n' >"$core/board/view.h"
    printf '#include "board/view.h"\n#include "./view.h"\n' >"$core/board/view.cpp"
    printf '#pragma once\n#include "board/view.h"\n' >"$core/marine/orders.h"
    printf '#pragma once\n#include "state/game.h"\n' >"$core/skarrid/moves.h"
    printf '#pragma once\n  #  include "board/view.h"\n' >"$core/missions/table.h"
    printf '#include "marine/orders.h"\n#include "skarrid/moves.h"\n#include "missions/table.h"\n' \
        >"$core/turn/sequence.cpp"
    printf '#pragma once\n' >"$core/turn/sequence.h"
}

# name | file added to the good tree | its text | exit status | text the report must hold
cases=(
    'a good tree passes|||0|'
    'a downward include passes|turn/keys.cpp|#include "state/game.h"\n#include "board/view.h"|0|'
    'a downward ../ include passes|marine/fire.cpp|#include "../state/game.h"\n#include "../board/view.h"|0|'
    'a system include is not read|state/grid.cpp|#include <turn/sequence.h>\n#include <vector>|0|'
    'an upward include fails|board/doors.cpp|// doors\n#include "turn/sequence.h"|1|core/board/doors.cpp:2: includes turn/sequence.h (level 4, turn) from level 2, board: upwards'
    'an upward include from a header fails|state/panel.h|#include "missions/table.h"|1|core/state/panel.h:1: includes missions/table.h (level 3, missions) from level 1, state: upwards'
    'a sibling include fails|marine/kills.cpp|#include "skarrid/moves.h"|1|core/marine/kills.cpp:1: includes skarrid/moves.h (level 3, skarrid) from level 3, marine: same level'
    'a ../ upward include fails|state/grid.cpp|#include "../turn/sequence.h"|1|core/state/grid.cpp:1: includes turn/sequence.h (level 4, turn) from level 1, state: upwards'
    'a ../ sibling include fails|skarrid/sight.cpp|#include "../marine/orders.h"|1|core/skarrid/sight.cpp:1: includes marine/orders.h (level 3, marine) from level 3, skarrid: same level'
    'a ../../core/ upward include fails|board/sight.cpp|#include "../../core/turn/sequence.h"|1|core/board/sight.cpp:1: includes turn/sequence.h (level 4, turn)'
    'an include out of the core fails|turn/keys.cpp|#include "../../ui/window.h"|1|core/turn/keys.cpp:1: includes ../../ui/window.h (outside the core) from level 4, turn'
    'a folder missing from the layers file fails|extra/tools.cpp|#include "state/game.h"|1|core/extra/tools.cpp:1: folder extra is not placed in'
    'an include of an unplaced folder fails|turn/keys.cpp|#include "extra/tools.h"|1|includes extra/tools.h (folder extra is not placed) from level 4, turn'
)

passed=0
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r name file text want_status want_text <<<"$row"
    case_dir=$work/case$((passed + failed))
    make_good_tree "$case_dir/core"
    if [[ -n $file ]]; then
        mkdir -p "$(dirname "$case_dir/core/$file")"
        printf '%b\n' "$text" >"$case_dir/core/$file"
    fi
    report=$(cd "$case_dir" && bash "$checker" core 2>&1)
    status=$?
    if [[ $status -ne $want_status ]]; then
        echo "FAIL: $name: exit status $status, expected $want_status"
        echo "$report"
        ((++failed))
    elif [[ -n $want_text && $report != *"$want_text"* ]]; then
        echo "FAIL: $name: the report does not hold: $want_text"
        echo "$report"
        ((++failed))
    elif [[ $want_status -eq 1 && $(grep -c . <<<"$report") -ne 1 ]]; then
        echo "FAIL: $name: expected one line, got:"
        echo "$report"
        ((++failed))
    else
        ((++passed))
    fi
done

# The layers file may be given apart from the core, and a level may be moved by editing it alone.
make_good_tree "$work/moved/core"
printf 'state board\nmarine skarrid missions\nturn\n' >"$work/moved/levels.txt"
printf '#include "board/view.h"\n' >"$work/moved/core/state/grid.cpp"
report=$(bash "$checker" "$work/moved/core" "$work/moved/levels.txt" 2>&1)
if [[ $? -eq 1 && $report == *"state/grid.cpp:1: includes board/view.h (level 1, board) from level 1, state: same level"* ]]; then
    ((++passed))
else
    echo "FAIL: a layers file given apart: $report"
    ((++failed))
fi

# Bad arguments are not taken for a clean tree.
for args in "" "$work/none" "$work/moved/core $work/none.txt"; do
    # shellcheck disable=SC2086
    bash "$checker" $args >/dev/null 2>&1
    if [[ $? -eq 2 ]]; then ((++passed)); else
        echo "FAIL: arguments '$args' are not refused"
        ((++failed))
    fi
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
