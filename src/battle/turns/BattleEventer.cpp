/*
 * Builds a battle event from the running command and turns its timing index into a mask of cycle
 * points. The mask is later tested against the point that the battle has reached, and only a match
 * lets the trigger data decide whether the script starts. Reading consumes the stream, so the
 * order of the reads is part of the format.
 */
#include "battle/turns/BattleEventer.h"

#include "events/GEvent.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {
namespace {

constexpr int kBeforeParty = 1 << BattleEventer::TIMING_BEFORE_PARTY;
constexpr int kAfterParty = 1 << BattleEventer::TIMING_AFTER_PARTY;
constexpr int kBeforeEnemy = 1 << BattleEventer::TIMING_BEFORE_ENEMY;

int MaskOf(int timingIndex) {
  switch (timingIndex) {
    case GDH::BT_EV_TIMING_PLAYER_AC_PREV: return kBeforeParty;
    case GDH::BT_EV_TIMING_PLAYER_AC_NEXT: return kAfterParty;
    case GDH::BT_EV_TIMING_ENEMY_AC_PREV: return kBeforeEnemy;
    case GDH::BT_EV_TIMING_PLAYER_ALL: return kBeforeParty | kAfterParty;
    case GDH::BT_EV_TIMING_AC_PREV: return kBeforeParty | kBeforeEnemy;
    case GDH::BT_EV_TIMING_PLAYER_AC_NEXT_ENEMY_AC_PREV: return kAfterParty | kBeforeEnemy;
    case GDH::BT_EV_TIMING_ALL: return kBeforeParty | kAfterParty | kBeforeEnemy;
    // An unknown index gives an empty mask, so the event is not due at any point.
    default: return 0;
  }
}

}  // namespace

BattleEventer BattleEventer::Read(GEvent& engine) {
  BattleEventer event;
  EventerData& trigger = event.EvData;
  trigger.SceneKind = eSceneKind::Battle;
  trigger.isRect = false;
  trigger.eventFileName = engine.ReadEventString();
  trigger.playEventName = engine.ReadEventString();
  trigger.isMultiEventPlay = engine.GetReadEventBool();
  event.battleEventTiming = MaskOf(engine.ReadShort());
  trigger.isFlag = engine.GetReadEventBool();
  trigger.isGameData = engine.GetReadEventBool();
  // Each block opens with a spare word.
  if (trigger.isFlag) {
    engine.ReadShort();
    trigger.ReadFlagClass(engine);
  }
  if (trigger.isGameData) {
    engine.ReadShort();
    trigger.gameDataSetting.Read(engine);
  }
  return event;
}

}  // namespace vellmoor
