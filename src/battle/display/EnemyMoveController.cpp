/*
 * Animates the enemy pictures frame by frame, each with its own random timing so that they do not
 * move in step. AddList draws a picture's values, and OnFrame first runs down its starting delay
 * and then moves it by its type. A picture must be in place before it is added, because a flier's
 * range is measured from there.
 */
#include "battle/display/EnemyMoveController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {
namespace {

// In seconds either way: a set interval of 3.5 gives waits between 3 and 4.
constexpr float kIntervalSpread = 0.5f;
constexpr int kTwitchMin = 5;
constexpr int kTwitchLimit = 10;
constexpr float kShadowGrowthPerUnit = 0.002f;

}  // namespace

void EnemyMoveController::Describe(Fields& fields) {
  fields("MoveStartTimeMin", MoveStartTimeMin);
  fields("MoveStartTimeMax", MoveStartTimeMax);
  fields("MoveIntervalTimeMin", MoveIntervalTimeMin);
  fields("MoveIntervalTimeMax", MoveIntervalTimeMax);
  fields("FlyMoveUpMin", FlyMoveUpMin);
  fields("FlyMoveUpMax", FlyMoveUpMax);
  fields("FlyMoveDownMin", FlyMoveDownMin);
  fields("FlyMoveDownMax", FlyMoveDownMax);
  fields("FlySpeedMin", FlySpeedMin);
  fields("FlySpeedMax", FlySpeedMax);
}

void EnemyMoveController::AddList(Node& image, Node* shadow, int moveType) {
  EnemyMoveCtrl& move = MoveList.emplace_back();
  move.EnemyRect = &image;
  move.ShadowRect = shadow;
  move.MoveType = moveType;
  move.MoveStartTime = Random::Range(MoveStartTimeMin, MoveStartTimeMax);
  move.MoveIntervalSetTime = Random::Range(MoveIntervalTimeMin, MoveIntervalTimeMax);
  if (moveType == GDH::EN_MOVE_FLY) SetUpHover(move);
  if (moveType == GDH::EN_MOVE_DEFAULT) {
    move.RestartInterval();
    move.AimJitter();
  }
}

void EnemyMoveController::SetUpHover(EnemyMoveCtrl& move) const {
  move.InitPosition = move.EnemyRect->AnchoredPosition();
  move.MoveMax = move.InitPosition.y + Random::Range(FlyMoveUpMin, FlyMoveUpMax);
  // The limits are negative and Max is the farther one, so it goes first to keep the range
  // ascending, by default -50 to -30.
  move.MoveMin = move.InitPosition.y + Random::Range(FlyMoveDownMax, FlyMoveDownMin);
  move.MoveVector = {0, Random::Range(0, 2) == 0 ? -1 : 1};
  move.MoveSpeed = Random::Range(FlySpeedMin, FlySpeedMax);
}

void EnemyMoveController::OnFrame() {
  for (EnemyMoveCtrl& move : MoveList) {
    if (move.IsInitMove) move.MoveStartTime -= Time::Delta();
    // Once the delay has run out it is no longer counted down, so this stays false, and the first
    // movement falls in the same frame.
    move.IsInitMove = move.MoveStartTime > 0;
    if (move.IsInitMove) continue;
    if (move.MoveType == GDH::EN_MOVE_DEFAULT) move.Jitter();
    if (move.MoveType == GDH::EN_MOVE_FLY) move.Hover();
  }
}

void EnemyMoveController::EnemyMoveCtrl::RestartInterval() {
  MoveIntervalTime = MoveIntervalSetTime + Random::Range(-kIntervalSpread, kIntervalSpread);
}

void EnemyMoveController::EnemyMoveCtrl::AimJitter() {
  do {
    MoveVector.x = Random::Range(-1.0f, 1.0f);
    // A zero vector has no direction to normalise, so it is drawn again.
    MoveVector.y = Random::Range(-1.0f, 1.0f);
  } while (Equal(MoveVector, Vec2(0, 0)));
  MoveVector = Normalized(MoveVector);
  MoveSpeed = static_cast<float>(Random::Range(kTwitchMin, kTwitchLimit));
}

// Twitches come in pairs: a jump out, a wait, and the same jump back. A speed of 5 along (0.6,
// 0.8) moves the picture by (3, 4) and later by (-3, -4), so it does not wander off.
void EnemyMoveController::EnemyMoveCtrl::Jitter() {
  MoveIntervalTime -= Time::Delta();
  if (MoveIntervalTime > 0) return;
  RestartInterval();
  const Vec3 jump(MoveSpeed * MoveVector, 0);
  EnemyRect->position += jump;
  if (ShadowRect) ShadowRect->position += jump;
  MoveCount = 1 - MoveCount;
  if (MoveCount == 1) {
    // The speed is kept as well, or the way back would miss the starting point.
    MoveVector = -MoveVector;
  } else {
    AimJitter();
  }
}

void EnemyMoveController::EnemyMoveCtrl::Hover() {
  float& y = EnemyRect->position.y;
  y += MoveVector.y * MoveSpeed * Time::Delta();
  if (MoveVector.y > 0 ? y >= MoveMax : y < MoveMin) {
    // Placed exactly on the limit before turning, so a long frame cannot carry it out of its
    // range.
    y = MoveVector.y > 0 ? MoveMax : MoveMin;
    MoveVector = -MoveVector;
  }
  // The shadow shrinks as the flier rises: 50 units up gives 0.9 and 50 down 1.1. The negative x
  // scale mirrors it.
  const float growth = (InitPosition.y - y) * kShadowGrowthPerUnit + 1;
  if (ShadowRect) ShadowRect->scale = {-growth, growth};
}

}  // namespace vellmoor
