// Plays the whole story, keeping every save it makes, and then continues from each of them.

#include "app/Game.h"
#include "drive/Traveller.h"
#include "engine/storage/Resources.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "framework/widgets/SelectController.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using namespace field_support;
namespace fs = std::filesystem;

/// The row of the goal that the story stands at; one past the last once the rating prompt is up.
int CurrentGoal() {
  if (FieldScene::Current()->isEx[FieldScene::IS_REVIEW]) return static_cast<int>(Data().chSData.size());
  return Data().GetChapterNowChild(Data().GetNowChapter());
}

bool IsBossAt(Chip chip) {
  try {
    return FieldPlayer::Spot("boss") == chip;
  } catch (const StepFailure&) {
    return false;  // The map has none.
  }
}

class DeadEnds : public EngineTest {
 protected:
  fs::path Kept(int number) const { return kept.path / std::to_string(number); }

  /// Returns how many saves there were.
  int PlayTheStoryKeepingItsSaves() {
    int count = 0;
    bool wasSaving = false;
    driver.afterFrame = [&] {
      const bool isSaving = OriginalGameData::Find() && Data().IsAutoSaveProc;
      if (std::exchange(wasSaving, isSaving) && !isSaving) fs::copy(SaveFolder::path, Kept(count++));
    };
    StartGame();
    RunPlay("full-game.play");
    driver.afterFrame = nullptr;
    return count;
  }

  void ContinueFrom(const fs::path& saves) {
    driver.Restart([&] {
      fs::remove_all(SaveFolder::path);
      fs::copy(saves, SaveFolder::path);
    });
    driver.Run("until-scene TitleScene\nwait 180\ntap 667 600\ntap-node ButtonSpace/Continue\nuntil-scene FieldScene");
    driver.Until("the field", FieldScene::Current);
  }

  void ReadOn() {
    player.FinishTalk();
    while (Events().SelCtrl->IsProc) traveller.Choose(1);
  }

  /// Does what the chapter banner says, going where the guide points and resting before a boss.
  void Pursue(int goal) {
    const auto row = Data().chSData[goal];
    const std::string map = Traveller::MapName(row[DLDH::CH_S_MAP_ID]);
    const Chip chip{row[DLDH::CH_S_X], row[DLDH::CH_S_Y]};
    const auto isDone = [&] {
      ReadOn();
      return CurrentGoal() != goal;
    };
    traveller.TravelTo(map);
    if (isDone()) return;
    if (IsBossAt(chip)) driver.Run("equip\nuse campfire\nchoose 1");
    if (traveller.ClearWayTo(chip)) player.HeadFor(chip, true);
    if (isDone()) return;
    if (Characters().IsPanelAlive) {
      RunPlay("parts/" + map + "-puzzle.play");
    } else {
      // The guide cannot point at furniture, only at the floor before it.
      player.Use(map == "cottage" ? FieldPlayer::Spot("desk") : chip);
    }
    ReadOn();
  }

  TemporaryFolder kept;
  FieldPlayer player{driver};
  Traveller traveller{driver};
};

TEST_F(DeadEnds, TheNextGoalCanBeReachedFromEverySave) {
  const int saves = PlayTheStoryKeepingItsSaves();
  std::set<int> goalsSeen;
  for (int number = 0; number < saves; ++number) {
    ContinueFrom(Kept(number));
    const int goal = CurrentGoal();
    SCOPED_TRACE(fmt::format("save {}, at goal {}", number, goal));
    ASSERT_GE(goal, 0);
    goalsSeen.insert(goal);
    ReadOn();
    if (CurrentGoal() == goal) {
      ASSERT_NO_THROW(Pursue(goal));
    }
    EXPECT_GT(CurrentGoal(), goal);
  }
  EXPECT_EQ(goalsSeen.size(), Data().chSData.size());
}

}  // namespace
}  // namespace vellmoor
