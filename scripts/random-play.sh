#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random play of all eighteen missions in the sanitizer build (address and undefined behaviour,
# as the second build of scripts/test.sh), or with --release in the release build:
# SEEDS_PER_MISSION games a map (default 56), seeds FIRST, FIRST+1, ... (--from FIRST, default 1),
# random legal actions, the game's invariants checked after every action. Prints a summary and
# exits non-zero when any game failed: broke an invariant, crashed or hung. The replay script of
# each failed game is kept in the build's random-play/ folder; replay it with
#   <build>/bin/vaskorr-cli --seed N FILE
#   scripts/random-play.sh [--release] [--from FIRST] [SEEDS_PER_MISSION]
# Environment: VASKORR_ASAN_BUILD names the sanitizer build's folder (default build-asan),
# VASKORR_BUILD the release build's (default build), VASKORR_RANDOM_JOBS the missions played at a
# time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/random-play.sh [--release] [--from FIRST] [SEEDS_PER_MISSION]" >&2
    exit 2
}
release=0
first=1
while (($#)); do
    case "$1" in
        --release) release=1 ;;
        --from) [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage; first="$2"; shift ;;
        *) break ;;
    esac
    shift
done
seeds="${1:-56}"
[[ "$seeds" =~ ^[1-9][0-9]*$ ]] && (($# <= 1)) || usage
jobs="$(nproc)"
game_timeout=60  # seconds a game may take in the sanitizer build before it counts as a hang
batch=8          # games a run of the program, so that a hang is caught within a few minutes

if ((release)); then
    build="${VASKORR_BUILD:-build}"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    batch=64  # a release game takes a fraction of a second
else
    build="${VASKORR_ASAN_BUILD:-build-asan}"
    cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVASKORR_SANITIZE=ON \
        -DVASKORR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$jobs" --target vaskorr-cli vaskorr_maps

cli="$build/bin/vaskorr-cli"
out="$build/random-play"
rm -rf "$out"
mkdir -p "$out"

# Keeps the replay script of one game that crashed or hung: plays it again, writing its lines.
keep_crash() {
    local map="$1" seed="$2" why="$3" file="$out/crash-${1##*/}-seed$2.txt"
    timeout "$game_timeout" "$cli" --random-play "$map" --seed "$seed" --script-out "$file.lines" \
        >/dev/null 2>"$file.stderr" || true
    { echo "# random play of $map $why, replay with: vaskorr-cli --seed $seed THIS_FILE"
      sed 's/^/#   /' "$file.stderr" | head -40
      cat "$file.lines"; } >"$file"
    rm -f "$file.lines" "$file.stderr"
    echo "FAILED: $map seed $seed $why; replay script: $file" >&2
}

# Plays the seeds of one mission into $out/MISSION.jsonl, one JSON line a game.
play_mission() {
    local mission="$1" map="$build/bin/maps/$1.map" next="$first" results="$out/$1.jsonl"
    : >"$results"
    while ((next < first + seeds)); do
        local left=$((first + seeds - next)) log="$out/$mission-from$next" status=0 played bad why
        ((left > batch)) && left=$batch
        timeout $((left * game_timeout)) "$cli" --random-play "$map" --seed "$next" --games "$left" \
            >"$log.jsonl" 2>"$log.stderr" || status=$?
        cat "$log.jsonl" >>"$results"
        played=$(grep -c '^{' "$log.jsonl" || true)
        if ((status == 0 || status == 1)) && ((played == left)); then
            if ((status == 1)); then
                mv "$log.stderr" "$out/invariants-$mission-from$next.txt"
                echo "FAILED: $(grep -c '"failed":true' "$log.jsonl") game(s) of $map broke invariants;" \
                     "scripts: $out/invariants-$mission-from$next.txt" >&2
            fi
            next=$((next + left))
            continue
        fi
        # A crash or a hang in game `next + played`: keep its script, go on after it (and keep the
        # scripts of the batch's games that broke invariants before it).
        grep -q '^# random play' "$log.stderr" && mv "$log.stderr" "$out/invariants-$mission-from$next.txt"
        bad=$((next + played))
        why="crashed (status $status)"
        ((status == 124)) && why="hung"
        keep_crash "$map" "$bad" "$why"
        echo "{\"randomPlay\":\"$map\",\"seed\":$bad,\"actions\":0,\"turns\":0,\"ended\":false,\"result\":null,\"failed\":true}" >>"$results"
        next=$((bad + 1))
    done
    echo "$mission: $(grep -c '^{' "$results") games"
}

# The missions play side by side, VASKORR_RANDOM_JOBS at a time (default: one a core).
export -f play_mission keep_crash
export build first seeds out cli game_timeout batch
printf '%s\n' 11 12 13 14 15 16 21 22 23 24 25 26 31 32 33 34 35 36 |
    xargs -P "${VASKORR_RANDOM_JOBS:-$jobs}" -I{} bash -c 'play_mission {}'

cat "$out"/[1-3][1-6].jsonl >"$out/games.jsonl"
failures=$(grep -c '"failed":true' "$out/games.jsonl" || true)
awk -v failures="$failures" '
    /^\{/ {
        games++
        if (match($0, /"actions":[0-9]+/)) actions += substr($0, RSTART + 10, RLENGTH - 10)
        if ($0 ~ /"failed":true/) next
        if ($0 ~ /"ended":true/) {
            ended++
            if (match($0, /"result":[0-9]+/)) byResult[substr($0, RSTART + 9, RLENGTH - 9)]++
        } else capped++
    }
    END {
        printf "games %d, ended %d (failed %d, draw %d, completed %d), capped %d, failures %d, actions %d\n",
               games, ended, byResult[0], byResult[1], byResult[2], capped, failures, actions
    }' "$out/games.jsonl"
((failures == 0))
