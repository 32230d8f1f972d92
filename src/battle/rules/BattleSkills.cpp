// Resolving a skill, or an item's skill, effect row by effect row.
#include <algorithm>

#include "battle/rules/RuleMath.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/battle/BattleObserver.h"

namespace vellmoor {
namespace {

using EffectRow = std::array<int, DLDH::SK_EF_MAX_COUNT>;

// Multiplies a physical blow against a frozen side: 40 becomes 80.
constexpr int kFrozenDamageFactor = 2;

/// Adds to a total that is -1 until something has been added.
void Accumulate(int& total, int amount) { total = Saturate(std::int64_t{std::max(total, 0)} + amount); }

// Sorts an amount into one of four totals, by the kind of effect and by whether the row aims at
// the user. Kinds not listed add nothing.
void Book(SkillOutcome& outcome, const EffectRow& row, int amount) {
  const bool isOnUser = row[DLDH::SK_EF_TA] == GDH::TA_SE;
  switch (row[DLDH::SK_EF_CA]) {
    case GDH::SK_EF_CA_AT:
    case GDH::SK_EF_CA_DF:
    case GDH::SK_EF_CA_DA_VA:
    case GDH::SK_EF_CA_DA_RA: return Accumulate(isOnUser ? outcome.selfDamage : outcome.enemyDamage, amount);
    case GDH::SK_EF_CA_RE:
    case GDH::SK_EF_CA_RE_VA:
    case GDH::SK_EF_CA_RE_RA: return Accumulate(isOnUser ? outcome.selfRecovery : outcome.enemyRecovery, amount);
    default: return;
  }
}

int BaseAmount(OriginalGameData& data, int effect, int target) {
  const EffectRow& row = data.skillEfData[effect];
  const int power = row[DLDH::SK_EF_DA];
  // For the kinds that work in percent, the power column is a share of the target's maximum HP: 30
  // with a maximum of 1000 gives 300.
  const int share = PercentOf(power, data.btAB[target][GDH::AB_HP_MAX]);
  // Fixed and percentage damage don't pass through GetCalcSkillDamage, so the guard rate is
  // applied to them here.
  const auto guarded = [&](int damage) {
    return data.IsGuarding(target) ? Scaled(damage, GDH::SU_GU_DA_RATE) : damage;
  };
  switch (row[DLDH::SK_EF_CA]) {
    // The kind fixes who strikes, whoever uses the skill.
    case GDH::SK_EF_CA_AT: return data.GetCalcSkillDamage(GDH::BT_ST_PLAYER, effect);
    case GDH::SK_EF_CA_DF: return data.GetCalcSkillDamage(GDH::BT_ST_ENEMY, effect);
    case GDH::SK_EF_CA_RE:
    case GDH::SK_EF_CA_RE_RA: return share;
    case GDH::SK_EF_CA_RE_VA: return power;
    case GDH::SK_EF_CA_DA_VA: return guarded(power);
    case GDH::SK_EF_CA_DA_RA: return guarded(share);
    default: return 0;
  }
}

int ApplyElement(OriginalGameData& data, int user, const EffectRow& row, int amount) {
  const int element = row[DLDH::SK_EF_EL];
  const int percent = row[DLDH::SK_EF_EL_DA];
  // A percentage of 0 switches off the whole element step, including the correction for resistance
  // at the end.
  if (percent == 0 || element == GDH::EL_NONE) return amount;
  const int struck = row[DLDH::SK_EF_TA] == GDH::TA_EN ? data.GetEnemyType(user) : user;
  if (data.IsCheckElement(struck, element)) {
    // The percentage counts only if the struck side has the element: at 150, an amount of 200
    // becomes 300 and the blow is marked as an elemental hit. At 100 or less the mark isn't set.
    amount = PercentOf(percent, amount);
    if (percent > kWholePercent) data.IsAttackElement = true;
  }
  // This correction applies even when the side doesn't have the element.
  return Scaled(amount, data.CalcElementCorrect(struck, element));
}

/// A physical blow wakes a sleeper and shatters ice.
int ApplyPhysical(OriginalGameData& data, int other, int amount) {
  if (data.IsCheckSleep(other)) data.RemoveSleep(other);
  return data.IsCheckFreeze(other) ? Saturate(std::int64_t{amount} * kFrozenDamageFactor) : amount;
}

// The order matters: the base amount is corrected for the element, then for sleep and ice, and
// only then booked. A power below 1 skips all of this, but recoil is still charged, as a
// percentage of the user's own maximum HP.
void ResolveAmounts(OriginalGameData& data, int user, int target, int effect, SkillOutcome& outcome) {
  const EffectRow& row = data.skillEfData[effect];
  if (row[DLDH::SK_EF_DA] >= 1) {
    int amount = ApplyElement(data, user, row, BaseAmount(data, effect, target));
    if (row[DLDH::SK_EF_EL] == GDH::EL_PHYSICS) amount = ApplyPhysical(data, data.GetEnemyType(user), amount);
    Book(outcome, row, amount);
  }
  if (const int recoil = row[DLDH::SK_EF_SE_DA]; recoil != 0)
    Accumulate(outcome.selfDamage, PercentOf(recoil, data.btAB[user][GDH::AB_HP_MAX]));
}

}  // namespace

// The critical is rolled on every call, so two striking rows of one skill can differ in it.
int OriginalGameData::GetCalcSkillDamage(int side, int effect) {
  const EffectRow& row = skillEfData[effect];
  const int other = GetEnemyType(side);
  const int attack = GetCalcAttack(row[DLDH::SK_EF_CA_ST], side, 0, RollCritical(side, row[DLDH::SK_EF_CR]));
  return GetCalcDamage(side, other, attack, GetCalcDefense(other), row[DLDH::SK_EF_DA]);
}

// Works out the totals and leaves state and buff changes pending; UpdateBattleDataTurnSave commits
// those afterwards.
SkillOutcome OriginalGameData::CalcSkillDamage(int side, int skill, int charID) {
  SkillUserCharID = charID;
  IsAttackElement = false;
  // Drops whatever is still pending, so the changes of an earlier skill must be committed before
  // this call.
  InitBattleDataTurnSave();

  const int other = GetEnemyType(side);
  // Only skills with this flag can be evaded. An evaded skill returns before its first effect row,
  // so it lays no states and charges no recoil.
  if (HasSkillFlag(skill, DLDH::SK_IS_AV) && RollEvasion(other)) return {.isHit = false};

  SkillOutcome outcome;
  bool isMiss = true;
  for (int i = 0; i < DLDH::SK_EF_COUNT; ++i) {
    const int effect = GetSkillEffect(skill, i);
    if (effect < 0) continue;
    const EffectRow& row = skillEfData[effect];
    const int target = row[DLDH::SK_EF_TA] == GDH::TA_SE ? side : other;
    ResolveAmounts(*this, side, target, effect, outcome);
    // Resolved on its own line because the && chain below would skip the call once one row had
    // counted as a hit.
    const bool hasLanded = ResolveStates(target, effect);
    if (row[DLDH::SK_EF_SP] == GDH::SK_SP_SKIP) Observer().SetTurnSkip();
    if (row[DLDH::SK_EF_SP] == GDH::SK_SP_STEAL) Steal();
    isMiss = isMiss && !hasLanded && IsCheckSkillMiss(effect);
  }
  // Reached with a miss only if no row did anything but fail to lay a state. A skill without valid
  // rows also ends here.
  if (isMiss) SetMiss(other);
  return outcome;
}

int OriginalGameData::GetSkillEffect(int skill, int index) const {
  const int effect = HasRow(skillData, skill) ? skillData[skill][DLDH::SK_EF_0 + index] : -1;
  return HasRow(skillEfData, effect) ? effect : -1;
}

// True for a row whose sole purpose is to lay a state. Damage, recoil, a cure, a buff, a special
// action or a change of resistance makes it count as a hit even if the state fails.
bool OriginalGameData::IsCheckSkillMiss(int effect) const {
  const EffectRow& row = skillEfData[effect];
  const bool changesResistance = row[DLDH::SK_EF_RS] < GDH::ST_ALL_AB && row[DLDH::SK_EF_RS_VA] != 0;
  return row[DLDH::SK_EF_DA] < 1 && row[DLDH::SK_EF_SE_DA] == 0 && row[DLDH::SK_EF_RE] == GDH::ST_NONE &&
         !changesResistance && row[DLDH::SK_EF_SP] == GDH::SK_SP_NONE && row[DLDH::SK_EF_BF] == GDH::BF_NONE &&
         row[DLDH::SK_EF_ST] != GDH::ST_NONE;
}

void OriginalGameData::Steal() {
  // The first item can be had once; after it the second never runs out.
  const bool isFirst = HasRow(itemData, TableStealID_0);
  const int item = isFirst ? TableStealID_0 : TableStealID_1;
  const int count = isFirst ? TableStealCount_0 : TableStealCount_1;
  // The chance is drawn only when there is an item to take. A failed draw leaves the first item in
  // place for another try.
  if (!HasRow(itemData, item) || !RollPercent(isFirst ? TableStealRate_0 : TableStealRate_1)) {
    Observer().SetSteal(false, -1, -1);
    return;
  }
  if (isFirst) TableStealID_0 = -1;
  Observer().SetSteal(true, item, count);
  AddItem(item, count);
}

bool OriginalGameData::IsCheckElement(int side, int element) const {
  if (element == GDH::EL_NONE) return false;
  if (element == GDH::EL_ALL) return true;
  const int mask = btAB[side][GDH::AB_EL];
  // An empty mask means that the side has no element.
  return mask >= 1 && (mask & ElementBit(element)) != 0;
}

float OriginalGameData::CalcElementCorrect(int side, int element) {
  if (element == GDH::EL_NONE) return 1.0f;
  const int bit = ElementBit(element);
  if (element == GDH::EL_ALL || (btST[side][GDH::ST_EL_UN] & bit) != 0) {
    // Remembers which immunity was struck, so that UpdateState can erase that bit from ST_EL_UN
    // later. Immunity is tested before resistance and therefore wins if both are set.
    elementInvalidBit[side] |= bit;
    return GDH::ST_EL_UN_RATE;
  }
  return (btST[side][GDH::ST_EL_RS] & bit) != 0 ? GDH::ST_EL_RS_RATE : 1.0f;
}

}  // namespace vellmoor
