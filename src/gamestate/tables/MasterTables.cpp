/*
 * Fills the master tables from the script data at GEvent's read position, which all loaders share.
 * A table loader reads a row count, resets its tables to that many empty rows, and then fills rows
 * by id or in the order read. Nothing in the data names a field, so the order of the reads is the
 * format: one read added, dropped or swapped shifts everything after it. Counts and row numbers
 * are checked before they are used, and a bad one ends the load with a ScriptError.
 */
#include "gamestate/tables/MasterTables.h"

#include <fmt/format.h>

#include "events/GEvent.h"
#include "events/script/ScriptError.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {

namespace {

// Row ids are never negative, so this value cannot be mistaken for a record.
constexpr int kEndMark = -1;
constexpr int kExpEndMark = -999;
// The wearers of a weapon are packed into one int, a bit for each character, so only characters 0
// to 31 can be recorded.
constexpr int kEquipBits = 32;

int ReadShort() { return GEvent::Instance()->ReadShort(); }
int ReadInt() { return GEvent::Instance()->ReadEvent(sizeof(std::int32_t)); }
bool ReadBool() { return GEvent::Instance()->GetReadEventBool(); }
std::string ReadText() { return GEvent::Instance()->ReadEventString(); }

/// Reads one 16-bit value into each column from `first` to `last`.
template <class Row>
void ReadShorts(Row& row, int first, int last) {
  // Both ends are included, so columns 3 to 5 take three values. The DLDH constants between the
  // two must therefore be numbered in the order of the data.
  for (int column = first; column <= last; ++column) row[column] = ReadShort();
}

/// Reads a row count and makes each table anew with that many empty rows.
template <class... Tables>
int ReadRowCount(Tables&... tables) {
  const int count = ReadShort();
  // Checked before `assign`, where a negative count would turn into a huge unsigned size.
  if (count < 0) throw ScriptError(fmt::format("a table cannot have {} rows", count));
  (tables.assign(count, {}), ...);
  return count;
}

// Valid rows run from 0 to count - 1, so a table of 0 rows accepts none.
void RequireRow(int row, int count) {
  if (row < 0 || row >= count) throw ScriptError(fmt::format("record {} is outside a table of {} rows", row, count));
}

/// Calls `readRecord` with the id of each record up to the end mark.
template <class ReadRecord>
void ReadRecords(int count, ReadRecord readRecord) {
  // Ids may come in any order. A row whose id is missing stays empty, a repeated id is read into
  // the same row again, and a negative id other than the end mark is refused by RequireRow.
  for (int id = ReadShort(); id != kEndMark; id = ReadShort()) {
    RequireRow(id, count);
    readRecord(id);
  }
}

// Returns a list with a single row, so that both growth types fit the same GrowEntry. The id is
// stored from the argument because ReadRecords has already consumed it.
MasterTables::GrowEntry ReadLinearGrowth(int id) {
  std::vector<int> row(DLDH::GR_C_MAX_COUNT);
  row[DLDH::GR_C_ID] = id;
  ReadShorts(row, DLDH::GR_C_HP_A, DLDH::GR_C_DF_B);
  return {row};
}

MasterTables::GrowEntry ReadGrowthBands() {
  MasterTables::GrowEntry bands;
  ReadRowCount(bands);
  for (std::vector<int>& band : bands) {
    // ReadRowCount leaves each band an empty vector, and ReadShorts writes by index, so the
    // columns must exist first.
    band.resize(DLDH::GR_A_MAX_COUNT);
    ReadShorts(band, DLDH::GR_A_LV_MIN, DLDH::GR_A_DF);
  }
  return bands;
}

}  // namespace

void MasterTables::LoadSkillData() {
  // The argument ReadRowCount(...) runs before the first record is read, so all three tables
  // already have their rows when the lambda indexes them. One id selects the matching row in each.
  ReadRecords(ReadRowCount(skillData, skillStr, isSkill), [this](int id) {
    skillData[id][DLDH::SK_ID] = id;
    skillStr[id][DLDH::SK_STR_NAME] = ReadText();
    ReadShorts(skillData[id], DLDH::SK_EF_0, DLDH::SK_EF_4);
    isSkill[id][DLDH::SK_IS_AV] = ReadBool();
    ReadShorts(skillData[id], DLDH::SK_EFF, DLDH::SK_EFF_TA);
    for (int column : {DLDH::SK_STR_LOG, DLDH::SK_STR_TALK, DLDH::SK_STR_TEXT}) skillStr[id][column] = ReadText();
    ReadShorts(skillData[id], DLDH::SK_FLG, DLDH::SK_IMG_NUM);
    isSkill[id][DLDH::SK_IS_AT_TALK] = ReadBool();
    isSkill[id][DLDH::SK_IS_DF_TALK] = ReadBool();
  });
}

