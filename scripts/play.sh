#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the first mission.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

# The desktop window is still to come: until then the headless driver opens the sample map and
# prints the game's state as JSON.
printf 'load build/bin/maps/sample.map\ndump\n' | build/bin/vaskorr-cli
