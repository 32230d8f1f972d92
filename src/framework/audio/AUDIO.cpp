/*
 * Turns sound ids into clip names by arithmetic instead of a table, so the names hold only while
 * the enum values stay consecutive within each range.
 */
#include "framework/audio/AUDIO.h"

#include <fmt/format.h>

namespace vellmoor {

namespace {

constexpr const char* kNone = "none";

template <class Enum>
bool IsWithin(int id, Enum first, Enum last) {
  return id >= static_cast<int>(first) && id <= static_cast<int>(last);
}

}  // namespace

bool eSeNameExtension::IsDefined(int id) { return IsWithin(id, eSeName::none, eSeName::se44); }

std::string eSeNameExtension::GetName(eSeName e) {
  const int id = static_cast<int>(e);
  if (e == eSeName::none) return kNone;
  return IsDefined(id) ? fmt::format("se{:02}", id) : std::to_string(id);
}

bool eBgmNameExtension::IsDefined(int id) {
  // Music ids lie in two ranges, -1 to 14 and 1000 to 1005; the gap between them is undefined.
  return IsWithin(id, eBgmName::none, eBgmName::bgm15) || IsWithin(id, eBgmName::jingle01, eBgmName::jingle06);
}

std::string eBgmNameExtension::GetName(eBgmName e) {
  const int id = static_cast<int>(e);
  if (e == eBgmName::none) return kNone;
  if (!IsDefined(id)) return std::to_string(id);
  // Id 1003 gives 1003 - 1000 + 1, "jingle04"; below, id 4 gives "bgm05".
  if (e >= eBgmName::jingle01) return fmt::format("jingle{:02}", id - static_cast<int>(eBgmName::jingle01) + 1);
  return fmt::format("bgm{:02}", id + 1);
}

}  // namespace vellmoor
