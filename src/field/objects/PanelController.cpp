/*
 * Drives one panel of a floor puzzle whose progress is held in a shared group. A press is
 * dispatched by panel type: start and goal panels notify the group, while a normal one flips
 * itself, passes its state to the connected panels and then has the group test the goal. The look
 * is derived from the panel's own state together with the group's progress, so it must be
 * refreshed when either changes.
 */
#include "field/objects/PanelController.h"

#include "engine/animation/DirectionAnimation.h"
#include "field/FieldSupport.h"
#include "field/objects/PanelGroup.h"

namespace vellmoor {

using namespace field_support;

namespace {

// Animations of the set
constexpr int kNormalPictures = 0, kStartPictures = 1, kGoalPictures = 2;
// Facings of each
constexpr int kMarkLook = DirectionAnimationSet::kDown, kIdleLook = DirectionAnimationSet::kUp;
constexpr int kOnLook = DirectionAnimationSet::kLeft, kOffLook = DirectionAnimationSet::kRight;

}  // namespace

void PanelController::OnCreate() {
  Place();
  NpcKind = eNpcKind::Panel;
}

void PanelController::CreatePanel(int panelId, int x, int y, GEvent& evt, PanelGroup& group) {
  id = panelId;
  groupId = group.id;
  GroupData = &group;
  selfX = x;
  selfY = y;
  type = evt.ReadShort();
  state = initState = evt.ReadShort();
  connectIdList = ReadWordsUntil(evt, kListEnd);
  IsConnectReverse = evt.GetReadEventBool();
  IsDummy = evt.GetReadEventBool();
  animCtrl->animationIndex = type == TYPE_START ? kStartPictures : type == TYPE_GOAL ? kGoalPictures : kNormalPictures;
  group.PanelList.push_back(this);
  // Must come after the group, type and state are set, because choosing the look reads all of
  // them.
  RefreshLook();
}

bool PanelController::IsCheckCollisionPanel(int x, int y) const {
  // A normal panel answers only between start and completion; the other types also answer before
  // the start.
  return x == selfX && y == selfY && GetNode().IsActiveInHierarchy() && GroupData && !GroupData->IsComplete &&
         (type != TYPE_NORMAL || GroupData->IsStart);
}

void PanelController::OriginalMethod() {
  switch (type) {
    case TYPE_START: GroupData->OnPushStart(); break;
    case TYPE_NORMAL: RunTypeNormal(); break;
    case TYPE_GOAL: GroupData->OnPushGoal(false); break;
  }
  GroupData->IsPush = true;
}

void PanelController::RunTypeNormal() {
  StateReverse();
  // The flip comes first, so connected panels receive the new state rather than the old one.
  for (int other : connectIdList) GroupData->SetConnectPanel(other, state, IsConnectReverse);
  GroupData->OnPushGoal(true);
}

/// A group has no frame of its own, so its panels lend it theirs.
void PanelController::UpdateDirectionNpc() {
  if (GroupData) GroupData->StartOwedEvent();
}

void PanelController::SetState(int newState) {
  state = newState;
  RefreshLook();
}

void PanelController::StateReverse() {
  // A state that is neither on nor off is kept, so pressing such a panel changes nothing on
  // itself.
  SetState(state == STATE_ON ? STATE_OFF : state == STATE_OFF ? STATE_ON : state);
}

void PanelController::RefreshLook() { animCtrl->facing = GetStateAnimationDirection(); }

int PanelController::GetStateAnimationDirection() const {
  const bool isIdle = !GroupData->IsStart && !GroupData->IsComplete;
  // A goal looks idle until the group starts, whereas a start panel shows its mark throughout.
  if (type != TYPE_NORMAL) return type == TYPE_GOAL && isIdle ? kIdleLook : kMarkLook;
  // Completion overrides the stored state: a dummy looks off even if it was left on.
  if (GroupData->IsComplete) return IsDummy ? kOffLook : kOnLook;
  if (isIdle || state == STATE_IDLE) return kIdleLook;
  return state == STATE_ON ? kOnLook : state == STATE_OFF ? kOffLook : kMarkLook;
}

}  // namespace vellmoor
