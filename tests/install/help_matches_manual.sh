#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program's --help and its manual page name the same options, and --version prints the version
# the page is headed with.
# usage: help_matches_manual.sh PROGRAM MANUAL_PAGE VERSION
set -euo pipefail
program="$1"
page="$2"
version="$3"
options() { grep -oE -- '(^|[^a-z-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }

from_help="$(QT_QPA_PLATFORM=offscreen "$program" --help | options)"
from_page="$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | sed -n '/^OPTIONS/,/^[A-Z]/p' |
             options)"
if [ "$from_help" != "$from_page" ]; then
  echo "--help and the manual page differ in the options they name:" >&2
  diff <(echo "$from_help") <(echo "$from_page") >&2 || true
  exit 1
fi
printed="$(QT_QPA_PLATFORM=offscreen "$program" --version)"
[[ "$printed" == *" $version" ]] || { echo "--version printed '$printed', not $version" >&2; exit 1; }
MANWIDTH=200 man -l "$page" 2>/dev/null | tail -1 | grep -q "$version" ||
  { echo "$page is not headed with version $version" >&2; exit 1; }
