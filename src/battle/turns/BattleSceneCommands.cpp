// The party's choice of a command, with its item and skill lists, and the enemy's choice from its pattern.
#include <utility>

#include "battle/BattleScene.h"
#include "battle/turns/BattleInput.h"
#include "debug/DebugController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "events/GEvent.h"
#include "framework/effects/EffectManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
namespace {

using Command = eButtonUniquType;

constexpr int kButtons = HardKeyManager::GROUP_KIND_BUTTON;
constexpr int kBattleEffects = EffectManager::SCENE_KIND_BATTLE;

// Creates the effect waiting and starts it at once. A looping effect can be ended only through the
// returned handle, so the caller has to keep it.
int PlayEffect(int id, Vec2 position, bool isLoop) {
  EffectManager& effects = *EffectManager::Instance();
  const int handle = effects.CreateEffectDataList(id, position, isLoop, 0, 0, kBattleEffects, true, true);
  effects.PlayWaitingAnimetionIndex(handle, kBattleEffects);
  return handle;
}

/// Settles a pattern slot that offers two actions by the toss of a coin.
int PickAction(int slotAction) {
  const auto either = [](int heads, int tails) { return Random::Range(0, 2) != 0 ? heads : tails; };
  switch (slotAction) {
    case GDH::EN_AC_AT_SK: return either(GDH::EN_AC_SK, GDH::EN_AC_AT);
    case GDH::EN_AC_GU_SK: return either(GDH::EN_AC_SK, GDH::EN_AC_GU);
    case GDH::EN_AC_AT_GU: return either(GDH::EN_AC_GU, GDH::EN_AC_AT);
    // A slot with a single action passes through unchanged, and so does an unknown value, which
    // EnemyCommandOf takes for a pass.
    default: return slotAction;
  }
}

}  // namespace

// Called again and again until a command comes. The buttons must first reach their place, then the
// wait must run out; the first call after it sets up the input and goes straight on to read it.
bool BattleScene::InputCommand() {
  if (!MoveCommandButtonPosition(false)) return true;
  isEx[IS_CAN_INPUT_AUTO] = true;
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) BeginCommandInput();

  const Command pressed = ReadCommand();
  // The input is read even in auto battle, so that a press is used up and does not linger; the
  // attack then replaces whatever was pressed.
  const Command command = isEx[IS_AUTO_BATTLE] ? Command::Battle_Attack : pressed;
  if (command == Command::None) return true;
  // Attack and guard both start TURN_INPUT_COMMAND. IsPlainCommand tells them apart by this slot
  // alone, so it must be set before the command runs.
  exData[I_INPUT_COMMAND_KIND] = static_cast<int>(command);
  return RunCommand(command);
}

void BattleScene::BeginCommandInput() {
  exData[I_ATTACK_COUNT] = 0;
  SetInputButtonActive(true);
  // After a revival the focus was set while every button was disabled, and rests nowhere.
  if (hardKey().GetGroupButtonType() == Command::None) hardKey().SetGroup(eHardKeyButtonKind::Battle_Command, 0);
  ui().GetButtonEventUnique();  // A press from before the wait is dropped.
  for (int slot = 0; slot < dt().BattlePartyLength; ++slot) UpdateSkillReadyEffect(slot);
}

// Keeps the looping glow of one party slot in step with its skills. The handle lives in exData and
// is negative while no glow plays. Under silence the skills are not even asked about, and an empty
// readiness is used.
void BattleScene::UpdateSkillReadyEffect(int slot) {
  const SkillReadiness readiness =
      dt().IsCheckSilence(GDH::BT_ST_PLAYER) ? SkillReadiness{} : dt().IsCheckPlayerUseSkill(slot);
  int& glow = exData[I_SKILL_READY_EFF_0 + slot];
  // The sign of the handle keeps a second loop from starting over the first, whose handle would be
  // overwritten and could then no longer be ended.
  if (readiness.isReady && glow < 0) {
    glow = PlayEffect(BTSH::EFF_SK_READY, GetPlayerUIPosition(slot), true);
  } else if (!readiness.isReady && glow >= 0) {
    EndEffect(I_SKILL_READY_EFF_0 + slot);
  }
  if (readiness.isNew) PlayEffect(BTSH::EFF_SK_READY_NOW, GetPlayerUIPosition(slot), false);
}

void BattleScene::EffectBeforeLoad() {
  // The effect is asked to go as soon as it is created, since its handle is stored nowhere and
  // nothing could end it later.
  EffectManager::Instance()->RequestDestoryIndex(PlayEffect(BTSH::EFF_SK_READY, {0, 0}, false), kBattleEffects);
}

void BattleScene::EndEffect(int handleSlot) {
  // The slot is set to -1 in the same step, so the old handle cannot be used again and
  // UpdateSkillReadyEffect sees that the glow is gone.
  EffectManager::Instance()->RequestDestoryIndex(std::exchange(exData[handleSlot], -1), kBattleEffects);
}

