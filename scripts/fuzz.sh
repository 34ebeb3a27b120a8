#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long fuzz runs: builds the fuzz targets (map, save, script, progress: all by default) with clang,
# the sanitizers and coverage of all the game's code, optimised (build-fuzz, or the folder
# VASKORR_FUZZ_BUILD names), and runs them for SECONDS each, side by side. Each target grows its own corpus in <build>/fuzz/<target>/corpus
# (seeded from tests/fuzz/corpus/<target>) and leaves any crashing input in <build>/fuzz/<target>/;
# copy such an input into tests/fuzz/corpus/<target> once it is mended, so that every short run
# repeats it. The log of each run ends with the executions done; the CPU seconds are printed at the
# end.
#   scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz.sh SECONDS [map|save|script|progress ...]}"
shift
targets=("$@")
((${#targets[@]})) || targets=(map save script progress)
build="${VASKORR_FUZZ_BUILD:-build-fuzz}"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVASKORR_SANITIZE=ON -DVASKORR_FUZZ_COVERAGE=ON \
  -DVASKORR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  work="$build/fuzz/$t"
  mkdir -p "$work/corpus"
  ( /usr/bin/time -f "$t: %U s user, %S s system" "$build/test-bin/fuzz_$t" \
      -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$t" \
      >"$work/log" 2>&1; echo "$t: status $?" >>"$work/log" ) &
  pids+=($!)
done
wait "${pids[@]}"
for t in "${targets[@]}"; do
  work="$build/fuzz/$t"
  grep -E "stat::number_of_executed_units|status|user" "$work/log" | sed "s/^/$t: /"
  ls "$work" | grep -E "^(crash|leak|timeout|oom)-" | sed "s|^|$t: FOUND $work/|" || true
done
