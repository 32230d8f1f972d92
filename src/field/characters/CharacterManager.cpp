// The register and the frame. Collisions, encounters and the scripts' orders have files of their own.
#include "field/characters/CharacterManager.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/LiveList.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/SubPlayerController.h"
#include "field/encounters/EncountData.h"
#include "field/eventers/FiledEventer.h"
#include "field/maps/MapUnits.h"
#include "field/objects/NonPlayerController.h"

namespace vellmoor {

namespace {

using eCharacterKind = BaseCharacterController::eCharacterKind;

// Gives null for an index outside the list as well as for an empty entry. FindFront counts on this
// when it asks for -1.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

// CtrlIndex has to equal the entry's place in the list, because the Remove methods erase by place.
// Empty entries are passed over but still take up a number.
template <class T>
void Renumber(std::vector<Ref<T>>& list) {
  for (int i = 0; i < std::ssize(list); ++i)
    if (list[i]) list[i]->CtrlIndex = i;
}

template <class T>
void Append(std::vector<Ref<T>>& list, T* entry) {
  entry->CtrlIndex = static_cast<int>(list.size());
  list.push_back(entry);
}

// Everyone behind the gap moves up: with indexes 0 to 3, removing 1 turns 2 and 3 into 1 and 2. An
// index outside the list changes nothing.
template <class T>
void RemoveAt(std::vector<Ref<T>>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) return;
  list.erase(list.begin() + index);
  Renumber(list);
}

ExRect RectOf(const BaseCharacterController* character) { return character ? character->GetCollRect() : ExRect(); }

Vec3 PositionOf(const BaseCharacterController* character) { return character ? character->Position() : Vec3(); }

}  // namespace

void CharacterManager::Describe(Fields& fields) {
  fields("moveChangeDirDis", moveChangeDirDis);
  fields("frontCollCheckAround", frontCollCheckAround);
  fields("frontCollRunKind", frontCollRunKind);
}

void CharacterManager::OnCreate() {
  // A second register removes itself, so the lists and the pointer that everybody uses stay with
  // the first.
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().MakePersistent();
}

// The register

void CharacterManager::EntryMainPlayer(MainPlayerController* leader) {
  // The first leader keeps the place until DataClear empties it; a later entry is ignored.
  if (!CtrlMain) CtrlMain = leader;
}

void CharacterManager::EntrySubPlayer(SubPlayerController* follower) {
  // Append numbers the follower by order of entry; the sort then moves it to its place by
  // partyNumber and numbers the list anew.
  Append(CtrlSub, follower);
  SubPlayerPartySort();
}

void CharacterManager::EntryNonPlayer(NonPlayerController* character) { Append(CtrlNon, character); }

void CharacterManager::EntryEventer(FiledEventer* eventer) { Append(CtrlEventer, eventer); }

void CharacterManager::EntryEncountData(EncountData* zone) { CtrlEncounter.push_back(zone); }

void CharacterManager::RemoveSubPlayer(int index) { RemoveAt(CtrlSub, index); }

void CharacterManager::RemoveNonPlayer(int index) { RemoveAt(CtrlNon, index); }

void CharacterManager::RemoveEventer(int index) { RemoveAt(CtrlEventer, index); }

void CharacterManager::SubPlayerPartySort() {
  // Empty entries must go first, since the sort reads partyNumber through each one. Being stable,
  // it leaves followers with equal numbers in their earlier order.
  std::erase_if(CtrlSub, [](const auto& follower) { return !follower; });
  std::ranges::stable_sort(CtrlSub, {}, [](const auto& follower) { return follower->partyNumber; });
  Renumber(CtrlSub);
}

void CharacterManager::MapChange() {
  CtrlNon.clear();
  CtrlEventer.clear();
  CtrlEncounter.clear();
  // Input left from the old floor would otherwise set the leader walking on the new one.
  MainPlayerMoveVector = {};
}

void CharacterManager::DataClear() {
  MapChange();
  CtrlMain = nullptr;
  CtrlSub.clear();
}

// The frame

void CharacterManager::DoUpdate() {
  mainPlayerFrontRect.reset();
  if (CtrlMain) {
    // Reading the flag also clears it, so one stop drops the input once. It has to happen before
    // UpdateDirection takes the vector.
    if (std::exchange(IsPlayerEventSucessStop, false)) MainPlayerMoveVector = {};
    CtrlMain->UpdateDirection(MainPlayerMoveVector);
  }
  // The leader has had its turn and the list is in party order, so whoever a follower walks behind
  // is already up to date for this frame.
  for (SubPlayerController* follower : Live(CtrlSub)) follower->UpdateDirectionSubPlayer(false);
  for (NonPlayerController* character : Live(CtrlNon)) character->UpdateDirectionNpc();
  UpdateEventers();
  // Balloons come last because the eventers' deferred work may just have changed the list.
  CheckMainFrontEventRect(false);
}

void CharacterManager::DoUpdateEventNow() {
  AllHideEventIcon();
  UpdateEventers();
}

void CharacterManager::UpdateEventers() {
  for (FiledEventer* eventer : Live(CtrlEventer)) eventer->UpdateEventer();
  // The list is emptied before its work runs. Work that adds more work therefore does not disturb
  // this loop; the addition waits for the next call.
  for (const auto& work : std::exchange(listDeleter, {})) work();
}

