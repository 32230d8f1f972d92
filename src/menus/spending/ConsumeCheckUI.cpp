/*
 * Asks the player to confirm a price, then runs the caller's action and takes the money. Set
 * stores the request, fills the window and moves the key focus to it; Proc must then run every
 * frame until an answer comes. While there is none, a script that opened the dialog is held on its
 * wait command, and the answer later becomes its branch number. Closing gives the focus back to
 * the group that was saved on opening.
 */
#include "menus/spending/ConsumeCheckUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"

namespace vellmoor {

using namespace menus;

namespace {

// The buttons' select numbers, which are also the branches of a waiting script.
constexpr int kYes = 0, kNo = 1;
// Must match the length of the script's wait command, or EventCheck would rewind to the wrong
// place.
constexpr int kCommandBytes = 2;
constexpr std::string_view kOwnedToken = "【所持数値】";

// The A key gives the number of the focused button and takes precedence over a tap, and B counts
// as No. Proc takes a negative result as no answer.
int ReadAnswer() {
  const int tapped = Ui().GetButtonEventSelect();
  MoveFocus(kButtons, 1, 0);
  if (PressedA()) return Keys().GetGroupButtonSelNumber();
  if (!PressedB()) return tapped;
  if (!Keys().IsCheckEnable()) Keys().SetInputKeyDelay();
  return kNo;
}

}  // namespace

void ConsumeCheckUI::Describe(Fields& fields) {
  fields("SelectWaitTime", SelectWaitTime);
  fields("WindowCorrectWidth", WindowCorrectWidth);
  fields("WindowCorrectHeight", WindowCorrectHeight);
}

// Only the stored request is reset. The panel, the key focus and the two actions stay as they are.
void ConsumeCheckUI::Initialize() {
  IsProc = IsEvent = IsShowOnly = false;
  Value = 0;
  ValueKind = ActionKind = -1;
  WaitTime = 0;
}

void ConsumeCheckUI::Set(bool isEvent, int actionKind, int value, int valueKind, Action yes, Action no) {
  // A request may replace one that is still open. The focus group is saved only on the first
  // opening, because a second save would store the dialog's own group and closing would return to
  // it.
  const bool wasOpen = std::exchange(IsProc, true);
  IsEvent = isEvent;
  IsShowOnly = actionKind == CONSUME_AC_KIND_SHOW_ONLY;
  Value = value;
  ValueKind = valueKind;
  ActionKind = actionKind;
  YesAction = std::move(yes);
  NoAction = std::move(no);

  Ui().SetUIActive(eUIKind::Canvas_HeroPoint, true);
  Part(GetNode(), "Window").SetActive(!IsShowOnly);
  Part(GetNode(), "ShowOnly").SetActive(IsShowOnly);
  // Reads the fields stored above, so it has to come after them.
  SetText();
  if (!wasOpen) Keys().SetGroupSave(kButtons);
  Keys().SetGroup(IsShowOnly ? eHardKeyButtonKind::Comon_Consume_ShowOnly : eHardKeyButtonKind::Comon_Consume_Top, 0);
  // Opened at game second 20 with a wait of 3, the dialog ignores input until second 23.
  WaitTime = Time::Game() + SelectWaitTime;
}

std::string ConsumeCheckUI::GetValueName() const {
  if (ValueKind == GDH::A_GOLD) return CONSUME_VAL_TEXT_GOLD;
  return ValueKind == GDH::A_HERO_POINT ? CONSUME_VAL_TEXT_HRP : "";
}

int ConsumeCheckUI::GetValueNow() const {
  if (ValueKind == GDH::A_GOLD) return Data().UserGold();
  return ValueKind == GDH::A_HERO_POINT ? Data().HeroPoint() : 0;
}

void ConsumeCheckUI::SetText() { IsShowOnly ? SetShowOnlyText() : SetDefText(); }

void ConsumeCheckUI::SetDefText() {
  std::string question;
  // The action kind is an offset from the first question's text ID, so the six texts must be
  // numbered in the order of the constants. Any other kind leaves the question empty.
  if (ActionKind >= CONSUME_AC_KIND_TREASURE && ActionKind <= CONSUME_AC_KIND_EXP) {
    question = Localized(LocaleTextNames::BILL_USE_STAR_TREASURE_ID + ActionKind, "【通貨】", GetValueName());
    question = Util::StringReplace(question, kNumberToken, std::to_string(Value));
    question = Util::StringReplace(question, kOwnedToken, std::to_string(GetValueNow()));
  }
  SetLabel(GetNode(), "Window/Text", question);
  // Owning exactly the price is enough: with 50 owned, a price of 50 enables Yes and 51 disables
  // it.
  Part<Button>(GetNode(), "Window/Yes").interactable = GetValueNow() >= Value;
  const Text& label = Part<Text>(GetNode(), "Window/Text");
  // The label must already hold the new question, as its preferred size depends on it. A text of
  // 400 by 60 gives a window of 500 by 110 with the default margins.
  Part(GetNode(), "Window")
      .SetSize({label.PreferredWidth() + WindowCorrectWidth, label.PreferredHeight() + WindowCorrectHeight});
}

void ConsumeCheckUI::SetShowOnlyText() {
  SetLabel(GetNode(), "ShowOnly/Text",
           Localized(LocaleTextNames::BILL_WATCH_VIDEO_ID, kOwnedToken, std::to_string(GetValueNow())));
  // This button depends on the hero points alone, whatever the value kind.
  Part<Button>(GetNode(), "ShowOnly/Yes").interactable = Data().HeroPoint() < GDH::HRP_REC_MAX;
}

bool ConsumeCheckUI::Proc(GEvent& evt) {
  if (!IsProc) return false;
  // Answers are not even read during the wait, but the script still has to be held, so -1 takes
  // the same path as a frame without input.
  const int sel = Time::Game() < WaitTime ? -1 : ReadAnswer();
  if (sel >= 0) {
    Answer(evt, sel);
  } else {
    EventCheck(evt);
  }
  return true;
}

void ConsumeCheckUI::Answer(GEvent& evt, int sel) {
  // A copy is called, so the function stays alive even if it replaces the stored actions while it
  // runs. An empty one is skipped.
  if (const Action action = sel == kYes ? YesAction : NoAction) action();
  // The game has no videos to show, so this Yes grants nothing and leaves the window up.
  if (IsShowOnly && sel == kYes) return EventCheck(evt);
  EndProc(evt, sel);
  if (sel == kYes) Pay();
  // Frees whatever the actions had captured.
  YesAction = NoAction = nullptr;
}

void ConsumeCheckUI::Pay() const {
  if (ValueKind == GDH::A_HERO_POINT) Data().SetHeroPoint(Data().HeroPoint() - Value);
  if (ValueKind == GDH::A_GOLD) Data().SetUserGold(Data().UserGold() - Value);
}

void ConsumeCheckUI::EndProc(GEvent& evt, int sel) {
  if (IsEvent) evt.SetJumpNumber(sel);
  IsProc = false;
  Ui().SetUIActive(eUIKind::Canvas_HeroPoint, false);
  Keys().ResotreGroupSave(kButtons);
}

/// Makes a waiting script run its wait command again in the next frame.
void ConsumeCheckUI::EventCheck(GEvent& evt) const {
  if (IsEvent) evt.ReverseNowEvent(kCommandBytes);
}

}  // namespace vellmoor
