// Showing an action: its effect, its numbers and the run of the gauges; and where the battle goes next.
#include <algorithm>
#include <utility>

#include "battle/BattleScene.h"
#include "battle/display/BattleNumberCreator.h"
#include "battle/display/eBattleNumberKind.h"
#include "battle/rules/RuleMath.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "framework/effects/EffectManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

constexpr int kBattleEffects = EffectManager::SCENE_KIND_BATTLE;
/// How far up a picture its middle lies.
constexpr float kMiddle = 0.5f;

// A state without an effect gives -1, for which CreateActionEffects creates nothing.
int EffectOfState(int state) {
  switch (state) {
    case GDH::ST_PO: return BTSH::EFF_BA_PO;
    case GDH::ST_BU: return BTSH::EFF_BA_BU;
    case GDH::ST_VE: return BTSH::EFF_BA_VE;
    case GDH::ST_CU: return BTSH::EFF_BA_CU;
    case GDH::ST_SLI: return BTSH::EFF_NOT_AC_SLI;
    case GDH::ST_PA: return BTSH::EFF_NOT_AC_PA;
    case GDH::ST_SLE: return BTSH::EFF_NOT_AC_SLE;
    case GDH::ST_FR: return BTSH::EFF_NOT_AC_FR;
    default: return -1;
  }
}

/// The row of the weapon table for what a character wields; -1 when unarmed.
int WeaponOf(const OriginalGameData& data, int character) {
  // Goes from character to item to weapon. A miss at one step becomes -1 and fails the next check
  // too, so no table is read with an id that it lacks.
  const int item = data.HasRow(data.dataChara, character) ? data.dataChara[character][SDH::SD_CHAR_EQUIP_AT] : -1;
  const int weapon = data.HasRow(data.itemData, item) ? data.itemData[item][DLDH::IT_WE] : -1;
  return data.HasRow(data.weaponData, weapon) ? weapon : -1;
}

}  // namespace

// Creates the effects and numbers of an action, still waiting to be played. It needs the results
// of TalkWaitingSetAction and does its work once per action, however often it is called, until
// SettingTalkData clears the flag.
void BattleScene::TalkWaitingSetEffect(int side) {
  if (std::exchange(isActionPrepared, true)) return;
  // -1 means that nothing was created. OnBattleEffect and the miss check below both go by these
  // two slots, so values from the last action must not remain.
  exData[I_PLAY_EFF_VIEW_LIST] = -1;
  exData[I_BT_NUM_VIEW_ID] = -1;
  const std::optional<ActionEffect> effect = EffectOfAction(side);
  if (!effect) return;

  CreateActionEffects(*effect);
  CreateActionNumbers(side);
  // Cleared only after CreateActionNumbers has used it to choose the kind of number, and before
  // another action could inherit it.
  dt().IsAttackElement = false;
  // A miss is shown only when the action has no number at all. The flag then passes to
  // IS_TALK_MISS, so the miss is created once.
  if (exData[I_BT_NUM_VIEW_ID] < 0 && isEx[IS_SKILL_MISS]) {
    isEx[IS_SKILL_MISS] = false;
    isEx[IS_TALK_MISS] = true;
    CreateNumber(exData[I_SKILL_MISS_SIDE], static_cast<int>(eBattleNumberKind::Miss), BTSH::MISS_NUM);
  }
  dt().UpdateBattleDataTurnSave();
}

/// Nothing for an action that has nothing to show.
std::optional<BattleScene::ActionEffect> BattleScene::EffectOfAction(int side) const {
  // Attacks are tested before the switch because they have no code of their own: a guard shares
  // TURN_INPUT_COMMAND or TURN_EN_ACTION with them.
  if (IsAttackAction()) return AttackEffect(side);
  if (IsSkillOrItemAction()) return SkillEffect(side);
  switch (ActionCode()) {
    case BTSH::TURN_CALC_NOT_ACTION:
      return ActionEffect{EffectOfState(dt().CheckNotAction(side)), side, BTSH::EFF_NOT_AC_TA};
    case BTSH::TURN_CALC_REGEN: return ActionEffect{BTSH::EFF_REGEN, side, BTSH::EFF_REGEN_TA};
    case BTSH::TURN_CALC_BAD_STATE:
      if (exData[I_TOTAL_DAMAGE] < 0) return std::nullopt;  // A curse bides its time.
      return ActionEffect{EffectOfState(dt().CheckBadState(side)), side, BTSH::EFF_BA_ST_TA};
    default: return std::nullopt;
  }
}

