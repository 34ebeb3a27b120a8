# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the head of every mission text (its "# CAMPAIGN N: blurb" comment, its title and its
# objective) into one text that the game compiles in as its mission catalogue:
#   cmake -DMISSIONS_DIR=data/pages/missions -DOUTPUT=catalogue.txt -P collect_headers.cmake
# Each mission becomes a "mission CM" line followed by its three head lines, in campaign order.
file(GLOB texts ${MISSIONS_DIR}/[1-9][1-9].txt)
list(SORT texts)
set(content "")
foreach(text ${texts})
  get_filename_component(code ${text} NAME_WE)
  file(STRINGS ${text} head REGEX "^(# [A-Z]+ [0-9]+: |title |objective )")
  string(APPEND content "mission ${code}\n")
  foreach(line ${head})
    string(APPEND content "${line}\n")
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${content}")
