// A lost battle, and the three ways on: the title, a retry, or a revival bought with stars.
#include "battle/BattleScene.h"
#include "battle/display/TipBlock.h"
#include "battle/turns/BattleInput.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/audio/SeList.h"
#include "framework/effects/EffectManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ScrollText.h"
#include "gamestate/OriginalGameData.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
namespace {

using Choice = eButtonUniquType;
using Id = LocaleTextNames;

constexpr eUIKind kGameOver = eUIKind::Canvas_Battle_GameOver;
constexpr eUIKind kChoices = eUIKind::Canvas_Battle_GameOver_Button;
constexpr const char* LOSE_MESSAGE_PATH = "Check/Window/Message";
constexpr int kBattleEffects = EffectManager::SCENE_KIND_BATTLE;
// Slightly below 1, so that a fade which ends a rounding error short still counts as finished.
constexpr float kFullyShown = 0.9999f;

struct Confirmation {
  int message, yes, no;
};

Confirmation ConfirmationOf(Choice choice) {
  switch (choice) {
    case Choice::Battle_Retry:
      return {Id::LOSE_RETRY_CHECK_ID, Id::LOSE_RETRY_CHECK_YES_ID, Id::LOSE_RETRY_CHECK_NO_ID};
    case Choice::Battle_Revial:
      return {Id::LOSE_REVIVAL_CHECK_ID, Id::LOSE_REVIVAL_CHECK_YES_ID, Id::LOSE_REVIVAL_CHECK_NO_ID};
    // The title texts serve Battle_Lose_Back and any choice without a case of its own.
    default: return {Id::LOSE_TITLE_BACK_CHECK_ID, Id::LOSE_TITLE_BACK_CHECK_YES_ID, Id::LOSE_TITLE_BACK_CHECK_NO_ID};
  }
}

}  // namespace

// The first call after the wait sets up the window and starts its fade; later calls only watch the
// alpha, and the battle moves on to the choice when the fade is complete.
bool BattleScene::OnLoseWindowShow() {
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) {
    ui().SetUIActive(kGameOver, true);
    // The window is made transparent before the fade starts, so that it rises from 0 and does not
    // flash up at full strength.
    ui().SetUIAlpha(kGameOver, 0);
    TipBlock::Show(*ui().GetUIChild<ScrollText>(kGameOver, "Tips/Rect/Text"), GDH::TIPS_KIND_LOSE);
    ui().SetUIFade(kGameOver, loseUIFadeInTime, 1);
    StartLoseEffects();
    ui().SetUIActive(eUIKind::Canvas_Battle_Command, false);
    // NoteIfFallen only ever sets this flag. Left standing, it would make OnBattleEffect declare
    // another defeat after the first action that follows a revival.
    isEx[IS_LOSE] = false;
  }
  return ui().GetUIAlpha(kGameOver) < kFullyShown || GoTo(BTSH::TURN_LOSE_INPUT, NE_AC_WAIT_LOSE_IN);
}

void BattleScene::StartLoseEffects() {
  // Relies on the four handle slots having consecutive numbers. With the handles at -1,
  // UpdateSkillReadyEffect can start the glows anew after a revival.
  for (int slot = I_SKILL_READY_EFF_0; slot <= I_SKILL_READY_EFF_3; ++slot) EndEffect(slot);
  EffectManager& effects = *EffectManager::Instance();
  const Vec2 centre = Camera::Main()->VisibleRect().Center();
  exData[I_LOSE_EFF_0] =
      effects.CreateEffectDataList(BTSH::EFF_LOSE_0, centre, false, 0, 0, kBattleEffects, true, false);
  effects.PlayWaitingAnimetionIndex(exData[I_LOSE_EFF_0], kBattleEffects);
  // Created along with the first effect but not started: it waits for UpdateLoseEffects, which
  // measures the delay with the timer set below.
  exData[I_LOSE_EFF_1] = effects.CreateEffectDataList(BTSH::EFF_LOSE_1, centre, true, 0, 0, kBattleEffects, true, true);
  exDataf[F_LOSE_EFF_WAIT_TIME] = 0;
}

/// The looping effect takes over from the first after a while.
void BattleScene::UpdateLoseEffects() {
  EffectManager& effects = *EffectManager::Instance();
  const auto* looping = effects.GetViewList(exData[I_LOSE_EFF_1]);
  // Once the looping effect plays it is no longer waiting, so the handover happens once and later
  // calls end here.
  if (!looping || !looping->isWaiting) return;
  exDataf[F_LOSE_EFF_WAIT_TIME] += Time::Delta();
  if (exDataf[F_LOSE_EFF_WAIT_TIME] <= LoseEffectWaitTime) return;
  // The loop starts before the first effect is ended, so there is no moment without either.
  effects.PlayWaitingAnimetionIndex(exData[I_LOSE_EFF_1], kBattleEffects);
  EndEffect(I_LOSE_EFF_0);
}

