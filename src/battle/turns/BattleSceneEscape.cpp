// Running away: the question, the attempt and its two outcomes.
#include "battle/BattleScene.h"
#include "battle/rules/RuleMath.h"
#include "battle/turns/BattleInput.h"
#include "engine/ui/Text.h"
#include "framework/audio/SeList.h"
#include "framework/input/HardKeyManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "menus/MenuSupport.h"

namespace vellmoor {
namespace {

constexpr const char* ESCAPE_PATH = "Image/Text";

void SetEscapeText(int textID) {
  UIManager::Instance()->GetUIChild<Text>(eUIKind::Canvas_Battle_EscapeWindow, ESCAPE_PATH)->text =
      LocaleTextNames::GetLocaleText(textID);
}

}  // namespace

bool BattleScene::AskEscape() {
  // Against a boss the request is refused without a change of turn, so the party may choose
  // another command.
  if (!dt().IsTableBoss) return GoTo(BTSH::TURN_CHECK_ESCAPE, NE_AC_WAIT_CE_ESC);
  menus::Refuse(LocaleTextNames::BTL_ESC_NON_ID);
  return true;
}

bool BattleScene::CheckEscape() {
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) {
    ui().SetUIActive(eUIKind::Canvas_Battle_EscapeWindow, true);
    ui().SetUIActive(eUIKind::Canvas_Battle_EscapeButton, true);
    SetEscapeText(LocaleTextNames::BTL_ESC_CHECK_ID);
    // Saved before the question takes the focus, and restored below after either answer.
    hardKey().SetGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
    hardKey().SetGroup(eHardKeyButtonKind::Battle_Escape, BattleInput::kYesFocus);
  }

  const std::optional<bool> answer = BattleInput::ReadYesNo();
  if (!answer) return true;
  hardKey().ResotreGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
  // Without the delay, the key that answered could be read again at once by the step that follows.
  hardKey().SetInputKeyDelay();
  // Only the buttons go now. After a yes the window stays open, because TryEscape writes the
  // outcome into it; a no closes it and costs the party nothing.
  ui().SetUIActive(eUIKind::Canvas_Battle_EscapeButton, false);
  if (*answer) return TryEscape();
  ui().SetUIActive(eUIKind::Canvas_Battle_EscapeWindow, false);
  return ToInputCommandAction(ePartyStep::NotAction);
}

bool BattleScene::IsCheckEscape() { return RollPercent(BTSH::ESCAPE_SUCCESS_RATE); }

bool BattleScene::TryEscape() {
  dt().ResetBattleCountData(GDH::BT_ST_PLAYER);
  // The attempt is recorded before the roll, so it counts as the party's action whether it
  // succeeds or not.
  dt().btCount[GDH::BT_ST_PLAYER][GDH::BT_COUNT_NOW_AC] = GDH::B_AC_ES;
  if (!IsCheckEscape()) {
    SetEscapeText(LocaleTextNames::BTL_ESC_FAILED_ID);
    return GoTo(BTSH::TURN_ESCAPE_FAILURE, NE_AC_WAIT_ESC_FAI);
  }
  SetEscapeText(LocaleTextNames::BTL_ESC_SUCCESS_ID);
  SetChangeTurnTimeWait(BTSH::TURN_ESCAPE_SUCCESS, nextActionWait[NE_AC_WAIT_ESC_SUC], true);
  return false;
}

bool BattleScene::OnEscapeSuccess() {
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::FirstRun) SeList::Play(&SeList::escapeSe);
  // Sets a flag and changes nothing else; the sound plays on the first call only, while the press
  // may come on any call after the wait.
  if (wait != eTurnWait::Waiting && BattleInput::IsAdvancePressed()) isEx[IS_CHANGE_FIELD] = true;
  return true;
}

bool BattleScene::OnEscapeFailure() {
  if (CheckTurnTimeWait() == eTurnWait::Waiting || !BattleInput::IsAdvancePressed()) return true;
  ui().SetUIActive(eUIKind::Canvas_Battle_EscapeWindow, false);
  // The notice is queued before the action starts. A failed escape has no numbers to work out, but
  // it goes through the talk turn like any other action, so the party loses its move.
  AddOnEffWin(BTSH::ON_EFF_KIND_ESCAPE_F, GDH::BT_ST_PLAYER);
  return StartPartyAction(BTSH::TURN_ESCAPE_FAILURE);
}

}  // namespace vellmoor
