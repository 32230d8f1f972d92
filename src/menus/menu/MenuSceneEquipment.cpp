// The equipment page, which changes a member's weapon or armour and previews the change.
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"
#include "menus/lists/ScrollWeaponList.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

// Shows the worn item beside a candidate from the list, with the change in abilities between them,
// and writes the candidate to the character once it is confirmed. The character and the choice
// between weapon and armour must be set before the page is filled, since the list, the worn item
// and the final write depend on them. I_EQUIP_LIST_ID holds the candidate, or -1 for none. Leaving
// by any route drops the list and refills the status page.
constexpr eUIKind kPage = eUIKind::Canvas_Menu_Equip;
constexpr const char* kWornBlock = "PreEquip";
constexpr const char* kNextBlock = "NexEquip";

const Node& Card() { return Part(Panel(kPage), "PlayerSpace/Player1"); }

/// Null for an empty slot.
const std::array<int, DLDH::WE_MAX_COUNT>* WeaponRow(int item) {
  if (!MasterTables::HasRow(Data().itemData, item)) return nullptr;
  // An item refers to its row in the weapon table, which holds armour as well; an item without a
  // valid row there counts as an empty slot.
  const int row = Data().itemData[item][DLDH::IT_WE];
  return MasterTables::HasRow(Data().weaponData, row) ? &Data().weaponData[row] : nullptr;
}

/// What both of an item's effects add to one ability.
int Bonus(int item, int ability) {
  const auto* row = WeaponRow(item);
  if (!row) return 0;
  // Both effects may raise the same ability: 10 and 3 on attack add up to 13.
  return ((*row)[DLDH::WE_ST_0] == ability ? (*row)[DLDH::WE_ST_VA_0] : 0) +
         ((*row)[DLDH::WE_ST_1] == ability ? (*row)[DLDH::WE_ST_VA_1] : 0);
}

std::string EffectName(int kind) {
  using Id = LocaleTextNames;
  static const std::map<int, int> names = {
      {GDH::AB_HP, Id::ST_HP_ID},
      {GDH::AB_HP_MAX, Id::ST_HP_ID},
      {GDH::AB_AT, Id::ST_AT_ID},
      {GDH::AB_DF, Id::ST_DF_ID},
      {GDH::AB_CR, Id::ST_CR_ID},
      {GDH::AB_CO, Id::ST_COMBO_ID},
      {GDH::AB_AV, Id::ST_AVOID_ID},
      {GDH::AB_GR, Id::ST_GROW_ID},
      {GDH::AB_RS_PO, Id::ST_RS_POISON_ID},
      {GDH::AB_RS_BU, Id::ST_RS_YAKEDO_ID},
      {GDH::AB_RS_VE, Id::ST_RS_MOUDOKU_ID},
      {GDH::AB_RS_SLI, Id::ST_RS_SLIP_ID},
      {GDH::AB_RS_PA, Id::ST_RS_MAHI_ID},
      {GDH::AB_RS_SLE, Id::ST_RS_SLEEP_ID},
      {GDH::AB_RS_FR, Id::ST_RS_FREEZ_ID},
      {GDH::AB_RS_SI, Id::ST_RS_SILENCE_ID},
      {GDH::AB_RS_WE, Id::ST_RS_WEAK_ID},
      {GDH::AB_RS_CU, Id::ST_RS_CURSE_ID},
  };
  const auto name = names.find(kind);
  // An unlisted kind gets an empty name rather than an error.
  return name == names.end() ? "" : Localized(name->second);
}

}  // namespace

std::string MenuScene::GetEquipEffectString(int kind, int value) {
  // Tested first, as this kind has no name and would leave a bare plus sign.
  if (kind == GDH::AB_NONE) return Localized(LocaleTextNames::MENU_ITEM_DEF_NONE_ID);
  return fmt::format("{} + {}", EffectName(kind), value);
}

int MenuScene::WornItem() const {
  const int character = exData[I_EQUIP_CHAR_ID];
  return isEx[IS_EQ_AT] ? Data().GetEquipATID(character) : Data().GetEquipDFID(character);
}

void MenuScene::UIEquipSetting() {
  equipList = &Part<ScrollWeaponList>(Panel(kPage), "PlayerSpace/Scroll/ScrollView/Content");
  equipList->CharaID = exData[I_EQUIP_CHAR_ID];
  equipList->CreateList(isEx[IS_EQ_AT] ? GDH::IT_KIND_AT : GDH::IT_KIND_DF);
  UIEquipEffText(WornItem(), kWornBlock);
  UIEquipEffText(-1, kNextBlock);
  // Must come before the change texts below, which read it and stay blank while it is -1.
  exData[I_EQUIP_LIST_ID] = -1;
  // The first entry is picked a frame later, and an empty list leaves the candidate block blank.
  StartTask(Util::DelayMethodFrame(1, [this] {
    if (exData[I_EQUIP_LIST_ID] != -1) return;  // A choice has come first.
    if (const int first = SetInitListStartSelect(*equipList); first != -1) EquipListSelect(first, -1);
  }));
  EquipStatusChangeText();
  arrowImage = &Part<Image>(Card(), "Arrow");
  // Needs the image looked up just above, and also starts the clock for the next frame of the
  // arrow.
  ShowArrowFrame(0);
  Keys().SetGroup(eHardKeyButtonKind::Menu_Weapn_List, 0);
}

