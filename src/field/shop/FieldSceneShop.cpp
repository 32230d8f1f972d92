// The shop's turn: a list page to choose an item, and a count page to buy or sell some of it.
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "framework/audio/SeList.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/util/Util.h"
#include "menus/lists/ScrollShopList.h"

namespace vellmoor {

using namespace field_support;

namespace {

using Texts = LocaleTextNames;

constexpr int kNoItem = -1;
constexpr const char* kCountArrowsPath = "Check/Count/Arrows";

void SetShopText(const char* path, const std::string& text) {
  Ui().GetUIChild<Text>(eUIKind::Canvas_Shop, path)->text = text;
}

void ShowCountArrows(bool isShown) { Ui().SetUIChildActive(eUIKind::Canvas_Shop, kCountArrowsPath, isShown); }

std::string WithNumber(const std::string& text, const char* token, int number) {
  return Util::StringReplace(text, token, std::to_string(number));
}

/// What the player asks of the count page in one frame.
struct CountInput {
  int change = 0;
  bool isBack = false;
  std::optional<bool> isYes;
};

/// -1 for up, 1 for down.
int StickStep() {
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisU)) return -1;
  return Keys().GetInputAxis(eHardKeyKind::L_AxisD) ? 1 : 0;
}

// While an entry is held, the stick changes the number on the count entry. On the confirm entry it
// moves between the answers, and A gives the current one.
CountInput ReadKeysInsideEntry() {
  const bool isConfirmEntry = Keys().GetGroupImageNumber() == FSH::HK_SHOP_CONFIRM;
  CountInput input;
  // B lets go of the held entry and leaves isBack unset, so closing the page by key takes another
  // B, read by ReadCountKeys.
  if (Keys().GetInputKey(eHardKeyKind::B)) {
    Keys().SetGroupImageSelect(false);
    if (isConfirmEntry) Keys().InitGroupButton();
  } else if (const int step = StickStep(); step != 0 && isConfirmEntry) {
    Keys().MoveGroup(step, HardKeyManager::GROUP_KIND_BUTTON);
  } else if (step != 0) {
    // StickStep gives -1 for up, so the sign is turned: up asks for one more, down for one less.
    input.change = -step;
    Keys().SetInputAxisDelay();
  } else if (isConfirmEntry && Keys().GetInputKey(eHardKeyKind::A)) {
    input.isYes = Keys().GetGroupButtonYesNo();
  }
  return input;
}

CountInput ReadCountKeys() {
  if (Keys().GetGroupImageSelect()) return ReadKeysInsideEntry();
  CountInput input;
  if (Keys().GetInputKey(eHardKeyKind::B)) {
    input.isBack = true;
  } else if (Keys().GetInputKey(eHardKeyKind::A)) {
    Keys().SetGroupImageSelect(true);
    if (Keys().GetGroupImageNumber() == FSH::HK_SHOP_CONFIRM) Keys().SetGroup(eHardKeyButtonKind::Shop_Confirm, 0);
  } else if (const int step = StickStep(); step != 0) {
    Keys().MoveGroup(step, HardKeyManager::GROUP_KIND_IMAGE);
  }
  return input;
}

// Joins keys and on-screen buttons. A button overrides the change asked by key in the same frame,
// while a yes or no given by key stands before one given by button.
CountInput ReadCountInput() {
  const eButtonUniquType button = Ui().GetButtonEventUnique();
  CountInput input = ReadCountKeys();
  if (button == eButtonUniquType::Shop_Up) input.change = 1;
  if (button == eButtonUniquType::Shop_Down) input.change = -1;
  if (button == eButtonUniquType::Back) input.isBack = true;
  if (!input.isYes) input.isYes = Ui().IsButtonEventYesNo();
  return input;
}

}  // namespace

