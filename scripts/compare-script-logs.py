#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two folders of driver script logs (VASKORR_SCRIPT_LOG) and lists the differences.

    VASKORR_SCRIPT_LOG=/tmp/before ctest --test-dir build      # on the old code
    VASKORR_SCRIPT_LOG=/tmp/after ctest --test-dir build       # on the new code
    scripts/compare-script-logs.py /tmp/before /tmp/after

Temporary folder names and the build's own folder are made equal, and the driver's working variables are left out of every
dump (the driver's contract leaves them open after commands other than `call` and `los`). Exit
status 1 when any test's scripts printed something else, or ran in one log only.
"""
import json
import pathlib
import re
import sys

WORKING = {"ox", "oy", "tx", "ty", "nsx", "nsy", "X", "Y", "i", "rc", "tmpMidx",
           "CurrClosestMarine", "AssX", "AssY", "AssTX", "AssTY", "AssResult", "xpos", "ypos",
           "blipcount", "HeldMarine", "HeldMarineX", "HeldMarineY"}
TEMP = re.compile(r"vaskorr-test-\d+-\d+")
# The program folder of the build the tests ran in: two checkouts print different paths.
BUILD = re.compile(r'[^"\s]*/build[\w-]*/(bin|test-bin)/')


def normal_line(line):
    line = BUILD.sub(r"BUILD/\1/", TEMP.sub("TMP", line))
    try:
        obj = json.loads(line)
    except json.JSONDecodeError:
        return line
    if isinstance(obj, dict) and isinstance(obj.get("vars"), dict):
        for name in WORKING:
            obj["vars"].pop(name, None)
    return json.dumps(obj, sort_keys=False)


def load(folder):
    runs = {}
    for path in sorted(pathlib.Path(folder).glob("*.jsonl")):
        for raw in path.read_text().splitlines():
            entry = json.loads(raw)
            printed = [normal_line(l) for l in entry["printed"].splitlines()]
            runs.setdefault(entry["test"], []).append(
                (BUILD.sub(r"BUILD/\1/", TEMP.sub("TMP", entry["script"])), entry["seed"],
                 entry["status"], printed))
    return runs


def main():
    before, after = load(sys.argv[1]), load(sys.argv[2])
    differences = 0
    for test in sorted(set(before) | set(after)):
        if test not in before or test not in after:
            print(f"{test}: only in {'after' if test in after else 'before'}")
            differences += 1
        elif before[test] != after[test]:
            print(f"{test}: printed something else")
            differences += 1
    total = sum(len(v) for v in before.values())
    print(f"{len(before)} tests, {total} scripts before; {differences} tests differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
