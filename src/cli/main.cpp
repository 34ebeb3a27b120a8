// vaskorr-cli: the game without a window, driven by a script of commands.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/driver.h"

namespace {

int usage() {
    std::cerr << "usage: vaskorr-cli [--seed N] [SCRIPT]\n";
    return vaskorr::cli::kExitMalformed;
}

std::string programFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::string scriptPath;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        if (arg == "--seed") {
            if (++k >= argc) return usage();
            try {
                std::size_t used = 0;
                seed = std::stoull(argv[k], &used);
                if (used != std::string(argv[k]).size()) return usage();
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg.rfind("--", 0) == 0 || !scriptPath.empty()) {
            std::cerr << "vaskorr-cli: unknown option or extra argument: " << arg << '\n';
            return usage();
        } else {
            scriptPath = arg;
        }
    }
    vaskorr::cli::Driver driver(std::cout, std::cerr, seed, programFolder(argv[0]));
    if (scriptPath.empty()) return driver.run(std::cin);
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "vaskorr-cli: cannot read the script " << scriptPath << '\n';
        return 1;
    }
    return driver.run(script);
}
