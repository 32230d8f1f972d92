// The recovery window, which restores the party's hit points with items or stars.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/audio/SeList.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {

using namespace menus;

namespace {

constexpr Color kLackingColor{1, 0, 0, 1};
constexpr float kPercent = 100;

const Node& Window() { return Part(Panel(eUIKind::Canvas_Menu_Recovary), "Window"); }

// Decides both whether recovery is on offer and when the window closes by itself, since at full
// hit points there is nothing left to restore.
bool IsHurt() { return Data().GetPartyHP() < Data().GetPartyMaxHP(); }

}  // namespace

int MenuScene::GetRecovaryItem() { return Data().GetItem(MSH::REC_ITEM_ID, false); }

void MenuScene::SetRecovaryItem(int add) { Data().SetItem(MSH::REC_ITEM_ID, GetRecovaryItem() + add); }

SpritePtr MenuScene::GetRecovaryItemSprite() { return ItemSprite(MSH::REC_ITEM_ID); }

// The number of items is put into the button's text in place of the token, so the separate Count
// label is blanked. The button is passed as usable whatever the count: with no items left, the
// window can still be opened for the star offer, as long as the party is hurt.
void MenuScene::SetRecovaryItemCount(int count) {
  Node& button = Part(Panel(eUIKind::Canvas_Menu_Top), "ButtonSpace/RecovaryButton");
  SetLabel(button, "Count", "");
  SetLabel(button, "Text",
           Localized(LocaleTextNames::MENU_RECOVARY_BTN_ID, "【回復アイテムの個数】", std::to_string(count)));
  UIRecovaryButtonState(button, true, IsHurt());
}

void MenuScene::UIRecovaryButtonState(Node& button, bool isUse, bool isHp) {
  Part<Button>(button, ".").interactable = isUse && isHp;
  Part<Text>(button, "Count").color = isUse ? Color::White() : kLackingColor;
}

// Refreshes the button on the top page as well as the window, so that both show the same count.
// The single button needs enough items for one use and a hurt party. When items are lacking, its
// cost also turns red.
void MenuScene::UIRecovaryButtonState(int count, bool isHp) {
  SetRecovaryItemCount(count);
  SetLabel(Window(), "Count", fmt::format("× {}", count));
  SetLabel(Window(), "StarCount", fmt::format("× {}", Data().HeroPoint()));
  UIRecovaryButtonState(Part(Window(), "SingleButton"), count >= RecovarySingleItemCount, isHp);
}

void MenuScene::UIRecovarySettingHp() { ShowPartyHp(Window(), "HpFrame/HitPoint", "HpFrame/HpBack/HpMask/HpFront"); }

void MenuScene::UIRecovarySetting() {
  ShowPartyPortraits(Part(Window(), "PlayerImage"));
  UIRecovarySettingHp();
  SetPicture(Window(), "Icon", GetRecovaryItemSprite());
  SetPicture(Window(), "SingleButton/Icon", GetRecovaryItemSprite());
  const float share = static_cast<float>(RecovarySingleRate) / kPercent;
  // Worked out once as the window opens and added to the current hit points on each single use.
  // With a rate of 50 and a maximum of 240 it is 0.5 × 240 = 120.
  exData[I_SINGLE_REC_VALUE] = ToInt(share * static_cast<float>(Data().GetPartyMaxHP()));
  UIRecovaryButtonState(GetRecovaryItem(), IsHurt());
  SetLabel(Window(), "SingleButton/Count", -RecovarySingleItemCount);
  SetLabel(Window(), "HeroButton/Count", -RecovaryHeroCount);
  // Set after the button states, because the focus passes over a disabled button.
  Keys().SetGroup(eHardKeyButtonKind::Menu_Rec, 0);
}

void MenuScene::ChangeTopToRecovary() {
  exData[I_TURN_STATE] = MSH::TURN_RECOVARY;
  Ui().SetUIActive(eUIKind::Canvas_Menu_Recovary, true);
  UIRecovarySetting();
  // The top page stays visible behind the window, so its buttons have to be switched off.
  UITopButtonState(false);
}

void MenuScene::ChangeRecovaryToTop() {
  exData[I_TURN_STATE] = MSH::TURN_TOP;
  Ui().SetUIActive(eUIKind::Canvas_Menu_Recovary, false);
  UITopButtonState(true);
  // Must follow UITopButtonState, which enables the recovery button regardless of hit points. This
  // call disables it again if the party is fully healed.
  SetRecovaryItemCount(GetRecovaryItem());
  FocusTopButton(MSH::HK_TOP_BUTTON_REC);
}

void MenuScene::TurnRecovary() {
  const eButtonUniquType tapped = Ui().GetButtonEventUnique();
  if (PressedB()) return ChangeRecovaryToTop();
  MoveFocus(kButtons, 1, 0);
  switch (ChosenButton(tapped)) {
    case eButtonUniquType::Back: return ChangeRecovaryToTop();
    case eButtonUniquType::Menu_Recovary_Signle:
      return RecoverWithItems(Data().GetPartyHP() + exData[I_SINGLE_REC_VALUE], RecovarySingleItemCount);
    case eButtonUniquType::Menu_Recovary_All: return RecoverWithItems(Data().GetPartyMaxHP(), RecovaryAllItemCount);
    case eButtonUniquType::Menu_Recovary_Hero: return OfferRecoveryForStars();
    default: break;
  }
}

// With too few items nothing changes but the sound. Otherwise the hit points are set before
// RecovaryProc, which redraws from them and closes the window once they are full. The later IsHurt
// test keeps the focus from being pulled back to a window that has just closed.
void MenuScene::RecoverWithItems(int hitPoints, int cost) {
  if (GetRecovaryItem() < cost) return SeList::Play(&SeList::canselSe);
  Data().SetPartyHp(hitPoints);
  RecovaryProc(cost);
  // With the last item gone its button is disabled, and the focus moves on to the next.
  if (IsHurt() && GetRecovaryItem() < RecovarySingleItemCount) Keys().SetGroup(eHardKeyButtonKind::Menu_Rec, 0);
}

void MenuScene::OfferRecoveryForStars() {
  const auto recover = [menu = Ref<MenuScene>(this)] {
    // The dialog may be answered after the menu has been destroyed.
    if (!menu) return;
    Data().SetPartyHp(Data().GetPartyMaxHP());
    // No items are spent here, because the price in stars was handed to the dialog. The call is
    // still needed to redraw the counts and close the window.
    menu->RecovaryProc(0);
    // The dialog restores the saved focus as it closes, and the window that had it is gone by now.
    Keys().SetGroupSave(kButtons);
  };
  Evt()->SetConsumeUI(false, ConsumeCheckUI::CONSUME_AC_KIND_REC, RecovaryHeroCount, GDH::A_HERO_POINT, recover);
}

void MenuScene::RecovaryProc(int spent) {
  SetRecovaryItem(-spent);
  UIRecovaryButtonState(GetRecovaryItem(), IsHurt());
  UIPlayerSpaceSettingHP();
  UIRecovarySettingHp();
  SeList::Play(&SeList::recovarySe);
  if (!IsHurt()) ChangeRecovaryToTop();
}

}  // namespace vellmoor
