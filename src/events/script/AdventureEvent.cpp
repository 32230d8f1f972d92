/*
 * Paces conversations on top of the script interpreter. Commands arrive through GameEvent, which
 * sends them to the talk handler, the choice handler or the game by number, while MainProc runs
 * each frame and gives a choice precedence over the message window. The two sides meet in
 * MessagePlayEventer: it names the slot that opened the message, and HeldSlots keeps that slot
 * from stepping until the window closes.
 */
#include "events/script/AdventureEvent.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "events/GMessage.h"
#include "events/script/AdventureEventHeader.h"
#include "framework/audio/SeList.h"
#include "framework/input/HardKeyManager.h"
#include "framework/input/TouchManager.h"
#include "framework/widgets/SelectController.h"

namespace vellmoor {
namespace {

bool IsAdvanceAsked() {
  const auto isPressed = [](eHardKeyKind key) {
    return HardKeyManager::Instance()->GetInputKey(key, eHardKeyInput::Down, false);
  };
  return TouchManager::Instance()->GetTouch(TouchManager::eTouchState::Clicked) || isPressed(eHardKeyKind::A) ||
         isPressed(eHardKeyKind::B);
}

}  // namespace

void AdventureEvent::Describe(Fields& fields) {
  NovaLib_Event::Describe(fields);
  fields("talkWaitFrame", talkWaitFrame);
  fields("talkWaitTime", talkWaitTime);
  fields("talkSpeed", talkSpeed);
  fields("autoNextTime", autoNextTime);
  fields("isPlayTalkStartSe", isPlayTalkStartSe);
  fields("isPlayTalkNowSe", isPlayTalkNowSe);
  fields("TalkNowSeWait", TalkNowSeWait);
  fields("SelCtrl", SelCtrl);
}

void AdventureEvent::GameEvent(int nowEvent) {
  using H = AdventureEventHeader;
  if (nowEvent >= H::EV_TALK_RANGE_S && nowEvent < H::EV_TALK_RANGE_E) return PlayEventTalk();
  if (nowEvent >= H::EV_SELECT_RANGE_S && nowEvent < H::EV_SELECT_RANGE_E) return PlayEventSelect();
  GameOriEvent(nowEvent);
}

// The slot is saved because playingNumber moves on as the other slots are stepped.
void AdventureEvent::ms_EV_TALK() {
  MessagePlayEventer = playingNumber;
  NovaLib_Event::ms_EV_TALK();
}

// Slot 2 gives 1 << 2 = 4, so PlayRange skips slot 2 and still steps the others. The caller's mask
// plays no part here.
int AdventureEvent::HeldSlots(int /*stopFlag*/) const {
  return GMessage::Instance()->IsActive ? 1 << MessagePlayEventer : 0;
}

bool AdventureEvent::MainProc() {
  if (!NovaLib_Event::MainProc()) return false;
  // A choice in progress holds the scene whether or not it is stepped here; one marked IsEvent is
  // left alone by this method.
  if (SelCtrl->IsProc) {
    if (!SelCtrl->IsEvent) SelCtrl->SelectProc(jumpNumber);
    return false;
  }
  if (GMessage::Instance()->IsActive) MessageProc(IsAdvanceAsked() || IsMessageAutoSkip());
  return true;
}

void AdventureEvent::MessageProc(bool isMessageNext) {
  GMessage& window = *GMessage::Instance();
  if (!window.IsActive) return;
  const std::optional<int> extraSteps = TakeExtraSteps(isMessageNext);
  // A frame that is not due stops here, so it neither draws, plays a sound nor counts towards the
  // automatic advance.
  if (!extraSteps) return;
  const bool isTalkStart = window.IsTalkStart();
  // Steps counted during an earlier message must not shorten this one.
  if (isTalkStart) AutoNextCount = 0;
  window.MessageProc(talkSpeed + *extraSteps, isMessageNext, IsAutoNext());
  window.DrawMessage();
  PlayTalkSounds(isTalkStart, window.IsTalkingNow);
}

// Time is added only while the count is below the wait, so the step falls on the frame after the
// wait is reached. With a wait of 0.25 and a count of 0.75, (0.75 - 0.25) / 0.25 gives 2 extra,
// and a talkSpeed of 1 becomes 3. The exchange drops any remainder. A player's advance skips the
// wait and leaves the count as it was.
std::optional<int> AdventureEvent::TakeExtraSteps(bool isMessageNext) {
  if (talkWaitTime <= 0 || isMessageNext) return 0;
  if (TalkWaitTimeCount < talkWaitTime) {
    TalkWaitTimeCount += Time::Delta();
    return std::nullopt;
  }
  return ToInt((std::exchange(TalkWaitTimeCount, 0.0f) - talkWaitTime) / talkWaitTime);
}

// With autoNextTime at 3, the first two calls return false and the third returns true and restarts
// the count. It counts calls, not seconds.
bool AdventureEvent::IsAutoNext() {
  if (autoNextTime <= 0 || static_cast<float>(++AutoNextCount) < autoNextTime) return false;
  AutoNextCount = 0;
  return true;
}

// The start sound takes precedence over the typing sound within a step and does not delay the next
// one. A typing sound at 10.0 with a wait of 0.5 keeps the next one back until 10.5.
void AdventureEvent::PlayTalkSounds(bool isTalkStart, bool isTalkingNow) {
  if (isTalkStart && isPlayTalkStartSe) {
    SeList::Play(&SeList::talkStart);
  } else if (isPlayTalkNowSe && isTalkingNow && Time::Game() >= TalkNowSeWaitTime) {
    SeList::Play(&SeList::talkNow);
    TalkNowSeWaitTime = Time::Game() + TalkNowSeWait;
  }
}

}  // namespace vellmoor
