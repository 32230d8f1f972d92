// The test of one value of the game against a number, which skills, eventers and scripts all use.
#include <algorithm>
#include <span>

#include "battle/rules/RuleMath.h"
#include "field/FieldScene.h"
#include "framework/pad/VirtualPadController.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

// The two sides of a comparison. A kind that the reader does not know yields this default pair, so
// -1 plus addCount is then tested against -1.
struct Operands {
  int value = -1;
  int number = -1;
};

bool Compare(int value, int number, int comparison) {
  switch (comparison) {
    case GDH::C_EQUAL: return value == number;
    case GDH::C_NOT_EQUAL: return value != number;
    case GDH::C_BIG_EQUAL: return value >= number;
    case GDH::C_SMALL_EQUAL: return value <= number;
    case GDH::C_BIG: return value > number;
    case GDH::C_SMALL: return value < number;
    // An unknown operator counts as no condition and passes.
    default: return true;
  }
}

// Turns a yes or no into 1 or 0 against 1, so C_EQUAL asks that it be true and C_NOT_EQUAL that it
// be false.
Operands Holds(bool isTrue) { return {isTrue ? 1 : 0, 1}; }

// Outside battle the party's hit points are read whatever the side. B_TYPE_VAL compares with
// bValue itself, B_TYPE_RATE with that share of the maximum, and other types with the whole
// maximum.
Operands HitPoints(OriginalGameData& data, int side, bool isBattle, int bType, int bValue) {
  const int now = isBattle ? data.btAB[side][GDH::AB_HP] : data.GetPartyHP();
  const int maximum = isBattle ? data.btAB[side][GDH::AB_HP_MAX] : data.GetPartyMaxHP();
  if (bType == GDH::B_TYPE_VAL) return {now, bValue};
  return {now, bType == GDH::B_TYPE_RATE ? PercentOf(bValue, maximum) : maximum};
}

bool HasElement(const OriginalGameData& data, int side, int code) {
  if (code == GDH::B_EL_ANY) return true;
  // The range test must come first, because the subtraction is only meaningful for codes within
  // the run of elements.
  return code >= GDH::B_EL_BEAST && code <= GDH::B_EL_PHYSICS && data.IsCheckElement(side, code - GDH::B_EL_BEAST);
}

bool HasNamedState(std::span<const int> states, int code) {
  const auto anyOf = [&](int first, int last) {
    // Both ends are included, hence the + 1. This counts on the states between first and last
    // being neighbours in the array.
    return std::ranges::any_of(states.subspan(first, last - first + 1), [](int value) { return value > 0; });
  };
  if (code == GDH::B_ST_BA_ANY) return anyOf(GDH::ST_PO, GDH::ST_CU);
  if (code == GDH::B_ST_SU_ANY) return anyOf(GDH::ST_RE, GDH::ST_TW);
  // The code's distance from B_ST_PO is used directly as the state's index, so both sets of
  // constants must keep the same order.
  return code >= GDH::B_ST_PO && code <= GDH::B_ST_TW && states[code - GDH::B_ST_PO] > 0;
}

// Positive turns are a buff and negative ones a debuff. Buffs of 0, -2 and 3 therefore satisfy
// both B_BF_ANY and B_DBF_ANY.
bool HasNamedBuff(std::span<const int> buffs, int code) {
  if (code == GDH::B_BF_ANY) return std::ranges::max(buffs) > 0;
  if (code == GDH::B_DBF_ANY) return std::ranges::min(buffs) < 0;
  if (code >= GDH::B_BF_AT && code <= GDH::B_BF_AV) return buffs[code - GDH::B_BF_AT] > 0;
  return code >= GDH::B_DBF_AT && code <= GDH::B_DBF_AV && buffs[code - GDH::B_DBF_AT] < 0;
}

int PadAction() {
  // Without a current field or its pad, the reading is the same as when nothing is pressed.
  const FieldScene* field = FieldScene::Current();
  return field && field->padCtrl ? field->padCtrl->GetPadEventAction() : VirtualPadController::kNoAction;
}

}  // namespace

// Returns -1 for a kind that is not a running counter, which tells IsCheckGameData to look the
// kind up in its own switch.
int OriginalGameData::GetCounterOfKind(int kind) {
  switch (kind) {
    case GDH::A_AT_COUNT: return GDH::BT_COUNT_AT;
    case GDH::A_GU_COUNT: return GDH::BT_COUNT_DF;
    case GDH::A_CR_COUNT: return GDH::BT_COUNT_CR;
    case GDH::A_CO_COUNT: return GDH::BT_COUNT_CO;
    case GDH::A_AV_COUNT: return GDH::BT_COUNT_AV;
    case GDH::A_SK_COUNT: return GDH::BT_COUNT_SK;
    case GDH::A_IT_COUNT: return GDH::BT_COUNT_IT;
    case GDH::A_TURN_COUNT: return GDH::BT_COUNT_TURN;
    default: return -1;
  }
}

