#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, with warnings as errors: once in a
# release build, once in a debug build with the address and undefined-behaviour sanitizers and the
# standard library's own assertions, compiled by clang so that it also builds the fuzz targets (their
# short runs are among its tests).
#   test.sh                  the whole run
#   test.sh --quick [REGEX]  the release build alone and its tests (those whose names match REGEX)
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
pattern=""
if [ "${1:-}" = "--quick" ]; then
  quick=1
  pattern="${2:-}"
elif [ $# -gt 0 ]; then
  echo "usage: scripts/test.sh [--quick [REGEX]]" >&2
  exit 2
fi
scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVASKORR_WERROR=ON -DBUILD_TESTING=ON \
  -DVASKORR_BUILD_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" ${pattern:+-R "$pattern"}
[ "$quick" -eq 0 ] || exit 0

cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVASKORR_SANITIZE=ON -DVASKORR_BUILD_BENCH=OFF \
  -DVASKORR_WERROR=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
