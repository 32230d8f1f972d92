// The controller's keys and half-axes.
#pragma once

#include <string_view>

namespace vellmoor {

enum class eHardKeyKind {
  A,
  B,
  X,
  Y,
  R,
  R2,
  L,
  L2,
  AnyKey,
  Start,
  // The d-pad.
  Up,
  Down,
  Right,
  Left,
  // The left stick.
  L_AxisU,
  L_AxisD,
  L_AxisR,
  L_AxisL,
};

/// Released in this frame, pressed in this frame, or held.
enum class eHardKeyInput { Up, Down, Hold };

struct eHardKeyKindExtension {
  /// The engine's name of the button or axis; empty for `AnyKey` and for an unknown value.
  static std::string_view GetName(eHardKeyKind key);
  static bool IsAxis(eHardKeyKind key) { return GetAxisSign(key) != 0; }
  /// Which half of its axis the kind stands for; 0 for a button.
  static int GetAxisSign(eHardKeyKind key);
};

}  // namespace vellmoor
