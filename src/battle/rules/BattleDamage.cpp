// The numbers of a blow: combo, evasion, critical hit, attack, defence and damage.
#include <algorithm>

#include "battle/rules/RuleMath.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/battle/BattleObserver.h"

namespace vellmoor {
namespace {

/// `up` under a buff, `down` under a debuff, nothing otherwise.
template <class T>
T ByBuff(int turns, T up, T down) {
  if (turns == 0) return T{};
  return turns > 0 ? up : down;
}

int GradeComboBonus(int gradeLead) {
  if (gradeLead >= GDH::CO_BONUS_HIGH_LINE) return GDH::CO_BONUS_HIGH_VAL;
  if (gradeLead <= GDH::CO_BONUS_LOW_LINE) return GDH::CO_BONUS_LOW_VAL;
  return GDH::CO_BONUS_OTHER_VAL;
}

/// A wounded enemy is easier to hit well.
int WoundCriticalBonus(int hitPoints, int maximum) {
  // Avoids dividing by zero when the enemy side has no maximum.
  if (maximum <= 0) return 0;
  const float percentLost =
      static_cast<float>(maximum - hitPoints) * GDH::CR_BONUS_RATE_1 / static_cast<float>(maximum);
  return ToInt(percentLost / GDH::CR_BONUS_RATE_0);
}

// Hits count from 0, so 1 is the second blow and 2 the third; the remaining hits share
// AT_COUNT_RATE_0.
float HitRate(int hit) {
  if (hit == 1) return GDH::AT_COUNT_RATE_1;
  return hit == 2 ? GDH::AT_COUNT_RATE_2 : GDH::AT_COUNT_RATE_0;
}

}  // namespace

// The percentage for another blow to follow this one. The hit limit is tested before ST_RA, so
// even that state cannot extend a chain past CO_COUNT_MAX.
int OriginalGameData::GetCalcCombo(int side, int hit) const {
  if (hit >= GDH::CO_COUNT_MAX) return 0;
  if (HasState(side, GDH::ST_RA)) return GDH::ST_RA_CO_VAL;
  int chance = btAB[side][GDH::AB_CO] + ByBuff(btBF[side][GDH::BF_CO], GDH::BF_CO_ADD, GDH::DBF_CO_ADD);
  if (side == GDH::BT_ST_PLAYER) chance += GradeComboBonus(btAB[side][GDH::AB_GR] - btAB[GDH::BT_ST_ENEMY][GDH::AB_GR]);
  // Scaling comes before the clamp, so a chance shrunk by the rate is still lifted to CO_VAL_MIN.
  chance = Scaled(chance, hit == 1 ? GDH::CO_COUNT_RATE_1 : GDH::CO_COUNT_RATE_0);
  return std::clamp(chance, GDH::CO_VAL_MIN, GDH::CO_VAL_MAX);
}

int OriginalGameData::GetCalcAvoid(int side) const {
  // The state replaces the whole sum, buffs included, and its value is not clamped.
  if (HasState(side, GDH::ST_VI)) return GDH::ST_VI_AV_VAL;
  const int chance = btAB[side][GDH::AB_AV] + ByBuff(btBF[side][GDH::BF_AV], GDH::BF_AV_ADD, GDH::DBF_AV_ADD);
  return std::clamp(chance, GDH::AV_VAL_MIN, GDH::AV_VAL_MAX);
}

// Asking on the player's behalf spends nextCritical. GetCriticalChance gives the ordinary chance
// without touching it.
int OriginalGameData::GetCalcCritical(int side, int bonus) {
  if (side == GDH::BT_ST_PLAYER && nextCritical) {
    nextCritical = false;
    return GDH::CR_VAL_SURE;
  }
  return GetCriticalChance(side, bonus);
}

int OriginalGameData::GetCriticalChance(int side, int bonus) const {
  if (HasState(side, GDH::ST_CO)) return GDH::ST_CO_CR_VAL;
  int chance = btAB[side][GDH::AB_CR] + ByBuff(btBF[side][GDH::BF_CR], GDH::BF_CR_ADD, GDH::DBF_CR_ADD);
  if (side == GDH::BT_ST_PLAYER) {
    const auto& enemy = btAB[GDH::BT_ST_ENEMY];
    chance += WoundCriticalBonus(enemy[GDH::AB_HP], enemy[GDH::AB_HP_MAX]);
  }
  return std::clamp(bonus + chance, GDH::CR_VAL_MIN, GDH::CR_VAL_MAX);
}

int OriginalGameData::GetCalcAttack(int ability, int side, int hit, bool isCritical) const {
  // A skill row may name AB_NONE or AB_ALL, which strike with nothing.
  float attack = HasRow(btAB[side], ability) ? static_cast<float>(btAB[side][ability]) : 0.0f;
  if (HasState(side, GDH::ST_WE)) attack *= GDH::ST_WE_AT_RATE;
  // ByBuff gives the fraction to add, 0 without a buff. Were the rate 0.5, an attack of 100 would
  // become 150, and the hit and critical rates would multiply that. Rounding waits until the end
  // so that steps lose nothing.
  attack += attack * ByBuff(btBF[side][GDH::BF_AT], GDH::BF_AT_RATE, GDH::DBF_AT_RATE);
  attack *= HitRate(hit);
  if (isCritical) attack *= GDH::AT_CR_RATE;
  return ToInt(attack);
}

int OriginalGameData::GetCalcDefense(int side) const {
  float defense = static_cast<float>(btAB[side][GDH::AB_DF]);
  if (HasState(side, GDH::ST_WE)) defense *= GDH::ST_WE_DF_RATE;
  defense += defense * ByBuff(btBF[side][GDH::BF_DF], GDH::BF_DF_RATE, GDH::DBF_DF_RATE);
  // Guarding multiplies the defence left after the state and the buff, so it strengthens or
  // weakens along with them.
  if (IsGuarding(side)) defense *= GDH::SU_GU_DF_RATE;
  return ToInt(defense);
}

int OriginalGameData::GetCalcDamage(int attacker, int defender, int attack, int defense, int power) const {
  const float spread = Random::Range(GDH::DAMAGE_RATE_MIN, GDH::DAMAGE_RATE_MAX);
  const float force = static_cast<float>(attack);
  // Damage grows with the square of attack. Attack 60 against defence 30 at full power gives 60 /
  // 30 * 60 + 1 = 121 before the spread. Defence counts as at least 1, which keeps the division
  // valid.
  const float ratio = force / static_cast<float>(std::max(defense, 1));
  float damage = (ratio * FromPercent(power) * force + 1.0f) * spread;
  if (HasState(attacker, GDH::ST_TW)) damage *= GDH::ST_TW_DAMAGE_RATE;
  if (HasState(defender, GDH::ST_BA)) damage *= GDH::ST_BA_DAMAGE_RATE;
  return ToInt(damage);
}

// Here side is the one that dodges. Its mark stays set until ResetBattleCountData runs for the
// opponent.
bool OriginalGameData::RollEvasion(int side) {
  if (!RollPercent(GetCalcAvoid(side))) return false;
  ++btCount[side][GDH::BT_COUNT_AV];
  btCount[side][GDH::BT_COUNT_NOW_AV] = 1;
  SetMiss(side);
  return true;
}

bool OriginalGameData::RollCritical(int side, int bonus) {
  if (!RollPercent(GetCalcCritical(side, bonus))) return false;
  btCount[side][GDH::BT_COUNT_NOW_CR] = 1;
  return true;
}

AttackHit OriginalGameData::GetCalcAttackDamage(int side, int hit) {
  auto& count = btCount[side];
  // Only the first two hits touch the counters, so a chain of four blows counts as one attack and
  // one combo.
  if (hit == 0) {
    ++count[GDH::BT_COUNT_AT];
    count[GDH::BT_COUNT_NOW_AC] = GDH::B_AC_AT;
  } else if (hit == 1) {
    ++count[GDH::BT_COUNT_CO];
    count[GDH::BT_COUNT_NOW_CO] = 1;
  }

  const int other = GetEnemyType(side);
  AttackHit result;
  // The follow-up is rolled before evasion, so a dodged blow can still lead to another.
  result.isCombo = RollPercent(GetCalcCombo(side, hit));
  if (RollEvasion(other)) return result;
  // The critical roll comes after the evasion check, so a dodged blow does not use up
  // nextCritical.
  const int attack = GetCalcAttack(GDH::AB_AT, side, hit, RollCritical(side, 0));
  result.damage = GetCalcDamage(side, other, attack, GetCalcDefense(other), GDH::AT_POWER);
  return result;
}

void OriginalGameData::SetGuard(int side) {
  ++btCount[side][GDH::BT_COUNT_DF];
  btCount[side][GDH::BT_COUNT_NOW_AC] = GDH::B_AC_GU;
  btGU[side][0] = GDH::SU_GU_TURN;
}

void OriginalGameData::SetMiss(int side) { Observer().SetMissShow(side); }

}  // namespace vellmoor
