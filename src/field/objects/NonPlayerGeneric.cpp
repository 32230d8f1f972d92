/*
 * Moves an ordinary character each frame: following the party takes precedence, then a move in
 * progress, then wandering, then standing still. Wandering is a small state machine held in two
 * optional waits, which must both run out in turn before a direction and a length are picked.
 * Picking them clears both waits, and so does changing the action kind.
 */
#include "field/objects/NonPlayerGeneric.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "field/characters/CharacterManager.h"

namespace vellmoor {

namespace {

// One second, then up to four more, then a walk of one chip.
constexpr NonPlayerGeneric::ActionOptionClass kBuiltInRanges{1, 1, 0, 4, 1, 1};
constexpr int kDirectionCount = 4;

/// A range of one value costs no draw.
template <class T>
T Draw(T from, T to) {
  return from == to ? from : Random::Range(from, to);
}

}  // namespace

void NonPlayerGeneric::ActionOptionClass::Describe(Fields& fields) {
  fields("exValue_0", exValue_0);
  fields("exValue_1", exValue_1);
  fields("exValue_2", exValue_2);
  fields("exValue_3", exValue_3);
  fields("exValue_4", exValue_4);
  fields("exValue_5", exValue_5);
}

void NonPlayerGeneric::Describe(Fields& fields) {
  NonPlayerController::Describe(fields);
  fields("actionKind", actionKind);
  fields("isActionRealTime", isActionRealTime);
  fields("isActionOption", isActionOption);
  fields("actionOption", actionOption);
}

void NonPlayerGeneric::UpdateDirectionNpc() {
  if (IsFrontTraking) {
    UpdateDirectionNpc(false);
    return;
  }
  if (IsNowMove) {
    // Wander is not called during a move, so its next first wait starts only once no move is in
    // progress.
    NextMoveDirection = {};
  } else if (actionKind == eNonPlayerActionKind::TimeMove) {
    Wander();
  } else if (!IsWaitHolding) {
    MoveDirection = {};
  }
  UpdateDirectionAnimation();
}

bool NonPlayerGeneric::UpdateDirectionNpc(bool isCall) {
  // A character that is not following reports false, which callers read as no longer being on the
  // way.
  return IsFrontTraking && FrontTraking.UpdateFrontTraking(*this, partyNumber, isCall);
}

void NonPlayerGeneric::UpdateNextDirectionSubPlayer(Vec3 position) {
  FrontTraking.CheckNextDirection(*this, position, partyNumber);
}

void NonPlayerGeneric::AddParty(int number) {
  IsFrontTraking = true;
  partyNumber = number;
}

void NonPlayerGeneric::DelParty() {
  IsFrontTraking = false;
  partyNumber = -1;
}

void NonPlayerGeneric::SetActionKind(eNonPlayerActionKind kind) {
  actionKind = kind;
  firstWait = secondWait = std::nullopt;
}

float NonPlayerGeneric::GetNowTime() const { return isActionRealTime ? Time::Real() : Time::Game(); }

Vec3 NonPlayerGeneric::GetRandomMoveDirection() {
  return CharacterManager::GetCharacterDirection(Random::Range(0, kDirectionCount));
}

void NonPlayerGeneric::Wander() {
  const ActionOptionClass& ranges = isActionOption ? actionOption : kBuiltInRanges;
  const float now = GetNowTime();
  const auto isOver = [now](const Wait& wait) { return now - wait.start >= wait.length; };
  if (!firstWait) firstWait = Wait{Draw(ranges.exValue_0, ranges.exValue_1), now};
  // The second wait counts from the moment the first is seen to be over, so the lengths add up: 1
  // second and a draw of 2.5 give a move after about 3.5.
  if (!secondWait && isOver(*firstWait)) secondWait = Wait{Draw(ranges.exValue_2, ranges.exValue_3), now};
  if (!secondWait || !isOver(*secondWait)) return;
  // The top is excluded unless both bounds are equal: 1 and 4 give 1 to 3 chips, while 1 and 1
  // give 1.
  moveLength = Draw(ToInt(ranges.exValue_4), ToInt(ranges.exValue_5));
  MoveDirection = GetRandomMoveDirection();
  firstWait = secondWait = std::nullopt;
}

}  // namespace vellmoor