BattleScene::ActionEffect BattleScene::AttackEffect(int side) const {
  const OriginalGameData& data = dt();
  const int striker = exData[I_TALK_CHAR_ID];
  // The id stays at -1 for an unarmed party member or an unknown enemy; the blow then has no
  // effect, and its numbers appear straight away.
  ActionEffect effect{-1, data.GetEnemyType(side), GDH::EFF_TA_ALL_CENTER};
  if (side == GDH::BT_ST_ENEMY) {
    if (data.HasRow(data.enemyData, striker)) effect.id = data.enemyData[striker][DLDH::EN_AT_EFF];
  } else if (const int weapon = WeaponOf(data, striker); weapon >= 0) {
    effect.id = data.weaponData[weapon][DLDH::WE_AT_EFF];
    effect.mode = data.weaponData[weapon][DLDH::WE_AT_EFF_TA];
  }
  return effect;
}

BattleScene::ActionEffect BattleScene::SkillEffect(int side) const {
  const OriginalGameData& data = dt();
  const int skill = exData[I_USE_SKILL_ID];
  const int firstRow = data.GetSkillEffect(skill, 0);
  // The first effect row alone decides where the skill is shown. If it aims at the user, the
  // effect plays there even when later rows strike the other side.
  const bool isOnUser = firstRow >= 0 && data.skillEfData[firstRow][DLDH::SK_EF_TA] == GDH::TA_SE;
  const int target = isOnUser ? side : data.GetEnemyType(side);
  if (!data.HasRow(data.skillData, skill)) return {-1, target, GDH::EFF_TA_ALL_CENTER};
  return {data.skillData[skill][DLDH::SK_EFF], target, data.skillData[skill][DLDH::SK_EFF_TA]};
}

void BattleScene::CreateActionEffects(const ActionEffect& effect) {
  if (effect.id < 0) return;
  const bool isOnParty = effect.target == GDH::BT_ST_PLAYER;
  const std::vector<Vec2> places = isOnParty ? std::vector{GetPlayerGaugePosition(1)} : EnemyEffectPlaces(effect.mode);
  for (int place = 0; place < std::ssize(places); ++place) {
    // One effect for each hit at each place: two enemy images and a last hit index of 2 make 2 x 3
    // = 6. The party has a single place, so there the hit number takes the place's part in the
    // call.
    for (int hit = 0; hit <= exData[I_ATTACK_COUNT]; ++hit) {
      // Each round overwrites the handle, so only the last effect created is watched by
      // IsActionStillShowing.
      exData[I_PLAY_EFF_VIEW_LIST] = EffectManager::Instance()->CreateEffectDataList(
          effect.id, ScreenToWorld(places[place]), false, isOnParty ? hit : place, hit, kBattleEffects, true, true);
    }
  }
}

std::vector<Vec2> BattleScene::EnemyEffectPlaces(int mode) const {
  const auto placeOn = [mode](int image) {
    if (mode == GDH::EFF_TA_RND_FOOT || mode == GDH::EFF_TA_SIN_FOOT) return GetEnemyUIntPosition(image, 0, 0);
    const auto& enemy = dt().enemyData[dt().TableEnemyID[image]];
    // The correction is in percent of the picture and is taken away from the middle: a Y value of
    // 10 gives 0.5 - 0.1 = 0.4. The foot modes above use no correction.
    return GetEnemyUIntPosition(image, FromPercent(enemy[DLDH::EN_EF_X_COR]),
                                kMiddle - FromPercent(enemy[DLDH::EN_EF_Y_COR]));
  };
  const int images = dt().GetEnemyTableLength();
  // The RND modes choose one image; with fewer than two there is no draw and image 0 is taken, so
  // the table must hold an enemy. The SIN modes give a place on every image, and all others the
  // middle of the screen.
  if (mode == GDH::EFF_TA_RND_FOOT || mode == GDH::EFF_TA_RND_CENTER)
    return {placeOn(images < 2 ? 0 : Random::Range(0, images))};
  if (mode != GDH::EFF_TA_SIN_FOOT && mode != GDH::EFF_TA_SIN_CENTER)
    return {Vec2(Screen::Width() / 2, Screen::Height() / 2)};
  std::vector<Vec2> places;
  for (int image = 0; image < images; ++image) places.push_back(placeOn(image));
  return places;
}

