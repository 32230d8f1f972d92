// A speech window that opens by growing to fit its text and closes by shrinking away.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class Image;
class Text;

class ShowScaleChangeUI : public Component {
 public:
  /// Starts opening or closing, from the beginning even if a change is running.
  void SetChangeData(bool isShow);

  void Describe(Fields& fields) override;
  void OnFrame() override;

  Ref<Node> SelfRect;
  Ref<Text> SelfText;
  /// The margin around a text too wide for the usual width, `MaxWidth`.
  float MaxCorrectWidth = 100;
  float MaxWidth = 500, MaxHeight = 150;
  /// Seconds that a change takes.
  float ChangeSpeed = 0.8f;
  Ref<Image> TapWaitObject;

  bool IsSetting = false, IsEnded = true;
  /// Set when a change starts, for the owner to read and clear.
  bool IsInitCheckEnded = false;
  bool IsShow = false;
  float TargetWidth = 0, TargetHeight = 0;
  /// The size at which a close began.
  float NowWidth = 0, NowHeight = 0;
  /// How far the change has come, 0..1.
  float EndTime = 0;

 private:
  void Finish();
  void ShowTapWait(bool isShown);
};

}  // namespace vellmoor
