// Working out an action's numbers, before anything of it is shown.
#include "battle/BattleScene.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// A side shows one number for a skill: the larger of its damage and its recovery keeps the difference.
void Net(int& damage, int& recovery) {
  // A negative number means that there is none, so a pair with one missing has nothing to net and
  // stays as it is.
  if (damage < 0 || recovery < 0) return;
  const int loss = damage - recovery;
  // Damage 30 with recovery 10 leaves damage 20 and recovery -1; 10 with 30 leaves -1 and 20.
  // Equal numbers cancel to -1 on both sides, and CreateNumber then shows nothing.
  damage = loss > 0 ? loss : -1;
  recovery = loss < 0 ? -loss : -1;
}

void CountCritical(OriginalGameData& data, int side) {
  if (data.HasStruckCritical(side)) ++data.btCount[side][GDH::BT_COUNT_CR];
}

}  // namespace

// Records who acts and with what before the talk turn begins. The later steps take none of this as
// arguments: they read it back from exData, so every slot has to be written here for each new
// action.
void BattleScene::SettingTalkData(int side, int action, int charID, int skillID, int itemID) {
  if (side == GDH::BT_ST_PLAYER) isEx[IS_TURN_END_CMD_MOVE] = true;
  exData[I_PLAYER_KIND] = side;
  exData[I_TALK_PREV_ACTION] = action;
  exData[I_TALK_CHAR_ID] = charID;
  // With -1 the caller names no speaker, as for an enemy's plain attack. The call comes after the
  // store above, so an id written to that slot by SetTalkID would stand.
  if (charID == -1) SetTalkID(side);
  exData[I_USE_SKILL_ID] = skillID;
  exData[I_USE_ITEM_ID] = itemID;
  isEx[IS_SKILL_MISS] = false;
  isEx[IS_TALK_MISS] = false;
  // While this is true TalkWaitingSetEffect returns at once, and the new action would get neither
  // effect nor number.
  isActionPrepared = false;
}

/// The current action is this attack or guard, by either side.
bool BattleScene::IsPlainCommand(eButtonUniquType command) const {
  if (ActionCode() == BTSH::TURN_INPUT_COMMAND) return exData[I_INPUT_COMMAND_KIND] == static_cast<int>(command);
  return ActionCode() == BTSH::TURN_EN_ACTION && exData[I_EN_ACTION_KIND] == static_cast<int>(command);
}

void BattleScene::TalkWaitingSetAction(int side) {
  // This is the index of the last hit, not a count: the loops over hits run up to and including
  // it, so 0 means one hit.
  exData[I_ATTACK_COUNT] = 0;
  switch (ActionCode()) {
    case BTSH::TURN_CALC_NOT_ACTION: return SettingNotAction(side);
    case BTSH::TURN_CALC_REGEN: exData[I_TOTAL_DAMAGE] = dt().GetRegenValue(side); return;
    case BTSH::TURN_INPUT_COMMAND:
    case BTSH::TURN_EN_ACTION: return IsGuardAction() ? SettingGuard(side) : SettingAttack(side);
    case BTSH::TURN_CALC_BAD_STATE: return SettingBadState(side);
    case BTSH::TURN_CALC_ITEM: return SettingItem();
    case BTSH::TURN_CALC_SKILL: return SettingSkill(side);
    default: return;
  }
}

void BattleScene::SettingNotAction(int side) {
  exData[I_TOTAL_DAMAGE] = 0;
  // The notice is found by its distance from ST_SLI, so the ON_EFF_KIND_RUN kinds must stand in
  // the same order as the states, without gaps. A negative state adds no notice.
  if (const int state = dt().CheckNotAction(side); state >= 0)
    AddOnEffWin(BTSH::ON_EFF_KIND_RUN_SLI + state - GDH::ST_SLI, side);
}

void BattleScene::SettingBadState(int side) {
  const BadStateDamage harm = dt().GetCalcBadStateDamage(side);
  exData[I_TOTAL_DAMAGE] = harm.damage;
  if (!harm.isCollapse) return;
  isEx[IS_BAD_STATE_DEAD] = true;
  // Whatever is not ST_VE gets the ST_CU notice, so another state that can collapse a side would
  // need a branch of its own.
  AddOnEffWin(dt().CheckBadState(side) == GDH::ST_VE ? BTSH::ON_EFF_KIND_DEAD_VE : BTSH::ON_EFF_KIND_DEAD_CU, side);
}

