/*
 * Plays battles by estimating what each available command would do and tapping the best one
 * through the battle's own buttons. `Fight` repeats one cycle: `AwaitCommand` taps until the
 * battle wants an order or is over, `Choose` ranks the prospects, and `Give` carries the choice
 * out and waits until it is taken. `worstRound` and `hitPointsAtLastCommand` carry experience from
 * round to round and decide when to heal. A defeat leads to `Retry` or a failure, any other end to
 * `CloseResults`.
 */
#include "drive/Fighter.h"

#include <algorithm>
#include <optional>

#include "battle/BattleScene.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/scene/LoadingManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using Command = Fighter::Command;

constexpr int kParty = GDH::BT_ST_PLAYER;
constexpr int kEnemy = GDH::BT_ST_ENEMY;
constexpr int kFramesBetweenTaps = 8;
constexpr int kMostTaps = 2000;
constexpr int kMostRounds = 300;
// The party heals below two bad rounds' worth of hit points, within these shares of its maximum.
constexpr float kAlwaysHealBelow = 0.3f;
constexpr float kAlwaysHealBelowAgainstBoss = 0.5f;
constexpr float kNeverHealAbove = 0.6f;
/// A buff pays only in a fight that has this many attacks left in it.
constexpr float kLongFight = 6;

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

/// What a player would expect of a command from its description.
struct Prospect {
  Command command;
  // Expected loss of the enemy's hit points; negative if the command would heal the enemy.
  float damage = 0;
  // Net gain of the party; an effect that hurts the party lowers it.
  float healing = 0;
  bool curesDoom = false;  ///< Lifts venom or a curse from the party.
  bool addsBuff = false;
  float recoil = 0;  ///< As a share of the party's maximum.
};

// Attack squared over defence, scaled by power in percent: attack 30, defence 20 and power 150
// give 45 * 1.5 = 67.5. Defence is raised to at least 1 to avoid dividing by zero.
float StrikeDamage(int ability, int power) {
  const auto attack = static_cast<float>(Data().GetCalcAttack(ability, kParty, 0, false));
  return attack * attack / static_cast<float>(std::max(Data().GetCalcDefense(kEnemy), 1)) * static_cast<float>(power) /
         100;
}

// Adds one effect to the prospect, so a skill with several effects ends up with their sum. `gain`
// is seen from the target: positive restores hit points, negative takes them.
void AddRow(Prospect& prospect, const std::array<int, DLDH::SK_EF_MAX_COUNT>& row) {
  const OriginalGameData& data = Data();
  const bool isOnParty = row[DLDH::SK_EF_TA] == GDH::TA_SE;
  const int target = isOnParty ? kParty : kEnemy;
  const auto power = static_cast<float>(row[DLDH::SK_EF_DA]);
  // Power read as a percentage of the target's maximum: 20 against a maximum of 300 is 60.
  const float share = power * static_cast<float>(data.btAB[target][GDH::AB_HP_MAX]) / 100;
  prospect.recoil += static_cast<float>(row[DLDH::SK_EF_SE_DA]) / 100;
  float gain = 0;
  switch (row[DLDH::SK_EF_CA]) {
    case GDH::SK_EF_CA_AT: gain = -StrikeDamage(row[DLDH::SK_EF_CA_ST], row[DLDH::SK_EF_DA]); break;
    case GDH::SK_EF_CA_DA_VA: gain = -power; break;
    case GDH::SK_EF_CA_DA_RA: gain = -share; break;
    case GDH::SK_EF_CA_RE_VA: gain = power; break;
    case GDH::SK_EF_CA_RE:
    case GDH::SK_EF_CA_RE_RA: gain = share; break;
    default: break;
  }
  // A rate of 150 turns 60 into 90. A rate of 0 means no adjustment, not no effect.
  if (row[DLDH::SK_EF_EL_DA] != 0 && data.IsCheckElement(target, row[DLDH::SK_EF_EL]))
    gain *= static_cast<float>(row[DLDH::SK_EF_EL_DA]) / 100;
  if (!isOnParty) {
    // A strike has a negative gain, so subtracting it makes the damage positive.
    prospect.damage -= gain;
    return;
  }
  prospect.healing += gain;
  const int ailment = data.CheckBadState(kParty);
  const int cure = row[DLDH::SK_EF_RE];
  // A cure counts only against the ailment the party has right now, so healthy parties do not
  // spend a turn on it.
  prospect.curesDoom |= (ailment == GDH::ST_VE || ailment == GDH::ST_CU) && (cure == ailment || cure == GDH::ST_ALL_AB);
  // A buff of everything is judged by its attack part alone. One that is still running does not
  // count, which prevents casting it again every round.
  const int buff = row[DLDH::SK_EF_BF] == GDH::BF_ALL ? GDH::BF_AT : row[DLDH::SK_EF_BF];
  prospect.addsBuff |= (buff == GDH::BF_AT || buff == GDH::BF_DF) && data.btBF[kParty][buff] <= 0;
}

