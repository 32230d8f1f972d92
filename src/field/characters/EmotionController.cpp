/*
 * Shows an icon that grows out of a base position and hides it by making it transparent.
 * InitSetting has to come before OnEmotion, since it supplies both the base position and the icon
 * number. OnEmotion starts a task that calls SetScale frame by frame until full size is reached.
 */
#include "field/characters/EmotionController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor {

void EmotionController::Describe(Fields& fields) {
  fields("ShowScaleTime", ShowScaleTime);
  fields("SelfPositionOnChara", SelfPositionOnChara);
  fields("SelfPositionOnMap", SelfPositionOnMap);
}

void EmotionController::OnCreate() { emotionSprite = GetComponent<SpriteRenderer>(); }

void EmotionController::InitSetting(bool isChar, int kind) {
  BasePosition = GetNode().position = isChar ? SelfPositionOnChara : SelfPositionOnMap;
  // A kind of 0 becomes -1, which turns into a huge index in OnEmotion and so shows no sprite.
  EmoKind = static_cast<eEmotionKind>(kind - 1);
}

void EmotionController::OnEmotion() {
  // Repeated calls while the balloon is up do nothing, so the growth does not start again until
  // OffEmotion has run.
  if (std::exchange(IsActive, true)) return;
  const auto& icons = OriginalTexture::Instance()->EmoIconSprite;
  const auto index = static_cast<std::size_t>(EmoKind);
  emotionSprite->sprite = index < icons.size() ? icons[index] : nullptr;
  emotionSprite->color = Color::White();
  GetNode().scale = {0, 0};
  popIn.Stop();
  popIn = StartTask(ChangeScaleAsync(1, ShowScaleTime));
}

void EmotionController::OffEmotion() {
  IsActive = false;
  emotionSprite->color = Color::White().WithAlpha(0);
}

Task EmotionController::ChangeScaleAsync(float scale, float time) {
  const float from = GetNode().scale.x, add = scale - from;
  for (float progress = 0; progress < 1;) {
    // The last frame may carry progress past 1, hence the clamp below.
    progress += Progress(Time::Delta(), time);
    SetScale(from, add * Clamp01(progress));
    co_await NextFrame();
  }
  SetScale(from, add);
}

void EmotionController::SetScale(float base, float add) {
  const float scale = base + add;
  const float height = emotionSprite->sprite ? emotionSprite->sprite->Size().y / kPixelsPerUnit : 0;
  GetNode().scale = Vec2(scale);
  // The lift follows the scaled height: at scale 0.5 the node sits half a sprite height above its
  // base.
  GetNode().position = BasePosition + Vec3(0, scale * height, 0);
}

}  // namespace vellmoor
