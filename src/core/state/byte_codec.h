// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian fields in a byte buffer, both ways, and the CRC-32 that seals a file. The writer
// appends; the reader never reads past the end of what it was given: once a read would, it stops,
// every later read yields zero and `ok()` turns false for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vaskorr {

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

class ByteWriter {
  public:
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { unsignedField(v, 2); }
    void u32(std::uint32_t v) { unsignedField(v, 4); }
    void u64(std::uint64_t v) { unsignedField(v, 8); }
    void raw(std::span<const std::uint8_t> bytes);
    // Overwrites four bytes already written at `offset`.
    void patchU32(std::size_t offset, std::uint32_t v);

    std::vector<std::uint8_t>& bytes() { return out_; }

  private:
    void unsignedField(std::uint64_t v, int width);
    std::vector<std::uint8_t> out_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(unsignedField(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(unsignedField(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedField(4)); }
    std::uint64_t u64() { return unsignedField(8); }
    // `length` bytes as text; an empty text when fewer are left.
    std::string text(std::size_t length);

    bool ok() const { return ok_; }
    std::size_t position() const { return at_; }
    std::size_t left() const { return ok_ ? bytes_.size() - at_ : 0; }

  private:
    bool take(std::size_t n);
    std::uint64_t unsignedField(int width);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace vaskorr
