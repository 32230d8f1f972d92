/*
 * Lists one party member's skills and, in battle, tells those that can be used now from those that
 * cannot. The party slot is kept in `CharCount` while the list is sized, and the nodes are filled
 * from that slot. `IsBattle` and `IsSilence` are read while a node is filled, so they have to be
 * set before the list is created.
 */
#include "menus/lists/ScrollSkillList.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/widgets/ButtonAnimation.h"
#include "menus/MenuSupport.h"

namespace vellmoor {

using namespace menus;

void ScrollSkillList::Describe(Fields& fields) {
  ScrollController::Describe(fields);
  fields("BattleNonReadyColor", BattleNonReadyColor);
}

std::vector<Image*> ScrollSkillList::BattleFlashImages(ButtonAnimation& button) {
  return {button.GetComponent<Image>(), &Part<Image>(button.GetNode(), READY_PATH)};
}

std::vector<int> ScrollSkillList::SkillIds(int partySlot) {
  std::vector<int> skills;
  for (const auto& slot : Data().btSK_PL.at(partySlot)) {
    // A negative id marks an empty slot. Skipping it closes the gap: slots holding 4, -1 and 7
    // give the list 4, 7, so index 1 shows skill 7.
    if (slot[GDH::BT_SK_ID] >= 0) skills.push_back(slot[GDH::BT_SK_ID]);
  }
  return skills;
}

void ScrollSkillList::SetNodeCreateLength(int id) {
  CharCount = id;
  // Comes before SkillIds() reads the battle slots for the count.
  Data().SetPlayerSkillData(id);
  SetEntryCount(static_cast<int>(SkillIds(id).size()));
}

void ScrollSkillList::SetNodeUnique(int index, Node& entry) {
  const std::vector<int> skills = SkillIds(CharCount);
  // Two separate ranges are checked: the index within the list, then the skill id within the skill
  // table.
  if (!MasterTables::HasRow(skills, index) || !MasterTables::HasRow(Data().skillData, skills[index])) return;
  const int skill = skills[index];
  const auto& row = Data().skillData[skill];
  // Outside battle this is false without asking about the skill, and silence makes every skill
  // unready.
  const bool isReady = IsBattle && !IsSilence && Data().IsCheckSkillData(GDH::BT_ST_PLAYER, CharCount, skill);
  // Outside battle the icon keeps full brightness although `isReady` is false; only an unready
  // skill in battle is dimmed.
  const float brightness = IsBattle && !isReady ? BattleNonReadyColor : 1;

  Image& icon = Part<Image>(entry, ICON_PATH);
  icon.sprite =
      OriginalTexture::At(OriginalTexture::Instance()->SkIconSprite, row[DLDH::SK_IMG_KIND], row[DLDH::SK_IMG_NUM]);
  icon.color = {brightness, brightness, brightness, 1};
  Part(entry, READY_PATH).SetActive(isReady);
  BindButton(entry, index, skill);
}

void ScrollSkillList::Highlight(ButtonAnimation& button) {
  if (IsBattle) {
    button.EntryFlashManager(BattleFlashImages(button));
  } else {
    button.EntryFlashManager();
  }
}

}  // namespace vellmoor
