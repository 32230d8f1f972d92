// A won battle: the enemies fade and the results window hands out the rewards.
#include "battle/BattleScene.h"
#include "battle/display/ResultUIController.h"
#include "events/GEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
namespace {

// Takes a won battle from the last blow to the way out. OnWinEnemyHide fades the enemies and stops
// the music, then OnWinWindowShow grants the rewards and runs the results window frame by frame.
// The player may pay to have the rewards granted again; otherwise a tap raises IS_CHANGE_FIELD,
// which IsCheckSceneChange acts on.
constexpr float kFullyHidden = 0.0001f;

}  // namespace

bool BattleScene::OnWinEnemyHide() {
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) {
    ui().SetUIFade(eUIKind::Canvas_Battle_EnemyParent, winEnemyFadeOutTime, 0);
    AudioManager::Instance()->StopBgm();
  }
  // Compared with a small threshold, as a faded alpha may stop just short of 0.
  return ui().GetUIAlpha(eUIKind::Canvas_Battle_EnemyParent) > kFullyHidden ||
         GoTo(BTSH::TURN_WIN_RESULT_UI_SHOW, NE_AC_WAIT_WIN_RS_UI);
}

bool BattleScene::OnWinWindowShow() {
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;
  if (wait == eTurnWait::FirstRun) {
    const ResultItemLines items = dt().GetResultItem();
    // Kept so that a repeated grant hands out the same items without asking for the results again.
    exStr[STR_GET_ITEM_0] = items.names;
    exStr[STR_GET_ITEM_1] = items.counts;
    GrantRewards(false);
    Evt()->SetFadeColor(Color::Black());
    Evt()->FadeIn(0);
    return true;
  }

  ResultUIController& results = *ResultUIController::Find();
  if (!results.ProcExpUI()) return true;
  // Polled before the hero button is considered, but the tap counts only if that button was not
  // used in this frame.
  const bool isDismissed = results.ProcTapWait();
  if (results.IsCheckHeroButtonWait()) return true;
  if (results.IsHeroButtonEnable() &&
      (ui().GetButtonEventUnique() == eButtonUniquType::Result_Hero || hardKey().GetInputKey(eHardKeyKind::X))) {
    Evt()->SetConsumeUI(false, ConsumeCheckUI::CONSUME_AC_KIND_EXP, ResultHeroCount, GDH::A_HERO_POINT,
                        [this] { GrantRewards(true); });
  } else if (isDismissed) {
    isEx[IS_CHANGE_FIELD] = true;
  }
  return true;
}

void BattleScene::GrantRewards(bool isAgain) {
  ResultUIController::Find()->InitSetting(true, dt().GetResultGold(), dt().GetResultEXP(), exStr[STR_GET_ITEM_0],
                                          exStr[STR_GET_ITEM_1], isAgain);
}

}  // namespace vellmoor
