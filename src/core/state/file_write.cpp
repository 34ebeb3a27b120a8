// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vaskorr {
namespace {

// Loops because write may store fewer bytes than asked. An interrupted call is retried, and a
// zero-byte write counts as failure so the loop cannot spin.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error) {
    namespace fs = std::filesystem;
    // Beside the target, so that the rename stays within one file system.
    fs::path target(path);
    // mkstemp replaces the six X's in place with a unique suffix, so "save.dat" becomes
    // "save.dat." plus six characters in the same folder.
    std::string temp = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; a saved game is an ordinary document.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0 && writeAll(fd, bytes) &&
              ::fsync(fd) == 0;
    // errno is taken at once, before close can overwrite it.
    int why = ok ? 0 : errno;
    // A failed close is reported only when nothing failed earlier, so the first error is the one
    // kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    // rename replaces the target in one step, so a reader sees either the old file or the complete
    // new one.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (ok) return true;
    // On every failure path the temporary file is removed; after a successful rename it no longer
    // exists under its temporary name.
    error = std::strerror(why);
    ::unlink(temp.c_str());
    return false;
}

}  // namespace vaskorr
