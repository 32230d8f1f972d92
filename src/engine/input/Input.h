// The frame's view of keys, sticks, touches and typing. Reading never consumes anything.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vellmoor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t id = 0;
  /// Screen pixels from the bottom left.
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  /// Stand in `Typed()` for the editing keys.
  static constexpr char kBackspace = '\b', kEnter = '\n';

  // The buttons are "A", "B", "X", "Y", "L", "L2", "R", "R2", "Start" and "Back" (Escape). Other names are never down.
  static bool IsHeld(std::string_view button);
  static bool WasPressed(std::string_view button);
  static bool WasReleased(std::string_view button);
  /// -1..1, up and right positive: "L_Axis_X" and "L_Axis_Y" (the stick), "Key_X" and "Key_Y" (the d-pad).
  static float Axis(std::string_view axis);
  /// The keyboard counts as one.
  static const std::vector<std::string>& JoystickNames();

  /// Oldest first. A touch has one phase a frame.
  static std::span<const Touch> Touches();

  /// UTF-8 typed in this frame, while text is being edited.
  static const std::string& Typed();
  /// What the input method has not committed yet.
  static const std::string& Composition();
  /// `area` is where the text is on the screen, for the input method's window.
  static void StartTextEditing(const Rect& area);
  static void StopTextEditing();
  static bool IsEditingText();
  static Rect TextEditingArea();

  // The devices' side. What is fed shows from the next frame on; a press and release fed together take two frames.
  static void FeedButton(std::string_view button, bool down);
  static void FeedAxis(std::string_view axis, float value);
  static void FeedTouch(const Touch& touch);
  static void FeedText(std::string_view text);
  static void FeedComposition(std::string text);
  static void SetJoystickNames(std::vector<std::string> names);

  // For the engine's frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace vellmoor