bool BattleScene::OnLoseInput() {
  // Runs ahead of the wait check, so the handover of the effects is not held up by the input
  // delay.
  UpdateLoseEffects();
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) {
    isEx[IS_LOSE_CHECK] = false;
    ui().SetUIActive(kChoices, true);
    ui().SetUIChildActive(kChoices, "Check", false);
    hardKey().SetGroup(eHardKeyButtonKind::Battle_Lose, 0);
  }
  isEx[IS_LOSE_CHECK] ? ReadLoseConfirmation() : ReadLoseChoice();
  return true;
}

void BattleScene::ReadLoseChoice() {
  Choice choice = ui().GetButtonEventUnique();
  // If the stick moved the focus, the keys are ignored for this call, but a tap read above still
  // counts.
  if (!BattleInput::MoveFocusByStick(1, false)) {
    if (hardKey().GetInputKey(eHardKeyKind::A)) {
      choice = hardKey().GetGroupButtonType();
    } else if (hardKey().GetInputKey(eHardKeyKind::B)) {
      choice = Choice::Battle_Lose_Back;
    }
  }
  if (choice == Choice::Battle_Lose_Back || choice == Choice::Battle_Retry) {
    SetLoseCheckWindow(choice);
  } else if (choice == Choice::Battle_Revial) {
    // Revival skips the window of SetLoseCheckWindow: the spending dialog asks the question, and
    // Revive runs only from its callback, which needs this scene to be alive still.
    Evt()->SetConsumeUI(false, ConsumeCheckUI::CONSUME_AC_KIND_REVIVAL, RivivalHeroCount, GDH::A_HERO_POINT,
                        [this] { Revive(); });
  }
}

void BattleScene::SetLoseCheckWindow(eButtonUniquType choice) {
  isEx[IS_LOSE_CHECK] = true;
  exData[I_LOSE_CHECK_KIND] = static_cast<int>(choice);
  const Confirmation texts = ConfirmationOf(choice);
  ui().SetUIChildActive(kChoices, "Check", true);
  ui().GetUIChild<Text>(kChoices, LOSE_MESSAGE_PATH)->text = Id::GetLocaleText(texts.message);
  ui().GetUIChild<Text>(kChoices, "Check/Window/Yes/Text")->text = Id::GetLocaleText(texts.yes);
  ui().GetUIChild<Text>(kChoices, "Check/Window/No/Text")->text = Id::GetLocaleText(texts.no);
  // The focus must be saved before the new group is set, because a no brings back the choice that
  // was highlighted.
  hardKey().SetGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
  hardKey().SetGroup(eHardKeyButtonKind::Battle_LoseCheck, BattleInput::kYesFocus);
}

void BattleScene::ReadLoseConfirmation() {
  const std::optional<bool> answer = BattleInput::ReadYesNo();
  if (!answer) return;
  // A no only closes the window; with the flag cleared, the next call of OnLoseInput reads the
  // three choices again.
  if (!*answer) {
    isEx[IS_LOSE_CHECK] = false;
    ui().SetUIChildActive(kChoices, "Check", false);
    hardKey().ResotreGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
  } else if (exData[I_LOSE_CHECK_KIND] == static_cast<int>(Choice::Battle_Retry)) {
    isEx[IS_RELOAD_SCENE] = true;
    dt().BattlePrevData();
  } else {
    // Whatever is not a retry leads to the title, matching the default texts of ConfirmationOf.
    isEx[IS_CHANGE_TITLE] = true;
  }
}

// Takes down the defeat screen and its effects, resets the battle data and begins again at
// TURN_START. IS_WIN may still be set, since OnBattleEffect puts a loss before a win when both
// sides fall in one action; the win is then honoured last, after the turn change.
void BattleScene::Revive() {
  isEx[IS_LOSE_CHECK] = true;
  exData[I_LOSE_CHECK_KIND] = static_cast<int>(Choice::Battle_Revial);
  ui().SetUIActive(kGameOver, false);
  ui().SetUIActive(kChoices, false);
  for (int slot : {I_LOSE_EFF_0, I_LOSE_EFF_1}) EndEffect(slot);

  // The data are reset before the gauge is set, so that the gauge does not show the values of the
  // defeat.
  dt().RevivalDataReset();
  SetPlayerHPImage();
  isEx[IS_TURN_END_CMD_MOVE] = true;
  GoTo(BTSH::TURN_START, NE_AC_WAIT_START);
  SeList::Play(&SeList::recovarySe);
  ui().SetUIActive(eUIKind::Canvas_Battle_Command, true);
  SetAutoButton(false);
  hardKey().InitGroup();
  hardKey().SetGroup(eHardKeyButtonKind::Battle_Command, 0);
  // The blow that felled the party may have felled the enemy too.
  if (isEx[IS_WIN]) SetWin();
}

}  // namespace vellmoor
