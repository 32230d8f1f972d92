// When a skill may be used: its condition, and its limit of uses, cool-down or turns.
#include <span>

#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using SkillSlot = BattleSides::SkillSlot;
using ConditionRow = std::array<int, DLDH::SK_FLG_MAX_COUNT>;

/// The enemy's slots, or one party member's.
template <class Data>
auto SlotsOf(Data& data, int side, int partySlot) {
  using Slots = decltype(std::span(data.btSK_EN.data(), 0));
  // For the enemy side the party slot is ignored, which is why IsCheckEnemyUseSkill can pass -1.
  if (side != GDH::BT_ST_PLAYER) return Slots(data.btSK_EN);
  // A party slot out of range gives an empty span, so a search over it finds no slot and a
  // countdown does nothing.
  return MasterTables::HasRow(data.btSK_PL, partySlot) ? Slots(data.btSK_PL[partySlot]) : Slots();
}

/// -1 for a skill without a condition.
int ConditionOf(const OriginalGameData& data, int skill) {
  // Two steps, both bounds-checked: the skill row names a condition row, and an unknown skill or
  // an unknown condition ends as -1.
  const int row = data.HasRow(data.skillData, skill) ? data.skillData[skill][DLDH::SK_FLG] : -1;
  return data.HasRow(data.skillFlagData, row) ? row : -1;
}

int ConditionKindOf(const OriginalGameData& data, int skill) {
  const int row = ConditionOf(data, skill);
  return row < 0 ? GDH::A_NONE : data.skillFlagData[row][DLDH::SK_FLG_A_TYPE];
}

/// The counter behind a condition on the current action; -1 for other kinds.
int MarkOfKind(int kind) {
  switch (kind) {
    case GDH::A_IS_AV: return GDH::BT_COUNT_NOW_AV;
    case GDH::A_IS_CR: return GDH::BT_COUNT_NOW_CR;
    case GDH::A_IS_CO: return GDH::BT_COUNT_NOW_CO;
    case GDH::A_RUN_ACTION: return GDH::BT_COUNT_NOW_AC;
    default: return -1;
  }
}

// A cool-down blocks while its counter is above 0. A limit of uses blocks once the count reaches
// it: with a limit of 2, the skill passes at 0 and 1 and is blocked at 2. A limit in turns is not
// handled here but in IsCheckSkillData.
bool IsUsedUp(const ConditionRow& row, const SkillSlot& slot) {
  if (row[DLDH::SK_FLG_LIMIT] == GDH::SK_LIMIT_CT) return slot[GDH::BT_SK_CT] > 0;
  return row[DLDH::SK_FLG_LIMIT] == GDH::SK_LIMIT_COUNT && slot[GDH::BT_SK_CO] >= row[DLDH::SK_FLG_LIMIT_VA];
}

// The enemy has a single list of slots, so one pass is enough. Looping over the party slots there
// would lower the same counters several times in one call.
void CountDown(OriginalGameData& data, int side, int column) {
  const int members = side == GDH::BT_ST_PLAYER ? BattleSides::PARTY_SLOTS : 1;
  for (int member = 0; member < members; ++member) {
    for (SkillSlot& slot : SlotsOf(data, side, member)) {
      if (slot[column] > 0) --slot[column];
    }
  }
}

}  // namespace

// Returns the index of the slot, not a skill ID, and the first match if the skill is held twice. A
// negative skill is refused at once, so it can't match a slot that stores the same negative value.
int OriginalGameData::GetBattleSkillDataID(int side, int partySlot, int skill) const {
  const auto slots = SlotsOf(*this, side, partySlot);
  for (int i = 0; skill >= 0 && i < std::ssize(slots); ++i) {
    if (slots[i][GDH::BT_SK_ID] == skill) return i;
  }
  return -1;
}

