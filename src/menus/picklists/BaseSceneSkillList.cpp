// The skill pick list of the battle and the menu.
#include "engine/ui/Image.h"
#include "framework/scene/BSH.h"
#include "framework/scene/BaseScene.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"
#include "menus/lists/ScrollSkillList.h"

namespace vellmoor {

using namespace menus;

namespace {

constexpr eUIKind kPanel = eUIKind::Canvas_Battle_Skill;
constexpr float kPortraitScale = 3;

// The component is looked up in the panel on each call, so no reference to it is kept between
// frames.
ScrollSkillList& List() { return Part<ScrollSkillList>(Panel(kPanel), BSH::SKILL_LIST_CONTENT_PATH); }

// Null outside battle. The first selection and every later one must pass the same chooser, which
// is why both get it from here.
BaseScene::ImageChooser ChooserFor(bool isBattle) { return isBattle ? &ScrollSkillList::BattleFlashImages : nullptr; }

// The portrait goes by party slot and the name by character, so the caller must pass a matching
// pair. An index outside either table throws.
void ShowMember(int charID, int partySlot) {
  Image& portrait = Part<Image>(Panel(kPanel), BSH::SKILL_LIST_PLAYER_PATH);
  portrait.sprite = OriginalTexture::Instance()->PartySprite.at(partySlot);
  // A slot can hold no sprite, and the node then keeps its size. A sprite of 40 by 40 is shown at
  // 120 by 120.
  if (portrait.sprite) portrait.GetNode().SetSize(portrait.sprite->Size() * kPortraitScale);
  const std::string& name = Data().charStr.at(charID)[DLDH::CH_STR_NAME];
  SetLabel(Panel(kPanel), BSH::SKILL_LIST_TITLE_PATH, Localized(LocaleTextNames::SKL_TITLE_ID, "【キャラ名】", name));
}

// A skill's ID is not its place in the battler's data, so it is translated first. A negative index
// means the battler has no such entry and must not reach the array.
bool IsReady(int battleSlot, int skill) {
  const int index = Data().GetBattleSkillDataID(GDH::BT_ST_PLAYER, battleSlot, skill);
  return index >= 0 && Data().btSK_PL[battleSlot][index][GDH::BT_SK_USE] == 1;
}

/// The skill's row of conditions and limits; -1 when it has none.
int FlagRow(int skill) {
  const int row = Data().skillData.at(skill)[DLDH::SK_FLG];
  return MasterTables::HasRow(Data().skillFlagData, row) ? row : -1;
}

}  // namespace

// The refusal comes before the panel opens, so after a false return there is nothing to close.
// After true, the caller runs SelectSkillList each frame with the same slot, where the chosen ID
// is kept.
bool BaseScene::OnSkillList(int slot, bool isBattle, int charID, int partySlot, bool isSilence) {
  Data().SetPlayerSkillData(partySlot);
  if (ScrollSkillList::SkillIds(partySlot).empty()) {
    Refuse(LocaleTextNames::MENU_NON_LEARN_ID);
    return false;
  }
  Ui().SetUIActive(kPanel, true);
  // Blanks the description, which stays empty until the first selection a frame later.
  SetSkillListText(charID, -1);
  ShowMember(charID, partySlot);
  List().RemoveList();  // The window outlives the scenes, and the last one may have ended with it open.
  List().IsBattle = isBattle;
  List().IsSilence = isSilence;
  List().CreateList(partySlot);
  // -1 stands for no choice yet. The delayed selection below tests it, so it must be set before
  // that task starts.
  exData[slot] = -1;
  // The arguments are copied into the task because it runs after this call has returned. If the
  // player picks skill 12 in the meantime, the slot holds 12 and the automatic selection leaves it
  // alone.
  StartTask(Util::DelayMethodFrame(1, [=, this] {
    if (exData[slot] != -1) return;  // A choice has come first.
    SkillListSelect(slot, SetInitListStartSelect(List(), ChooserFor(isBattle)), -1, isBattle, charID);
  }));
  // SelectSkillList consults these areas only in battle, so the menu does not create them.
  if (isBattle) {
    CreateListRect(2);
    SetListRect(0, Part(Panel(kPanel), BSH::SKILL_LIST_BASE_PATH));
    SetListRect(1, Part(Panel(kPanel), BSH::SKILL_LIST_MENU_PATH));
  }
  Keys().SetGroup(eHardKeyButtonKind::Common_Skill_List, 0);
  return true;
}

// Choosing works in two steps: with skill 5 selected, choosing 8 only moves the selection and
// shows its text, and choosing 8 again returns Skill_Use if it is ready. Outside battle, or under
// silence, the second choice does nothing. Both Back and Skill_Use close the window first, while
// None means it is still open.
eButtonUniquType BaseScene::SelectSkillList(int slot, bool isBattle, int charID, bool isSilence, int battleSlot) {
  const auto closeWith = [this](eButtonUniquType result) {
    OffSkillList();
    return result;
  };
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back || PressedB()) {
    Keys().SetInputKeyDelay();
    return closeWith(eButtonUniquType::Back);
  }
  // The current ID goes in as well, and comparing it with the result tells a new choice from a
  // repeated one.
  const int chosen = ReadListChoice(List(), exData[slot]);
  if (chosen < 0) {
    if (isBattle && IsCheckListRect()) return closeWith(eButtonUniquType::Back);
  } else if (chosen != exData[slot]) {
    SkillListSelect(slot, chosen, exData[slot], isBattle, charID);
  } else if (isBattle && !isSilence && IsReady(battleSlot, chosen)) {
    return closeWith(eButtonUniquType::Skill_Use);
  }
  return eButtonUniquType::None;
}

