// What a won battle, or a script, gives the party.
#include <algorithm>

#include "battle/rules/RuleMath.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

int SumOverGroup(const OriginalGameData& data, int column) {
  std::int64_t sum = 0;
  for (int id : data.TableEnemyID) sum += data.enemyData[id][column];
  return Saturate(sum);
}

}  // namespace

int OriginalGameData::GetResultGold() const { return SumOverGroup(*this, DLDH::EN_GOLD); }

int OriginalGameData::GetResultEXP() const { return SumOverGroup(*this, DLDH::EN_EXP); }

ResultItemLines OriginalGameData::GetResultItem() {
  std::vector<int> ids;
  std::vector<int> counts;
  for (int id : TableEnemyID) {
    const int item = enemyData[id][DLDH::EN_DROP_ID];
    const int count = enemyData[id][DLDH::EN_DROP_NUM];
    const int rate = enemyData[id][DLDH::EN_DROP_RATE];
    if (item < 0 || count <= 0 || rate <= 0 || !RollPercent(rate)) continue;
    if (const auto earlier = std::ranges::find(ids, item); earlier != ids.end()) {
      counts[earlier - ids.begin()] += count;
    } else {
      ids.push_back(item);
      counts.push_back(count);
    }
  }
  return GetResultItemEvent(ids, counts);
}

ResultItemLines OriginalGameData::GetResultItemEvent(std::span<const int> ids, std::span<const int> counts) {
  ResultItemLines lines;
  for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    if (!HasRow(itemStr, ids[i])) continue;
    const std::string lineBreak = lines.counts.empty() ? "" : "\n";
    lines.names += lineBreak + itemStr[ids[i]][DLDH::IT_STR_NAME];
    lines.counts += lineBreak + "×" + std::to_string(counts[i]);
    AddItem(ids[i], counts[i]);
  }
  return lines;
}

}  // namespace vellmoor
