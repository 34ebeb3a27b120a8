#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program where no window can open: no display named, a display nobody serves, a
# platform that cannot start. Each must end with status 1 and the game's own sentence, never
# with Qt's abort (status 134 and a core dump).
# usage: no_display_test.sh PATH_TO_VASKORR
set -uo pipefail
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0

# name | environment (unset first, then set)
cases=(
  "nothing named|-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="
  "an X display nobody serves|-u WAYLAND_DISPLAY DISPLAY=:4917 QT_QPA_PLATFORM="
  "a Wayland display nobody serves|-u DISPLAY WAYLAND_DISPLAY=vaskorr-none QT_QPA_PLATFORM="
  "xcb without a display|-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
  "a platform that does not exist|-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=vaskorr-none"
)
for entry in "${cases[@]}"; do
  name="${entry%%|*}"
  read -r -a environment <<<"${entry#*|}"
  status=0
  (cd "$scratch" && ulimit -c 0 &&
    env "${environment[@]}" XDG_RUNTIME_DIR="$scratch" timeout 60 "$program" 2>"$scratch/err" \
      >/dev/null) || status=$?
  lines="$(grep -c . "$scratch/err")"
  if [ "$status" -ne 1 ] || ! grep -q "no display to open the window on" "$scratch/err" ||
    [ "$lines" -ne 1 ]; then
    echo "no display test, $name: status $status, said:" >&2
    cat "$scratch/err" >&2
    failed=1
  fi
done
exit "$failed"
