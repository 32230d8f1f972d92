// The balloon that pops up over an eventer while the leader faces it.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class SpriteRenderer;

class EmotionController : public Component {
 public:
  enum class eEmotionKind { Question, Exclamation, Talk };

  /// `kind` is the eventer's near icon, which counts from 1.
  void InitSetting(bool isChar, int kind);
  void OnEmotion();
  void OffEmotion();
  bool IsCheckActive() const { return IsActive; }
  /// The balloon rises as it grows.
  void SetScale(float base, float add);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { OffEmotion(); }

  float ShowScaleTime = 0.15f;
  Ref<SpriteRenderer> emotionSprite;
  bool IsActive = false;
  eEmotionKind EmoKind = eEmotionKind::Question;
  Vec3 SelfPositionOnChara, SelfPositionOnMap;
  Vec3 BasePosition;

 private:
  Task ChangeScaleAsync(float scale, float time);

  TaskHandle popIn;
};

}  // namespace vellmoor
