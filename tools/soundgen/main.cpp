// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-soundgen OUTDIR: synthesises every sound cue of the game into OUTDIR as WAV files.
#include <iostream>

#include "cues.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vaskorr-soundgen OUTDIR\n"
                     "Writes every sound cue of the game into OUTDIR as 16-bit mono WAV files.\n";
        return 2;
    }
    std::string error;
    if (!vaskorr::sound::writeAllCues(argv[1], error)) {
        std::cerr << "vaskorr-soundgen: " << error << '\n';
        return 1;
    }
    return 0;
}
