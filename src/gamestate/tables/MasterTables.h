// The game's fixed data, as read from the data lists at start-up.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gamestate/constants/DLDH.h"

namespace vellmoor {

/// The base of OriginalGameData that holds the master data. Tables are indexed [row][column], columns by DLDH.
class MasterTables {
 public:
  template <class T, int Columns>
  using Table = std::vector<std::array<T, Columns>>;
  using LearntSkill = std::array<int, DLDH::CH_SK_MAX_COUNT>;
  /// The level bands of a growth entry of type A, or the single row of one of type C.
  using GrowEntry = std::vector<std::vector<int>>;

  /// The picture shown beside a speaker's name.
  struct TalkCharaImageClass {
    std::string CharaAnimName;
    int CharaAnimIndex = -1;
  };

  Table<int, DLDH::SK_MAX_COUNT> skillData;
  Table<std::string, DLDH::SK_STR_MAX_COUNT> skillStr;
  Table<bool, DLDH::SK_IS_MAX_COUNT> isSkill;
  Table<int, DLDH::SK_EF_MAX_COUNT> skillEfData;
  Table<int, DLDH::SK_FLG_MAX_COUNT> skillFlagData;
  Table<std::string, DLDH::SK_FLG_STR_MAX_COUNT> skillFlagStr;
  Table<bool, DLDH::SK_FLG_IS_MAX_COUNT> isSkillFlag;
  std::vector<std::string> skillExTalkData;

  Table<int, DLDH::IT_MAX_COUNT> itemData;
  Table<std::string, DLDH::IT_STR_MAX_COUNT> itemStr;
  Table<bool, DLDH::IT_IS_MAX_COUNT> isItem;
  Table<int, DLDH::WE_MAX_COUNT> weaponData;

  Table<int, DLDH::CH_MAX_COUNT> charData;
  Table<LearntSkill, DLDH::CH_SK_COUNT> charSkill;
  Table<std::string, DLDH::CH_STR_MAX_COUNT> charStr;
  std::vector<int> expData;  ///< Entry n is the experience needed to leave level n + 1.
  int growType = -1;
  std::vector<GrowEntry> growData;

  Table<int, DLDH::EN_MAX_COUNT> enemyData;
  Table<std::string, DLDH::EN_STR_MAX_COUNT> enemyStr;

  Table<int, DLDH::CH_B_MAX_COUNT> chBData;
  Table<std::string, DLDH::CH_B_STR_MAX_COUNT> chBStr;
  Table<int, DLDH::CH_S_MAX_COUNT> chSData;
  Table<std::string, DLDH::CH_S_STR_MAX_COUNT> chSStr;

  std::vector<std::string> tipsStr;
  Table<int, DLDH::TIPS_MAX_COUNT> tipsData;
  std::vector<std::vector<int>> tipsFlag;  ///< Flag tests; the single test 0 marks a tip for any time.

  std::map<std::string, TalkCharaImageClass> talkCharaImageDic;

  // Each loader replaces its table by the records at the read position of the playing script. At a bad record it
  // throws ScriptError and keeps the rows read so far.
  void LoadSkillData();
  void LoadSkillEfData();
  void LoadSkillFlagData();
  void LoadSkillExTalkData();
  void LoadItemData();
  /// Needs the character table: a record says for each character whether it may wear the item.
  void LoadWeaponData();
  void LoadCharaData();
  void LoadEnemyData();
  void LoadEXPData();
  void LoadChapterBigData();
  void LoadChapterSmallData();
  void LoadGrowData();
  void LoadTipsData();
  void LoadTalkCharaImageData();

  int GetItemArrayLength() const { return static_cast<int>(itemData.size()); }

  /// Whether `index` lies within a table, or any other list.
  template <class List>
  static bool HasRow(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
  }

  /// The first row whose `column` holds `id`; -1 when there is none.
  template <class IntTable>
  static int GetDataListIDIndex(int id, int column, const IntTable& table) {
    for (int row = 0; row < std::ssize(table); ++row) {
      if (table[row][column] == id) return row;
    }
    return -1;
  }
};

}  // namespace vellmoor