void MasterTables::LoadSkillEfData() {
  ReadRecords(ReadRowCount(skillEfData), [this](int id) {
    auto& effect = skillEfData[id];
    effect[DLDH::SK_EF_ID] = id;
    ReadShorts(effect, DLDH::SK_EF_TA, DLDH::SK_EF_CA_ST);
    // This column takes 32 bits while its neighbours take 16, which is why the run of columns is
    // split around it.
    effect[DLDH::SK_EF_DA] = ReadInt();
    ReadShorts(effect, DLDH::SK_EF_EL, DLDH::SK_EF_SE_DA);
  });
}

void MasterTables::LoadSkillFlagData() {
  ReadRecords(ReadRowCount(skillFlagData, skillFlagStr, isSkillFlag), [this](int id) {
    auto& condition = skillFlagData[id];
    condition[DLDH::SK_FLG_ID] = id;
    skillFlagStr[id][DLDH::SK_FLG_STR_TEXT] = ReadText();
    ReadShorts(condition, DLDH::SK_FLG_A_TA, DLDH::SK_FLG_B_TYPE);
    // Both values are read whatever the type, to keep the read position in step, but only one is
    // stored. With 5 and 40 in the data, B_TYPE_OTHER keeps 40 and any other type keeps 5. The
    // type has to be read before this choice.
    const int value = ReadShort();
    const int otherValue = ReadShort();
    condition[DLDH::SK_FLG_B_VA] = condition[DLDH::SK_FLG_B_TYPE] == GDH::B_TYPE_OTHER ? otherValue : value;
    ReadShorts(condition, DLDH::SK_FLG_C_TYPE, DLDH::SK_FLG_LIMIT_VA);
    isSkillFlag[id][DLDH::SK_FLG_IS_RESET] = ReadBool();
  });
}

void MasterTables::LoadSkillExTalkData() {
  ReadRecords(ReadRowCount(skillExTalkData), [this](int id) { skillExTalkData[id] = ReadText(); });
}

void MasterTables::LoadItemData() {
  ReadRecords(ReadRowCount(itemData, itemStr, isItem), [this](int id) {
    auto& item = itemData[id];
    item[DLDH::IT_ID] = id;
    itemStr[id][DLDH::IT_STR_NAME] = ReadText();
    ReadShorts(item, DLDH::IT_KIND, DLDH::IT_SORT_ID);
    itemStr[id][DLDH::IT_STR_TEXT] = ReadText();
    ReadShorts(item, DLDH::IT_SK, DLDH::IT_WE);
    itemStr[id][DLDH::IT_STR_EVENT] = ReadText();
    ReadShorts(item, DLDH::IT_BUY_KIND, DLDH::IT_BUY_PRICE);
    isItem[id][DLDH::IT_IS_SELL] = ReadBool();
    ReadShorts(item, DLDH::IT_SELL_PRICE, DLDH::IT_USE_LEN);
    itemStr[id][DLDH::IT_STR_TALK] = ReadText();
    ReadShorts(item, DLDH::IT_IMG_KIND, DLDH::IT_IMG_NUM);
    for (int column : {DLDH::IT_IS_USE_INF, DLDH::IT_IS_USE_BT, DLDH::IT_IS_USE_FI}) isItem[id][column] = ReadBool();
  });
}

void MasterTables::LoadWeaponData() {
  ReadRecords(ReadRowCount(weaponData), [this](int id) {
    auto& weapon = weaponData[id];
    weapon[DLDH::WE_ID] = id;
    ReadShorts(weapon, DLDH::WE_ST_0, DLDH::WE_AT_EFF_TA);
    weapon[DLDH::WE_EQ_FLG] = 0;
    // The data holds one flag for each row of `charData`. With a character table of another size,
    // too few or too many flags would be taken and the next record would start at the wrong place.
    for (int chara = 0; chara < std::ssize(charData); ++chara) {
      // ReadBool stands first in the condition so that flags beyond bit 31 are still consumed.
      // Characters 0 and 2 give 1 | 4 = 5.
      if (ReadBool() && chara < kEquipBits) weapon[DLDH::WE_EQ_FLG] |= 1 << chara;
    }
  });
}

void MasterTables::LoadCharaData() {
  ReadRecords(ReadRowCount(charData, charSkill, charStr), [this](int id) {
    auto& chara = charData[id];
    chara[DLDH::CH_ID] = id;
    charStr[id][DLDH::CH_STR_NAME] = ReadText();
    chara[DLDH::CH_EL] = ReadShort();
    charStr[id][DLDH::CH_STR_EV] = ReadText();
    chara[DLDH::CH_ST] = ReadShort();
    charStr[id][DLDH::CH_STR_ANIM] = ReadText();
    ReadShorts(chara, DLDH::CH_ANIM_ID, DLDH::CH_INIT_DF);
    // The number of skill pairs is fixed by the table type, so unused pairs must be present in the
    // data too.
    for (LearntSkill& skill : charSkill[id]) ReadShorts(skill, DLDH::CH_SK_ID, DLDH::CH_SK_LV);
  });
}

