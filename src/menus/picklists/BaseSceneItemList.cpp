// The item pick list of the field and the battle.
#include "framework/scene/BSH.h"
#include "framework/scene/BaseScene.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"
#include "menus/lists/ScrollItemList.h"

namespace vellmoor {

using namespace menus;

namespace {

constexpr eUIKind kPanel = eUIKind::Canvas_List_Item;

ScrollItemList& List() { return Part<ScrollItemList>(Panel(kPanel), BSH::ITEM_LIST_CONTENT_PATH); }

// Items that are never used up show a fixed text, as a count would mean nothing for them.
std::string CountText(int id) {
  if (Data().isItem[id][DLDH::IT_IS_USE_INF]) return Localized(LocaleTextNames::ITEM_NON_BREAK_ID);
  return Localized(LocaleTextNames::ITEM_HAVE_COUNT_ID, kNumberToken, std::to_string(Data().GetItem(id, false)));
}

void ShowTexts(const std::string& name, const std::string& text, const std::string& count) {
  const Node& panel = Panel(kPanel);
  SetLabel(panel, BSH::ITEM_LIST_NAME_PATH, name);
  SetLabel(panel, BSH::ITEM_LIST_TEXT_PATH, text);
  SetLabel(panel, BSH::ITEM_LIST_COUNT_PATH, count);
  SetLabel(panel, BSH::ITEM_LIST_HAVE_PATH, "");
}

// With keys in use, B counts only while the list itself has the focus, so a B meant for the
// question does not close the list. Otherwise the input delay keeps the same press from being read
// again by whatever follows.
bool IsBackKeyPressed() {
  if (Keys().IsCheckEnable()) return Keys().IsCheckNowKey(eHardKeyButtonKind::Common_Item_List) && PressedB();
  if (!PressedB()) return false;
  Keys().SetInputKeyDelay();
  return true;
}

}  // namespace

// Returns false, with only a refusal shown, if there is nothing to list. Until a row is selected,
// the slot in exData holds -1.
bool BaseScene::OnItemList(int slot, bool isBattle) {
  List().IsBattle = isBattle;
  if (List().Entries().empty()) {
    Refuse(LocaleTextNames::ITEM_NON_HAVE_ID);
    return false;
  }
  Ui().SetUIActive(kPanel, true);
  List().RemoveList();  // The window outlives the scenes, and the last one may have ended with it open.
  List().CreateList(-1);
  SetItemListText(-1, false);
  SetItemListButtonActive(false);
  exData[slot] = -1;
  // The first row is selected one frame after the list has been built.
  StartTask(Util::DelayMethodFrame(1, [this, slot] {
    if (exData[slot] != -1) return;  // A choice has come first.
    exData[slot] = SetInitListStartSelect(List());
    if (exData[slot] != -1) ItemListSelect(slot, exData[slot], -1);
  }));
  // The two zones are the back button and the window. A tap outside both counts as closing the
  // list.
  CreateListRect(2);
  SetListRect(0, Part(Panel(kPanel), BSH::ITEM_LIST_BACK_PATH));
  SetListRect(1, Part(Panel(kPanel), BSH::ITEM_LIST_WINDOW_PATH));
  Keys().SetGroup(eHardKeyButtonKind::Common_Item_List, 0);
  return true;
}

// The first choice of an item highlights it and a second choice of the same one confirms it. With
// 5 selected, choosing 7 moves the highlight, and choosing 7 again goes on. In battle the first
// choice already returns true, and the second opens the question; outside battle only the second
// returns true.
bool BaseScene::SelectItemList(int slot, bool isBattle, bool isItemSelect) {
  const int chosen = ReadListChoice(List(), exData[slot]);
  if (chosen < 0) return false;
  if (chosen != exData[slot] || !isItemSelect) {
    if (isBattle) SetItemListButtonActive(false);
    ItemListSelect(slot, chosen, exData[slot]);
    return isBattle;
  }
  if (isBattle) {
    SetItemListButtonActive(true);
    SetItemListText(chosen, true);
    // The focus on the list is saved before it moves to the question, so that a no can return to
    // the same row.
    Keys().SetGroupSave(kButtons);
    Keys().SetGroup(eHardKeyButtonKind::Common_Item_Sel, 0);
  }
  return true;
}

std::optional<bool> BaseScene::YesNoItemList(int slot) {
  const bool hasFocus = Keys().IsCheckEnable() && Keys().IsCheckNowKey(eHardKeyButtonKind::Common_Item_Sel);
  if (hasFocus) MoveFocus(kButtons, 0, 1);
  // Without the key focus on the question, only taps can answer it.
  const std::optional<bool> answer = hasFocus ? ReadYesNo() : Ui().IsButtonEventYesNo();
  if (!answer) return answer;
  if (*answer) {
    // The list closes, but the slot in exData keeps the item's id, so the caller can still read
    // what was chosen.
    OffItemList();
  } else {
    SetItemListButtonActive(false);
    SetItemListText(exData[slot], false);
    Keys().ResotreGroupSave(kButtons);
    Keys().SetInputKeyDelay();  // Or the B that said no would close the list too.
  }
  return answer;
}

// Three ways lead out: the B key, the back button and a tap outside the zones. False means that
// the list stays open.
bool BaseScene::BackItemList() {
  const bool isBackTapped = Ui().GetButtonEventUnique() == eButtonUniquType::Back;
  if (!IsBackKeyPressed() && !isBackTapped && !IsCheckListRect()) return false;
  OffItemList();
  return true;
}

void BaseScene::OffItemList() {
  List().RemoveList();
  Ui().SetUIActive(kPanel, false);
}

// The old id is needed to take the highlight off the previous row; -1 means there was none.
void BaseScene::ItemListSelect(int slot, int newID, int oldID) {
  exData[slot] = newID;
  SetItemListText(newID, false);
  SetListSelectImageData(List(), newID, oldID);
}

// An id without a row, such as -1, shows the hint to select something. In the question the name is
// part of the text, so the name and count labels are emptied.
void BaseScene::SetItemListText(int id, bool isUse) {
  if (!MasterTables::HasRow(Data().itemData, id)) {
    ShowTexts("", Localized(LocaleTextNames::ITEM_NON_SELECT_ID), "");
  } else if (isUse) {
    ShowTexts("", GetCreateItemListUseText(id), "");
  } else {
    ShowTexts(GetCreateItemListNameText(id), GetCreateItemListSelectText(id), CountText(id));
  }
}

void BaseScene::SetItemListButtonActive(bool isActive) {
  Ui().SetUIChildActive(kPanel, BSH::ITEM_LIST_BUTTON_PATH, isActive);
}

std::string BaseScene::GetCreateItemListNameText(int id) { return Bracketed(Data().itemStr.at(id)[DLDH::IT_STR_NAME]); }

std::string BaseScene::GetCreateItemListSelectText(int id) { return Data().itemStr.at(id)[DLDH::IT_STR_TEXT]; }

std::string BaseScene::GetCreateItemListUseText(int id) {
  return Localized(LocaleTextNames::ITEM_USE_CHECK_ID, "【アイテム名】", GetCreateItemListNameText(id));
}

}  // namespace vellmoor