bool OriginalGameData::IsCheckSkillData(int side, int partySlot, int skill) {
  const int battleSlot = GetBattleSkillDataID(side, partySlot, skill);
  if (battleSlot < 0) return false;
  const int condition = ConditionOf(*this, skill);
  // A skill without a condition has no limits either, since the limit columns live in the
  // condition row.
  const bool isUsable = condition < 0 || IsCheckSkillData(side, partySlot, skill, condition, battleSlot);
  // The answer is also kept in the slot, so a check changes state and isn't a pure query.
  SlotsOf(*this, side, partySlot)[battleSlot][GDH::BT_SK_USE] = isUsable ? 1 : 0;
  return isUsable;
}

bool OriginalGameData::IsCheckSkillData(int side, int partySlot, int skill, int conditionRow, int battleSlot) {
  const ConditionRow& row = skillFlagData[conditionRow];
  SkillSlot& slot = SlotsOf(*this, side, partySlot)[battleSlot];
  // A spent limit ends the check before the condition is looked at.
  if (IsUsedUp(row, slot)) return false;

  // Only the party's slots remember their last use.
  int addCount = 0;
  bool isCountReset = false;
  if (side == GDH::BT_ST_PLAYER && isSkillFlag[conditionRow][DLDH::SK_FLG_IS_RESET]) {
    const int countAtLastUse = GetSkillUseResetCount_Count(partySlot, skill);
    // The count recorded at the last use is passed on as a negative offset: a recorded 5 becomes
    // -5. A result of -1 means the condition has no counter, and the offset stays 0.
    if (countAtLastUse >= 0) addCount = -countAtLastUse;
    isCountReset = GetSkillUseResetCount_Reset(partySlot, skill) > 0;
  }
  const bool holds = IsCheckGameData(side, row[DLDH::SK_FLG_A_TA], row[DLDH::SK_FLG_A_TYPE], row[DLDH::SK_FLG_A_NUM],
                                     row[DLDH::SK_FLG_B_TYPE], row[DLDH::SK_FLG_B_VA], row[DLDH::SK_FLG_C_TYPE], true,
                                     addCount, isCountReset);
  if (row[DLDH::SK_FLG_LIMIT] != GDH::SK_LIMIT_TURN) return holds;
  // A condition that holds opens a window of turns, and the skill stays usable in it after the
  // condition fails. With a value of 3 the window is set to 3 on every successful check, then
  // UpdateBattleSkillDataUseTurn lowers it to 0.
  if (holds) slot[GDH::BT_SK_USE_TURN] = row[DLDH::SK_FLG_LIMIT_VA];
  return holds || slot[GDH::BT_SK_USE_TURN] > 0;
}

// The party slot must be valid here, because the table is indexed directly. The loop doesn't stop
// at the first usable skill, as the remembered state of all slots has to be refreshed.
SkillReadiness OriginalGameData::IsCheckPlayerUseSkill(int partySlot) {
  SkillReadiness readiness;
  for (int i = 0; i < MEMBER_SKILL_SLOTS; ++i) {
    const bool isUsable = IsCheckSkillData(GDH::BT_ST_PLAYER, partySlot, btSK_PL[partySlot][i][GDH::BT_SK_ID]);
    readiness.isReady |= isUsable;
    // New means unusable at the previous call and usable now. Since the memory is overwritten
    // right after, a repeated call with nothing changed no longer reports it.
    readiness.isNew |= isUsable && !btSK_PL_prev[partySlot][i];
    btSK_PL_prev[partySlot][i] = isUsable;
  }
  return readiness;
}

bool OriginalGameData::IsCheckEnemyUseSkill(int patternSlot) {
  return IsCheckSkillData(GDH::BT_ST_ENEMY, -1, btSK_EN[patternSlot][GDH::BT_SK_ID]);
}