void MasterTables::LoadEnemyData() {
  ReadRecords(ReadRowCount(enemyData, enemyStr), [this](int id) {
    auto& enemy = enemyData[id];
    enemy[DLDH::EN_ID] = id;
    enemyStr[id][DLDH::EN_STR_NAME] = ReadText();
    // Hit points, experience and two of the position columns are 32-bit values; the others are
    // 16-bit.
    enemy[DLDH::EN_HP] = ReadInt();
    ReadShorts(enemy, DLDH::EN_AT, DLDH::EN_GOLD);
    enemy[DLDH::EN_EXP] = ReadInt();
    ReadShorts(enemy, DLDH::EN_DROP_ID, DLDH::EN_SK_4);
    enemyStr[id][DLDH::EN_STR_TALK] = ReadText();
    ReadShorts(enemy, DLDH::EN_MOVE, DLDH::EN_IMG);
    enemy[DLDH::EN_Y_COR] = ReadInt();
    enemy[DLDH::EN_SH_Y_POS] = ReadInt();
    // Listed one by one in the order of the data, which need not be the order of the column
    // numbers.
    for (int column : {DLDH::EN_SH_Y_SCA, DLDH::EN_EF_X_COR, DLDH::EN_EF_Y_COR, DLDH::EN_AT_EFF}) {
      enemy[column] = ReadShort();
    }
  });
}

void MasterTables::LoadEXPData() {
  const int count = ReadRowCount(expData);
  // These records carry no id, so `row` counts them. A list longer than the announced count throws
  // at the first surplus entry, and a shorter one leaves the last rows at 0.
  for (int row = 0, need = ReadInt(); need != kExpEndMark; ++row, need = ReadInt()) {
    RequireRow(row, count);
    expData[row] = need;
  }
  ReadShort();  // One more word closes the list.
}

void MasterTables::LoadChapterBigData() {
  ReadRecords(ReadRowCount(chBData, chBStr), [this](int id) {
    chBData[id][DLDH::CH_B_ID] = id;
    chBStr[id][DLDH::CH_B_STR_TEXT] = ReadText();
    chBData[id][DLDH::CH_B_CMP_FLG] = ReadShort();
  });
}

// Small chapters fill the rows in the order read; their ids only order the goals of a big chapter.
void MasterTables::LoadChapterSmallData() {
  const int count = ReadRowCount(chSData, chSStr);
  for (int row = 0, id = ReadShort(); id != kEndMark; ++row, id = ReadShort()) {
    // Checks the running row and not the id, which is no index here. With a count of 2, a third
    // record throws at row 2 whatever its id.
    RequireRow(row, count);
    chSData[row][DLDH::CH_S_ID] = id;
    chSData[row][DLDH::CH_S_B_ID] = ReadShort();
    chSStr[row][DLDH::CH_S_STR_TEXT] = ReadText();
    ReadShorts(chSData[row], DLDH::CH_S_RE_FLG, DLDH::CH_S_Y);
  }
}

void MasterTables::LoadGrowData() {
  const int count = ReadRowCount(growData);
  // The type stands once before all records and decides their layout. For any other type than
  // these two no record is read, and the entries stay empty.
  growType = ReadShort();
  if (growType == GDH::GROW_TYPE_A) ReadRecords(count, [this](int id) { growData[id] = ReadGrowthBands(); });
  if (growType == GDH::GROW_TYPE_C) ReadRecords(count, [this](int id) { growData[id] = ReadLinearGrowth(id); });
}

void MasterTables::LoadTipsData() {
  ReadRecords(ReadRowCount(tipsStr, tipsData, tipsFlag), [this](int id) {
    tipsStr[id] = ReadText();
    tipsData[id][DLDH::TIPS_KIND] = ReadShort();
    std::vector<int> tests;
    // A 0 closes the tests of a tip, so it cannot be one of several. The words 12, 30, 0 give {12,
    // 30}, and a lone 0 gives {0}, so the list is never empty for a tip that was read.
    for (int test = ReadShort(); test != 0; test = ReadShort()) tests.push_back(test);
    if (tests.empty()) tests.push_back(0);
    tipsFlag[id] = std::move(tests);
  });
}

void MasterTables::LoadTalkCharaImageData() {
  talkCharaImageDic.clear();
  // This list is led by its length and has no end mark; a count of 0 or less leaves the map empty.
  for (int left = ReadShort(); left > 0; --left) {
    const std::string speaker = ReadText();
    // Braces evaluate their members from left to right, so the name is read before the index. The
    // arguments of an ordinary function call would have no such order.
    const TalkCharaImageClass image{ReadText(), ReadShort()};
    // `emplace` does not overwrite, so the first portrait of a speaker stays in the map when a
    // second one throws.
    if (!talkCharaImageDic.emplace(speaker, image).second) {
      throw ScriptError(fmt::format("the speaker \"{}\" has two portraits", speaker));
    }
  }
}

}  // namespace vellmoor
