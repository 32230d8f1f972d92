// A slider of the debug overlay. The scene names its handler in the field `method`.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace vellmoor {

class Text;

/// A handler shows the new value in the sibling "Value" and hands it on. One whose target belongs to the field does
/// neither while there is no field.
class DebugMethodSlider : public Component {
 public:
  /// `text` is the unit.
  void SetText(float value, std::string_view text, bool isFront, int decimals);

  void ChangeCameraZoom(float value);
  void ChangeCameraLateSpeed(float value);
  void ChangeDirectionFastInput(float value);
  void FrontCollChangeDirCount(float value);
  void MainPlayerMoveSpeed(float value);
  void ChangePadConfirmRange(float value);
  void ChangePadLimitDistance(float value);
  void ChangePadFadeIn(float value);
  void ChangePadFadeOut(float value);

  /// `SelfNumber` picks the bound: the least and the most steps of the low, the middle and the high rate.
  void EncountRate(float value);
  void ChangeBattleWaitRate(float value);
  void ChangeBattleSpeed(float value);
  void GetExpRate(float value);
  void GetGoldRate(float value);
  void MapChipCorrect(float value);

  void NonMethod(float) {}
  // Handlers of values that are now the player's settings, or are gone.
  void FrontCollChangeDirWait(float) {}
  void ChapterMinimapAlpha(float) {}
  void ChangeBattleTalkSkipSpeed(float) {}
  void ChangeBattleAutoSkipSpeed(float) {}
  void ChangePadSize(float) {}
  void ChangePadAlpha(float) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;

  int SelfNumber = -1;
  /// The value shown last.
  float SelfValue = 0;

 private:
  using Handler = void (DebugMethodSlider::*)(float);

  // Each returns the value that it showed.
  float Show(float value, int decimals, std::string_view unit = "");
  int ShowWhole(float value, std::string_view unit);

  Handler handler = &DebugMethodSlider::NonMethod;
  Ref<Text> selfText;
};

}  // namespace vellmoor
