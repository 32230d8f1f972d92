/*
 * Walks through a byte view that it does not own, checking each range before moving on. The other
 * reads go through Take, so a failed one leaves the position where it was. Returned views share
 * the caller's memory and last no longer than it does.
 */
#include "events/system/ByteReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellmoor {

void ByteReader::CheckRange(std::size_t size, std::size_t position, std::size_t count) {
  // Written without position + count, which could wrap around and pass.
  if (position > size || count > size - position) {
    throw FormatError(fmt::format("expected {} bytes at byte {}, but there are only {} in all", count, position, size));
  }
}

ByteView ByteReader::Take(std::size_t count) {
  CheckRange(bytes.size(), position, count);
  const ByteView taken = bytes.subspan(position, count);
  position += count;
  return taken;
}

std::uint64_t ByteReader::Unsigned(std::size_t count) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : Take(count)) value = value << 8 | byte;
  return value;
}

ByteView ByteReader::TakeUntil(std::uint8_t end) {
  const ByteView rest = bytes.last(Remaining());
  const auto found = std::ranges::find(rest, end);
  if (found == rest.end()) throw FormatError(fmt::format("expected the byte {:02X} after byte {}", end, position));
  const ByteView taken = Take(static_cast<std::size_t>(found - rest.begin()));
  // Steps over the end byte, which is not part of the result.
  ++position;
  return taken;
}

}  // namespace vellmoor
