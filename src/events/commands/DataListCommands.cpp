// The data-list commands: each hands the records that follow it to their loader.
#include "events/GEvent.h"
#include "events/script/GEventHeader.h"
#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

// The loader itself reads the records, so a missing one cannot simply be skipped as a missing
// camera is: nothing else would take the script past them. Callers get a reference and have no
// null to test.
FieldScene& Field() { return RequireLoader(FieldScene::Current()); }
CharacterManager& Characters() { return RequireLoader(CharacterManager::Instance()); }

}  // namespace

void GEvent::PlayEventDataList() {
  using H = GEventHeader;
  // Fetched before the switch and thus for every command, so the game data must exist even when a
  // list goes to the field.
  OriginalGameData& data = *OriginalGameData::Instance();
  switch (PrevEventNumber) {
    // The loaders of the game data are called without the script, while those of the characters
    // and the field are given it.
    case H::EV_DATA_LIST_SKILL_DATA: return data.LoadSkillData();
    case H::EV_DATA_LIST_SKILL_EF_DATA: return data.LoadSkillEfData();
    case H::EV_DATA_LIST_ITEM_DATA: return data.LoadItemData();
    case H::EV_DATA_LIST_SKILL_FLG_DATA: return data.LoadSkillFlagData();
    case H::EV_DATA_LIST_WEAPON_DATA: return data.LoadWeaponData();
    case H::EV_DATA_LIST_CHARA_DATA: return data.LoadCharaData();
    case H::EV_DATA_LIST_ENEMY_DATA: return data.LoadEnemyData();
    case H::EV_DATA_LIST_EXP_DATA: return data.LoadEXPData();
    case H::EV_DATA_LIST_SKILL_EX_TALK_DATA: return data.LoadSkillExTalkData();
    case H::EV_DATA_LIST_CHAPTER_BIG_DATA: return data.LoadChapterBigData();
    case H::EV_DATA_LIST_CHAPTER_SMALL_DATA: return data.LoadChapterSmallData();
    case H::EV_DATA_LIST_GROW_DATA: return data.LoadGrowData();
    case H::EV_DATA_LIST_TIPS_DATA: return data.LoadTipsData();
    case H::EV_TALK_CHARA_IMAGE: return data.LoadTalkCharaImageData();

    // Characters and Field are asked for only inside their own cases, so the lists above also load
    // before there is a field.
    case H::EV_DATA_LIST_ENC_DATA: return Characters().CreateEncountData(*this);
    case H::EV_DATA_LIST_ENC_TABLE_DATA: return Characters().CreateEncountTable(*this);
    case H::EV_SET_MAP_CHAR: return Field().LoadingCharaData(*this);
    case H::EV_SET_MAP_EVENT: return Field().LoadingEventData(*this);
    case H::EV_SET_TREASURE: return Field().LoadTreasureData(*this);
    case H::EV_SET_FIELD_ITEM: return Field().LoadFieldItemData(*this);
    case H::EV_SET_GATE: return Field().LoadGateData(*this);
    case H::EV_SET_PANEL_GROUP: return Field().LoadPanelGroupData(*this);
    case H::EV_SET_PANEL_DATA: return Field().LoadPanelData(*this);
  }
}

}  // namespace vellmoor