void BattleScene::SettingAttack(int side) {
  dt().ResetBattleCountData(side);
  // The loop advances I_ATTACK_COUNT itself. If hits 0 and 1 report a combo and hit 2 does not, it
  // stops with the count at 2 and damage in three slots from I_DAMAGE_0. GetCalcAttackDamage must
  // end the combo before those slots run out.
  for (int& hit = exData[I_ATTACK_COUNT];; ++hit) {
    const AttackHit blow = dt().GetCalcAttackDamage(side, hit);
    exData[I_DAMAGE_0 + hit] = blow.damage;
    isEx[IS_COMBO] = blow.isCombo;
    if (!blow.isCombo) break;
  }
  CountCritical(dt(), side);
}

void BattleScene::SettingGuard(int side) {
  dt().ResetBattleCountData(side);
  dt().SetGuard(side);
}

void BattleScene::SettingItem() {
  constexpr int side = GDH::BT_ST_PLAYER;
  dt().ResetBattleCountData(side);
  // An item works through a skill: SelectItem has put the item's IT_SK into I_USE_SKILL_ID.
  CalcSkillDamage(side, exData[I_USE_SKILL_ID], exData[I_TALK_CHAR_ID]);
  auto& count = dt().btCount[side];
  ++count[GDH::BT_COUNT_IT];
  count[GDH::BT_COUNT_USE_IT] = exData[I_USE_ITEM_ID];
  count[GDH::BT_COUNT_NOW_AC] = GDH::B_AC_IT;
}

void BattleScene::SettingSkill(int side) {
  const int skill = exData[I_USE_SKILL_ID];
  // A skill that a battle event ordered is free: it counts for nothing and starts no cool-down.
  if (isEx[IS_PREV_EV]) return CalcSkillDamage(side, skill, exData[I_TALK_CHAR_ID]);

  dt().ResetBattleCountData(side);
  CalcSkillDamage(side, skill, exData[I_TALK_CHAR_ID]);
  // The use is counted after the calculation, so the numbers above are worked out before this
  // skill is in btCount.
  auto& count = dt().btCount[side];
  ++count[GDH::BT_COUNT_SK];
  count[GDH::BT_COUNT_USE_SK] = skill;
  count[GDH::BT_COUNT_NOW_AC] = GDH::B_AC_SK;
  dt().UpdateBattleSkillData(side, exData[I_SKILL_SEL_NUM_CHAR], skill);
  if (side == GDH::BT_ST_PLAYER) dt().SkillUseCheckReset(exData[I_SKILL_SEL_NUM_CHAR], skill);
}

// Shared by skills and items. In the outcome "self" is the user's side and "enemy" the side
// opposite to it, whichever of the two acts. After netting, at most one number of each pair is 0
// or more, and RunSkillDamage and CreateSkillNumber choose by that.
void BattleScene::CalcSkillDamage(int side, int skill, int charID) {
  exData[I_TALK_SKILL_ID] = skill;
  SkillOutcome outcome = dt().CalcSkillDamage(side, skill, charID);
  CountCritical(dt(), side);
  Net(outcome.selfDamage, outcome.selfRecovery);
  Net(outcome.enemyDamage, outcome.enemyRecovery);
  isEx[IS_SK_HIT] = outcome.isHit;
  exData[I_SK_SELF_DA] = outcome.selfDamage;
  exData[I_SK_SELF_RE] = outcome.selfRecovery;
  exData[I_SK_ENEMY_DA] = outcome.enemyDamage;
  exData[I_SK_ENEMY_RE] = outcome.enemyRecovery;
}

// Only a request: TalkWaitingSetEffect shows the miss if the action has produced no number.
void BattleScene::SetMissShow(int side) {
  isEx[IS_SKILL_MISS] = true;
  exData[I_SKILL_MISS_SIDE] = side;
}

void BattleScene::SetSteal(bool success, int item, int count) {
  isEx[IS_STEAL] = true;
  exData[I_STEAL_ID] = item;
  exData[I_STEAL_COUNT] = count;
  AddOnEffWin(success ? BTSH::ON_EFF_KIND_STEAL_S : BTSH::ON_EFF_KIND_STEAL_F, GDH::BT_ST_PLAYER);
  // The item is filled in afterwards, so AddOnEffWin must have appended its notice to the end of
  // the list by now.
  OnEffWindList.back().item = item;
  OnEffWindList.back().count = count;
}

}  // namespace vellmoor
