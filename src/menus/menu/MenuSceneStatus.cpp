// The status page, and the skill list that opens from it.
#include "engine/ui/Image.h"
#include "menus/MenuSupport.h"
#include "menus/lists/ItemRows.h"
#include "menus/lists/ScrollWeaponList.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

constexpr eUIKind kPage = eUIKind::Canvas_Menu_Status;
/// The members' cards stand two by two.
constexpr int kCardColumns = 2;

// A button together with the card it belongs to, counted from 0. Taps and keys are both brought
// into this form, so TurnStatus can treat them alike.
struct Press {
  eButtonUniquType button;
  int member;
};

/// The focus is on the buttons of one card.
Press ReadCardKeys(Press tapped) {
  // B goes back from the buttons to the whole cards and does not leave the page. That takes a
  // second B, read by ReadPageKeys.
  if (PressedB()) {
    Keys().SetGroupImageSelect(false);
    Keys().InitGroupButton();
  } else if (PressedA()) {
    // The image focus has stayed on the card while the buttons were in use, so it still tells
    // which member is meant.
    return {Keys().GetGroupButtonType(), Keys().GetGroupImageNumber()};
  } else {
    MoveFocus(kButtons, 0, 1);
  }
  return tapped;
}

/// The focus is on whole cards, or keys are not in use.
Press ReadPageKeys(Press tapped) {
  if (PressedB()) return {eButtonUniquType::Back, 0};
  if (const int member = Keys().GetGroupImageNumber(); member >= 0 && PressedA()) {
    Keys().SetGroupImageSelect(true);
    // Each card has a button group of its own, counted from Menu_Status_0.
    Keys().SetGroup(NthGroup(eHardKeyButtonKind::Menu_Status_0, member), 0);
  } else {
    // Sideways the focus moves by one card, up and down by a whole row: down from card 1 leads to
    // card 3.
    MoveFocus(kImages, 1, kCardColumns);
  }
  return tapped;
}

}  // namespace

SpritePtr MenuScene::GetWeaponSprite(int item) { return ItemSprite(item); }

// Used before the equip page opens, so that the player never arrives at an empty list.
bool MenuScene::IsCheckEquipItem(int kind, int character) {
  return !ItemRows([=](int id) { return ScrollWeaponList::CanEquip(id, kind, character); }).empty();
}

// On the status page the last two arguments are ignored and every party slot is drawn. Any other
// panel shows a single member, always on its first card.
void MenuScene::UIStatusSetting(eUIKind panel, int partySlot, int character) {
  const Node& totals = Part(Panel(panel), "ValueSpace");
  SetLabel(totals, "HP", Data().GetPartyMaxHP());
  SetLabel(totals, "AT", Data().GetPartyAT());
  SetLabel(totals, "DF", Data().GetPartyDF());
  if (panel != kPage) return UIStatusSetting(panel, 0, partySlot, character);
  for (int slot = 0; slot < SDH::SD_PARTY_DATA_SIZE; ++slot) UIStatusSetting(panel, slot, slot, Data().dataParty[slot]);
}

// The row picks the card on the panel, while the party slot tells whose card it is. On the status
// page they are equal, but elsewhere the row is 0 whichever member is shown.
void MenuScene::UIStatusSetting(eUIKind panel, int row, int partySlot, int character) {
  Node& card = Part(Panel(panel), fmt::format("PlayerSpace/Player{}", row + 1));
  card.SetActive(partySlot < Data().BattlePartyLength);
  // A slot beyond the party's length has no member to look up, so its card is hidden and left
  // unfilled. With a party of three, slot 3 ends here.
  if (!card.IsActiveSelf()) return;
  SetLabel(card, "Name", Data().charStr.at(character)[DLDH::CH_STR_NAME]);
  SetLabel(card, "Level", GetLevelText(character));
  SetLabel(card, "HP", Data().CalcHP(character));
  SetLabel(card, "AT", Data().CalcAT(character));
  SetLabel(card, "DF", Data().CalcDF(character));

  const int portraits = exData[panel == kPage ? I_STATUS_ANIM_INDEX : I_EQUIP_ANIM_INDEX];
  // A portrait is added only the first time a row is drawn. With an empty list row 0 gets one, and
  // on a later call the size of 1 is above 0, so no second portrait is stacked on it.
  if (std::ssize(AnimCharList[portraits]) <= row) AddPortrait(Part<Image>(card, "Player"), partySlot, portraits);
  if (panel == kPage) {
    ShowWornItem(Part(card, "ButtonSpace/ATButton"), Data().GetEquipATID(character));
    ShowWornItem(Part(card, "ButtonSpace/DFButton"), Data().GetEquipDFID(character));
  } else {
    // The one card serves all members, so its animation has to be told whose pictures to use.
    exData[I_EQUIP_ANIM_CHAR_ID] = partySlot;
    SetPicture(card, "Player", GetAnimSprite(partySlot));  // Or the last member would show for a frame.
  }
}

