/*
 * Runs one floor-switch puzzle as a small state machine. A press on the start panel arms it and
 * puts the other panels back to their initial states; goal and normal presses then test the
 * solution. A solved puzzle is recorded in the game data and may owe a script, which waits in
 * isEventOwed until StartOwedEvent finds a free field slot.
 */
#include "field/objects/PanelGroup.h"

#include <algorithm>

#include "field/FieldSupport.h"
#include "field/maps/MapData.h"
#include "field/objects/PanelController.h"

namespace vellmoor {

using namespace field_support;

void PanelGroup::Create(int groupId, int map, GEvent& evt) {
  id = groupId;
  mapId = map;
  basePosX = evt.ReadShort();
  basePosY = evt.ReadShort();
  IsOtherPushReset = evt.GetReadEventBool();
  IsNormalAllLightClear = evt.GetReadEventBool();
  eventFile = evt.ReadEventString();
  eventName = evt.ReadEventString();
  IsComplete = Data().GetPanel(id);
}

// Relies on PushBefore having cleared IsPush for this arrival; a flag left from an earlier chip
// would keep the puzzle armed.
void PanelGroup::PushAfter() {
  if (!IsPush && IsOtherPushReset) AllReset();
}

void PanelGroup::AllReset() {
  if (IsStart) Disarm();
}

void PanelGroup::OnPushStart() {
  IsStart = true;
  for (PanelController* panel : PanelList) {
    if (panel->type != PanelController::TYPE_START) panel->SetState(panel->initState);
  }
}

void PanelGroup::SetConnectPanel(int panelId, int state, bool isReverse) {
  const auto panel = std::ranges::find_if(PanelList, [=](const PanelController* p) { return p->id == panelId; });
  if (panel == PanelList.end()) return;
  if (isReverse) {
    (*panel)->StateReverse();
  } else {
    (*panel)->SetState(state);
  }
}

void PanelGroup::OnPushGoal(bool fromNormal) {
  if (!IsStart || (fromNormal && !IsNormalAllLightClear)) return;
  // Start panels, goal panels and dummies pass at once, so a group without a counted normal panel
  // is solved by its goal.
  const bool isAllOn = std::ranges::all_of(PanelList, [](const PanelController* panel) {
    return panel->type != PanelController::TYPE_NORMAL || panel->IsDummy || panel->state == PanelController::STATE_ON;
  });
  if (isAllOn) Complete();
  // A failed goal press ends the attempt, while a failed check after a normal press leaves the
  // puzzle armed for the next panel.
  if (isAllOn || !fromNormal) Disarm();
}

void PanelGroup::Complete() {
  IsComplete = true;
  Data().SetPanelOn(id);
  if (!MapLoadData::NamesScript(eventFile) || !MapLoadData::NamesScript(eventName)) return;
  Characters().IsNextUpdateStop = true;
  isEventOwed = true;
  StartOwedEvent();
}

void PanelGroup::StartOwedEvent() {
  if (!isEventOwed || !Events().HasFreeSlot(eSceneKind::Field)) return;
  isEventOwed = false;
  Events().SetEventer(eventFile, eventName, eSceneKind::Field);
}

void PanelGroup::Disarm() {
  IsStart = false;
  for (PanelController* panel : PanelList) panel->RefreshLook();
}

}  // namespace vellmoor
