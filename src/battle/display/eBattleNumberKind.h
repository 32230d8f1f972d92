// The one pop-up "number" that is a word.
#pragma once

namespace vellmoor {

enum class eBattleNumberKind { Default = 0, Miss = -999 };

struct eBattleNumberKindeExtension {
  static bool IsMiss(int number) { return number == static_cast<int>(eBattleNumberKind::Miss); }
  /// Which of the creator's motions the number uses.
  static int GetMotionIndex(int number) { return IsMiss(number) ? 1 : 0; }
  /// -1 when it follows from the number's digits.
  static int GetDigitCount(int number) { return IsMiss(number) ? 1 : -1; }
};

}  // namespace vellmoor
