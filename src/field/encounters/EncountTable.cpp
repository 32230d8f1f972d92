/*
 * Keeps the enemy groups that the map's zones can call up, and draws battles from them.
 * EntryTableData has to fill the table first; CheckEncount then picks a row by weight and hands it
 * to the game data, while LoadImage fetches the pictures for all the rows held.
 */
#include "field/encounters/EncountTable.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "field/FieldSupport.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor {

using namespace field_support;

namespace {

/// A row record after its key.
EncountRow ReadRow(GEvent& evt) {
  EncountRow row;
  // The reads follow the record's layout, so their order must not change.
  for (int* word : {&row.Pattrn, &row.Rate, &row.Element}) *word = evt.ReadShort();
  row.EnemyID = ReadWordsUntil(evt, kListEnd);
  for (int slot = 0; slot < EncountRow::ENEMY_ACTION_LENGTH; ++slot) {
    // The three patterns are interleaved: each slot has its action, skill and use side by side.
    for (auto* pattern : {&row.EnemyAction, &row.EnemySkillID, &row.EnemySkillUse}) (*pattern)[slot] = evt.ReadShort();
  }
  for (int* word :
       {&row.StealItemID_0, &row.StealItemCount_0, &row.StealItemRate_0, &row.StealItemID_1, &row.StealItemCount_1,
        &row.StealItemRate_1, &row.Scale, &row.DrawPattrn, &row.BackGroundID, &row.BgmID, &row.SeID}) {
    *word = evt.ReadShort();
  }
  evt.ReadShort();  // The end mark of the words.
  row.IsBoss = evt.GetReadEventBool();
  row.FileName = evt.ReadEventString();
  row.EvName = evt.ReadEventString();
  return row;
}

void SkipRow(GEvent& evt) {
  // Must consume exactly what ReadRow does, or the next key would be read from the middle of a
  // record.
  ReadWordsUntil(evt, kRecordEnd);
  SkipFlagsAndTexts(evt, 1, 2);
}

void AddOnce(std::vector<int>& list, int value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

void EncountTable::EntryTableData(GEvent& evt, const std::vector<int>& keys) {
  ForEachRecord(evt, [&](int key) {
    // Unwanted rows are still read past, to bring the reader to the next key.
    if (std::ranges::find(keys, key) == keys.end()) return SkipRow(evt);
    EncountRow row = ReadRow(evt);
    // Rows add up under their key, over several calls too, until DataClear.
    TableDic[key].push_back(std::move(row));
  });
}

bool EncountTable::CheckEncount(int key) const {
  const auto rows = TableDic.find(key);
  if (rows == TableDic.end()) return false;
  int total = 0;
  for (const TableData& row : rows->second) total += row.Rate;
  int draw = Random::Range(0, total);
  for (const TableData& row : rows->second) {
    // Each row takes its rate off the draw, and the one that brings it below zero wins. With rates
    // 30 and 70, a draw of 45 goes to 15 and then to -55, so the second row is picked.
    draw -= row.Rate;
    if (draw < 0) return Data().SetTableData(row);
  }
  // Reached when there are no rows or their rates are all zero.
  return false;
}

void EncountTable::LoadImage() const {
  OriginalTexture& textures = *OriginalTexture::Instance();
  // The old pictures go before the test for an empty table, so a map without encounters does not
  // keep those of the last one.
  textures.DeleteImageData(OTH::IMG_KIND_ENEMY);
  textures.DeleteImageData(OTH::IMG_KIND_BT_BG);
  if (TableDic.empty()) return;

  std::vector<int> enemyPictures, backgrounds;
  for (const auto& [key, rows] : TableDic) {
    for (const TableData& row : rows) {
      for (int enemy : row.EnemyID) {
        // An enemy number without a master row has no picture to look up and is passed over.
        if (MasterTables::HasRow(Data().enemyData, enemy))
          AddOnce(enemyPictures, Data().enemyData[enemy][DLDH::EN_IMG]);
      }
      AddOnce(backgrounds, row.BackGroundID);
    }
  }
  textures.LoadResourceImageData(OTH::IMG_KIND_ENEMY, enemyPictures);
  textures.LoadResourceImageData(OTH::IMG_KIND_BT_BG, backgrounds);
}

}  // namespace vellmoor
