#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program timed to its first frame (what the start-up benchmark runs): with a mission
# and without one it paints the board and ends at once with status 0, whatever waits for that
# frame (the briefing page, the mission chooser, the icon) held back and never in the way.
# usage: first_frame_test.sh PATH_TO_VASKORR
set -uo pipefail
program="$1"
folder="$(dirname "$program")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
for map in "$folder/maps/11.map" ""; do
  args=(--seed 1 --quit-after-first-frame)
  [ -n "$map" ] && args+=("$map")
  status=0
  HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    QT_QPA_PLATFORM=offscreen timeout 60 "$program" "${args[@]}" \
    >"$scratch/out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "first frame${map:+ of $map}: status $status" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
done
exit "$failed"
