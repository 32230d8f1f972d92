/*
 * Drives the objects of the test yard one at a time: chests, pick-ups, puzzle panels, a wandering
 * character and encounter zones. Each test fetches its object by chip, changes its public fields
 * and calls the method that the game would call. Where chance decides, the draws are scripted
 * beforehand, so their order must match the order in which the code asks for them.
 */
#include "engine/core/Random.h"
#include "events/ScriptTest.h"
#include "field/YardTest.h"
#include "field/display/MinimapController.h"
#include "field/encounters/EncountData.h"
#include "field/encounters/EncountTable.h"
#include "field/objects/FieldItemController.h"
#include "field/objects/NonPlayerGeneric.h"
#include "field/objects/PanelController.h"
#include "field/objects/PanelGroup.h"
#include "field/objects/TreasureController.h"

namespace vellmoor {

namespace {

using namespace field_support;
using MapObjects = YardTest;

TEST_F(MapObjects, ChestsOpenOnlyUnderTheirCondition) {
  using enum TreasureController::eTreasureGetFlag;
  // The weapon and guard rows swap their two ids, so a check that looked at the wrong equipment
  // slot would fail. The kind 9 is none of the four above it; such a chest opens at 0 and stays
  // shut at 1.
  const struct {
    TreasureController::eTreasureGetFlag kind;
    int opens, refuses;
  } cases[] = {{Flag, -kSolved, kSolved},
               {Level, Data().GetLevel(0), Data().GetLevel(0) + 1},
               {Weapon, Data().GetEquipATID(0), Data().GetEquipDFID(0)},
               {Guard, Data().GetEquipDFID(0), Data().GetEquipATID(0)},
               {static_cast<TreasureController::eTreasureGetFlag>(9), 0, 1}};
  auto& chest = ObjectAt<TreasureController>({8, 1});
  for (auto [kind, opens, refuses] : cases) {
    chest.IsOpen = false;
    chest.GetFlag = kind;
    // The refusing value comes first because `IsOpen` is reset only once per kind; after an
    // opening, a refusal could no longer be seen.
    for (int value : {refuses, opens}) {
      chest.GetFlagValue = value;
      chest.TreasureOpen();
      EXPECT_EQ(chest.IsOpen, value == opens) << static_cast<int>(kind);
    }
  }
}

TEST_F(MapObjects, AChestWhoseItemsAllMissIsEmptyAndLeavesTheMinimap) {
  const auto& icons = Field().MinimapCtrl()->IconList;
  EXPECT_EQ(icons.size(), 5u + 3u);  // The sixth chest is hidden.
  auto& chest = ObjectAt<TreasureController>({8, 1});
  chest.GetFlagValue = 1;
  chest.ItemRate = {30};
  // A draw equal to the rate misses: with a rate of 30, the draw must be below 30 to win the item.
  // The chest still counts as taken and its icon goes, from 8 to 7.
  Random::Script({30});
  chest.TreasureOpen();
  EXPECT_TRUE(driver.Shows("was empty"));
  EXPECT_TRUE(Data().GetTreasure(chest.TreasureID));
  EXPECT_EQ(icons.size(), 7u);
}

TEST_F(MapObjects, AChestListDropsExtraCountsAndEndsWithItsStream) {
  Code list{0, GEventHeader::EV_SET_TREASURE, 0};  // No blocks, the command, and the list's leading word.
  // This chest belongs to the shed, so the yard must show nothing at chip 5, 3 although the
  // command was read in the yard.
  list.Words({610, kShed, 5, 3, 0, 1, -1, 0, 100, 0, -1, -1, -1, 0, 0, 0, 0, -999, 1, 1});
  list.Words({611, kYard, 6, 3, 0, 1, -1, 0, 100});
  // A -1 closes each list. Two items are followed by four counts and a single chance, so the
  // counts are cut to 4 and 5, and the second item gets a chance of 0.
  list.Words({0, 1, -1, /*counts*/ 4, 5, 6, 7, -1, /*chances*/ 30, -1, /*bonus*/ 1, 25, 0, 0, -999, 1, 1});
  const Code directory{0, 7, static_cast<int>(list.bytes.size())};
  WriteResource("Bin/chests", "\1a\n" + directory.bytes + list.bytes);
  WriteResource("Bin/ev_str_chests_en", std::string(13, '\0') + Code{1}.bytes + "chest\n");
  Field().SetEventer("chests", "a");
  driver.Wait(2);
  // The stream stops without its end mark. That is logged and ends the script, but the chests read
  // up to there stay in place.
  EXPECT_NE(driver.log.TakeErrors(), "") << "the list lacks its end mark";
  EXPECT_EQ(Events().GetPlayingCount(), 0);

  const auto& chest = ObjectAt<TreasureController>({6, 3});
  EXPECT_EQ(chest.ItemLength, (std::vector{4, 5}));
  EXPECT_EQ(chest.ItemRate, (std::vector{30, 0}));
  EXPECT_EQ(chest.TreasureValue, 25);
  EXPECT_ANY_THROW(ObjectAt<TreasureController>({5, 3}));
}

TEST_F(MapObjects, AHiddenPickUpDoesNotSparkle) {
  EXPECT_GE(ObjectAt<FieldItemController>({6, 9}).NormalEffIndex, 0);
  EXPECT_EQ(ObjectAt<FieldItemController>({7, 9}).NormalEffIndex, -1);
}

TEST_F(MapObjects, APuzzlesScriptWaitsForAFreeSlot) {
  driver.Run("walk-to puzzle\nwalk-to puzzle 1 0\nwalk-to puzzle 2 0");
  FillScriptSlots();
  ObjectAt<PanelController>({13, 10}).OriginalMethod();
  // The panel is recorded at once, even with the script slots full. Only the script has to wait,
  // and its flag 600 shows that it ran in the end.
  EXPECT_TRUE(Data().GetPanel(20));
  driver.Run("until-flag 600");
}

TEST_F(MapObjects, PanelsSwitchTheirLinksAndMaySolveWithoutTheGoal) {
  auto& first = ObjectAt<PanelController>({11, 10});
  auto& second = ObjectAt<PanelController>({12, 10});
  PanelGroup& group = *first.GroupData;
  EXPECT_FALSE(first.IsCheckCollisionPanel(11, 10));
  group.OnPushStart();
  first.OriginalMethod();
  // A goal reached without success ends the attempt, which is why the group has to be started
  // again below.
  group.OnPushGoal(false);
  EXPECT_FALSE(group.IsStart || group.IsComplete);

  group.OnPushStart();
  group.IsNormalAllLightClear = true;
  // The panel lists itself as a link, and with `IsConnectReverse` set it ends up off after its own
  // step.
  first.connectIdList = {first.id, 99};
  first.IsConnectReverse = true;
  first.OriginalMethod();
  EXPECT_EQ(first.state, PanelController::STATE_OFF);
  // Now the step lights the first panel and its link lights the second. With
  // `IsNormalAllLightClear` that completes the group, with no second call of `OnPushGoal`.
  first.connectIdList = {second.id};
  first.IsConnectReverse = false;
  first.OriginalMethod();
  EXPECT_TRUE(group.IsComplete);
}

TEST_F(MapObjects, AWandererWaitsAndThenWalks) {
  auto& walker = ObjectAt<NonPlayerGeneric>({13, 3});
  walker.SetActionKind(NonPlayerGeneric::eNonPlayerActionKind::TimeMove);
  walker.isActionOption = true;
  walker.actionOption = {2, 2, 0, 0, 1, 3};
  Random::Script({2, 3});  // Two chips, to the left.
  // Frame 115 still lies within the wait; by frame 205 both chips must have been walked.
  driver.Wait(115);
  EXPECT_EQ(ChipOf(walker.Position()), (Chip{13, 3}));
  driver.Wait(90);
  EXPECT_EQ(ChipOf(walker.Position()), (Chip{11, 3}));
}

TEST_F(MapObjects, ZonesCountDownAndPickTheirGroupByWeight) {
  EncountData& zone = *Characters().CtrlEncounter.at(0);
  // A count of 1 survives one check and runs out on the second, which also draws the next count,
  // 25.
  zone.EncRndData = 1;
  Random::Script({25});
  EXPECT_FALSE(zone.CheckRndCount());
  EXPECT_TRUE(zone.CheckRndCount());
  EXPECT_EQ(zone.EncRndData, 25);

  auto& table = *Field().encParent->GetComponentInChildren<EncountTable>();
  auto& rows = table.TableDic.at(zone.CtrlIndex);
  // Numbering the sounds by row lets `TableSE` tell which row was picked.
  for (int row = 0; row < std::ssize(rows); ++row) rows[row].SeID = row;
  // Draws 0 and 2 fall in row 0, while 3 already belongs to row 2; row 1 gets none of them.
  for (auto [draw, row] : {std::pair{0., 0}, {2., 0}, {3., 2}}) {
    Random::Script({draw});
    EXPECT_TRUE(table.CheckEncount(zone.CtrlIndex));
    EXPECT_EQ(Data().TableSE, row);
  }
  // With no weight left there is nothing to pick, and an index without a table is answered the
  // same way instead of failing.
  for (auto& row : rows) row.Rate = 0;
  EXPECT_FALSE(table.CheckEncount(zone.CtrlIndex));
  EXPECT_FALSE(table.CheckEncount(zone.CtrlIndex + 1));
}

}  // namespace

}  // namespace vellmoor