// Packs the kinds into one int, a bit for each: kinds 1 and 3 set bits 0 and 2, which gives 5. The
// remainder keeps the shift below 32, so kind 33 shares bit 0 with kind 1. OnShop passes the
// stored mask to the list, so this has to run first.
void FieldScene::SetShopKind(const std::vector<int>& kinds) {
  constexpr unsigned kBitCount = 32;
  unsigned mask = 0;
  for (int kind : kinds) mask |= 1u << (static_cast<unsigned>(kind - 1) % kBitCount);
  exData[I_SHOP_KIND] = static_cast<int>(mask);
}

ScrollShopList* FieldScene::ShopListContent() {
  return Ui().GetUIChild<ScrollShopList>(eUIKind::Canvas_Shop, FSH::SHOP_SCROLL_CONTENT_PATH);
}

// The buy flag and ShopKind are set before CreateShopList, because the list is built inside that
// call. Any value other than SHOP_BUY opens the selling side.
void FieldScene::OnShop(int buy) {
  exData[I_TURN_STATE] = FSH::TURN_SHOP;
  isEx[IS_SHOP] = true;
  isEx[IS_SHOP_BUY] = buy == SHOP_BUY;
  Ui().SetUIActive(eUIKind::Canvas_Shop, true);
  ShowShopPage(false);
  ShopListContent()->ShopKind = exData[I_SHOP_KIND];
  CreateShopList();
  SetShopUserGold();
}

void FieldScene::CreateShopList() {
  ShopListContent()->RemoveList();
  ShopListContent()->CreateList(isEx[IS_SHOP_BUY] ? SHOP_BUY : SHOP_SELL);
  // No row is chosen until the delayed task below picks one, or until the player does when that
  // task finds no first row.
  exData[I_ITEM_LIST_ID] = kNoItem;
  SetShopListText(kNoItem, false);
  // The rows can be highlighted once they have had their first frame.
  StartTask(Util::DelayMethodFrame(1, [this] {
    const int first = SetInitListStartSelect(*ShopListContent());
    if (first != kNoItem) ShopListSelect(first, kNoItem);
  }));
  Keys().SetGroup(eHardKeyButtonKind::Shop_List, 0);
  Keys().SetMissNextLimit();
}

void FieldScene::OffShop() {
  exData[I_TURN_STATE] = FSH::TURN_FIELD;
  isEx[IS_SHOP] = false;
  ShopListContent()->RemoveList();
  Ui().SetUIActive(eUIKind::Canvas_Shop, false);
  Ui().InitButton();
  Keys().InitGroupButton();
}

// ShowShopPage sets this flag together with what is visible, so the page that gets the input is
// the page on show.
void FieldScene::ShopProc() {
  if (isEx[IS_SHOP_CHECK]) {
    ShopProcCheck();
  } else {
    ShopProcSelect();
  }
}

void FieldScene::ShopProcSelect() {
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back || Keys().GetInputKey(eHardKeyKind::B)) {
    OffShop();
    return;
  }
  const int current = exData[I_ITEM_LIST_ID];
  // A negative row means no choice in this frame. Picking a row first highlights it, and picking
  // the highlighted row goes on to ChooseShopItem, which opens the count page or refuses.
  const int row = ReadListChoice(*ShopListContent(), current);
  if (row < 0) return;
  if (row == current) {
    ChooseShopItem(row);
  } else {
    ShopListSelect(row, current);
  }
}

void FieldScene::ShopListSelect(int newID, int oldID) {
  exData[I_ITEM_LIST_ID] = newID;
  SetShopListText(newID, false);
  SetListSelectImageData(*ShopListContent(), newID, oldID);
}

int FieldScene::ShopUnitPrice(int id) const {
  return Data().itemData[id][isEx[IS_SHOP_BUY] ? DLDH::IT_BUY_PRICE : DLDH::IT_SELL_PRICE];
}

