/*
 * Opens the overlay's pages and flips its switches. A page button names the page to show and the
 * one it is opened from, and the controller does the rest. A switch flips its own state first and
 * then writes the result into the controller, the frame manager or the event flags, where other
 * code reads it. The state lives in the button and the setting elsewhere, so the two agree only as
 * long as both start out alike.
 */
#include "debug/DebugSupport.h"
#include "debug/buttons/DebugMethodButton.h"
#include "framework/core/FPSManager.h"

namespace vellmoor {

using namespace debug_support;

namespace {

using Page = DebugController;

// GoEnc passes Field as the parent, so Back leads to Field and then to On. The parent must be the
// page that is showing, because ChangeWindow hides it.
void Go(const char* page, const char* parent = Page::ON_PATH) { Debug().ChangeWindow(page, parent, Page::ON_PATH); }

}  // namespace

// Pages

void DebugMethodButton::GoFlag() { Go(Page::FLAG_PATH); }
void DebugMethodButton::GoField() { Go(Page::FIELD_PATH); }
void DebugMethodButton::GoBattle() { Go(Page::BATTLE_PATH); }
void DebugMethodButton::GoPad() { Go(Page::PAD_PATH); }
void DebugMethodButton::GoEffect() { Go(Page::EFFECT_PATH); }
void DebugMethodButton::GoSave() { Go(Page::SAVE_PATH); }
void DebugMethodButton::GoLoad() { Go(Page::LOAD_PATH); }
void DebugMethodButton::GoData() { Go(Page::DATA_PATH); }
void DebugMethodButton::GoItem() { Go(Page::ITEM_PATH); }
void DebugMethodButton::GoWeather() { Go(Page::WEATHER_PATH); }
void DebugMethodButton::GoBeta() { Go(Page::BETA_PATH); }
void DebugMethodButton::GoEvent() { Go(Page::EVENT_PATH); }
void DebugMethodButton::GoEnc() { Go(Page::ENC_PATH, Page::FIELD_PATH); }
void DebugMethodButton::GoMap() { Go(Page::MAP_PATH, Page::FIELD_PATH); }
void DebugMethodButton::GoState() { Go(Page::STATE_PATH, Page::BATTLE_PATH); }

void DebugMethodButton::GoEnemyAction() {
  Go(Page::ENEMY_ACTION_PATH, Page::BATTLE_PATH);
  const Node* content = Debug().GetChild(Page::ENEMY_ACTION_PATH);
  if (!content) return;
  int position = 0;
  for (DebugMethodButton* button : content->GetComponentsInChildren<DebugMethodButton>()) {
    // Positions count from 0 and labels from 1: the first button gets the number 0 and a text that
    // ends in 1.
    button->SelfNumber = position++;
    button->SetText(fmt::format("敵アクション指定：{}", position));
    // Only the colour is painted again; a button that was on stays on.
    ChangeColor(*button);
  }
}

// Switches

void DebugMethodButton::DebugButtonOnOff() {
  // On means hidden here, so the label for the on state reads Off.
  Flip("デバッグボタン Off", "デバッグボタン On") ? Debug().OffButtonHide() : Debug().OffButtonShow();
}

void DebugMethodButton::FPSOnOff() { FPSManager::Instance()->IsFpsShow = Flip("FPS On", "FPS Off"); }

void DebugMethodButton::FPSMode() {
  FPSManager& frames = *FPSManager::Instance();
  frames.frameRateSyncType = Flip("負荷：半分", "負荷：通常") ? FPSManager::eSyncType::HalfSync : FPSManager::eSyncType::Sync;
  // Called after the type is set, so that it works from the new one.
  frames.UpdateFrameRateSyncCount();
}

// As with the debug button, the on state reads Off: a true flag stands for no collision check.
void DebugMethodButton::MainPlayerCollOnOff() { Debug().IsDebugMainPlayerColl = Flip("プレイヤー衝突判定 Off", "プレイヤー衝突判定 On"); }

void DebugMethodButton::EncountCanselOnOff() { Debug().IsDebugEncountCansel = Flip("エンカウントなし", "エンカウントあり"); }

void DebugMethodButton::MessageAutoSkipOnOff() { Debug().IsDebugMessageAutoSkip = Flip("メッセージ AutoSkip On", "メッセージ AutoSkip Off"); }

void DebugMethodButton::EffectSpeedOnOff() { Debug().IsDebugBattleSpeedEffect = Flip("BattleSpeed エフェクト反映 On", "BattleSpeed エフェクト反映 Off"); }

void DebugMethodButton::DamageSpeedOnOff() { Debug().IsDebugBattleSpeedDamage = Flip("BattleSpeed ダメージ数値反映 On", "BattleSpeed ダメージ数値反映 Off"); }

void DebugMethodButton::PlayerInvincible() { Debug().IsDebugPlayerInvincible = Flip("味方無敵 On", "味方無敵 Off"); }
void DebugMethodButton::EnemyInvincible() { Debug().IsDebugEnemyInvincible = Flip("敵無敵 On", "敵無敵 Off"); }
void DebugMethodButton::PlayerDeath() { Debug().IsDebugPlayerDeath = Flip("味方一撃死 On", "味方一撃死 Off"); }
void DebugMethodButton::EnemyDeath() { Debug().IsDebugEnemyDeath = Flip("敵一撃死 On", "敵一撃死 Off"); }
void DebugMethodButton::StateOnOff() { Debug().IsDebugViewState = Flip(); }
void DebugMethodButton::StatePlayerButton() { Debug().IsDebugStatePlayer = Flip(); }
void DebugMethodButton::StateEnemyButton() { Debug().IsDebugStateEnemy = Flip(); }
// ItemPlus and ItemMinus write the same amount, so the latest press decides. A button numbered 10
// gives 10 or -10 when switched on, and 0 when switched off.
void DebugMethodButton::ItemPlus() { Debug().DebugItemLength = Flip() ? SelfNumber : 0; }
void DebugMethodButton::ItemMinus() { Debug().DebugItemLength = Flip() ? -SelfNumber : 0; }
// On the flag list, DebugScrollFlag::Fill has set the switch from the flag itself, so a press
// reverses the flag's value.
void DebugMethodButton::ChangeFlag() { Flip() ? Events().ms_EV_EF_ON(SelfNumber) : Events().ms_EV_EF_OFF(SelfNumber); }

void DebugMethodButton::SetEnemyAction() {
  // Switching one button on leaves the others lit, so switching off withdraws only the button's
  // own choice. With 2 on and then 4 on, 4 is forced; 2 off keeps 4, and 4 off gives -1.
  int& forced = Debug().DebugSetEnemyAction;
  if (Flip()) {
    forced = SelfNumber;
  } else if (forced == SelfNumber) {
    forced = -1;
  }
}

}  // namespace vellmoor
