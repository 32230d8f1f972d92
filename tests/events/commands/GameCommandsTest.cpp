/*
 * Runs short hand-written scripts that change gold, hit points, items, experience and hero points,
 * and compares the game data afterwards. Most tests set a known value, let Execute step the script
 * to its end and read the result back. The last one uses Start and Finish separately, because its
 * script stops for an answer from the player.
 */
#include "events/ScriptTest.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using GameCommands = ScriptTest;

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

TEST_F(GameCommands, CalculateWithGold) {
  constexpr int kGold = GDH::A_GOLD;
  // Factors are percentages and fractions are dropped: 101 * 50 / 100 gives 50, and 101 * 100 /
  // 300 gives 33. Dividing by 0 changes nothing, and subtracting stops at 0. A check that holds
  // jumps to the block after the deletion, so the gold stays; one that fails runs into it.
  const std::pair<Code, int> cases[] = {
      {{EV_GD_SET, 0, kGold, 0, GDH::B_TYPE_VAL, 7, 9}, 7},
      {{EV_GD_SET, 0, kGold, 0, GDH::B_TYPE_OTHER, 7, 9}, 9},
      {{EV_GD_ADD, 0, kGold, 0, 5}, 106},
      {{EV_GD_SUB, 0, kGold, 0, 500}, 0},
      {{EV_GD_MUL, 0, kGold, 0, 50}, 50},
      {{EV_GD_DIV, 0, kGold, 0, 300}, 33},
      {{EV_GD_DIV, 0, kGold, 0, 0}, 101},
      {{EV_GD_DEL, 0, kGold, 0}, 0},
      {Code{EV_GD_CHECK}.Byte(0).Words({0, kGold, 0, 1, 101, 0, GDH::C_BIG_EQUAL, EV_GD_DEL, 0, kGold, 0}).Block(),
       101},
      {Code{EV_GD_CHECK}.Byte(0).Words({0, kGold, 0, 1, 102, 0, GDH::C_BIG_EQUAL, EV_GD_DEL, 0, kGold, 0}).Block(), 0},
  };
  for (const auto& [code, gold] : cases) {
    Data().SetUserGold(101);
    Execute(code);
    EXPECT_EQ(Data().UserGold(), gold) << testing::PrintToString(code.bytes);
  }
}

TEST_F(GameCommands, HitPointsNeverWrapRoundToFull) {
  Execute({EV_GD_SET, 0, GDH::A_AB_HP, 0, GDH::B_TYPE_RATE, 50, 0});
  const int half = Data().GetPartyHP();
  EXPECT_EQ(half, Data().GetPartyMaxHP() / 2);
  Execute({EV_GD_DEL, 0, GDH::A_AB_HP, 0});
  EXPECT_TRUE(driver.log.Contains("未設定のデータです。"));
  EXPECT_EQ(Data().GetPartyHP(), half);
  // One more than is left, which would give -1.
  Execute({EV_GD_SUB, 0, GDH::A_AB_HP, 0, half + 1});
  EXPECT_EQ(Data().GetPartyHP(), 0);
}

TEST_F(GameCommands, ScalingAnItemCountKeepsTheWornCopies) {
  const int weapon = Data().GetEquipATID(0);
  Data().SetItem(weapon, 5);
  Execute({EV_GD_DIV, 0, GDH::A_HAVE_ITEM, weapon, 200});
  EXPECT_EQ(Data().GetItem(weapon, true), 3);
  // Nought percent would leave none, but the worn copy remains.
  Execute({EV_GD_MUL, 0, GDH::A_HAVE_ITEM, weapon, 0});
  EXPECT_EQ(Data().GetItem(weapon, true), 1);
}

TEST_F(GameCommands, ThePartysExperienceGoesToMembersOnly) {
  // The -1 stands for the whole party, which character 1 has not joined.
  Execute({EV_ADD_PARTY, 2, EV_GD_ADD, 0, GDH::A_EXP, -1, 1});
  EXPECT_EQ(Data().dataChara[0][SDH::SD_CHAR_EXP], 1);
  EXPECT_EQ(Data().dataChara[1][SDH::SD_CHAR_EXP], 0);
  EXPECT_EQ(Data().dataChara[2][SDH::SD_CHAR_EXP], 1);
}

TEST_F(GameCommands, ReadTheirOperandsWhenTheirSceneIsAbsent) {
  Code code{EV_CHANGE_MAP, 1, 1, 1, 1, EV_CHANGE_TILE_SET, 1, EV_ON_SHOP_BUY, 25};
  for (int kind = 0; kind < 25; ++kind) code.Words({1});
  code.Words({EV_BT_SK}).Byte(1).Words({1, 1, 1, EV_BT_OF_TALK}).Byte(0);
  code.Words({EV_BT_DF_TALK}).Byte(1).Words({2, 1, 1, -1, EV_CAM_ZOOM_FAD, 1, 1, EV_EF_ON, 600});
  // The flag is set by the last command. Had one before it read too few or too many operands, the
  // script would be out of step and not get there.
  EXPECT_EQ(Execute(code, {"line"}), 8);
  EXPECT_TRUE(Events().CheckFlag(600));
}

TEST_F(GameCommands, SpendingWaitsForTheAnswerAndBranchesOnIt) {
  Data().SetHeroPoint(5);
  // Starts at 1, so that the 0 found later must come from the answer.
  Events().SetJumpNumber(1);
  Start({EV_HERO_SET, LOST_AC_KIND_REC, 2, EV_HERO_WAIT});
  driver.Wait(240);
  EXPECT_TRUE(isHeld);
  driver.Press("A");
  Finish();
  EXPECT_EQ(Events().jumpNumber, 0);
  EXPECT_EQ(Data().HeroPoint(), 3);
}

}  // namespace
}  // namespace vellmoor
