#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and runs the installed programs there: the window and the
# map editor on the offscreen platform with --screenshot, the driver on an installed map. They must
# take their data
# from the prefix's share/vaskorr (the programs were copied away from the build's bin/, and the
# briefing the driver reports names the installed page); with that folder gone, they must say
# where they looked and end with a failure, not hang; VASKORR_DATA_DIR then leads to it.
# usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
data="$prefix/share/vaskorr"
for path in bin/vaskorr bin/vaskorr-cli bin/vaskorr-mapc bin/vaskorr-editor share/vaskorr/bmp/mann.bmp \
            share/vaskorr/sound share/vaskorr/maps/11.map share/vaskorr/maps/11.html \
            share/vaskorr/ctrlhelp.html share/applications share/metainfo \
            share/icons/hicolor/16x16/apps share/icons/hicolor/256x256/apps \
            share/man/man6/vaskorr.6.gz share/man/man6/vaskorr-cli.6.gz \
            share/man/man6/vaskorr-mapc.6.gz share/man/man6/vaskorr-editor.6.gz \
            share/doc/vaskorr/copyright; do
  [ -e "$prefix/$path" ] || fail "$path is not installed"
done
# The sound module, where the programs one folder under the prefix look for it.
[ -n "$(find "$prefix"/lib* -path '*/vaskorr/vaskorr-sound.so' 2>/dev/null)" ] ||
  fail "the sound module is not installed"
compgen -G "$prefix/share/applications/*.Editor.desktop" >/dev/null ||
  fail "the map editor's desktop entry is not installed"

cd "$prefix"  # nowhere near the build tree
unset VASKORR_DATA_DIR

briefing="$(printf 'load %s\ndump\n' "$data/maps/11.map" | bin/vaskorr-cli --seed 1 |
            sed -n 's/.*"briefing":"\([^"]*\)".*/\1/p')"
[ "$briefing" = "$data/maps/11.html" ] || fail "the driver's briefing is '$briefing'"

QT_QPA_PLATFORM=offscreen timeout 60 bin/vaskorr --seed=1 --screenshot="$prefix/shot.png" \
  "$data/maps/11.map" || fail "the installed game did not start"
[ -s "$prefix/shot.png" ] || fail "no screenshot"

rm -f "$prefix/shot.png"
QT_QPA_PLATFORM=offscreen timeout 60 bin/vaskorr-editor --screenshot="$prefix/shot.png" \
  "$data/maps/11.map" || fail "the installed map editor did not start"
[ -s "$prefix/shot.png" ] || fail "no screenshot of the map editor"

# A refused map with nobody to answer a box: the reason on standard error, status 1, no wait.
status=0
QT_QPA_PLATFORM=offscreen timeout 60 bin/vaskorr "$prefix/no such.map" 2>"$prefix/err" || status=$?
[ "$status" -eq 1 ] || fail "a refused map on the offscreen platform ended with status $status"
grep -q "no such.map" "$prefix/err" || fail "the refused map was not named: $(cat "$prefix/err")"

# The game's own box at start-up (a map without its mission's console, made with the installed
# map compiler) is written to standard error and answered, and the run goes on to its picture.
bin/vaskorr-mapc decompile "$data/maps/21.map" | sed '/^|/ s/C/./g' >"$prefix/21.txt"
bin/vaskorr-mapc compile "$prefix/21.txt" "$prefix/no console.map" ||
  fail "the installed map compiler did not compile"
rm -f "$prefix/shot.png"
QT_QPA_PLATFORM=offscreen timeout 60 bin/vaskorr --screenshot="$prefix/shot.png" \
  "$prefix/no console.map" 2>"$prefix/err" || fail "a box at start-up stopped the game"
grep -q "no computer console" "$prefix/err" || fail "the box was not written: $(cat "$prefix/err")"
[ -s "$prefix/shot.png" ] || fail "no screenshot after a box"

mv "$data" "$data.away"
for program in vaskorr vaskorr-cli vaskorr-editor; do
  status=0
  QT_QPA_PLATFORM=offscreen timeout 60 "bin/$program" </dev/null 2>"$prefix/err" >/dev/null ||
    status=$?
  [ "$status" -eq 1 ] || fail "$program without its data ended with status $status"
  grep -q "share/vaskorr" "$prefix/err" || fail "$program did not name the data folder: $(cat "$prefix/err")"
done
briefing="$(printf 'load %s\ndump\n' "$data.away/maps/11.map" |
            VASKORR_DATA_DIR="$data.away" bin/vaskorr-cli --seed 1 |
            sed -n 's/.*"briefing":"\([^"]*\)".*/\1/p')"
[ "$briefing" = "$data.away/maps/11.html" ] || fail "VASKORR_DATA_DIR was not followed: '$briefing'"
mv "$data.away" "$data"
echo "install test: the installed programs ran on the installed data"
