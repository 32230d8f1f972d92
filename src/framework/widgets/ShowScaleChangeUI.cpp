/*
 * Animates a window between closed and open by scaling its rectangle with one progress value from
 * 0 to 1. SetChangeData picks the end size and rewinds the progress, OnFrame advances it, and
 * Finish sets the exact end size and idles the component until the next request.
 */
#include "framework/widgets/ShowScaleChangeUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/SeList.h"

namespace vellmoor {

void ShowScaleChangeUI::Describe(Fields& fields) {
  fields("SelfRect", SelfRect);
  fields("SelfText", SelfText);
  fields("MaxCorrectWidth", MaxCorrectWidth);
  fields("MaxWidth", MaxWidth);
  fields("MaxHeight", MaxHeight);
  fields("ChangeSpeed", ChangeSpeed);
  fields("TapWaitObject", TapWaitObject);
}

void ShowScaleChangeUI::SetChangeData(bool isShow) {
  IsSetting = IsInitCheckEnded = true;
  IsEnded = false;
  IsShow = isShow;
  EndTime = 0;
  if (isShow) {
    // With the default sizes, a text 300 wide opens to 500 and one 450 wide to 550.
    TargetWidth = std::max(MaxWidth, SelfText->PreferredWidth() + MaxCorrectWidth);
    TargetHeight = MaxHeight;
    SelfRect->SetSize({0, 0});
  } else {
    TargetWidth = TargetHeight = 0;
    // Closing scales down from the present size, so interrupting a half-finished opening causes no
    // jump.
    NowWidth = SelfRect->Size().x;
    NowHeight = SelfRect->Size().y;
  }
  ShowTapWait(false);
}

void ShowScaleChangeUI::OnFrame() {
  if (!IsSetting || IsEnded) return;
  // Tested before advancing, so Finish runs one frame after the progress reaches 1.
  if (EndTime >= 1) return Finish();
  EndTime = Clamp01(EndTime + Progress(Time::Delta(), ChangeSpeed));
  SelfRect->SetSize(IsShow ? EndTime * Vec2(TargetWidth, TargetHeight) : (1 - EndTime) * Vec2(NowWidth, NowHeight));
}

void ShowScaleChangeUI::Finish() {
  SelfRect->SetSize({TargetWidth, TargetHeight});
  IsSetting = false;
  IsEnded = true;
  if (!IsShow) return;
  SeList::Play(&SeList::windowScaleLimit);
  ShowTapWait(true);
}

void ShowScaleChangeUI::ShowTapWait(bool isShown) {
  if (TapWaitObject) TapWaitObject->GetNode().SetActive(isShown);
}

}  // namespace vellmoor
