// States and buffs: laying them, committing them, counting them down, and what they do each turn.
#include <algorithm>
#include <ranges>
#include <span>

#include "battle/rules/RuleMath.h"
#include "framework/locale/LocaleTextNames.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/battle/BattleObserver.h"

namespace vellmoor {
namespace {

// A side carries at most one state of each of these two families.
constexpr int kStoppingStates[] = {GDH::ST_SLI, GDH::ST_PA, GDH::ST_SLE, GDH::ST_FR};
// CheckBadState returns the first of these that is present, so the order decides which damage is
// dealt if several are.
constexpr int kDamagingStates[] = {GDH::ST_PO, GDH::ST_BU, GDH::ST_VE, GDH::ST_CU};

// Indexed by state number in GetHitState, so the entries must stand in the order of the ST_
// constants. A state beyond the end gets 1.
constexpr int kLandingTurns[] = {
    GDH::ST_PO_TURN, GDH::ST_BU_TURN, GDH::ST_VE_TURN,    GDH::ST_SLI_TURN, GDH::ST_PA_TURN, GDH::ST_SLE_TURN,
    GDH::ST_FR_TURN, GDH::ST_SI_TURN, GDH::ST_WE_TURN,    GDH::ST_CU_TURN,  GDH::ST_RE_TURN, GDH::ST_VI_TURN,
    GDH::ST_RA_TURN, GDH::ST_CO_TURN, GDH::ST_BA_AB_TURN, GDH::ST_BA_TURN,  GDH::ST_TW_TURN};

/// The icon of venom or a curse counts the ticks left before the collapse.
constexpr int kTicksToCollapse = GDH::ST_VE_NEXT_COUNT - GDH::ST_VE_TURN;

// Relies on the numbering: the bad states come first and end with ST_CU.
bool IsBadState(int state) { return state <= GDH::ST_CU; }
bool IsElementState(int state) { return state == GDH::ST_EL_RS || state == GDH::ST_EL_UN; }
// These two count upwards to a threshold, while the other timed states count down to 0.
bool IsRisingState(int state) { return state == GDH::ST_VE || state == GDH::ST_CU; }
bool IsOneOf(int state, std::span<const int> family) { return std::ranges::find(family, state) != family.end(); }

int FirstPresent(const OriginalGameData& data, int side, std::span<const int> family) {
  const auto found = std::ranges::find_if(family, [&](int state) { return data.HasState(side, state); });
  return found == family.end() ? -1 : *found;
}

/// The states that a state or cure column of an effect row stands for.
auto StatesNamed(int code) {
  // The end of iota is exclusive, hence the + 1 that keeps ST_CU in the range.
  if (code == GDH::ST_ALL_AB) return std::views::iota(GDH::ST_PO, GDH::ST_CU + 1);
  if (code == GDH::ST_ALL_SU) return std::views::iota(GDH::ST_RE, GDH::ST_MAX_LENGTH);
  const bool isState = code >= 0 && code < GDH::ST_MAX_LENGTH;
  // A code that names no state gives an empty range, so the loops in ResolveStates simply don't
  // run.
  return std::views::iota(code, isState ? code + 1 : code);
}

bool TryState(OriginalGameData& data, int side, int state, int rate, int element) {
  const int resistance = data.GetStateResistRate(side, state);
  // Resistance lowers the chance of bad states only; a helpful state lands at the plain rate of
  // its row.
  const int chance =
      IsBadState(state)
          ? ToInt(static_cast<float>(rate) * GDH::ST_RATE_0 - static_cast<float>(resistance) + GDH::ST_RATE_1)
          : rate;
  if (!RollPercent(chance)) return false;

  int& pending = data.checkST[side][state];
  // The same skill has already marked the old mask for removal. The flag keeps that removal in
  // mind while the pending value starts from 0 to collect new bits; CommitState then clears first
  // and sets afterwards.
  if (IsElementState(state) && pending == GDH::ST_RE_FLAG) {
    data.checkST_cleared[side][state] = true;
    pending = 0;
  }
  const int value = data.GetHitState(state, element);
  // Element states gather bits, so several rows add up: elements 0 and 2 give 1 | 4 = 5. Other
  // states take the latest value.
  pending = IsElementState(state) ? pending | value : value;
  return true;
}

// A buff and its debuff share one entry, told apart by the sign of the turns. A later row
// overwrites an earlier one, and a code outside these ranges changes nothing.
void PendBuffs(std::array<int, GDH::BF_MAX_LENGTH>& pending, int code) {
  if (code == GDH::BF_ALL) {
    pending.fill(GDH::BF_TURN);
  } else if (code == GDH::DBF_ALL) {
    pending.fill(GDH::DBF_TURN);
  } else if (code >= GDH::BF_AT && code <= GDH::BF_AV) {
    pending[code] = GDH::BF_TURN;
  } else if (code >= GDH::DBF_AT && code <= GDH::DBF_AV) {
    pending[code - GDH::DBF_AT] = GDH::DBF_TURN;
  }
}

void ShowIcon(BattleObserver& observer, bool isShown, int side, int kind, int turn) {
  isShown ? observer.OverrideStateIcon(side, kind, turn) : observer.AddStateIcon(side, kind, turn);
}

}  // namespace

int OriginalGameData::GetStateResistRate(int side, int state) {
  if (!IsBadState(state)) return 0;
  // This state wards off bad states and is used up by the attempt. Only its removal is made
  // pending, so it still protects against the other states of the same skill until the commit.
  if (HasState(side, GDH::ST_BA_AB)) {
    checkST[side][GDH::ST_BA_AB] = GDH::ST_RE_FLAG;
    return GDH::ST_RS_IMMUNE;
  }
  // A state is refused if another of its family is already present, which keeps each family to one
  // state per side.
  const bool isExcluded = (IsOneOf(state, kStoppingStates) && CheckNotAction(side) >= 0) ||
                          (IsOneOf(state, kDamagingStates) && CheckBadState(side) >= 0);
  if (HasState(side, state) || isExcluded) return GDH::ST_RS_IMMUNE;
  // The innate resistance and the change gathered from skills are added before scaling.
  return Scaled(btAB[side][GDH::AB_RS_PO + state] + btSK_RS[side][state], GDH::ST_RS_RATE);
}

int OriginalGameData::GetHitState(int state, int element) {
  if (IsElementState(state)) return ElementBit(element);
  return HasRow(kLandingTurns, state) ? kLandingTurns[state] : 1;
}

// Writes only to the pending tables. Cures come after new states, so a row that does both to a
// state already present ends with its removal. The result tells only whether a state landed.
bool OriginalGameData::ResolveStates(int side, int effect) {
  const auto& row = skillEfData[effect];
  bool hasLanded = false;
  for (int state : StatesNamed(row[DLDH::SK_EF_ST]))
    hasLanded |= TryState(*this, side, state, row[DLDH::SK_EF_ST_RA], row[DLDH::SK_EF_EL]);
  PendBuffs(checkBF[side], row[DLDH::SK_EF_BF]);
  for (int state : StatesNamed(row[DLDH::SK_EF_RE])) {
    // A state that is merely pending isn't cured, since the test looks at the committed value.
    if (btST[side][state] != 0) checkST[side][state] = GDH::ST_RE_FLAG;
  }
  if (const int state = row[DLDH::SK_EF_RS]; HasRow(checkSK_RS[side], state) && row[DLDH::SK_EF_RS_VA] != 0) {
    checkSK_RS[side][state] = row[DLDH::SK_EF_RS_VA];
  }
  return hasLanded;
}

void OriginalGameData::InitBattleDataTurnSave() {
  checkSK_RS = {};
  checkST = {};
  checkST_cleared = {};
  checkBF = {};
}

// Must run once per resolved skill: resistances are added to the running sum, and the clearing at
// the end keeps a second call from adding them again.
void OriginalGameData::UpdateBattleDataTurnSave() {
  for (int side : {GDH::BT_ST_PLAYER, GDH::BT_ST_ENEMY}) {
    for (int state = 0; state < GDH::AB_RS_MAX_LENGTH; ++state) btSK_RS[side][state] += checkSK_RS[side][state];
    for (int state = 0; state < GDH::ST_MAX_LENGTH; ++state) CommitState(side, state);
    for (int buff = 0; buff < GDH::BF_MAX_LENGTH; ++buff) CommitBuff(side, buff);
  }
  InitBattleDataTurnSave();
}

void OriginalGameData::CommitState(int side, int state) {
  const int pending = checkST[side][state];
  if (pending == 0) return;
  if (pending == GDH::ST_RE_FLAG) return RemoveState(side, state);
  if (checkST_cleared[side][state]) RemoveState(side, state);

  int& value = btST[side][state];
  if (IsElementState(state)) {
    // The icon is handled before the value is written, because the old value tells whether one is
    // already shown.
    ShowIcon(Observer(), value != 0, side, state, 1);
    value |= pending;
  } else {
    // The stored value of a rising state goes up while its icon counts down, so the icon gets the
    // remaining ticks instead.
    ShowIcon(Observer(), value != 0, side, state, IsRisingState(state) ? kTicksToCollapse : pending);
    value = pending;
  }
  // Shields the fresh state from the next countdown until UpdateState clears the mark.
  btST_skip[side][state] = true;
}

void OriginalGameData::CommitBuff(int side, int buff) {
  const int pending = checkBF[side][buff];
  int& turns = btBF[side][buff];
  if (pending == 0) return;
  // The signs differ, for example 2 and -3 with product -6. The old entry is removed and the new
  // one is not laid.
  if (turns * pending < 0) return RemoveBuff(side, buff);  // A buff and its debuff cancel out.
  ShowIcon(Observer(), turns != 0, side, GDH::ICON_KIND_BF + buff, pending);
  turns = pending;
  btBF_skip[side][buff] = true;
}

void OriginalGameData::RemoveState(int side, int state) {
  btST[side][state] = 0;
  Observer().RemoveStateIcon(side, state);
}

void OriginalGameData::RemoveBuff(int side, int buff) {
  btBF[side][buff] = 0;
  Observer().RemoveStateIcon(side, GDH::ICON_KIND_BF + buff);
}

// Two sides are involved: the guard and the skip marks of the given side are updated, but the
// states and buffs of its opponent are counted.
void OriginalGameData::UpdateState(int side) {
  if (IsGuarding(side)) --btGU[side][0];
  btST_skip[side] = {};
  btBF_skip[side] = {};
  Observer().CancelSkipStateIcon(side);

  const int other = GetEnemyType(side);
  for (int state = 0; state < GDH::ST_MAX_LENGTH; ++state) {
    int& value = btST[other][state];
    // Resistance to elements has no duration here, so it stays until it is removed.
    if (value == 0 || btST_skip[other][state] || state == GDH::ST_EL_RS) continue;
    if (state == GDH::ST_EL_UN) {
      // Immunity is lost only for the elements that were struck: a mask of 5 with a struck bit of
      // 4 leaves 1.
      value &= ~elementInvalidBit[other];
      elementInvalidBit[other] = 0;
    } else {
      value += IsRisingState(state) ? 1 : -1;
    }
  }
  for (int buff = 0; buff < GDH::BF_MAX_LENGTH; ++buff) {
    int& turns = btBF[other][buff];
    // Moves towards 0 from either side: 3 becomes 2, and -3 becomes -2.
    if (turns != 0 && !btBF_skip[other][buff]) turns += turns > 0 ? -1 : 1;
  }
  Observer().UpdateStateIcon(other);
}

int OriginalGameData::GetRegenValue(int side) const { return Scaled(btAB[side][GDH::AB_HP_MAX], GDH::ST_RE_VAL); }

int OriginalGameData::CheckNotAction(int side) const { return FirstPresent(*this, side, kStoppingStates); }

// Returns the number of the state or -1. State 0 is a valid answer, so callers must compare with 0
// and not test for truth.
int OriginalGameData::CheckBadState(int side) const { return FirstPresent(*this, side, kDamagingStates); }

BadStateDamage OriginalGameData::GetCalcBadStateDamage(int side) const {
  const int maximum = btAB[side][GDH::AB_HP_MAX];
  // A collapse takes the full maximum HP and sets the flag in the result.
  const BadStateDamage collapse{maximum, true};
  switch (CheckBadState(side)) {
    case GDH::ST_PO: return {Scaled(maximum, GDH::ST_PO_DAMAGE_RATE)};
    case GDH::ST_BU: return {Scaled(maximum, GDH::ST_BU_DAMAGE_RATE)};
    // Venom takes a share of the maximum on each tick until its counter reaches the threshold; a
    // curse does no damage before its own.
    case GDH::ST_VE:
      return btST[side][GDH::ST_VE] >= GDH::ST_VE_NEXT_COUNT
                 ? collapse
                 : BadStateDamage{Scaled(maximum, GDH::ST_VE_DAMAGE_RATE_0)};
    case GDH::ST_CU: return btST[side][GDH::ST_CU] >= GDH::ST_CU_NEXT_COUNT ? collapse : BadStateDamage{};
    default: return {};
  }
}

std::string OriginalGameData::GetStateName(int state) {
  if (state < 0 || state >= GDH::ST_MAX_LENGTH) return {};
  // The names must lie in the text table in the order of the state numbers.
  return LocaleTextNames::GetLocaleText(LocaleTextNames::BUF_POISON_ID + state);
}

std::string OriginalGameData::GetElementName(int element) {
  // Tested before the range check, because this code has a text of its own outside the consecutive
  // list.
  if (element == GDH::EL_ALL) return LocaleTextNames::GetLocaleText(LocaleTextNames::EL_ALL_ID);
  if (element < 0 || element > GDH::EL_PHYSICS) return {};
  return LocaleTextNames::GetLocaleText(LocaleTextNames::EL_BEAST_ID + element);
}

}  // namespace vellmoor
