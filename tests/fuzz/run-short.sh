#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One short, repeatable fuzz run: TARGET over its seed CORPUS for RUNS inputs from seed 1. New
# inputs go to FOUND (never into the corpus in the source tree); a crash fails the test and leaves
# its input in FOUND.
set -euo pipefail
target="$1" corpus="$2" found="$3" runs="$4"
mkdir -p "$found"
exec "$target" -seed=1 -runs="$runs" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
  -artifact_prefix="$found/" "$found" "$corpus"
