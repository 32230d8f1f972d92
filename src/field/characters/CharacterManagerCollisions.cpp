// Who blocks whom, and what the leader finds in front of it and under its feet.
#include <algorithm>

#include "debug/DebugController.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/CollisionBox.h"
#include "field/characters/EmotionController.h"
#include "field/characters/LiveList.h"
#include "field/characters/MainPlayerController.h"
#include "field/eventers/FiledEventer.h"
#include "field/maps/MapUnits.h"
#include "field/objects/NonPlayerController.h"
#include "field/objects/PanelGroup.h"

namespace vellmoor {

namespace {

// The other one's whole step counts, so nobody can enter a chip that somebody else is walking
// into. Hidden characters and those with isColl off block nobody.
bool DoPlayerCollision(const CollisionBox& step, const BaseCharacterController& other) {
  return other.GetNode().IsActiveSelf() && other.isColl && step.Overlaps(CollisionBox::StepOf(other));
}

/// The area for which the eventer would show its balloon.
std::optional<CollisionBox> BalloonArea(const EventerData& data) {
  // Without an area the eventer is skipped altogether: its balloon is neither shown nor hidden.
  if (!data.IsCheckIconShow() || !data.GetRectAction) return std::nullopt;
  const auto [rect, position] = data.GetRectAction(data.rectSetting.selfTrigger);
  if (rect.IsEmpty()) return std::nullopt;
  return CollisionBox::Centred(position, rect);
}

/// Only testing, the leader's step must touch the area; a balloon shows for whatever lies ahead.
bool DoFrontEventCollision(const BaseCharacterController& leader, const CollisionBox& area, bool isCollCheckOnly) {
  if (isCollCheckOnly) return CollisionBox::StepOf(leader).Brushes(area);
  return CollisionBox::Ahead(leader.Position(), leader.GetAnimDirection()).Overlaps(area);
}

void ShowBalloon(EmotionController* balloon, bool isShown) {
  // Acts only on a change, so a balloon that is already up is not started again in every frame.
  if (!balloon || balloon->IsCheckActive() == isShown) return;
  isShown ? balloon->OnEmotion() : balloon->OffEmotion();
}

}  // namespace

bool CharacterManager::CheckCollisionOtherPlayer(const BaseCharacterController& self) {
  // Members of the line must be able to pass through others, or the line could get stuck behind
  // its own members.
  if (!self.isColl || self.IsInLine()) return false;
  if (self.CharaKind == BaseCharacterController::eCharacterKind::Main) return IsLeaderBlocked(self);
  const CollisionBox step = CollisionBox::StepOf(self);
  const auto blocks = [&](const BaseCharacterController* other) {
    // The character is in one of the lists itself and would otherwise be blocked by its own step.
    return other != &self && DoPlayerCollision(step, *other);
  };
  return std::ranges::any_of(Party(), blocks) || std::ranges::any_of(Live(CtrlNon), blocks);
}

bool CharacterManager::IsLeaderBlocked(const BaseCharacterController& leader) {
  if (DebugController::Instance()->IsDebugMainPlayerColl) return false;
  const CollisionBox step = CollisionBox::StepOf(leader);
  // Followers are not looked at, and characters who have joined are skipped, so the leader can
  // turn back through its own line.
  for (NonPlayerController* other : Live(CtrlNon)) {
    if (other->IsNowFrontTraking() || !DoPlayerCollision(step, *other)) continue;
    if (!IsFieldItemAlive || !other->IsCheckCollisionItem()) return true;
    // A pick-up does not end the search: one step may collect several, and may still be blocked by
    // a character further on in the list.
    other->OriginalMethod();
  }
  return false;
}

bool CharacterManager::CheckMainFrontEventRect(bool isCollCheckOnly) {
  // Lets AllHideEventIcon do its work again the next time a script or window takes over.
  IsAllEventIconHide = false;
  if (!CtrlMain) return false;

  for (FiledEventer* eventer : Live(CtrlEventer)) {
    const std::optional<CollisionBox> area = BalloonArea(eventer->EvData);
    if (!area) continue;
    const bool isHit = DoFrontEventCollision(*CtrlMain, *area, isCollCheckOnly) && eventer->EvData.IsCheckIconShow_2();
    if (!isCollCheckOnly) {
      // Showing has to visit every eventer, because those no longer ahead must lose their
      // balloons; testing can end at the first hit.
      ShowBalloon(eventer->EmoCtrl, isHit);
    } else if (isHit) {
      return true;
    }
  }
  return false;
}

void CharacterManager::AllHideEventIcon() {
  // DoUpdateEventNow calls this repeatedly, but only the first call after CheckMainFrontEventRect
  // goes through the list.
  if (std::exchange(IsAllEventIconHide, true)) return;
  for (FiledEventer* eventer : Live(CtrlEventer))
    if (eventer->EvData.IsCheckIconShow()) ShowBalloon(eventer->EmoCtrl, false);
}

void CharacterManager::SetMainPlayerActionConfirm(bool isAction) {
  if (!CtrlMain) return;
  // Noted before the early return, since GetMainPlayerFrontCheckRect needs the button's state on
  // floors without chests or gates too.
  CtrlMain->IsFrontCheck = isAction;
  if (!isAction || (!IsTreasureAlive && !IsGateAlive)) return;
  const CollisionBox front = CollisionBox::Centred(CtrlMain->Position(), CtrlMain->GetFrontCheckRect());
  for (NonPlayerController* object : Live(CtrlNon)) {
    const bool canOpen = !object->IsCheckOpenTreasure() || !object->IsCheckOpenGate();
    // Only the first match in the list is opened, even if the rectangle reaches several.
    if (canOpen && front.Overlaps(CollisionBox::StepOf(*object))) return object->OriginalMethod();
  }
}

void CharacterManager::MoveChipCenterCheck() {
  if (!IsPanelAlive) return;
  // A copy, so that both loops go over the same groups even if a pressed panel changes the
  // register's list in between.
  const auto groups = CtrlPanelGroup;
  for (const auto& group : groups) group->PushBefore();
  const Chip chip = ChipOf(GetMainPlayerPosition());
  for (NonPlayerController* object : Live(CtrlNon))
    if (object->IsCheckCollisionPanel(chip.x, chip.y)) object->OriginalMethod();
  for (const auto& group : groups) group->PushAfter();
}

}  // namespace vellmoor
