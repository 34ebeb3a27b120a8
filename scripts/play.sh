#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game on the first mission (KESH 1).
# Another map can be named: scripts/play.sh build/bin/maps/21.map
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

map="${1:-build/bin/maps/11.map}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<ADVICE
play: the game is built, but there is no display to open its window on.
Start it from a desktop session, or on a virtual screen:
    xvfb-run -s "-screen 0 1280x800x24" build/bin/vaskorr $map
(with sudo, the desktop's DISPLAY may be left behind: run build/bin/vaskorr $map as yourself)
ADVICE
  exit 1
fi
exec build/bin/vaskorr "$map"