void BattleScene::CreateActionNumbers(int side) {
  const int other = dt().GetEnemyType(side);
  // Whether the acting side struck a critical sets the kind for every damage number of an attack
  // or skill, on either side.
  const int damageKind = dt().HasStruckCritical(side) ? BTSH::CRITICAL_NUM : BTSH::NORMAL_NUM;
  if (IsSkillOrItemAction()) {
    CreateSkillNumber(side, exData[I_SK_SELF_DA], exData[I_SK_SELF_RE], damageKind, false);
    CreateSkillNumber(other, exData[I_SK_ENEMY_DA], exData[I_SK_ENEMY_RE], damageKind, dt().IsAttackElement);
  } else if (IsAttackAction()) {
    // Each hit of an attack gets its own number, while RunDamage moves the gauge by their sum.
    for (int hit = 0; hit <= exData[I_ATTACK_COUNT]; ++hit)
      CreateNumber(other, exData[I_DAMAGE_0 + hit], damageKind, hit);
  } else if (ActionCode() == BTSH::TURN_CALC_REGEN) {
    CreateNumber(side, exData[I_TOTAL_DAMAGE], BTSH::HEAL_NUM);
  } else if (ActionCode() == BTSH::TURN_CALC_BAD_STATE) {
    CreateNumber(side, exData[I_TOTAL_DAMAGE], BTSH::NORMAL_NUM);
  }
}

void BattleScene::CreateSkillNumber(int struck, int damage, int recovery, int damageKind, bool isElement) {
  // Damage comes first, which is enough because netting leaves at most one of the two. If both are
  // -1, CreateNumber drops the value.
  const int kind = damage >= 0 ? damageKind : BTSH::HEAL_NUM;
  CreateNumber(struck, damage >= 0 ? damage : recovery, isElement ? BTSH::ELEMENT_NUM : kind);
}

void BattleScene::CreateNumber(int struck, int value, int kind, int comboCount) {
  // Zero is a real result and is shown; only -1 means none. The id slot is left alone then, which
  // is how TalkWaitingSetEffect learns that no number was created.
  if (value == -1) return;
  const Vec2 place = struck == GDH::BT_ST_PLAYER ? GetPlayetGaugePosition_Center() : Vec2(0, 0);
  exData[I_BT_NUM_VIEW_ID] = NumberCreator().CreateNumber(*this, value, kind, comboCount, place);
}

void BattleScene::ViewDamageNumber() {
  // The flag lets IsActionStillShowing know that the numbers have been started, so that it does
  // not start them again.
  isEx[IS_DAMAGE_NUM_VIEW] = true;
  NumberCreator().PlayWaitingAllAnimation();
}

// Takes an action through its showing, one stage per group of calls: the talk window and the wait,
// the start of the effects, the gauges, the rest of effects and numbers, the queued notices, and
// then the next turn. Each stage returns until it is finished.
bool BattleScene::OnBattleEffect(int side) {
  if (!IsTalkWindowShow()) return true;
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  // True in one call only. The gauge functions take their starting values from it, so that call
  // must reach RunHitPoints.
  const bool isInit = wait == eTurnWait::FirstRun;
  if (isInit) {
    EffectManager::Instance()->PlayWaitingAllAnimetion(kBattleEffects);
    isEx[IS_DAMAGE_NUM_VIEW] = false;
    // Without an effect no hit cue will come for the numbers.
    if (exData[I_PLAY_EFF_VIEW_LIST] < 0) ViewDamageNumber();
  }
  // The gauges come first in the test: until they have stopped, IsActionStillShowing is not asked.
  if (!RunHitPoints(side, isInit) || IsActionStillShowing()) return true;
  if (!OnEffWindList.empty()) {
    RunNotices();
    return true;
  }
  if (!isEx[IS_LOSE] && !isEx[IS_WIN]) return LeaveEffect(side);
  // After a revival the battle goes on, and must not take its next action for this order.
  if (isEx[IS_PREV_EV]) EndOrder();
  // If both sides have fallen, the loss goes first; Revive takes up the win afterwards.
  return isEx[IS_LOSE] ? SetLose() : SetWin();
}

bool BattleScene::RunHitPoints(int side, bool isInit) {
  if (IsAttackAction()) return RunDamage(dt().GetEnemyType(side), isInit);
  if (IsSkillOrItemAction()) return RunSkillDamage(side, isInit);
  if (ActionCode() == BTSH::TURN_CALC_BAD_STATE) return RunBadState(side, isInit);
  // Actions that move no gauge, such as a guard, count as finished at once.
  return ActionCode() != BTSH::TURN_CALC_REGEN || RunRegen(side, isInit);
}