Prospect ProspectOf(Command command, int skill) {
  Prospect prospect{command};
  for (int i = 0; i < DLDH::SK_EF_COUNT; ++i) {
    // Negative entries are empty effect slots.
    if (const int effect = Data().GetSkillEffect(skill, i); effect >= 0) AddRow(prospect, Data().skillEfData[effect]);
  }
  return prospect;
}

/// The attack first, then the skills, which cost nothing, then the items.
std::vector<Prospect> Prospects() {
  const OriginalGameData& data = Data();
  // `Choose` takes the front entry for the plain attack, so it has to stay first.
  std::vector<Prospect> prospects{{{}, StrikeDamage(GDH::AB_AT, GDH::AT_POWER)}};
  // Silence leaves the whole party without skills, while items below remain available.
  for (int slot = 0; slot < data.BattlePartyLength && !data.IsCheckSilence(kParty); ++slot) {
    for (const auto& skill : data.btSK_PL[slot]) {
      const int id = skill[GDH::BT_SK_ID];
      if (id >= 0 && skill[GDH::BT_SK_USE] == 1) prospects.push_back(ProspectOf({Command::Kind::Skill, id, slot}, id));
    }
  }
  for (int item = 0; item < data.GetItemArrayLength(); ++item) {
    if (data.GetItem(item, false) <= 0 || !data.isItem[item][DLDH::IT_IS_USE_BT]) continue;
    prospects.push_back(ProspectOf({Command::Kind::Item, item}, data.itemData[item][DLDH::IT_SK]));
    if (!data.IsTableBoss) prospects.back().damage = 0;  // Thrown items are saved for bosses.
  }
  // Drops whatever would cost the party too much of its own health: at 80 percent, a recoil of 25
  // percent would leave 55, below the limit of 60. The plain attack has no recoil and survives, so
  // the list is never empty.
  std::erase_if(prospects,
                [&](const Prospect& p) { return p.recoil > 0 && data.GetHPRate(kParty) - p.recoil < kNeverHealAbove; });
  return prospects;
}

/// The first that restores half of what is missing; failing that, the strongest.
std::optional<Command> BestHealing(const std::vector<Prospect>& prospects, float missing) {
  // Relies on the order of the list, in which skills precede items. With 200 missing, a skill that
  // heals 100 wins over a stronger item, but one that heals 80 gives way to an item that heals
  // 120.
  const auto enough = std::ranges::find_if(prospects, [&](const Prospect& p) { return p.healing >= missing / 2; });
  const auto best = enough != prospects.end() ? enough : std::ranges::max_element(prospects, {}, &Prospect::healing);
  return best->healing > 0 ? std::optional(best->command) : std::nullopt;
}

// The sign is ignored while something keeps the enemy from acting, as guarding would waste the
// round.
bool IsHeavyBlowComing() { return Data().btST[kEnemy][GDH::ST_TW] > 0 && Data().CheckNotAction(kEnemy) < 0; }

bool IsOver(const BattleScene& battle) {
  const int turn = battle.TurnState();
  return turn == BTSH::TURN_WIN_RESULT_UI_SHOW || turn == BTSH::TURN_LOSE_INPUT || battle.isEx[BattleScene::IS_LOADING];
}

// Also false when there is no battle, so it can be asked while scenes change.
bool IsIn(int turn) { return BattleScene::Current() && BattleScene::Current()->TurnState() == turn; }

}  // namespace

