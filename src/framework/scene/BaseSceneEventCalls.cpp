// The steps of a scene that call up into the event engine.
#include "framework/scene/BaseScene.h"

#include "events/GEvent.h"
#include "framework/widgets/SelectController.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {

GEvent* BaseScene::Evt() {
  // Fetched on first use and again whenever the reference has become empty.
  if (!gEvt) gEvt = GEvent::Instance();
  return gEvt;
}

bool BaseScene::UpdateBefore() {
  Evt()->FlashProc();
  return Evt()->MainProc();
}

bool BaseScene::IsPlayAllEvent(bool /*isCheck*/) {
  auto& ids = Evt()->t;
  // The old count must be saved before PlayAll's result overwrites it, so that the two can be
  // compared.
  ids[GEvent::T_PREV_EV_COUNT] = ids[GEvent::T_PLAYING_EV_COUNT];
  ids[GEvent::T_PLAYING_EV_COUNT] = Evt()->PlayAll(sceneKind);
  return true;
}

bool BaseScene::IsEventPlaying() { return Evt()->IsCheckNowEventPlaying(); }

bool BaseScene::IsStopEventPlayng() {
  GEvent& event = *Evt();
  // The selection control and the spending window may both be absent, so each is tested before its
  // IsProc is read.
  const bool isChoosing = event.SelCtrl && event.SelCtrl->IsProc;
  const bool isSpending = event.ConsumeUI() && event.ConsumeUI()->IsProc;
  return event.IsPlayerStopEvent || event.IsSysMes || isChoosing || event.IsInputDisable || isSpending || event.IsTelop;
}

bool BaseScene::IsPlayAllEventNowPlaying() {
  // Stepping first makes the answer reflect what the scripts did in this very step.
  IsPlayAllEvent(false);
  return IsStopEventPlayng();
}

void BaseScene::UpdateAfter() {
  // The list is taken out before it is run, so an action that queues another does not disturb the
  // loop; the new one waits for the next UpdateAfter.
  for (const auto& action : std::exchange(updateAfterCallBack, {})) action();
  auto& ids = Evt()->t;
  // With event 5 and next 8, the previous ID becomes 5 and the current one 8. The next ID stays 8,
  // so without a new one both are 8 a frame later.
  ids[GEvent::T_PREV_ID] = std::exchange(ids[GEvent::T_EVENT_ID], ids[GEvent::T_NEXT_ID]);
}

int BaseScene::SetEventer(const std::string& binName, const std::string& evName) {
  return Evt()->SetEventer(binName, evName, sceneKind);
}

void BaseScene::DeleteEventer(int index) { Evt()->DeleteEventer(index); }
void BaseScene::AllDeleteEventer() { Evt()->DeleteAllEventer(sceneKind); }

bool BaseScene::IsCheckFlagNumber(int flag) { return Evt()->CheckFlag(flag); }
void BaseScene::FlagNumberON(int flag) { Evt()->ms_EV_EF_ON(flag); }
void BaseScene::FlagNumberFF(int flag) { Evt()->ms_EV_EF_OFF(flag); }

std::string BaseScene::GetEventString() { return Evt()->ReadEventString(); }
int BaseScene::GetEventInt() { return Evt()->ReadEvent(sizeof(std::int32_t)); }
// The cast restores the sign: 0xFFFF becomes -1.
std::int16_t BaseScene::GetEventShort() { return static_cast<std::int16_t>(Evt()->ReadShort()); }
std::uint8_t BaseScene::GetEventByte() { return static_cast<std::uint8_t>(Evt()->ReadEvent(1)); }

void BaseScene::SetEventID(int id) { Evt()->t[GEvent::T_EVENT_ID] = id; }
void BaseScene::SetNextEventID(int id) { Evt()->t[GEvent::T_NEXT_ID] = id; }
int BaseScene::GetEventID() { return Evt()->t[GEvent::T_EVENT_ID]; }
int BaseScene::GetNextEventID() { return Evt()->t[GEvent::T_NEXT_ID]; }

}  // namespace vellmoor