void MenuScene::UIEquipEffText(int item, const char* path) const {
  const Node& block = Part(Card(), path);
  if (const auto* row = WeaponRow(item)) {
    SetLabel(block, "Name", Data().itemStr[item][DLDH::IT_STR_NAME]);
    // The first effect appears as a plain number and the second with its name, so the two texts
    // never show the same effect column.
    SetLabel(block, "Value", (*row)[DLDH::WE_ST_VA_0]);
    SetLabel(block, "Effect", GetEquipEffectString((*row)[DLDH::WE_ST_1], (*row)[DLDH::WE_ST_VA_1]));
  } else {
    SetLabel(block, "Name", NonEquipText);
    SetLabel(block, "Value", NonEquipValueText);
    SetLabel(block, "Effect", Localized(LocaleTextNames::MENU_ITEM_DEF_NONE_ID));
  }
  SetPicture(block, "Icon", GetWeaponSprite(item));
  Part<Image>(block, "ATIcon").color.a = isEx[IS_EQ_AT] ? 1 : 0;
  Part<Image>(block, "DFIcon").color.a = isEx[IS_EQ_AT] ? 0 : 1;
}

void MenuScene::EquipListSelect(int newID, int oldID) {
  // Stored before the texts are refreshed, because the comparison reads the candidate from here.
  exData[I_EQUIP_LIST_ID] = newID;
  SetListSelectImageData(*equipList, newID, oldID);
  UIEquipEffText(newID, kNextBlock);
  EquipStatusChangeText();
}

void MenuScene::EquipStatusChangeText() {
  const int next = exData[I_EQUIP_LIST_ID], worn = WornItem();
  // The candidate's bonus less the worn one's: 14 against 10 gives 4, and 14 against an empty slot
  // gives 14. With no candidate the result is 0, not the loss of the worn item.
  const auto change = [=](int ability) { return next < 0 ? 0 : Bonus(next, ability) - Bonus(worn, ability); };
  // Current and maximum hit points share one label, so their changes are added.
  ShowStatusChange("HPChange", change(GDH::AB_HP) + change(GDH::AB_HP_MAX));
  ShowStatusChange("ATChange", change(GDH::AB_AT));
  ShowStatusChange("DFChange", change(GDH::AB_DF));
}

void MenuScene::ShowStatusChange(const char* path, int change) const {
  Text& label = Part<Text>(Card(), path);
  // The arrow carries the sign, so -3 reads as a down arrow and 3. For 0 the text is empty and the
  // colours below do not matter.
  label.text = change == 0 ? "" : (change > 0 ? "↑" : "↓") + std::to_string(std::abs(change));
  label.color = change > 0 ? EquipUpColor : EquipDownColor;
  label.outlineColor = change > 0 ? EquipUpEdgeColor : EquipDownEdgeColor;
}

void MenuScene::ShowArrowFrame(int frame) {
  if (ArrowSprite.empty()) return;
  // Wraps round, so callers may pass the next number blindly: with 4 sprites, frame 4 becomes
  // frame 0.
  exData[I_ARROW_ANIM_COUNT] = frame % static_cast<int>(ArrowSprite.size());
  arrowImage->sprite = ArrowSprite[exData[I_ARROW_ANIM_COUNT]];
  // Counted from now and not from the missed moment, so a long pause does not make the arrow race
  // to catch up.
  exDataf[F_ARROW_ANIM] = Time::Real() + ArrowAnimSpeed;
}

void MenuScene::ArrowAnimation() {
  if (Time::Real() >= exDataf[F_ARROW_ANIM]) ShowArrowFrame(exData[I_ARROW_ANIM_COUNT] + 1);
}

void MenuScene::TurnEquip() {
  ArrowAnimation();
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back || PressedB()) return ChangeEquipToStatus();
  const int current = exData[I_EQUIP_LIST_ID];
  const int chosen = ReadListChoice(*equipList, current);
  if (chosen < 0) return;
  // Choosing takes two steps. With 12 as the candidate, choosing 15 previews it, and choosing 15
  // again equips it.
  if (chosen != current) return EquipListSelect(chosen, current);
  Data().dataChara[exData[I_EQUIP_CHAR_ID]][isEx[IS_EQ_AT] ? SDH::SD_CHAR_EQUIP_AT : SDH::SD_CHAR_EQUIP_DF] = chosen;
  ChangeEquipToStatus();
}

void MenuScene::UIEquipRelease() { equipList->RemoveList(); }

// Also the way out without a change. A confirmed item is already stored by now, so refilling the
// status page shows it.
void MenuScene::ChangeEquipToStatus() {
  UIEquipRelease();
  ChangePage(MSH::TURN_STATUS, kPage, eUIKind::Canvas_Menu_Status);
  Ui().InitButton();
  UIStatusSetting(eUIKind::Canvas_Menu_Status);
  RestoreFocus();
}

}  // namespace vellmoor
