#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace vellmoor {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Bytes that are not what their format promises; the text says where, and what was expected.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one checked reader of the game's big-endian files. Every read past the end throws FormatError.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, std::size_t position = 0) : bytes(bytes), position(position) {}

  /// Composes `count` bytes without sign; only the last eight survive.
  std::uint64_t Unsigned(std::size_t count);
  std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
  std::int16_t S16() { return static_cast<std::int16_t>(Unsigned(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }

  ByteView Take(std::size_t count);
  ByteView TakeRest() { return Take(Remaining()); }
  /// The bytes before the next `end`, which is consumed too.
  ByteView TakeUntil(std::uint8_t end);

  std::size_t Position() const { return position; }
  std::size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }

  /// Throws unless `count` bytes from `position` lie within `size` bytes.
  static void CheckRange(std::size_t size, std::size_t position, std::size_t count);

 private:
  ByteView bytes;
  std::size_t position;
};

}  // namespace vellmoor
