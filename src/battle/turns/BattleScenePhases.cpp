// The order of a battle cycle. The party's phase: events, regeneration, a state that stops it, its command, events,
// damaging states. The enemy's: regeneration, a state that stops it, events, its action, damaging states.
#include "battle/BattleScene.h"
#include "battle/turns/BattleEventer.h"
#include "battle/turns/BattleEventerManager.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

constexpr float kFullyShown = 0.999f;

/// As a side's phase starts, the side that has just acted has a turn behind it.
void StartPhase(OriginalGameData& data, int side) {
  const int other = data.GetEnemyType(side);
  data.UpdateState(side);
  ++data.btCount[other][GDH::BT_COUNT_TURN];
  data.UpdateBattleSkillDataCT(other);
  data.UpdateBattleSkillDataUseTurn(other);
  // A defeat or a sleeping enemy may have cut the last scan short.
  BattleEventerManager::Instance()->RestartScan();
}

}  // namespace

bool BattleScene::EnemyAppear() {
  if (isEx[IS_INIT_ENEMY_APPEAR]) {
    return ui().GetUIAlpha(eUIKind::Canvas_Battle_EnemyParent) < kFullyShown ||
           GoTo(BTSH::TURN_UI_IN, NE_AC_WAIT_UI_IN);
  }
  isEx[IS_INIT_ENEMY_APPEAR] = true;
  ui().SetUIActive(eUIKind::Canvas_Battle_Enemy, true);
  ui().SetUIActive(eUIKind::Canvas_Battle_EnemyState, true);
  ui().SetUIAlpha(eUIKind::Canvas_Battle_EnemyParent, 0);
  ui().SetUIFade(eUIKind::Canvas_Battle_EnemyParent, enemyFadeInSpeed, 1);
  SetInputButtonActive(false);
  return true;
}

bool BattleScene::ShowBattleUIWindowIn() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting || !SlidePanelsIn()) return true;
  // The auto button stays within reach while the other commands slide away.
  Node& commands = PanelNode(eUIKind::Canvas_Battle_Command, "panel");
  commands.Find("Group2/AutoButton")->SetParent(&commands);
  ChangePlayerCanvas(0);
  return ToInputCommandAction(ePartyStep::Events);
}

bool BattleScene::PlayerTurnStart() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting) return true;
  StartPhase(dt(), GDH::BT_ST_PLAYER);
  if (!dt().nextCritical) isEx[IS_HERO_ON] = false;
  return ToInputCommandAction(ePartyStep::Events);
}

bool BattleScene::EnemyTurnStart() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting) return true;
  StartPhase(dt(), GDH::BT_ST_ENEMY);
  return ToEnemyAction(eEnemyStep::Regen);
}

bool BattleScene::ToInputCommandAction(ePartyStep from) {
  constexpr int side = GDH::BT_ST_PLAYER;
  if (from == ePartyStep::Events && RunBattleEvents(BattleEventer::TIMING_BEFORE_PARTY)) return false;
  if (from == ePartyStep::Events && IsCheckRegen(side))
    return StartStateAction(side, BTSH::TURN_CALC_REGEN, NE_AC_WAIT_REGEN);
  if (IsCheckNotAction(side)) return StartStateAction(side, BTSH::TURN_CALC_NOT_ACTION, NE_AC_WAIT_NOT_AC);
  if (TakeTurnSkip()) return ToBadStateAction();
  isEx[IS_TURN_END_CMD_MOVE] = true;
  return GoTo(BTSH::TURN_INPUT_COMMAND, NE_AC_WAIT_IN_CMD);
}

bool BattleScene::ToBadStateAction() {
  constexpr int side = GDH::BT_ST_PLAYER;
  dt().InitBattleDataTurnSave();
  if (RunBattleEvents(BattleEventer::TIMING_AFTER_PARTY)) return false;
  return IsCheckBadState(side) ? StartStateAction(side, BTSH::TURN_CALC_BAD_STATE, NE_AC_WAIT_AB_ST) : EndPhase(side);
}

bool BattleScene::ToEnemyAction(eEnemyStep from) {
  constexpr int side = GDH::BT_ST_ENEMY;
  if (from == eEnemyStep::Regen && IsCheckRegen(side))
    return StartStateAction(side, BTSH::TURN_CALC_REGEN, NE_AC_WAIT_REGEN);
  if (IsCheckNotAction(side)) return StartStateAction(side, BTSH::TURN_CALC_NOT_ACTION, NE_AC_WAIT_NOT_AC);
  if (RunBattleEvents(BattleEventer::TIMING_BEFORE_ENEMY)) return false;
  return TakeTurnSkip() ? ToBadStateActionEnemy() : GoTo(BTSH::TURN_EN_ACTION, NE_AC_WAIT_EN_AC);
}

bool BattleScene::ToBadStateActionEnemy() {
  constexpr int side = GDH::BT_ST_ENEMY;
  dt().InitBattleDataTurnSave();
  return IsCheckBadState(side) ? StartStateAction(side, BTSH::TURN_CALC_BAD_STATE, NE_AC_WAIT_AB_ST) : EndPhase(side);
}

bool BattleScene::EndPhase(int side) {
  if (side == GDH::BT_ST_PLAYER) return GoTo(BTSH::TURN_EN_START, NE_AC_WAIT_EN_START);
  isEx[IS_TURN_END_CMD_MOVE] = true;
  return GoTo(BTSH::TURN_START, NE_AC_WAIT_START);
}

/// A battle event's order goes back to where it broke in; a side's own action leads to the end of its phase.
bool BattleScene::AfterAction(int side) {
  if (IsCheckPrevEvent()) return false;
  return side == GDH::BT_ST_PLAYER ? ToBadStateAction() : ToBadStateActionEnemy();
}

bool BattleScene::StartStateAction(int side, int action, int waitIndex) {
  SettingTalkData(side, action, -1, -1, -1);
  return GoTo(BTSH::TURN_TALK_OF, waitIndex);
}

bool BattleScene::TakeTurnSkip() {
  const bool isSkipped = isEx[IS_TURN_SKIP];
  isEx[IS_TURN_SKIP] = false;
  return isSkipped;
}

bool BattleScene::IsCheckRegen(int side) { return dt().HasState(side, GDH::ST_RE); }
bool BattleScene::IsCheckNotAction(int side) { return dt().CheckNotAction(side) >= 0; }
bool BattleScene::IsCheckBadState(int side) { return dt().CheckBadState(side) >= 0; }

}  // namespace vellmoor
