// The orders that event scripts give to characters.
#include <algorithm>
#include <cmath>

#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Log.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/Directions.h"
#include "field/characters/LiveList.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/SubPlayerController.h"
#include "field/eventers/FiledEventer.h"
#include "field/maps/MapUnits.h"
#include "field/objects/NonPlayerController.h"

namespace vellmoor {

namespace {

using eCharacterKind = BaseCharacterController::eCharacterKind;

constexpr int kMapCharacter = static_cast<int>(eCharacterKind::Non);

// Searches by charaNumber, not by place in the list. If two share a number, the first one entered
// in the list's order is taken.
template <class T>
T* WithNumber(const std::vector<Ref<T>>& list, int number) {
  for (T* character : list)
    if (character && character->charaNumber == number) return character;
  return nullptr;
}

/// The way along the longer axis of an offset in the world; across when both are as long.
int DirectionOf(Vec2 offset) {
  using enum eDirection;
  // An offset of (3, -3) gives right, because a tie goes across. No offset at all gives left, as 0
  // is not greater than 0.
  if (std::abs(offset.x) >= std::abs(offset.y)) return static_cast<int>(offset.x > 0 ? Right : Left);
  return static_cast<int>(offset.y > 0 ? Up : Down);
}

// Moves without asking whether the place is free, so characters can be stacked on one chip.
// SetCharacterPosition is the way that checks.
void PlaceAt(BaseCharacterController& character, Vec3 position) {
  character.GetNode().position = position;
  character.ChangePositionAfter();
}

}  // namespace

BaseCharacterController* CharacterManager::GetCharCtrlClass(int type, int index) const {
  switch (static_cast<eCharacterKind>(type)) {
    case eCharacterKind::Main: return CtrlMain;
    case eCharacterKind::Sub: return WithNumber(CtrlSub, index);
    case eCharacterKind::Non: return WithNumber(CtrlNon, index);
    // A kind that is not listed is treated like a character who is not there, so the orders pass
    // over it.
    default: return nullptr;
  }
}

BaseCharacterMove* CharacterManager::GetCharMoveClass(int type, int index) const {
  const auto* character = GetCharCtrlClass(type, index);
  return character ? character->moveCtrl.Get() : nullptr;
}

Vec3 CharacterManager::GetCharacterDirection(int dir) { return DirectionVector(dir); }

// Walking

void CharacterManager::SetCharacterMove(int type, int index, int dir, int dis, int holdDir) {
  auto* character = GetCharCtrlClass(type, index);
  if (!character) return;
  // The new order replaces the walk under way: the step's flag, the length and both directions are
  // all overwritten, so nothing of the old order is carried on.
  character->IsNowMove = false;
  character->moveLength = dis;
  character->MoveDirection = DirectionVector(dir);
  character->NextMoveDirection = {};
  character->IsWaitHolding = true;
  if (IsDirection(holdDir)) {
    // The picture is turned before the hold is set, and the hold then keeps it while the character
    // walks another way, for example backwards.
    character->UpdateDirectionAnimation(DirectionVector(holdDir));
    character->IsMoveDirHolding = true;
  } else {
    character->UpdateDirectionAnimation();
  }
}

void CharacterManager::SetCharacterMovePos(int type, int index, int x, int y, int holdDir) {
  const auto* character = GetCharCtrlClass(type, index);
  if (!character) return;
  const auto from = character->CheckNowPositionMapNumber(character->Position());
  // Scripts count y downward and the chip map counts it upward, hence the minus. From (2, -3) to x
  // 5, y 4, across is 3 and up is -1: the character walks 3 chips right and stays in its row.
  const int across = x - from.x, up = -y - from.y;
  SetCharacterMove(type, index, DirectionOf(Vec2(across, up)), std::max(std::abs(across), std::abs(up)), holdDir);
}

void CharacterManager::SetCharacterMoveSpeed(int type, int index, float speed) {
  // A plain move takes this up at its next fixed step. CharacterMoveCustom reads speed only when a
  // walk begins, so a walk under way keeps its pace.
  if (auto* move = GetCharMoveClass(type, index)) move->speed = speed;
}

bool CharacterManager::IsCharacterMoving(int type, int index) const {
  // One that cannot move keeps its direction for ever.
  const auto* move = GetCharMoveClass(type, index);
  // The direction stands for the whole order, so this stays true between the chips of a longer
  // walk. The second lookup cannot give null, since the move was found through the same character.
  return move && move->isMove && !IsZero(GetCharCtrlClass(type, index)->MoveDirection);
}

void CharacterManager::SetCharacterMoveStop(int type, int index) {
  auto* character = GetCharCtrlClass(type, index);
  if (!character) return;
  character->StopAfterStep();
  // Otherwise the next DoUpdate would hand the old input to the leader and start it again.
  if (character == CtrlMain) MainPlayerMoveVector = {};
}

// Placing

bool CharacterManager::SetCharacterPosition(int type, int index, int x, int y) {
  auto* character = GetCharCtrlClass(type, index);
  if (!character) return true;
  Node& node = character->GetNode();
  const Vec3 place = ChipCenter({x, y});
  // The collision check looks at where the character is, so it is put on the new chip first. Both
  // ends of its step are set, or the sweep would cover everything between the old place and the
  // new.
  const Vec3 oldPlace = std::exchange(node.position, place),
             oldTarget = std::exchange(character->MoveTargetPosition, place);
  // A hidden character may be put on an occupied chip; SetActive makes the check when it is to
  // appear.
  if (node.IsActiveSelf() && CheckCollisionOtherPlayer(*character)) {
    node.position = oldPlace;
    character->MoveTargetPosition = oldTarget;
    return false;
  }
  // Changed only once the place is accepted, so a refusal has just the two values above to put
  // back.
  character->PrevPosition = place;
  if (character == CtrlMain) {
    IsMinimapUpdate = true;
    for (FiledEventer* eventer : Live(CtrlEventer)) eventer->EvData.IsContainIgnore = true;
  }
  return true;
}

void CharacterManager::SetCharaPosToChara(int s_type, int s_index, int d_type, int d_index) {
  auto* character = GetCharCtrlClass(s_type, s_index);
  const auto* destination = GetCharCtrlClass(d_type, d_index);
  if (!character || !destination) return;
  // The destination is occupied by definition, so this goes without the collision check, which
  // would refuse it.
  PlaceAt(*character, destination->Position());
  if (character == CtrlMain) IsMinimapUpdate = true;
}

bool CharacterManager::SetActive(int type, int index, bool isActive) {
  const auto* character = GetCharCtrlClass(type, index);
  if (!character) return true;
  // This works while the character is still hidden, because only the others have to be active to
  // count. Hiding needs no check.
  if (isActive && CheckCollisionOtherPlayer(*character)) return false;
  character->GetNode().SetActive(isActive);
  return true;
}

void CharacterManager::SetCharacterCollision(int type, int index, bool isActive) {
  if (auto* character = GetCharCtrlClass(type, index)) character->isColl = isActive;
}

// Looks

void CharacterManager::ChangeDir(int type, int index, int dir) {
  if (auto* character = GetCharCtrlClass(type, index)) character->UpdateDirectionAnimation(DirectionVector(dir));
}

void CharacterManager::ChangeDirWayMainPlayer(int type, int index) {
  // The offset runs from the character to the leader, so it turns to face the leader: with the
  // leader 2 chips left and 1 up, it looks left.
  if (CtrlMain) ChangeDir(type, index, DirectionOf(Vec2(CtrlMain->Position() - GetCharacterPosition(type, index))));
}

void CharacterManager::ChangeCharacterAnimation(int type, int index, int animID, const std::string& set) {
  const auto* character = GetCharCtrlClass(type, index);
  if (!character || !character->animCtrl) return;
  // Set before the pictures are loaded, so the new index holds even when the set is empty or
  // cannot be found; in both cases the present pictures stay.
  character->animCtrl->animationIndex = animID;
  if (set.empty()) return;
  if (auto pictures = DirectionAnimationSet::Load(CHARA_ANIME_DATA_PATH + set)) {
    character->animCtrl->set = std::move(pictures);
  } else {
    Log::Error("There is no character animation '{}'", set);
  }
}

void CharacterManager::SetCharacterScale(int type, int index, float scaleX, float scaleY) {
  if (const auto* character = GetCharCtrlClass(type, index)) character->GetNode().scale = {scaleX, scaleY};
}

void CharacterManager::SetCharacterRotate(int type, int index, float rot) {
  if (const auto* character = GetCharCtrlClass(type, index)) character->GetNode().rotation = rot;
}

void CharacterManager::SetCharacterSpritePos(int type, int index, float x, float y) {
  if (auto* character = GetCharCtrlClass(type, index)) character->SetSpritePos(x, y);
}

void CharacterManager::AddCharacterSpritePos(int type, int index, float x, float y) {
  if (auto* character = GetCharCtrlClass(type, index)) character->AddSpritePos(x, y);
}

// The line

void CharacterManager::AddNpcParty(int index) {
  auto* character = GetCharCtrlClass(kMapCharacter, index);
  if (!character) return;
  int number = 0;
  // One more than the highest number in use, and 0 for the first to join. Gaps are not filled:
  // with 0 and 3 in the line, the next gets 4.
  for (const NonPlayerController* other : FollowingCharacters()) number = std::max(number, other->GetPartyNumber() + 1);
  character->AddParty(number);
}

void CharacterManager::DelNpcParty(int index) {
  if (auto* character = GetCharCtrlClass(kMapCharacter, index)) character->DelParty();
}

void CharacterManager::ChangePartyNumber(int type, int index, int num) {
  auto* character = GetCharCtrlClass(type, index);
  if (!character || !character->IsInLine()) return;
  const auto swapWithin = [&](const auto& line) {
    // The holder is looked for before anything changes, so a refused number leaves the line as it
    // was. Asking for one's own number finds oneself and changes nothing.
    const auto holder = std::ranges::find(line, num, &BaseCharacterController::GetPartyNumber);
    if (holder == line.end()) return Log::Warning("Nobody has the party number {}, so it would leave a gap", num);
    (*holder)->ChangePartyNumber(character->GetPartyNumber());
    character->ChangePartyNumber(num);
  };
  // Followers and joined characters are numbered separately, so a swap stays within one of the two
  // lines.
  type == kMapCharacter ? swapWithin(FollowingCharacters()) : swapWithin(Live(CtrlSub));
  // FindFront goes by place among the followers, so their list has to match the new numbers.
  // Joined characters are searched by number and need no sorting.
  SubPlayerPartySort();
}

void CharacterManager::DelParty(int id) {
  const auto followers = Live(CtrlSub);
  const auto found =
      std::find_if(followers.rbegin(), followers.rend(), [&](auto* member) { return member->CharaDataListID == id; });
  if (found == followers.rend()) return;
  const SubPlayerController& leaver = **found;
  // Closes the gap: when 1 leaves 0, 1 and 2, the 2 becomes 1. The leaver's own number is not
  // touched, so the comparison holds for the whole loop.
  for (SubPlayerController* follower : followers)
    if (follower->partyNumber > leaver.partyNumber) --follower->partyNumber;
  leaver.GetNode().Destroy();
  RemoveSubPlayer(leaver.CtrlIndex);
}

void CharacterManager::AllSubPlayerActive(bool isActive, bool isCall) {
  for (SubPlayerController* follower : Live(CtrlSub)) {
    follower->GetNode().SetActive(isActive);
    // Followers who are shown appear on the leader and not where they were hidden. Those being
    // hidden are moved only if isCall asks for it.
    if (CtrlMain && (isActive || isCall)) PlaceAt(*follower, CtrlMain->Position());
  }
}

void CharacterManager::SetPartyDirHold(bool isHold, int dir) {
  if (!CtrlMain) return;
  for (BaseCharacterController* member : Party()) {
    // Letting go does not turn anybody; each member keeps its present picture until something else
    // changes it.
    if (isHold) member->UpdateDirectionAnimation(DirectionVector(dir));
    member->IsMoveDirHolding = isHold;
  }
}

bool CharacterManager::IsPartyCall(bool isAfterDisable) {
  // Meant to be called every frame until it gives true, since each call moves the members on by
  // one update. One member still on the way is enough to make it false.
  bool haveAllArrived = true;
  const auto note = [&](Node& member, bool isOnTheWay, bool hidesOnArrival) {
    if (isOnTheWay) haveAllArrived = false;
    if (!isOnTheWay && hidesOnArrival) member.SetActive(false);
  };
  for (SubPlayerController* follower : Live(CtrlSub)) {
    // Hidden members count as arrived. This also covers those whom an earlier call hid on arrival,
    // so they are not waited for again.
    if (!follower->GetNode().IsActiveSelf()) continue;
    // During the gathering each one heads for the leader and not for the member in front.
    follower->SetTrakingTargetFront(false);
    note(follower->GetNode(), follower->UpdateDirectionSubPlayer(true), isAfterDisable);
  }
  for (NonPlayerController* character : FollowingCharacters()) {
    if (!character->GetNode().IsActiveSelf()) continue;
    character->SetTrakingTargetFront(false);
    // One that cannot walk would be waited for for ever.
    const bool canWalk = character->moveCtrl && character->moveCtrl->isMove;
    // Joined characters hide on arrival whatever isAfterDisable says. One that cannot walk counts
    // as arrived and is hidden at once, wherever it stands.
    note(character->GetNode(), canWalk && character->UpdateDirectionNpc(true), true);
  }
  if (!haveAllArrived) return false;
  // The normal order of following returns only when everybody is there. Hidden members are
  // included, so they walk in line again once they are shown.
  for (SubPlayerController* follower : Live(CtrlSub)) follower->SetTrakingTargetFront(true);
  for (NonPlayerController* character : FollowingCharacters()) character->SetTrakingTargetFront(true);
  return true;
}

}  // namespace vellmoor