// Both sources are read on each call, so a tap is used up even when a key wins over it. The key
// delay is set only for a key.
eButtonUniquType BattleScene::ReadCommand() {
  const Command tapped = ui().GetButtonEventUnique();
  const Command keyed = ReadCommandKey();
  if (keyed == Command::None) return tapped;
  hardKey().SetInputKeyDelay();
  return keyed;
}

eButtonUniquType BattleScene::ReadCommandKey() {
  HardKeyManager& keys = hardKey();
  // While the focus group is not enabled, B alone is heard, and it means escape. Otherwise the
  // order of the tests below is the order of precedence when several keys are down.
  if (!keys.IsCheckEnable()) return keys.GetInputKey(eHardKeyKind::B) ? Command::Battle_Escape : Command::None;
  if (HeroPointButton().interactable && keys.GetInputKey(eHardKeyKind::L)) return Command::Battle_Hero;
  if (keys.GetInputKey(eHardKeyKind::X)) {
    Log::Debug("INPUT_X");
    return Command::Battle_Item;
  }
  if (keys.GetInputKey(eHardKeyKind::Y)) return Command::Battle_Escape;
  // The buttons are numbered from the right.
  if (BattleInput::MoveFocusByStick(-1, true)) return Command::None;
  // A stick movement has already returned None above, so A pressed in the same call does not fire
  // the button that has just taken the focus.
  return keys.GetInputKey(eHardKeyKind::A) ? keys.GetGroupButtonType() : Command::None;
}

bool BattleScene::RunCommand(eButtonUniquType command) {
  switch (command) {
    case Command::Battle_Attack:
    case Command::Battle_Guard: return StartPartyAction(BTSH::TURN_INPUT_COMMAND);
    case Command::Battle_Item: Log::Debug("SET_ITEM_WAIT"); return GoTo(BTSH::TURN_ITEM_SET, NE_AC_WAIT_IT_SET);
    case Command::Battle_Escape: return AskEscape();
    // Skill buttons 1 to 4 stand for party slots 0 to 3.
    case Command::Battle_Skill_1: return OpenSkillsOf(0);
    case Command::Battle_Skill_2: return OpenSkillsOf(1);
    case Command::Battle_Skill_3: return OpenSkillsOf(2);
    case Command::Battle_Skill_4: return OpenSkillsOf(3);
    case Command::Battle_Hero: OfferSureCritical(); return true;
    default: return true;
  }
}

// The common way into a party action, also for a failed escape. The buttons go off first so that
// no second command can be tapped while this one runs; BeginCommandInput turns them on again.
bool BattleScene::StartPartyAction(int action, int charID, int skillID, int itemID) {
  SetInputButtonActive(false);
  SettingTalkData(GDH::BT_ST_PLAYER, action, charID, skillID, itemID);
  return GoTo(BTSH::TURN_TALK_OF, NE_AC_WAIT_TALK_OF);
}

bool BattleScene::OpenSkillsOf(int slot) {
  // A negative entry is an empty place in the party, and its button does nothing.
  if (dt().dataParty[slot] < 0) return true;
  exData[I_USE_SKILL_CHARA] = dt().dataParty[slot];
  exData[I_SKILL_SEL_NUM_CHAR] = slot;
  // The list takes over the focus; SelectSkill restores this saved group when it closes.
  hardKey().SetGroupSave(kButtons);
  return GoTo(BTSH::TURN_SKILL_SET, NE_AC_WAIT_SK_SET);
}

void BattleScene::OfferSureCritical() {
  // Nothing changes until the callback runs. It holds this scene by pointer, so the scene must
  // outlive the dialog. Turning the button off keeps a second one from being bought, by tap or by
  // the L key.
  Evt()->SetConsumeUI(false, ConsumeCheckUI::CONSUME_AC_KIND_BT, BattleHeroCount, GDH::A_HERO_POINT, [this] {
    dt().nextCritical = true;
    isEx[IS_HERO_ON] = true;
    HeroPointButton().interactable = false;
  });
}

bool BattleScene::SetItem() {
  if (CheckTurnTimeWait() != eTurnWait::FirstRun) return true;
  // The list receives the number of the slot, not its value, and the choice is read from there
  // afterwards. Clearing it first keeps an item from an earlier turn from counting as chosen.
  exData[I_ITEM_LIST_ID] = -1;
  return OnItemList(I_ITEM_LIST_ID, true) ? GoTo(BTSH::TURN_ITEM_SELECT, NE_AC_WAIT_IT_CALC)
                                          : ToInputCommandAction(ePartyStep::NotAction);
}

