// A one-line marquee for a text that is wider than its parent.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vellmoor {

class Text;

/// The texts' nodes are anchored, and have their pivot, at the parent's left edge.
class ScrollText : public Component {
 public:
  static constexpr float START_WAIT_TIME = 3;

  void SetText(const std::string& text);
  /// Starts over with the present text.
  void Initialize();
  void SetContinueText(bool active);

  void Describe(Fields& fields) override;
  void OnFirstFrame() override { Initialize(); }
  void OnFrame() override;

  Ref<Node> ParentRect;
  Ref<Text> SelfText;
  /// Units a second.
  float ScrollSpeed = 1;
  float EndWaitTime = 1;
  /// Passes after which it stops; -1 is never.
  int LimitScrollCount = -1;
  float MarginX = 0;
  /// A copy trails the text at a distance, so that the line flows without a hole.
  bool IsContinue = true;
  Ref<Text> ContinueScrollText;
  float ContinueScrollLength = 150;

  int ScrollCount = 0;
  float StartTime = 0, EndTime = 0;
  bool IsEnd = false;
  float SelfPosX = 0;
  bool IsScroll = false, IsContinueProc = false;

 private:
  void BeginNextPass();
  void EndPass();
  void PlaceTexts();
};

}  // namespace vellmoor
