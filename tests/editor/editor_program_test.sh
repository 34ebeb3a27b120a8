#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor as a program, with nobody to answer a box: a shipped map opens and is drawn; a file
# that is no map ends the run with status 1 and its name on standard error, without waiting.
# usage: editor_program_test.sh EDITOR MAP
set -euo pipefail
editor="$1"
map="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "editor program test: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

timeout 60 "$editor" --screenshot "$dir/shot.png" "$map" || fail "the editor did not open $map"
[ -s "$dir/shot.png" ] || fail "no screenshot"

printf 'no map at all\n' >"$dir/not a map.txt"
status=0
timeout 60 "$editor" "$dir/not a map.txt" 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "a refused map ended with status $status"
grep -q "not a map.txt" "$dir/err" || fail "the refused map was not named: $(cat "$dir/err")"