void MenuScene::ShowWornItem(Node& button, int item) const {
  SetPicture(button, "Icon", GetWeaponSprite(item));
  // With nothing worn the id has no row in the table, and the test keeps it from being used as an
  // index.
  SetLabel(button, "Text",
           MasterTables::HasRow(Data().itemStr, item) ? Data().itemStr[item][DLDH::IT_STR_NAME] : NonEquipText);
}

void MenuScene::ChangeTopToStatus() {
  ChangePage(MSH::TURN_STATUS, eUIKind::Canvas_Menu_Top, kPage);
  UIStatusSetting(kPage);
  Keys().InitGroupButton();
  Keys().SetGroup(eHardKeyButtonKind::Menu_Status_Sel, 0);
}

void MenuScene::ChangeStatusToTop() {
  ChangePage(MSH::TURN_TOP, kPage, eUIKind::Canvas_Menu_Top);
  // The hit points and the recovery button were drawn before this page opened, so they are read
  // afresh.
  UIPlayerSpaceSettingHP();
  SetRecovaryItemCount(GetRecovaryItem());
  FocusTopButton(MSH::HK_TOP_BUTTON_STA);
}

void MenuScene::TurnStatus() {
  const Press tapped{Ui().GetButtonEventUnique(), Ui().ButtonGroup};
  const Press press = Keys().GetGroupImageSelect() ? ReadCardKeys(tapped) : ReadPageKeys(tapped);
  switch (press.button) {
    case eButtonUniquType::Back: return ChangeStatusToTop();
    case eButtonUniquType::Menu_Status_At: return ChangeStatusToEquip(press.member, true);
    case eButtonUniquType::Menu_Status_Df: return ChangeStatusToEquip(press.member, false);
    case eButtonUniquType::Menu_Status_Sk: return ChangeStatusToSkill(press.member);
    default: break;
  }
}

void MenuScene::ChangeStatusToEquip(int member, bool isWeapon) {
  const int character = Data().dataParty.at(member);
  // Tested before anything is changed, so a refusal leaves the page and its focus as they were.
  if (!IsCheckEquipItem(isWeapon ? GDH::IT_KIND_AT : GDH::IT_KIND_DF, character)) {
    return Refuse(LocaleTextNames::MENU_NON_EQUIP_ID);
  }
  // Must come before the page changes, while the focus is still on the pressed button.
  SaveFocus();
  exData[I_EQUIP_CHAR_ID] = character;
  isEx[IS_EQ_AT] = isWeapon;
  ChangePage(MSH::TURN_EQUIP, kPage, eUIKind::Canvas_Menu_Equip);
  UIStatusSetting(eUIKind::Canvas_Menu_Equip, member, character);
  UIEquipSetting();
}

void MenuScene::ChangeStatusToSkill(int member) {
  SaveFocus();
  // -1 stands for no skill selected yet.
  exData[I_SKILL_LIST_ID] = -1;
  exData[I_SKILL_LIST_CHARA_ID] = Data().dataParty.at(member);
  exData[I_SKILL_LIST_CHARA_NUM] = member;
  // If the list does not open, the turn state is untouched and the status page simply carries on.
  if (!OnSkillList(I_SKILL_LIST_ID, false, exData[I_SKILL_LIST_CHARA_ID], member, false)) return;
  exData[I_TURN_STATE] = MSH::TURN_SKILL;
  Ui().SetUIActive(kPage, false);
}

void MenuScene::TurnSkillList() {
  // Anything but Back leaves the list open for the next turn.
  if (SelectSkillList(I_SKILL_LIST_ID, false, exData[I_SKILL_LIST_CHARA_ID], false, -1) != eButtonUniquType::Back) {
    return;
  }
  exData[I_TURN_STATE] = MSH::TURN_STATUS;
  Ui().SetUIActive(kPage, true);
  // Returns to the button that ChangeStatusToSkill saved before the list took the focus.
  RestoreFocus();
}

}  // namespace vellmoor
