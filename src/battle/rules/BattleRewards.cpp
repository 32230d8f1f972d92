// What a won battle, or a script, gives the party.
#include <algorithm>

#include "battle/rules/RuleMath.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

int SumOverGroup(const OriginalGameData& data, int column) {
  // Summed in 64 bits and brought back to int once at the end. An enemy listed three times counts
  // three times.
  std::int64_t sum = 0;
  for (int id : data.TableEnemyID) sum += data.enemyData[id][column];
  return Saturate(sum);
}

}  // namespace

int OriginalGameData::GetResultGold() const { return SumOverGroup(*this, DLDH::EN_GOLD); }

int OriginalGameData::GetResultEXP() const { return SumOverGroup(*this, DLDH::EN_EXP); }

// Rolls the drops and puts them in the bag, so each call grants anew.
ResultItemLines OriginalGameData::GetResultItem() {
  std::vector<ItemCount> drops;
  for (int id : TableEnemyID) {
    const int item = enemyData[id][DLDH::EN_DROP_ID];
    const int count = enemyData[id][DLDH::EN_DROP_NUM];
    const int rate = enemyData[id][DLDH::EN_DROP_RATE];
    if (item < 0 || count <= 0 || rate <= 0 || !RollPercent(rate)) continue;
    // Drops of one item are merged: 1 from one enemy and 2 from another make a single line of 3.
    if (const auto earlier = std::ranges::find(drops, item, &ItemCount::first); earlier != drops.end()) {
      earlier->second += count;
    } else {
      drops.emplace_back(item, count);
    }
  }
  return GetResultItemEvent(drops);
}

ResultItemLines OriginalGameData::GetResultItemEvent(std::span<const ItemCount> items) {
  ResultItemLines lines;
  for (const auto& [item, count] : items) {
    if (!HasRow(itemStr, item)) continue;
    // The counts tell whether a line exists already, because an item's name could be empty but its
    // count text cannot. Both strings get the same breaks, which keeps their lines paired.
    const std::string lineBreak = lines.counts.empty() ? "" : "\n";
    lines.names += lineBreak + itemStr[item][DLDH::IT_STR_NAME];
    lines.counts += lineBreak + "×" + std::to_string(count);
    AddItem(item, count);
  }
  return lines;
}

}  // namespace vellmoor
