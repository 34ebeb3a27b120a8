#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages what is missing for Vaskorr, and only that.
#   install-deps.sh play   what building and playing the game need
#   install-deps.sh        that, and what the tests, benchmarks, fuzzers and packaging need
# Run as root or as a user who may use sudo; anyone else is told the apt-get line to run.
set -euo pipefail

play=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev nlohmann-json3-dev
)
test=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream lintian dpkg-dev man-db
  clang libclang-rt-14-dev
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  all) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: install-deps.sh [play]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

# As root, or through sudo when it can ask (or need not); false when neither is possible.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  else
    return 1
  fi
}

echo "install-deps: installing ${missing[*]}"
if ! { as_root apt-get update -qq &&
       as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
  cat >&2 <<ADVICE
install-deps: these packages could not be installed: ${missing[*]}
Installing needs root. Ask someone with root (or sudo) to run:
    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}
then run this command again.
ADVICE
  exit 1
fi
