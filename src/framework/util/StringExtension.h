// Ordinal tests of how two strings begin and end.
#pragma once

#include <string_view>

namespace vellmoor {

struct StringExtension {
  /// Whether the shorter of the two is the start of the longer.
  static bool CustomStartsWith(std::string_view a, std::string_view b) { return a.starts_with(b) || b.starts_with(a); }
  /// Whether the shorter of the two is the end of the longer.
  static bool CustomEndsWith(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }
};

}  // namespace vellmoor
