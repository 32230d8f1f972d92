/*
 * Moves a text left until it has wholly left its parent, then begins the next pass. Initialize
 * measures the text and decides whether it scrolls at all, so a change of text must go through
 * SetText. OnFrame then alternates between moving, EndPass and BeginNextPass, with StartTime and
 * EndTime as the waits between them. With a trailing copy those waits fall away, and the text
 * jumps to where the copy stands.
 */
#include "framework/widgets/ScrollText.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace vellmoor {

void ScrollText::Describe(Fields& fields) {
  fields("ParentRect", ParentRect);
  fields("SelfText", SelfText);
  fields("ScrollSpeed", ScrollSpeed);
  fields("EndWaitTime", EndWaitTime);
  fields("LimitScrollCount", LimitScrollCount);
  fields("MarginX", MarginX);
  fields("IsContinue", IsContinue);
  fields("ContinueScrollText", ContinueScrollText);
  fields("ContinueScrollLength", ContinueScrollLength);
}

void ScrollText::SetText(const std::string& text) {
  SelfText->text = text;
  Initialize();
}

void ScrollText::Initialize() {
  ScrollCount = 0;
  EndTime = 0;
  IsEnd = false;
  StartTime = Time::Game() + START_WAIT_TIME;
  SelfPosX = MarginX;

  Node& node = SelfText->GetNode();
  const float width = SelfText->PreferredWidth();
  node.SetAnchoredPosition({MarginX, 0});
  // The width goes first, since the height depends on it.
  node.SetSize({width, node.Size().y});
  node.SetSize({width, SelfText->PreferredHeight()});
  // The margin counts as part of the width: a text of 280 with a margin of 30 scrolls in a parent
  // of 300.
  IsScroll = ParentRect->Size().x < width + MarginX;
  SetContinueText(IsScroll);
}

void ScrollText::SetContinueText(bool active) {
  // Cleared first, so that with no copy in use PlaceTexts and the waits treat the text as a single
  // one.
  IsContinueProc = false;
  if (!IsContinue || !ContinueScrollText) return;
  IsContinueProc = active;
  ContinueScrollText->GetNode().SetActive(active);
  ContinueScrollText->text = active ? SelfText->text : "";
  ContinueScrollText->GetNode().SetSize(SelfText->GetNode().Size());
  PlaceTexts();
}

void ScrollText::OnFrame() {
  if (!IsScroll) return;
  if (IsEnd) {
    // Only a text without a copy stays away for EndWaitTime.
    if (!IsContinueProc && Time::Game() < EndTime) return;
    BeginNextPass();
  }
  if (Time::Game() < StartTime) return;
  SelfPosX -= ScrollSpeed * Time::Delta();
  PlaceTexts();
  // The left edge has passed minus the width, so the last of the text is out of the parent.
  if (SelfPosX < -SelfText->GetNode().Size().x) EndPass();
}

void ScrollText::BeginNextPass() {
  IsEnd = false;
  // The text takes over from its copy unnoticed.
  SelfPosX = IsContinueProc ? ContinueScrollText->GetNode().position.x : MarginX;
  // A start time of 0 has already passed, so the flow does not pause.
  StartTime = IsContinueProc ? 0 : Time::Game() + START_WAIT_TIME;
  PlaceTexts();
}

void ScrollText::EndPass() {
  ++ScrollCount;
  if (LimitScrollCount != -1 && LimitScrollCount < ScrollCount) IsScroll = false;
  IsEnd = true;
  EndTime = Time::Game() + EndWaitTime;
}

void ScrollText::PlaceTexts() {
  Node& node = SelfText->GetNode();
  node.position.x = SelfPosX;
  if (IsContinueProc)
    ContinueScrollText->GetNode().SetAnchoredPosition(
        {SelfPosX + node.Size().x + ContinueScrollLength, node.position.y});
}

}  // namespace vellmoor