// The limit on rounds covers all attempts together, since a retry does not reset the count.
void Fighter::Fight(int retries) {
  for (int rounds = 0;; ++rounds) {
    if (rounds > kMostRounds) throw StepFailure("the battle is getting nowhere");
    if (AwaitCommand()) {
      Give(Choose());
    } else if (!IsIn(BTSH::TURN_LOSE_INPUT)) {
      return CloseResults();
    } else if (retries-- > 0) {
      Retry();
    } else {
      throw StepFailure("the party was defeated");
    }
  }
}

void Fighter::Flee() {
  // Being asked for a command again means that the escape failed, so it is tried once more.
  while (AwaitCommand()) {
    driver.TapNode("EscapeButton");
    driver.TapNode("EscapeButtons/Yes");
  }
  if (IsIn(BTSH::TURN_LOSE_INPUT)) throw StepFailure("the party was defeated");
  CloseResults();
}

bool Fighter::AwaitCommand() {
  driver.Until("a battle", [] { return BattleScene::Current() != nullptr; });
  for (int taps = 0; taps < kMostTaps; ++taps) {
    BattleScene* battle = BattleScene::Current();
    // A battle that has vanished counts as over, just like one showing its results or already
    // loading the next scene.
    if (!battle || IsOver(*battle)) return false;
    if (battle->IsAwaitingCommand() && !battle->IsStopEventPlayng()) return true;
    TapAnywhere();
  }
  throw StepFailure("the battle hangs in turn " + std::to_string(BattleScene::Current()->TurnState()));
}

Fighter::Command Fighter::Choose() {
  const auto& party = Data().btAB[kParty];
  const int hitPoints = party[GDH::AB_HP];
  const auto maximum = static_cast<float>(party[GDH::AB_HP_MAX]);
  const auto enemyLeft = static_cast<float>(Data().btAB[kEnemy][GDH::AB_HP]);
  // The largest net loss between two commands: 200 hit points before and 140 now make 60. A gain
  // is negative and changes nothing.
  worstRound = std::max(worstRound, hitPointsAtLastCommand - hitPoints);
  hitPointsAtLastCommand = hitPoints;

  const std::vector<Prospect> prospects = Prospects();
  const Prospect& attack = prospects.front();
  const Prospect& strongest = *std::ranges::max_element(prospects, {}, &Prospect::damage);
  // Counts on the weakest roll, so the blow is certain to suffice by this estimate. The plain
  // attack is asked first to save the effort of a stronger command.
  if (attack.damage * GDH::DAMAGE_RATE_MIN >= enemyLeft) return attack.command;
  if (strongest.damage * GDH::DAMAGE_RATE_MIN >= enemyLeft) return strongest.command;
  if (const auto cure = std::ranges::find_if(prospects, &Prospect::curesDoom); cure != prospects.end())
    return cure->command;
  if (IsHeavyBlowComing()) return {Command::Kind::Guard};
  const float floor = Data().IsTableBoss ? kAlwaysHealBelowAgainstBoss : kAlwaysHealBelow;
  // With a maximum of 300 and a worst round of 60, healing starts below 120, within the bounds of
  // 90 and 180. Against a boss the lower bound is 150, so it starts there.
  if (static_cast<float>(hitPoints) <
      std::clamp(2 * static_cast<float>(worstRound), floor * maximum, kNeverHealAbove * maximum)) {
    if (const auto healing = BestHealing(prospects, maximum - static_cast<float>(hitPoints))) return *healing;
  }
  // Compares addresses, not values: a buff is considered only if no command beats the plain
  // attack. With 50 damage the enemy must have more than 300 left. Only skills qualify, so no item
  // is used up for it.
  if (&strongest == &attack && enemyLeft > kLongFight * attack.damage) {
    const auto buff = std::ranges::find_if(
        prospects, [](const Prospect& p) { return p.addsBuff && p.command.kind == Command::Kind::Skill; });
    if (buff != prospects.end()) return buff->command;
  }
  return strongest.command;
}