bool OriginalGameData::IsCheckGameData(int side, int aTarget, int aKind, int aNum, int bType, int bValue, int compare,
                                       bool isBattle, int addCount, bool isCountReset) {
  // A condition with any part left at NONE restricts nothing, so it passes before any data is
  // read.
  if (aTarget == GDH::TA_NONE || aKind == GDH::A_NONE || bType == GDH::B_TYPE_NONE || compare == GDH::C_NONE)
    return true;
  // The target is relative to the side that asks: TA_EN moves the test to its opponent.
  if (aTarget == GDH::TA_EN) side = GetEnemyType(side);

  const auto ability = [&](int index) { return Operands{btAB[side][index], bValue}; };
  // With isCountReset the marks of the current action read as ResetBattleCountData would leave
  // them, 0 or -1, while btCount itself is untouched. The running counters below ignore the flag.
  const auto current = [&](int counter, int none) { return isCountReset ? none : btCount[side][counter]; };
  const auto mark = [&](int counter) { return Operands{current(counter, 0), bValue == GDH::B_TRUE ? 1 : 0}; };
  const auto read = [&]() -> Operands {
    if (const int counter = GetCounterOfKind(aKind); counter >= 0) return {btCount[side][counter], bValue};
    switch (aKind) {
      case GDH::A_AB_HP: return HitPoints(*this, side, isBattle, bType, bValue);
      case GDH::A_AB_HP_MAX: return ability(GDH::AB_HP_MAX);
      case GDH::A_AB_AT: return ability(GDH::AB_AT);
      case GDH::A_AB_DF: return ability(GDH::AB_DF);
      case GDH::A_AB_CR: return ability(GDH::AB_CR);
      case GDH::A_AB_CO: return ability(GDH::AB_CO);
      case GDH::A_AB_AV: return ability(GDH::AB_AV);
      case GDH::A_AB_GR: return ability(GDH::AB_GR);
      case GDH::A_AB_EL: return Holds(HasElement(*this, side, bValue));
      case GDH::A_ST: return Holds(HasNamedState(btST[side], bValue));
      case GDH::A_BF: return Holds(HasNamedBuff(btBF[side], bValue));
      case GDH::A_IS_AV: return mark(GDH::BT_COUNT_NOW_AV);
      case GDH::A_IS_CR: return mark(GDH::BT_COUNT_NOW_CR);
      case GDH::A_IS_CO: return mark(GDH::BT_COUNT_NOW_CO);
      case GDH::A_RUN_ACTION: return {current(GDH::BT_COUNT_NOW_AC, 0), bValue};
      case GDH::A_EQUIP_ITEM: return {UserSelectItem(), bValue};
      case GDH::A_HAVE_ITEM: return {GetItem(aNum, false), bValue};
      // For a used item or skill the wanted id comes in aNum, not bValue; -1 stands for none used.
      case GDH::A_USE_ITEM: return {current(GDH::BT_COUNT_USE_IT, -1), aNum};
      case GDH::A_USE_SKILL: return {current(GDH::BT_COUNT_USE_SK, -1), aNum};
      case GDH::A_PAD_INPUT: return {PadAction(), bValue};
      case GDH::A_GOLD: return {UserGold(), bValue};
      case GDH::A_HERO_POINT: return {HeroPoint(), bValue};
      default: return {};
    }
  };
  const Operands operands = read();
  // addCount lets a caller test the value as if it were already higher: a counter of 2 with
  // addCount 1 passes C_BIG_EQUAL against 3.
  return Compare(operands.value + addCount, operands.number, compare);
}

void OriginalGameData::ResetBattleCountData(int side) {
  // The evasion mark is cleared on the opponent, since RollEvasion sets it on the side that dodged
  // this side's blow. The running totals stay.
  btCount[GetEnemyType(side)][GDH::BT_COUNT_NOW_AV] = 0;
  auto& count = btCount[side];
  count[GDH::BT_COUNT_NOW_CR] = count[GDH::BT_COUNT_NOW_CO] = count[GDH::BT_COUNT_NOW_AC] = 0;
  count[GDH::BT_COUNT_USE_SK] = -1;
  if (side == GDH::BT_ST_PLAYER) count[GDH::BT_COUNT_USE_IT] = -1;
}

}  // namespace vellmoor
