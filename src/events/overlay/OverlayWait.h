#pragma once

#include "framework/ui/eUIKind.h"

namespace vellmoor {

/// Decides when a system message or a caption goes away, and shows its tap-wait marker meanwhile.
class OverlayWait {
 public:
  // The ways to dismiss an overlay. A and B count for both kinds of touch.
  static constexpr int OPTION_TAP = 1;
  static constexpr int OPTION_RELEASE = 2;
  static constexpr int OPTION_TIME_OUT = 3;

  enum class eDismissal { None, Touch, Key, TimeOut };

  explicit OverlayWait(eUIKind canvas) : canvas(canvas) {}

  /// Starts the clock `headStart` seconds in the past.
  void Start(float headStart);
  /// Leaves a tap as the only way out.
  void InitOption();
  /// A positive option is switched on and a negative one off; `value` is the time-out in seconds.
  void SetOption(int option, float value);
  eDismissal Poll();

 private:
  bool HasOption(int option) const;
  eDismissal PollInput() const;
  void ShowTapWait(bool isShown);

  eUIKind canvas;
  float WaitTimeSave = 0;
  unsigned WaitOption = 1;
  float WaitOptionValue = 0;
  bool IsTapWait = false;
};

}  // namespace vellmoor
