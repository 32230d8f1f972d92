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
    default: return 0;
  }
}

void ReadFlags(GEvent& engine, EventerData& trigger) {
  engine.ReadShort();  // A spare word.
  const int rule = engine.ReadShort();
  std::vector<int> flags;
  while (const int flag = engine.ReadShort()) flags.push_back(flag);
  trigger.SetFlagClass(rule, flags);
}

void ReadGameData(GEvent& engine, EventerData::EventerGameDataClass& test) {
  engine.ReadShort();  // A spare word.
  test.targetA = engine.ReadShort();
  test.dataA = engine.ReadShort();
  test.numA = engine.ReadShort();
  test.typeB = engine.ReadShort();
  const int number = engine.ReadShort();
  const int namedValue = engine.ReadShort();
  test.dataB = test.typeB == GDH::B_TYPE_OTHER ? namedValue : number;
  test.dataC = engine.ReadShort();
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
  if (trigger.isFlag) ReadFlags(engine, trigger);
  if (trigger.isGameData) ReadGameData(engine, trigger.gameDataSetting);
  return event;
}

}  // namespace vellmoor