// The slot in exData is left alone, so the caller can still read the chosen skill after Skill_Use.
void BaseScene::OffSkillList() {
  SetSkillListText(-1, -1);
  List().RemoveList();
  Ui().SetUIActive(kPanel, false);
  Ui().InitButton();
}

// An oldID of -1 means that no row was selected before. A newID of -1 is stored and blanks the
// text, but there is no row whose images could change.
void BaseScene::SkillListSelect(int slot, int newID, int oldID, bool isBattle, int charID) {
  exData[slot] = newID;
  if (newID != -1) SetListSelectImageData(List(), newID, oldID, ChooserFor(isBattle));
  SetSkillListText(charID, newID);
}

// An ID without a row, such as the -1 passed on closing, empties all four labels. The getters run
// only for an existing row, since their table access would throw otherwise.
void BaseScene::SetSkillListText(int /*charID*/, int id) {
  const Node& panel = Panel(kPanel);
  const bool exists = MasterTables::HasRow(Data().skillData, id);
  SetLabel(panel, BSH::SKILL_LIST_MENU_NAME_PATH, exists ? GetCreateSkillName(id) : "");
  SetLabel(panel, BSH::SKILL_LIST_MENU_EFF_PATH, exists ? GetCreateSkillEf(id) : "");
  SetLabel(panel, BSH::SKILL_LIST_MENU_FLAG_PATH, exists ? GetCreateSkillFlg(id) : "");
  SetLabel(panel, BSH::SKILL_LIST_MENU_LIMIT_PATH, exists ? GetCreateSkillLimit(id) : "");
}

std::string BaseScene::GetCreateSkillName(int id) { return Bracketed(Data().skillStr.at(id)[DLDH::SK_STR_NAME]); }

std::string BaseScene::GetCreateSkillEf(int id) { return Data().skillStr.at(id)[DLDH::SK_STR_TEXT]; }

// The texts share their row numbers with skillFlagData, so the row checked there also serves here.
std::string BaseScene::GetCreateSkillFlg(int id) {
  const int row = FlagRow(id);
  return row >= 0 ? Data().skillFlagStr[row][DLDH::SK_FLG_STR_TEXT] : "";
}

// The kind of limit is a position in kTexts, and its value replaces the number token. Kind 1 with
// value 3 gives the count text with "3" in it; kind 4 lies past the four texts and gives an empty
// string.
std::string BaseScene::GetCreateSkillLimit(int id) {
  // By the kind of limit.
  constexpr std::array kTexts = {LocaleTextNames::SKL_NONE_ID, LocaleTextNames::SKL_COUNT_FORMT_ID,
                                 LocaleTextNames::SKL_COOL_FORMT_ID, LocaleTextNames::SKL_TURN_FORMT_ID};
  const int row = FlagRow(id);
  if (row < 0) return "";
  const auto& flags = Data().skillFlagData[row];
  if (!MasterTables::HasRow(kTexts, flags[DLDH::SK_FLG_LIMIT])) return "";
  return Localized(kTexts[flags[DLDH::SK_FLG_LIMIT]], kNumberToken, std::to_string(flags[DLDH::SK_FLG_LIMIT_VA]));
}

}  // namespace vellmoor
