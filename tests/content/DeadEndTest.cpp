// Plays the whole story, keeping every save it makes, and then continues from each of them.

#include "app/Game.h"
#include "drive/SavedGame.h"
#include "drive/Traveller.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "framework/widgets/SelectController.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using namespace field_support;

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

  FieldPlayer player{driver};
  Traveller traveller{driver};
};

TEST_F(DeadEnds, TheNextGoalCanBeReachedFromEverySave) {
  StartGame();
  const std::vector<SavedGame> saves = SavedGame::AlongTheStory(driver);
  std::set<int> goalsSeen;
  for (std::size_t number = 0; number < saves.size(); ++number) {
    saves[number].Continue(driver);
    driver.Until("the field", FieldScene::Current);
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
