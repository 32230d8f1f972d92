/*
 * Works out from the master tables and the event flags how far the story has come and which tip
 * fits. Nothing is stored: each call tests the flags again, so the answers follow them at once.
 * Row order matters, because the current chapter and the tips with a condition are decided by the
 * first match.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "events/GEvent.h"

namespace vellmoor {

namespace {

constexpr int kNoRow = -1;
constexpr int kSmallChapterIdLimit = 999;
constexpr float kPercent = 100;
constexpr int kGeneralTip = 0;

bool Passes(int flagTest) { return GEvent::Instance()->CheckFlag(flagTest); }

/// The first passing test of a tip that serves `kind`; none when the tip cannot be shown.
std::optional<int> PassingTipTest(const MasterTables& tables, int row, int kind) {
  const int tipKind = tables.tipsData[row][DLDH::TIPS_KIND];
  // The kind for all matches from either side, as the wanted kind or as the tip's own.
  if (kind != GDH::TIPS_KIND_ALL && tipKind != GDH::TIPS_KIND_ALL && tipKind != kind) return std::nullopt;
  const auto test = std::ranges::find_if(tables.tipsFlag[row], Passes);
  if (test == tables.tipsFlag[row].end()) return std::nullopt;
  return *test;
}

}  // namespace

int OriginalGameData::GetNowChapter() const {
  for (const auto& chapter : chBData) {
    if (!Passes(chapter[DLDH::CH_B_CMP_FLG])) return chapter[DLDH::CH_B_ID];
  }
  // With all chapters complete, the last one remains the current one.
  return chBData.empty() ? 0 : chBData.back()[DLDH::CH_B_ID];
}

int OriginalGameData::GetChapterProgress(int chapter) const {
  float goals = 0;
  float complete = 0;
  for (const auto& goal : chSData) {
    if (goal[DLDH::CH_S_B_ID] != chapter) continue;
    ++goals;
    if (Passes(goal[DLDH::CH_S_CMP_FLG])) ++complete;
  }
  // With 3 of 4 goals complete this gives 75. A chapter without goals gives 0 and avoids a
  // division by zero.
  return goals == 0 ? 0 : ToInt(complete / goals * kPercent);
}

// Returns a row of chSData, not an id: the unfinished goal with the lowest id below 999, or -1 if
// there is none.
int OriginalGameData::GetChapterNowChild(int chapter) const {
  int lowestRow = kNoRow;
  int lowestId = kSmallChapterIdLimit;
  for (int row = 0; row < std::ssize(chSData); ++row) {
    const auto& goal = chSData[row];
    if (goal[DLDH::CH_S_B_ID] != chapter || goal[DLDH::CH_S_ID] >= lowestId) continue;
    if (Passes(goal[DLDH::CH_S_CMP_FLG])) continue;
    lowestRow = row;
    lowestId = goal[DLDH::CH_S_ID];
  }
  return lowestRow;
}

bool OriginalGameData::IsCheckTipsShow(int kind) const {
  for (int row = 0; row < std::ssize(tipsData); ++row) {
    // Tests whether a value is present, so a passing test numbered 0 counts as well.
    if (PassingTipTest(*this, row, kind)) return true;
  }
  return false;
}

int OriginalGameData::GetShowTips(int kind) const {
  std::vector<int> generalTips;
  for (int row = 0; row < std::ssize(tipsData); ++row) {
    const std::optional<int> test = PassingTipTest(*this, row, kind);
    if (!test) continue;
    // A tip passing on a test other than 0 wins at once. Tips passing on test 0 are collected and
    // drawn from at random if no such tip turns up.
    if (*test != kGeneralTip) return row;
    generalTips.push_back(row);
  }
  if (generalTips.empty()) return kNoRow;
  return generalTips[Random::Range(0, static_cast<int>(generalTips.size()))];
}

}  // namespace vellmoor