// Books one use of the skill: a limited count goes up by one, a cool-down starts at its full
// value. A limit in turns needs nothing here, because the check itself opens its window.
void OriginalGameData::UpdateBattleSkillData(int side, int partySlot, int skill) {
  const int battleSlot = GetBattleSkillDataID(side, partySlot, skill);
  const int condition = ConditionOf(*this, skill);
  if (battleSlot < 0 || condition < 0) return;
  const ConditionRow& row = skillFlagData[condition];
  SkillSlot& slot = SlotsOf(*this, side, partySlot)[battleSlot];
  if (row[DLDH::SK_FLG_LIMIT] == GDH::SK_LIMIT_COUNT) ++slot[GDH::BT_SK_CO];
  if (row[DLDH::SK_FLG_LIMIT] == GDH::SK_LIMIT_CT) slot[GDH::BT_SK_CT] = row[DLDH::SK_FLG_LIMIT_VA];
}

void OriginalGameData::UpdateBattleSkillDataCT(int side) { CountDown(*this, side, GDH::BT_SK_CT); }

void OriginalGameData::UpdateBattleSkillDataUseTurn(int side) { CountDown(*this, side, GDH::BT_SK_USE_TURN); }

// Applies only to party skills whose condition is flagged for reset. The one column it writes has
// two meanings, chosen by the kind of condition: the counter's present value, or 1 for a mark on
// the current action.
void OriginalGameData::SkillUseCheckReset(int partySlot, int skill) {
  const int battleSlot = GetBattleSkillDataID(GDH::BT_ST_PLAYER, partySlot, skill);
  const int condition = ConditionOf(*this, skill);
  if (battleSlot < 0 || condition < 0 || !isSkillFlag[condition][DLDH::SK_FLG_IS_RESET]) return;
  const int kind = ConditionKindOf(*this, skill);
  const auto& count = btCount[GDH::BT_ST_PLAYER];
  int& record = btSK_PL[partySlot][battleSlot][GDH::BT_SK_RESET_COUNT];
  if (const int counter = GetCounterOfKind(kind); counter >= 0) record = count[counter];
  // An unset mark leaves the record as it was instead of writing 0.
  if (const int mark = MarkOfKind(kind); mark >= 0 && count[mark] != 0) record = 1;
}

int OriginalGameData::GetSkillUseResetCount_Count(int partySlot, int skill) const {
  const int battleSlot = GetBattleSkillDataID(GDH::BT_ST_PLAYER, partySlot, skill);
  // -1 says that there is no counter to compare with, which must stay distinct from a recorded
  // count of 0.
  if (battleSlot < 0 || GetCounterOfKind(ConditionKindOf(*this, skill)) < 0) return -1;
  return btSK_PL[partySlot][battleSlot][GDH::BT_SK_RESET_COUNT];
}

int OriginalGameData::GetSkillUseResetCount_Reset(int partySlot, int skill) const {
  const int battleSlot = GetBattleSkillDataID(GDH::BT_ST_PLAYER, partySlot, skill);
  const int kind = ConditionKindOf(*this, skill);
  // Only for these kinds is the record read as a flag. For others it may hold a plain count, so 0
  // is returned instead.
  const bool isAboutAnAction = MarkOfKind(kind) >= 0 || kind == GDH::A_USE_ITEM || kind == GDH::A_USE_SKILL;
  return battleSlot >= 0 && isAboutAnAction ? btSK_PL[partySlot][battleSlot][GDH::BT_SK_RESET_COUNT] : 0;
}

SkillFlagCount OriginalGameData::GetSkilFlagCount(int conditionRow) const {
  if (!HasRow(skillFlagData, conditionRow)) return {};
  const ConditionRow& row = skillFlagData[conditionRow];
  const int counter = GetCounterOfKind(row[DLDH::SK_FLG_A_TYPE]);
  const int side = row[DLDH::SK_FLG_A_TA];
  // Without a counter or a valid side there is no progress to report, and the default result is
  // returned. Otherwise the pair is the present count and the value from the condition row.
  if (counter < 0 || !HasRow(btCount, side)) return {};
  return {btCount[side][counter], row[DLDH::SK_FLG_B_VA]};
}

}  // namespace vellmoor
