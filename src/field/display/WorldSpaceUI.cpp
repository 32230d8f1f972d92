/*
 * Plays a short text effect: SetText makes the node visible and resets the progress, and OnFrame
 * advances it, fading and moving the text until the node is hidden again.
 */
#include "field/display/WorldSpaceUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace vellmoor {

namespace {

// A little below 1, so that rounding in the summed steps does not cost an extra frame.
constexpr float kShowEnd = 0.999f;

}  // namespace

void WorldSpaceUI::Describe(Fields& fields) {
  fields("SelfKind", SelfKind);
  fields("TargetObject", TargetObject);
  fields("TargetMarginX", TargetMarginX);
  fields("TargetMarginY", TargetMarginY);
  fields("AddX", AddX);
  fields("AddY", AddY);
  fields("ShowTime", ShowTime);
}

void WorldSpaceUI::SetText(const std::string& text) {
  if (SelfKind != eUIKind::wText) return;
  GetNode().SetActive(true);
  GetComponent<Text>()->text = text;
  IsShow = true;
  ShowEndTime = 0;
  // Applied at once, so the text does not appear with the colour and place of the last show.
  ShowProgress();
}

void WorldSpaceUI::OnFrame() {
  if (!IsShow) return;
  // Adds this frame's share of the show: 0.08 seconds of 0.8 add 0.1.
  ShowEndTime += Progress(Time::Delta(), ShowTime);
  if (ShowEndTime > kShowEnd) {
    ShowEndTime = 1;
    IsShow = false;
    GetNode().SetActive(false);
  }
  ShowProgress();
}

void WorldSpaceUI::ShowProgress() {
  GetComponent<Text>()->color = Color::White().WithAlpha(1 - ShowEndTime);
  // Without a target the text fades where it stands.
  if (!TargetObject) return;
  const Vec2 offset = Vec2(TargetMarginX, TargetMarginY) + ShowEndTime * Vec2(AddX, AddY);
  GetNode().SetWorldPosition(Vec3(Vec2(TargetObject->WorldPosition()) + offset, GetNode().WorldPosition().z));
}

}  // namespace vellmoor