void FieldScene::ChooseShopItem(int id) {
  const auto refuse = [](int textId) { ShowNotice(Texts::GetLocaleText(textId)); };
  if (!isEx[IS_SHOP_BUY]) {
    const int spare = Data().GetItem(id, false);
    return spare > 0 ? OpenShopCheck(id, spare) : refuse(Texts::SHOP_NON_SELL_ID);
  }
  const int room = Data().itemData[id][DLDH::IT_USE_LEN] - Data().GetItem(id, true);
  const int price = ShopUnitPrice(id);
  if (room <= 0) return refuse(Texts::SHOP_NON_HAVE_ID);
  if (Data().UserGold() < price) return refuse(Texts::SHOP_NON_GOLD_ID);
  // With room for 5, 350 gold and a price of 100 the most is min(5, 3) = 3. The gold test above
  // makes the quotient at least 1. A free item skips the division, which would be by zero, and is
  // bounded by room alone.
  OpenShopCheck(id, price > 0 ? std::min(room, Data().UserGold() / price) : room);
}

void FieldScene::OpenShopCheck(int id, int maxCount) {
  exData[I_SHOP_CH_ID] = id;
  exData[I_SHOP_CH_MIN] = FSH::SHOP_MIN_COUNT;
  exData[I_SHOP_CH_MAX] = maxCount;
  SetShopCount(FSH::SHOP_INIT_COUNT);
  ShowShopPage(true);
  ShowCountArrows(false);
  SetShopText(FSH::SHOP_CHECK_ITEM_NAME_PATH, ItemName(id));
  Ui().GetUIChild<Image>(eUIKind::Canvas_Shop, FSH::SHOP_CHECK_ITEM_IMAGE_PATH)->sprite = ItemPicture(id);
  // The list's button group has to be saved before it is cleared; ChangeShopCheckToSelect restores
  // it on the way back.
  Keys().SetGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
  Keys().InitGroupButton();
  Keys().SetGroup(eHardKeyButtonKind::Shop_Check_Sel, FSH::HK_SHOP_COUNT);
}

void FieldScene::ShopProcCheck() {
  const CountInput input = ReadCountInput();
  // Comes after the input is read, so the arrows follow in the same frame as the count entry is
  // taken or let go.
  ShowCountArrows(Keys().GetGroupImageSelect() && Keys().GetGroupImageNumber() == FSH::HK_SHOP_COUNT);
  if (input.change != 0) {
    const int count = exData[I_SHOP_CH_COUNT] + input.change;
    const int least = exData[I_SHOP_CH_MIN], most = exData[I_SHOP_CH_MAX];
    // The count wraps at both ends: with limits of 1 and 3, going up from 3 gives 1 and going down
    // from 1 gives 3.
    SetShopCount(count < least ? most : count > most ? least : count);
  }
  // An empty isYes equals neither answer, so the page stays open until one is given. Back is
  // tested first and wins over a yes in the same frame.
  if (input.isBack || input.isYes == false) {
    ChangeShopCheckToSelect();
  } else if (input.isYes) {
    CloseShopDeal();
  }
}

// The order matters: the total is worked out from the stored count, and the question text then
// reads both.
void FieldScene::SetShopCount(int count) {
  exData[I_SHOP_CH_COUNT] = count;
  CalcShopGold();
  SetShopText(FSH::SHOP_CHECK_COUNT_PATH, std::to_string(count));
  SetShopListText(exData[I_SHOP_CH_ID], true);
}

void FieldScene::CalcShopGold() {
  exData[I_SHOP_CH_GOLD] = exData[I_SHOP_CH_COUNT] * ShopUnitPrice(exData[I_SHOP_CH_ID]);
}