bool BattleScene::SelectItem() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting || SelectItemList(I_ITEM_LIST_ID, true, true)) return true;
  const std::optional<bool> isUsed = YesNoItemList(I_ITEM_LIST_ID);
  // A yes closes the list and a no leaves it open. Without an answer, the back input decides.
  const bool isClosed = isUsed ? *isUsed : BackItemList();
  if (!isClosed) return true;

  hardKey().SetGroup(eHardKeyButtonKind::Battle_Command, 0);
  const int item = exData[I_ITEM_LIST_ID];
  // Leaving by back gives no answer, so no item is spent. The row check also turns away an id
  // still at -1 before it is used as an index.
  if (!isUsed || !dt().HasRow(dt().itemData, item)) return ToInputCommandAction(ePartyStep::NotAction);
  // The item is taken from stock as the action starts, before its effect is worked out, unless it
  // is marked as endless.
  if (!dt().isItem[item][DLDH::IT_IS_USE_INF]) dt().AddItem(item, -1);
  return StartPartyAction(BTSH::TURN_CALC_ITEM, -1, dt().itemData[item][DLDH::IT_SK], item);
}

bool BattleScene::SetSkill() {
  if (CheckTurnTimeWait() != eTurnWait::FirstRun) return true;
  exData[I_SKILL_LIST_ID] = -1;
  // Silence is handed to the list and does not stop it from being opened.
  const bool isOpen = OnSkillList(I_SKILL_LIST_ID, true, exData[I_USE_SKILL_CHARA], exData[I_SKILL_SEL_NUM_CHAR],
                                  dt().IsCheckSilence(GDH::BT_ST_PLAYER));
  return isOpen ? GoTo(BTSH::TURN_SKILL_SELECT, NE_AC_WAIT_SK_CALC) : ToInputCommandAction(ePartyStep::NotAction);
}

bool BattleScene::SelectSkill() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting) return true;
  const int slot = exData[I_SKILL_SEL_NUM_CHAR];
  const Command result =
      SelectSkillList(I_SKILL_LIST_ID, true, exData[I_USE_SKILL_CHARA], dt().IsCheckSilence(GDH::BT_ST_PLAYER), slot);
  // Any other result means that the list is still in use. Use and back both close it, and only
  // then may the saved focus return.
  if (result != Command::Skill_Use && result != Command::Back) return true;
  hardKey().ResotreGroupSave(kButtons);
  return result == Command::Back ? ToInputCommandAction(ePartyStep::NotAction)
                                 : StartPartyAction(BTSH::TURN_CALC_SKILL, slot, exData[I_SKILL_LIST_ID]);
}

/// Nothing for a pass, or a skill that cannot be used now.
std::optional<eButtonUniquType> BattleScene::EnemyCommandOf(int patternSlot) {
  switch (PickAction(dt().TableAction[patternSlot])) {
    case GDH::EN_AC_AT: return Command::Battle_Attack;
    case GDH::EN_AC_GU: return Command::Battle_Guard;
    case GDH::EN_AC_SK:
      // Battle_Skill_1 stands for any enemy skill here; which one it is follows from the pattern
      // slot.
      if (dt().IsCheckEnemyUseSkill(patternSlot) && !dt().IsCheckSilence(GDH::BT_ST_ENEMY))
        return Command::Battle_Skill_1;
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool BattleScene::EnemyAction() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting) return true;
  // A reference into exData, so the place in the pattern carries over to the enemy's next turn.
  int& cursor = exData[I_EN_AC_COUNT];
  if (dt().HasRow(dt().TableAction, debug().DebugSetEnemyAction)) cursor = debug().DebugSetEnemyAction;

  std::optional<Command> command;
  int slot = cursor;
  // Tries each slot once at most, from the cursor on and round past the end. With four slots and
  // the cursor at 3, a pass in slot 3 leads on to slot 0; if that attacks, slot is 0 and the
  // cursor rests at 1 for the next turn.
  for (int tried = 0; !command && tried < GDH::BT_SK_EN_COUNT; ++tried) {
    slot = cursor;
    command = EnemyCommandOf(slot);
    cursor = (cursor + 1) % GDH::BT_SK_EN_COUNT;
  }
  // A pattern with nothing to offer, as one of skills alone under silence, falls back on an attack.
  exData[I_EN_ACTION_KIND] = static_cast<int>(command.value_or(Command::Battle_Attack));
  if (command == Command::Battle_Skill_1) {
    // The skill is looked up by slot, because the cursor has already moved on.
    SettingTalkData(GDH::BT_ST_ENEMY, BTSH::TURN_CALC_SKILL, dt().TableUser[slot], dt().btSK_EN[slot][GDH::BT_SK_ID],
                    -1);
  } else {
    SettingTalkData(GDH::BT_ST_ENEMY, BTSH::TURN_EN_ACTION, -1, -1, -1);
  }
  return GoTo(BTSH::TURN_TALK_OF, NE_AC_WAIT_TALK_OF);
}

}  // namespace vellmoor
