#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes between the core's folders point one way: down the levels of the layers
# file. A folder may include its own headers and those of any lower level; folders on one level
# do not include each other; nothing includes upwards or out of the core. A source file in a
# folder the layers file does not name is reported too, so a new folder must be placed.
#
#   scripts/check-layers.sh CORE_DIR [LAYERS_FILE]     (LAYERS_FILE defaults to CORE_DIR/layers.txt)
#
# The layers file lists one level a line, bottom first; folders on one level share a line; '#'
# starts a comment. Prints each include against the direction as
#   FILE:LINE: includes TARGET (level N, FOLDER) from level M (FOLDER)
# and exits 1 if there is any, 0 if none, 2 on bad arguments.
# Plain bash, find and awk (mawk is enough): no other tools needed.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 CORE_DIR [LAYERS_FILE]" >&2
    exit 2
fi
core=${1%/}
layers=${2:-$core/layers.txt}
if [[ ! -d $core ]]; then
    echo "$0: no such folder: $core" >&2
    exit 2
fi
if [[ ! -f $layers ]]; then
    echo "$0: no layers file: $layers" >&2
    exit 2
fi
core_abs=$(cd "$core" && pwd -P)
layers_abs=$(cd "$(dirname "$layers")" && pwd -P)/$(basename "$layers")

# Every source file of the core, relative to it, in a fixed order.
files=$(cd "$core" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
    -o -name '*.cc' -o -name '*.inc' \) | sed 's|^\./||' | LC_ALL=C sort)

# awk reads the layers file, then the list of files (its second input), then each file in turn.
cd "$core"
status=0
printf '%s\n' "$files" | awk -v core_abs="$core_abs" -v shown="$core" -v layers_name="$layers_abs" \
    -v layers_shown="$layers" '
function normalise(path,    n, parts, out, k, depth) {
    # Resolves "." and ".." in an absolute path, as text: the file need not exist.
    n = split(path, parts, "/")
    depth = 0
    for (k = 1; k <= n; ++k) {
        if (parts[k] == "" || parts[k] == ".") continue
        if (parts[k] == "..") { if (depth > 0) --depth; continue }
        out[++depth] = parts[k]
    }
    path = ""
    for (k = 1; k <= depth; ++k) path = path "/" out[k]
    return path == "" ? "/" : path
}
function dirname(path) {
    if (index(path, "/") == 0) return ""
    sub(/\/[^\/]*$/, "", path)
    return path
}
function folder(path) {
    # The first folder of a path relative to the core; "." for a file at the top.
    if (index(path, "/") == 0) return "."
    sub(/\/.*$/, "", path)
    return path
}
function resolve(from, target,    dir, abs) {
    # The path of an included file relative to the core, or "" if it lies outside the core.
    # Like the compiler: next to the including file first, then from the core (its include
    # path). A relative form ("./", "../") always starts next to the including file.
    dir = dirname(from)
    if (target ~ /^\.\.?\//) {
        abs = normalise(core_abs "/" (dir == "" ? "" : dir "/") target)
        if (index(abs, core_abs "/") != 1) return ""
        return substr(abs, length(core_abs) + 2)
    }
    if (dir != "" && ((dir "/" target) in exists)) return dir "/" target
    if (index(target, "/") == 0 && dir != "") return dir "/" target
    return substr(normalise(core_abs "/" target), length(core_abs) + 2)
}
function describe(name) {
    return "level " level[name] ", " name
}
FILENAME == layers_name {
    sub(/#.*/, "")
    if (NF == 0) next
    ++levels
    for (k = 1; k <= NF; ++k) level[$k] = levels
    next
}
FILENAME == "-" {
    if ($0 == "") next
    exists[$0] = 1
    order[++count] = $0
    next
}
END {
    bad = 0
    for (f = 1; f <= count; ++f) {
        file = order[f]
        own = folder(file)
        if (!(own in level)) {
            printf "%s/%s:1: folder %s is not placed in %s\n", shown, file, own, layers_shown
            ++bad
            continue
        }
        line = 0
        while ((getline text < file) > 0) {
            ++line
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
            target = text
            sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target)
            sub(/".*$/, "", target)
            path = resolve(file, target)
            if (path == "") {
                printf "%s/%s:%d: includes %s (outside the core) from %s\n", shown, file, line,
                       target, describe(own)
                ++bad
                continue
            }
            other = folder(path)
            if (other == own) continue
            if (!(other in level)) {
                printf "%s/%s:%d: includes %s (folder %s is not placed) from %s\n", shown, file,
                       line, path, other, describe(own)
                ++bad
            } else if (level[other] > level[own]) {
                printf "%s/%s:%d: includes %s (%s) from %s: upwards\n", shown, file, line, path,
                       describe(other), describe(own)
                ++bad
            } else if (level[other] == level[own]) {
                printf "%s/%s:%d: includes %s (%s) from %s: same level\n", shown, file, line, path,
                       describe(other), describe(own)
                ++bad
            }
        }
        close(file)
    }
    exit bad > 0 ? 1 : 0
}
' "$layers_abs" - || status=$?
exit "$status"
