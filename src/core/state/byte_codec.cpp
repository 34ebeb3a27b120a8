// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/byte_codec.h"

#include <array>

namespace vaskorr {
namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    // Starting from all ones and inverting at the end gives the standard CRC-32; an empty span
    // yields 0, since 0xFFFFFFFF ^ 0xFFFFFFFF is 0.
    std::uint32_t c = 0xFFFFFFFFu;
    // Each byte is folded in with one table lookup: the low byte of the running value, xored with
    // the input byte, picks the entry.
    for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void ByteWriter::unsignedField(std::uint64_t v, int width) {
    // Lowest byte first: v = 0x0102 with width 2 appends 0x02 and then 0x01. Bits above width * 8
    // are dropped.
    for (int k = 0; k < width; ++k) out_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void ByteWriter::raw(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) out_.push_back(b);
}

void ByteWriter::patchU32(std::size_t offset, std::uint32_t v) {
    // Positions past the end of the buffer are skipped rather than appended, so a patch that
    // overlaps the end writes only the bytes that fit.
    for (std::size_t k = 0; k < 4 && offset + k < out_.size(); ++k)
        out_[offset + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

bool ByteReader::take(std::size_t n) {
    // Comparing the bytes left with n, rather than at_ + n with the size, means a huge n cannot
    // wrap around. take does not advance at_; each caller moves it after reading.
    if (!ok_ || bytes_.size() - at_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint64_t ByteReader::unsignedField(int width) {
    // On a failed take the position stays where it was and the field reads as 0.
    if (!take(static_cast<std::size_t>(width))) return 0;
    std::uint64_t v = 0;
    for (int k = 0; k < width; ++k)
        v |= static_cast<std::uint64_t>(bytes_[at_ + static_cast<std::size_t>(k)]) << (8 * k);
    at_ += static_cast<std::size_t>(width);
    return v;
}

std::string ByteReader::text(std::size_t length) {
    if (!take(length)) return {};
    std::string t(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return t;
}

}  // namespace vaskorr
