#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in an SPDX line: C++ sources and headers,
# CMake files and scripts. Lists the files without one and fails; run from anywhere in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tracked files of a clone; every such file of an unpacked tree.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.h' '*.cpp' '*CMakeLists.txt' '*.cmake' '*.sh' '*.py'
  else
    find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name CMakeLists.txt \
      -o -name '*.cmake' -o -name '*.sh' -o -name '*.py' \) -print
  fi
}
missing=$(sources |
  while read -r f; do
    grep -q "SPDX-License-Identifier: GPL-3.0-or-later" "$f" || echo "$f"
  done)
if [ -n "$missing" ]; then
  echo "these files have no SPDX licence line:" >&2
  echo "$missing" >&2
  exit 1
fi
