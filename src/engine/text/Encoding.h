// The game's texts are UTF-8; its event and save files hold code page 932.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

class Utf8 {
 public:
  /// A broken sequence becomes U+FFFD.
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static std::string Encode(char32_t code) { return Encode(std::u32string_view(&code, 1)); }
  /// In characters.
  static int Length(std::string_view text);
  /// The first `count` characters.
  static std::string Left(std::string_view text, int count);
};

class Cp932 {
 public:
  /// A character outside the code page becomes "?".
  static std::vector<std::uint8_t> Encode(std::string_view utf8);
  /// A broken sequence becomes "?".
  static std::string Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace vellmoor