void CharacterManager::DoFixedUpdate() {
  // The flag is used up even when there is no leader, so an old stop cannot hit a leader who
  // enters later.
  if (std::exchange(IsNextUpdateStop, false) && CtrlMain) {
    CtrlMain->GetNode().position = SnapToChip(CtrlMain->Position());
    SetCharacterMoveStopParty();
    MainPlayerMoveVector = {};
  }
  // Dropped after the snap, which may have shifted the leader, and before anybody moves, so that
  // the next question works it out afresh.
  mainPlayerFrontRect.reset();
  for (BaseCharacterController* member : Party()) member->UpdateMovement();
  for (NonPlayerController* character : Live(CtrlNon)) character->UpdateMovement();
}

void CharacterManager::SetCharacterMoveStopParty() {
  if (!CtrlMain) return;
  for (BaseCharacterController* member : Party()) member->StopAfterStep();
}

// The line

/// The leader and then the followers.
std::vector<BaseCharacterController*> CharacterManager::Party() const {
  std::vector<BaseCharacterController*> party;
  if (CtrlMain) party.push_back(CtrlMain);
  for (SubPlayerController* follower : CtrlSub)
    if (follower) party.push_back(follower);
  return party;
}

std::vector<NonPlayerController*> CharacterManager::FollowingCharacters() const {
  std::vector<NonPlayerController*> following = Live(CtrlNon);
  std::erase_if(following, [](const NonPlayerController* character) { return !character->IsNowFrontTraking(); });
  return following;
}

/// Null when that is the leader.
BaseCharacterController* CharacterManager::FindFront(eCharacterKind kind, int partyNumber) const {
  // The list is in party order, so number 2 follows the entry at 1, and number 0 asks for -1 and
  // gets null, which means the leader.
  if (kind == eCharacterKind::Sub) return At(CtrlSub, partyNumber - 1);
  // Characters who have joined walk behind the last follower, and their numbers may have gaps.
  BaseCharacterController* front = nullptr;
  // Looks for the highest number below the given one. With 0, 2 and 5 in the line, 5 follows 2,
  // while 0 finds nobody and falls through to the last follower.
  for (NonPlayerController* other : FollowingCharacters()) {
    const int number = other->GetPartyNumber();
    if (number < partyNumber && (!front || number > front->GetPartyNumber())) front = other;
  }
  // Without followers this asks for -1 and gives null, so the first character who joined walks
  // behind the leader.
  return front ? front : At(CtrlSub, GetSubPlayerLength() - 1);
}

std::optional<CharacterManager::FrontState> CharacterManager::GetFrontPlayerMoveState(eCharacterKind kind,
                                                                                      int partyNumber,
                                                                                      bool isTargetFront) const {
  const BaseCharacterController* front = isTargetFront ? FindFront(kind, partyNumber) : nullptr;
  if (!front) front = CtrlMain;
  if (!front) return std::nullopt;
  using enum BaseCharacterController::eMoveState;
  // Someone who is not moving but has not reached the target of the step counts as held up, which
  // is different from having arrived.
  const auto state = front->IsNowMove ? Move : Equal(front->Position(), front->MoveTargetPosition) ? Stop : Coll;
  return FrontState{state, front->Position(), front->MoveDirection};
}

// Where everybody is

float CharacterManager::GetMainPlayerMoveSpeed() const {
  return CtrlMain && CtrlMain->moveCtrl ? CtrlMain->moveCtrl->GetMoveSpeedNotInit() : 0;
}

Vec3 CharacterManager::GetMainPlayerPosition() const { return PositionOf(CtrlMain); }

ExRect CharacterManager::GetMainPlayerCollRect() const { return RectOf(CtrlMain); }

ExRect CharacterManager::GetMainPlayerFrontCheckRect() {
  if (!CtrlMain) return {};
  // The rectangle is kept whether or not confirm is held, and IsFrontCheck is read at each call. A
  // change of the button thus shows at once, without working out the rectangle again.
  if (!mainPlayerFrontRect) mainPlayerFrontRect = CtrlMain->GetFrontCheckRect();
  return CtrlMain->IsFrontCheck ? *mainPlayerFrontRect
                                : ExRect(mainPlayerFrontRect->marginX, mainPlayerFrontRect->marginY, 0, 0);
}

ExRect CharacterManager::GetSubPlayerCollRect(int index) const { return RectOf(At(CtrlSub, index)); }

Vec3 CharacterManager::GetSubPlayerPosition(int index) const { return PositionOf(At(CtrlSub, index)); }

ExRect CharacterManager::GetNonPlayerCollRect(int index) const {
  // The index is a charaNumber and is searched for, unlike the followers' index, which is a place
  // in the list.
  return RectOf(GetCharCtrlClass(static_cast<int>(eCharacterKind::Non), index));
}

Vec3 CharacterManager::GetNonPlayerPosition(int index) const {
  return GetCharacterPosition(static_cast<int>(eCharacterKind::Non), index);
}

Vec3 CharacterManager::GetCharacterPosition(int type, int index) const {
  return PositionOf(GetCharCtrlClass(type, index));
}

}  // namespace vellmoor
