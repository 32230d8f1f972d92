// The ways of answering that the battle's windows share.
#pragma once

#include <optional>

namespace vellmoor {

struct BattleInput {
  /// Answers are numbered from the right, as the commands are: No is 0.
  static constexpr int kYesFocus = 1;

  /// A tap anywhere, A or B.
  static bool IsAdvancePressed();
  /// Stick right moves the focus by `rightStep`, stick left the other way. True while the stick is held.
  static bool MoveFocusByStick(int rightStep, bool wraps);
  /// The answer to a question, by key or by tap.
  static std::optional<bool> ReadYesNo();
};

}  // namespace vellmoor
