// Scripted battle events: starting them, and playing the skills and lines that they order.
#include <utility>

#include "battle/BattleScene.h"
#include "battle/turns/BattleEventer.h"
#include "battle/turns/BattleEventerManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// A script gets this far at once, which is enough to order a skill and the lines of both sides.
constexpr int kEventHeadStart = 3;

}  // namespace

void BattleScene::SetBattleEventData() {
  BattleEventerManager::Instance()->Init();
  if (!dt().TableFileName.empty() && !dt().TableEvName.empty()) SetEventer(dt().TableFileName, dt().TableEvName);
  IsPlayAllEvent();
}

void BattleScene::BattleEventDataSetSkill(int side, int charID, int skillID) {
  if ((side != GDH::BT_ST_PLAYER && side != GDH::BT_ST_ENEMY) || !dt().HasRow(dt().skillData, skillID)) return;
  isEx[IS_EV_BT_SK] = true;
  exData[I_EV_BT_SK_TYPE] = side;
  exData[I_EV_BT_SK_CHAR_ID] = charID;
  exData[I_EV_BT_SK_ID] = skillID;
}

void BattleScene::BattleEventDataSetATTalk(int kind, int id, std::string text) {
  isEx[IS_EV_BT_AT_TALK] = true;
  EvTalkTextAT.push_back({kind, id, std::move(text)});
}

void BattleScene::BattleEventDataSetDFTalk(int kind, int id, std::string text) {
  isEx[IS_EV_BT_DF_TALK] = true;
  EvTalkTextDF.push_back({kind, id, std::move(text)});
}

void BattleScene::BattleEventDataInit() {
  isEx[IS_EV_BT_SK] = isEx[IS_EV_BT_AT_TALK] = isEx[IS_EV_BT_DF_TALK] = false;
  exData[I_EV_BT_SK_TYPE] = exData[I_EV_BT_SK_CHAR_ID] = exData[I_EV_BT_SK_ID] = -1;
  EvTalkTextAT.clear();
  EvTalkTextDF.clear();
}

bool BattleScene::IsCheckEvent(int timing) { return BattleEventerManager::Instance()->CheckEventer(timing); }

/// Starts the events that are due, until one gives an order; true when that order has become the current action.
bool BattleScene::RunBattleEvents(int timing) {
  while (IsCheckEvent(timing)) {
    for (int step = 0; step < kEventHeadStart; ++step) IsPlayAllEvent();
    if (IsMoveBattleEvent(timing)) return true;
  }
  return false;
}

bool BattleScene::IsMoveBattleEvent(int timing) {
  if (!isEx[IS_EV_BT_SK] && !isEx[IS_EV_BT_AT_TALK] && !isEx[IS_EV_BT_DF_TALK]) return false;
  isEx[IS_PREV_EV] = true;
  exData[I_PREV_EV_TURN] = timing;
  SetInputButtonActive(false);
  // Without a skill the three slots hold -1: lines alone have no acting side.
  const int action = isEx[IS_EV_BT_SK] ? BTSH::TURN_CALC_SKILL : BTSH::TURN_NOT_SKILL;
  SettingTalkData(exData[I_EV_BT_SK_TYPE], action, exData[I_EV_BT_SK_CHAR_ID], exData[I_EV_BT_SK_ID], -1);
  isEx[IS_TURN_END_CMD_MOVE] = true;
  GoTo(BTSH::TURN_TALK_OF, NE_AC_WAIT_TALK_OF);
  return true;
}

/// If the action just finished was an order, heads back to the point at which it was given.
bool BattleScene::IsCheckPrevEvent() {
  if (!isEx[IS_PREV_EV]) return false;
  EndOrder();
  exData[I_TURN_STATE] = BTSH::TURN_PREV_EVENT;
  isEx[IS_TURN_END_CMD_MOVE] = true;
  return true;
}

void BattleScene::EndOrder() {
  isEx[IS_PREV_EV] = false;
  if (isEx[IS_EV_BT_SK]) dt().InitBattleDataTurnSave();
  BattleEventDataInit();
}

bool BattleScene::OnPrevEvent() {
  switch (exData[I_PREV_EV_TURN]) {
    case BattleEventer::TIMING_BEFORE_PARTY: return ToInputCommandAction(ePartyStep::Events);
    case BattleEventer::TIMING_AFTER_PARTY: return ToBadStateAction();
    case BattleEventer::TIMING_BEFORE_ENEMY: return ToEnemyAction(eEnemyStep::NotAction);
    default: return true;
  }
}

}  // namespace vellmoor
