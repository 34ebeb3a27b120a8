#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The files the desktop reads, through the validators distributions use, and the manual pages as
# man shows them: no warning from any of them.
# usage: validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE MANUAL_PAGE...
set -euo pipefail
desktop="$1"
metainfo="$2"
shift 2
need() { command -v "$1" >/dev/null || { echo "missing $1: run scripts/install-deps.sh" >&2; exit 1; }; }
need desktop-file-validate
need appstreamcli
need man

out="$(desktop-file-validate "$desktop" 2>&1)" || { echo "$out" >&2; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out" >&2; exit 1; }
appstreamcli validate --no-net "$metainfo"
for page in "$@"; do
  warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
