#pragma once

#include <concepts>
#include <string>

namespace vellmoor::pack {

/// The low `width` bytes of a number, highest first, as all of the game's files hold them.
std::string BigEndian(std::integral auto value, int width) {
  std::string bytes;
  while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
  return bytes;
}

}  // namespace vellmoor::pack