void Fighter::Give(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Attack: driver.TapNode("AttackButton"); break;
    case Command::Kind::Guard: driver.TapNode("GuardButton"); break;
    case Command::Kind::Skill: UseSkill(command.slot, command.id); break;
    case Command::Kind::Item: UseItem(command.id); break;
  }
  // Without this wait, the next `AwaitCommand` could see the same prompt and order a second
  // command.
  driver.Until("the command to be taken", [] { return !BattleScene::Current()->IsAwaitingCommand(); });
}

// Skills are searched before items and win a shared name. A skill is found even if it cannot be
// used now; the refusal then shows up in `UseSkill`.
Fighter::Command Fighter::Named(const std::string& name) {
  for (int slot = 0; slot < Data().BattlePartyLength; ++slot) {
    for (const auto& skill : Data().btSK_PL[slot]) {
      const int id = skill[GDH::BT_SK_ID];
      if (id >= 0 && Data().skillStr[id][DLDH::SK_STR_NAME] == name) return {Command::Kind::Skill, id, slot};
    }
  }
  for (int item = 0; item < Data().GetItemArrayLength(); ++item) {
    if (Data().itemStr[item][DLDH::IT_STR_NAME] == name) return {Command::Kind::Item, item};
  }
  throw StepFailure("the party knows no skill or item called " + name);
}

void Fighter::UseSkill(int slot, int skill) {
  // Slots count from 0 but the nodes from 1, so slot 0 is Player1.
  driver.TapNode("PartyFront/Player" + std::to_string(slot + 1));
  driver.Until("the skill list",
               [] { return IsIn(BTSH::TURN_SKILL_SELECT) && BattleScene::Current()->isEx[BattleScene::IS_RUN_INIT]; });
  // The first tap makes an entry current, unless it is already; the next one uses it.
  for (int taps = 0; taps < 2 && IsIn(BTSH::TURN_SKILL_SELECT); ++taps) driver.TapListEntry(skill);
  // A list still open after two taps means the skill was not accepted.
  if (IsIn(BTSH::TURN_SKILL_SELECT))
    throw StepFailure("the skill list refused " + Data().skillStr[skill][DLDH::SK_STR_NAME]);
}

void Fighter::UseItem(int item) {
  const std::string yes = LocaleTextNames::GetLocaleText(LocaleTextNames::ITEM_USE_YES_ID);
  driver.TapNode("ItemButton");
  driver.Until("the item list",
               [] { return IsIn(BTSH::TURN_ITEM_SELECT) && BattleScene::Current()->isEx[BattleScene::IS_RUN_INIT]; });
  // Stops as soon as the confirmation can be tapped, because an entry that was already current
  // needs one tap only.
  for (int taps = 0; taps < 2 && !driver.FindTappableText(yes); ++taps) driver.TapListEntry(item);
  driver.TapText(yes);
  driver.Until("the item to be used", [] { return !IsIn(BTSH::TURN_ITEM_SELECT); });
}

void Fighter::CloseResults() {
  // Stops tapping once loading begins, so that no stray tap reaches the field.
  for (int taps = 0; BattleScene::Current() && !BattleScene::Current()->isEx[BattleScene::IS_LOADING]; ++taps) {
    if (taps > kMostTaps) throw StepFailure("the results do not close");
    TapAnywhere();
  }
  driver.Until("the field", [] { return !BattleScene::Current() && !LoadingManager::Instance()->IsNowLoading; });
}

void Fighter::Retry() {
  // Turns empty when the old scene is destroyed. Asking for a current battle would not do, as the
  // lost one still answers until then.
  const Ref<BattleScene> lost = BattleScene::Current();
  driver.TapNode("DefeatChoices/Retry");
  driver.TapNode("Check/Window/Yes");
  driver.Until("the battle to start again", [&] { return !lost; });
  // Makes the next difference negative, so the jump back to the starting hit points is not taken
  // for a round. `worstRound` is kept, and the new attempt profits from it.
  hitPointsAtLastCommand = -1;
}

/// The middle of the screen has no button in any part of a battle.
void Fighter::TapAnywhere() {
  driver.Tap(Screen::Bounds().Center());
  // Gives the battle time to react before its state is read again.
  driver.Wait(kFramesBetweenTaps);
}

}  // namespace vellmoor
