// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the driver's command lines, on a real mission map opened first. Files the script
// names stay in the target's own scratch folder, which is emptied after every input.
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/driver.h"
#include "fuzz_support.h"

using namespace vaskorr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string map = fuzz::realMapInScratch();
    std::ostringstream out, err;
    cli::Driver driver(out, err, 1, VASKORR_FUZZ_PROGRAM_FOLDER);
    driver.confineFilesTo(fuzz::scratchFolder());
    std::istringstream script("load real.map\n" +
                              std::string(reinterpret_cast<const char*>(data), size));
    driver.run(script);
    fuzz::clearScratch("real.map");
    return 0;
}