bool BattleScene::RunDamage(int target, bool isInit) {
  if (isInit) {
    std::int64_t total = 0;
    // A hit of -1 adds nothing: 12, -1 and 8 make 20. The sum is taken in 64 bits and then brought
    // into the range of int, so that many large hits cannot overflow.
    for (int hit = 0; hit <= exData[I_ATTACK_COUNT]; ++hit) total += std::max(exData[I_DAMAGE_0 + hit], 0);
    exData[I_TOTAL_DAMAGE] = Saturate(total);
  }
  if (!UpdateHitPointUI(target, isInit, true, kPlainRun)) return false;
  NoteIfFallen(target);
  return true;
}

bool BattleScene::RunSkillDamage(int side, bool isInit) {
  const auto run = [&](int struck, int damageSlot, int recoverySlot, int prevSlot, int progressSlot) {
    const bool isDamage = exData[damageSlot] >= 0;
    if (!isDamage && exData[recoverySlot] < 0) return true;
    return UpdateHitPointUI(struck, isInit, isDamage, {prevSlot, isDamage ? damageSlot : recoverySlot, progressSlot});
  };
  // Both gauges are run before either result is tested. Joined in one && expression, the second
  // would not be called until the first had finished, and would miss the call with isInit. As they
  // run together, each has its own slots for previous value and progress.
  const bool isUserDone = run(side, I_SK_SELF_DA, I_SK_SELF_RE, I_PREV_HP, F_DAMAGE_TIME);
  const bool isOtherDone = run(dt().GetEnemyType(side), I_SK_ENEMY_DA, I_SK_ENEMY_RE, I_PREV_HP_EN, F_DAMAGE_TIME_EN);
  if (!isUserDone || !isOtherDone) return false;
  NoteIfFallen(GDH::BT_ST_PLAYER);
  NoteIfFallen(GDH::BT_ST_ENEMY);
  return true;
}

bool BattleScene::RunBadState(int side, bool isInit) {
  // A negative total means no harm this time; as 0 it lets the gauge run through without a change.
  if (isInit) exData[I_TOTAL_DAMAGE] = std::max(exData[I_TOTAL_DAMAGE], 0);
  if (!UpdateHitPointUI(side, isInit, true, kPlainRun)) return false;
  NoteIfFallen(side);
  return true;
}

// Sets the flag and never clears it, so it may be called repeatedly while the action is still
// showing.
void BattleScene::NoteIfFallen(int side) {
  if (dt().IsDead(side)) isEx[side == GDH::BT_ST_PLAYER ? IS_LOSE : IS_WIN] = true;
}

bool BattleScene::IsActionStillShowing() {
  const auto* effect = EffectManager::Instance()->GetViewList(exData[I_PLAY_EFF_VIEW_LIST]);
  if (effect && effect->isView) return true;
  // If the effect has ended without a cue for the numbers, they are started here, and the battle
  // waits for the last one created.
  if (!isEx[IS_DAMAGE_NUM_VIEW]) ViewDamageNumber();
  return NumberCreator().IsView(exData[I_BT_NUM_VIEW_ID]);
}

bool BattleScene::LeaveEffect(int side) {
  switch (ActionCode()) {
    // SettingNotAction does not reset the counts of a side that could not act, so it is done here
    // on leaving.
    case BTSH::TURN_CALC_NOT_ACTION: dt().ResetBattleCountData(side); return AfterAction(side);
    case BTSH::TURN_CALC_REGEN:
      // Regeneration comes before the side's own move, so the same side goes on to choose its
      // action.
      return side == GDH::BT_ST_PLAYER ? ToInputCommandAction(ePartyStep::NotAction)
                                       : ToEnemyAction(eEnemyStep::NotAction);
    case BTSH::TURN_CALC_BAD_STATE: return EndPhase(side);
    case BTSH::TURN_CALC_SKILL:
      return WantsDefenderLine(side) ? GoTo(BTSH::TURN_TALK_DF, NE_AC_WAIT_TALK_DF) : AfterAction(side);
    default: return AfterAction(side);
  }
}

bool BattleScene::WantsDefenderLine(int side) const {
  // An action ordered by an event gets a defender's line only if the event asks for it.
  if (isEx[IS_PREV_EV] && !isEx[IS_EV_BT_DF_TALK]) return false;
  const int stopper = dt().CheckNotAction(dt().GetEnemyType(side));
  // A defender held by ST_SLE or ST_FR does not answer; one stopped by another state still can.
  return dt().HasSkillFlag(exData[I_USE_SKILL_ID], DLDH::SK_IS_DF_TALK) && stopper != GDH::ST_SLE &&
         stopper != GDH::ST_FR;
}

}  // namespace vellmoor
