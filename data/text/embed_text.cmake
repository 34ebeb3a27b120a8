# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a text file into a C++ source holding it as a raw string literal, so that the game needs
# no file at run time:
#   cmake -DINPUT=names.txt -DOUTPUT=names.cpp -DSYMBOL=names -P embed_text.cmake
# The symbol is declared in board/embedded_texts.h.
set(delimiter "vaskorr_text")
file(READ "${INPUT}" content)
string(FIND "${content}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the sequence )${delimiter}\" and cannot be embedded")
endif()
file(WRITE "${OUTPUT}"
     "// Generated from ${INPUT} by embed_text.cmake: edit the text file, not this one.\n"
     "#include \"board/embedded_texts.h\"\n\n"
     "namespace vaskorr::embedded {\n\n"
     "const std::string_view ${SYMBOL} = R\"${delimiter}(${content})${delimiter}\";\n\n"
     "}  // namespace vaskorr::embedded\n")
