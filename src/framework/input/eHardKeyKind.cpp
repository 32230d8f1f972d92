/*
 * Translates a key kind into the engine's button or axis name and, for a half-axis, the direction
 * it stands for. Both public methods read the same table row through BindingOf, so name and sign
 * cannot disagree.
 */
#include "framework/input/eHardKeyKind.h"

#include <array>

namespace vellmoor {

namespace {

struct Binding {
  std::string_view name;
  int sign = 0;
};

Binding BindingOf(eHardKeyKind key) {
  // Rows stand in the order of eHardKeyKind, which is their only link to it: Down is 11 and finds
  // {"Key_Y", -1}. A kind added to the enum needs its row at the same place.
  static constexpr auto kBindings = std::to_array<Binding>({{"A"},
                                                            {"B"},
                                                            {"X"},
                                                            {"Y"},
                                                            {"R"},
                                                            {"R2"},
                                                            {"L"},
                                                            {"L2"},
                                                            {""},
                                                            {"Start"},
                                                            {"Key_Y", 1},
                                                            {"Key_Y", -1},
                                                            {"Key_X", 1},
                                                            {"Key_X", -1},
                                                            {"L_Axis_Y", 1},
                                                            {"L_Axis_Y", -1},
                                                            {"L_Axis_X", 1},
                                                            {"L_Axis_X", -1}});
  const auto index = static_cast<std::size_t>(key);
  // A negative value turns into a huge index in the cast, so this one test covers both ends.
  return index < kBindings.size() ? kBindings[index] : Binding{};
}

}  // namespace

std::string_view eHardKeyKindExtension::GetName(eHardKeyKind key) { return BindingOf(key).name; }

int eHardKeyKindExtension::GetAxisSign(eHardKeyKind key) { return BindingOf(key).sign; }

}  // namespace vellmoor