// The sign turns one formula into both deals. Buying 2 for 100 adds 2 items and takes 100 gold;
// selling 2 for 100 removes 2 items and, by subtracting -100, adds 100 gold.
void FieldScene::CloseShopDeal() {
  const int id = exData[I_SHOP_CH_ID];
  const int sign = isEx[IS_SHOP_BUY] ? 1 : -1;
  SeList::Play(&SeList::shopSe);
  Data().AddItem(id, sign * exData[I_SHOP_CH_COUNT]);
  Data().SetUserGold(Data().UserGold() - sign * exData[I_SHOP_CH_GOLD]);
  SetShopUserGold();
  // Has to follow AddItem, because the return to the list writes the item's held count again.
  ChangeShopCheckToSelect();
  if (isEx[IS_SHOP_BUY] || Data().GetItem(id, false) > 0) return;

  // Sold out: the list is rebuilt without it, near where it was. A horizontal list without padding stands one row
  // nearer its start, never past it; a vertical one is put at or before its start and springs back to its first row.
  // Nothing is chosen until the player taps a row.
  ScrollShopList& list = *ShopListContent();
  // Taken before RemoveList, while the old rows still stand. A position of -250 with a NodeScale
  // of 100 gives -150, and -60 gives 0 instead of 40.
  const float position = std::min(list.AnchoredPosition() + list.NodeScale(), 0.f);
  list.RemoveList();
  list.CreateList(SHOP_SELL);
  list.SetContentPosition(position);
  SetItemButton();
  Ui().InitButton();
}

void FieldScene::ChangeShopCheckToSelect() {
  ShowShopPage(false);
  SetShopListText(exData[I_SHOP_CH_ID], false);
  Keys().InitGroupImage();
  Keys().ResotreGroupSave(HardKeyManager::GROUP_KIND_BUTTON);
}

void FieldScene::ShowShopPage(bool isCheck) {
  isEx[IS_SHOP_CHECK] = isCheck;
  for (const char* path : {FSH::SHOP_CHECK_PATH, FSH::SHOP_BUTTON_PATH}) {
    Ui().SetUIChildActive(eUIKind::Canvas_Shop, path, isCheck);
  }
  SetShopListActive(!isCheck);
}

void FieldScene::SetShopListActive(bool isActive) {
  for (const char* path : {FSH::SHOP_SCROLL_CONTENT_PATH, FSH::SHOP_SCROLL_BAR_PATH}) {
    Ui().SetUIChildActive(eUIKind::Canvas_Shop, path, isActive);
  }
}

// With isCheck set, id is not read: the question is filled from the count and total in exData.
// Otherwise the name, description and held count of id are written, and kNoItem blanks the name
// and count and shows the prompt to choose.
void FieldScene::SetShopListText(int id, bool isCheck) {
  const bool isBuy = isEx[IS_SHOP_BUY];
  if (isCheck) {
    const std::string& question = Texts::GetLocaleText(isBuy ? Texts::SHOP_BUY_CHECK_ID : Texts::SHOP_SELL_CHECK_ID);
    SetShopText(FSH::SHOP_WINDOW_TEXT_PATH, WithNumber(WithNumber(question, "【個数】", exData[I_SHOP_CH_COUNT]),
                                                       "【金額】", exData[I_SHOP_CH_GOLD]));
    return;
  }
  SetShopText(FSH::SHOP_WINDOW_HAVE_PATH, "");
  if (id == kNoItem) {
    SetShopText(FSH::SHOP_WINDOW_NAME_PATH, "");
    SetShopText(FSH::SHOP_WINDOW_TEXT_PATH,
                Texts::GetLocaleText(isBuy ? Texts::SHOP_BUY_SELECT_ID : Texts::SHOP_SELL_SELECT_ID));
    SetShopText(FSH::SHOP_WINDOW_COUNT_PATH, "");
    return;
  }
  SetShopText(FSH::SHOP_WINDOW_NAME_PATH, GetCreateItemListNameText(id));
  SetShopText(FSH::SHOP_WINDOW_TEXT_PATH, GetCreateItemListSelectText(id));
  SetShopText(FSH::SHOP_WINDOW_COUNT_PATH,
              WithNumber(Texts::GetLocaleText(Texts::SHOP_HAVE_COUNT_ID), "【個数】", Data().GetItem(id, isBuy)));
}

void FieldScene::SetShopUserGold() {
  SetShopText(FSH::SHOP_HAVE_GOLD_PATH, "");
  SetShopText(FSH::SHOP_HAVE_GOLD_PATH_2,
              WithNumber(Texts::GetLocaleText(Texts::SHOP_HAVE_GOLD_ID), "【所持金額】", Data().UserGold()));
}

}  // namespace vellmoor
