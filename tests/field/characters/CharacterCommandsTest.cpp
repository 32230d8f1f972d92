/*
 * Runs the event commands that move, show, restyle and group characters on small floors drawn in
 * letters, then reads the outcome from the character manager. Execute plays a script to its end;
 * Start leaves it running, so that a test can look at the floor or clear an obstacle before Finish
 * sees it through. Positions are compared as chips, with row 0 at the top, while facings are
 * vectors whose y points up.
 */
#include "FloorTest.h"
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Time.h"

namespace vellmoor {

namespace {

class CharacterCommands : public FloorTest {
 protected:
  static bool IsShown(int kind, int number) { return Who(kind, number).GetNode().IsActiveSelf(); }
  /// The followers' ids, front to back.
  static std::string Line() {
    // Gives "3@0 2@1 " for follower 3 in front and follower 2 behind it.
    std::string ids;
    for (const auto& follower : Characters().CtrlSub)
      ids += fmt::format("{}@{} ", follower->charaNumber, follower->partyNumber);
    return ids;
  }
};

TEST_F(CharacterCommands, AWalkGoesAlongTheLongerAxisAndMayHoldItsFacing) {
  Build({".....", "1....", "....@"});
  // From (0, 1) to (3, 0) the way is three chips across and one up, so the walk stays in its row
  // and ends at (3, 1). It faces up throughout, although it moves right.
  Start({EV_C_MOVE_POS_HOLD_DIR, kVillager, 1, 3, 0, kUp, EV_C_MOVING_WAIT, kVillager, 1});
  driver.Wait(kStep);
  EXPECT_EQ(Who(kVillager, 1).GetAnimDirection(), Vec2(0, 1));
  Finish();
  EXPECT_EQ(Where(kVillager, 1), (Chip{3, 1}));
  // Now the target is straight below, so the same kind of order does reach it, and the facing
  // follows the movement.
  Execute({EV_C_MOVE_POS, kVillager, 1, 3, 2, EV_C_MOVING_WAIT, kVillager, 1});
  EXPECT_EQ(Where(kVillager, 1), (Chip{3, 2}));
  EXPECT_EQ(Who(kVillager, 1).GetAnimDirection(), Vec2(0, -1));
  Execute({EV_C_DIR_MAIN_PLAYER, kVillager, 1});
  EXPECT_EQ(Who(kVillager, 1).GetAnimDirection(), Vec2(1, 0));
}

TEST_F(CharacterCommands, WalksAndWarpsWaitForTheWayToClear) {
  for (const Code& order :
       {Code{EV_C_MOVE, kLeader, 0, kRight, 2, EV_C_MOVING_WAIT, kLeader, 0}, Code{EV_C_POS, kLeader, 0, 2, 0}}) {
    // The villager stands on the target chip of both orders. The walk does not even set out onto
    // the free chip between, so the leader is still at column 0 after 60 frames.
    Build({"@.1", "..."});
    Start(order);
    driver.Wait(60);
    EXPECT_EQ(Where(), (Chip{0, 0}));
    Characters().SetCharacterMove(kVillager, 1, kDown, 1, kFree);
    Finish();
    EXPECT_EQ(Where(), (Chip{2, 0}));
  }
}

TEST_F(CharacterCommands, AWalkStoppedByAWallLeavesNothingToThePlayersSteps) {
  Build({"@.#", "...", "...", "...", "..."});
  // The wall ends this walk after one of its four chips. Neither the three left over nor the held
  // upward facing may affect the player's step down that follows.
  Execute({EV_C_MOVE_HOLD_DIR, kLeader, 0, kRight, 4, kUp, EV_C_MOVING_WAIT, kLeader, 0});
  Walk(kDownward, 1);
  Rest();
  EXPECT_EQ(ChipOf(Leader().Position()), (Chip{1, 1}));
  EXPECT_EQ(Leader().GetAnimDirection(), Vec2(0, -1));
}

TEST_F(CharacterCommands, NeverWaitForSomeoneWhoIsMissingOrCannotMove) {
  // Runs before any floor has been built, so there is no leader to order about.
  Execute({EV_C_MOVE, kLeader, 0, kUp, 1, EV_C_PARTY_CALL, EV_C_POS, kLeader, 0, 1, 1});
  Build({"@.1"});
  // Without its mover, the villager can be found but cannot walk, which differs from being missing
  // as number 7 is.
  Who(kVillager, 1).moveCtrl->Destroy();
  EXPECT_LT(Execute({EV_C_POS, kVillager, 7, 1, 0, EV_C_MOVING_WAIT, kFollower, 7, EV_C_MOVE, kVillager, 1, kLeft, 1,
                     EV_C_MOVING_WAIT, kVillager, 1, 5027, EV_C_PARTY_STOP}),
            10);
}

TEST_F(CharacterCommands, ACallDoesNotWaitForOneWhoCannotWalk) {
  Build({"@..1"});
  // Here the mover is present but switched off, so the call must pass this member over as well.
  Who(kVillager, 1).moveCtrl->isMove = false;
  EXPECT_LT(Execute({EV_C_NPC_ADD_PARTY, 1, EV_C_PARTY_CALL}), 5);
}

TEST_F(CharacterCommands, AWarpInMidWalkForgetsTheWalksLength) {
  Build({"@....", "1...."});
  // The villager's collision goes off so that the leader can be put on its chip. No wait follows
  // the walk, so the warp interrupts it; the single step afterwards must end one chip on, not
  // three.
  Execute({EV_C_COLL_OFF, kVillager, 1, EV_C_MOVE, kLeader, 0, kRight, 3, EV_C_POS_TO_CHARA, kLeader, 0, kVillager, 1});
  Walk(kRightward, 1);
  Rest();
  EXPECT_EQ(Where(), (Chip{1, 1}));
}

TEST_F(CharacterCommands, SeveralAppearTogetherOrNotAtAll) {
  Build({"@.123"});
  Code showAll{EV_C_ACTIVE_MULTI, 32};
  // The first 29 records name villager 9, who does not exist; the last three give 29 - 28 = 1,
  // then 2 and 3. Those missing must not keep the rest from appearing.
  for (int record = 0; record < 32; ++record) showAll.Words({kVillager, record < 29 ? 9 : record - 28}).Byte(1);
  for (const int number : {1, 2, 3}) Characters().SetActive(kVillager, number, false);
  // Villager 3 now shares the leader's chip, and this one obstacle holds back the other two as
  // well.
  Characters().SetCharacterPosition(kVillager, 3, 0, 0);
  Start(showAll);
  driver.Wait(5);
  EXPECT_FALSE(IsShown(kVillager, 1) || IsShown(kVillager, 2) || IsShown(kVillager, 3));
  Characters().SetCharacterPosition(kLeader, 0, 1, 0);
  Finish();
  EXPECT_TRUE(IsShown(kVillager, 1) && IsShown(kVillager, 2) && IsShown(kVillager, 3));
}

TEST_F(CharacterCommands, DelayedOrdersKeepTheirOwnOperands) {
  Build({"@.12"});
  // With time stopped both delays must still run out. The first order is due after ten frames and
  // hides villager 1 alone; the second hides villager 2 later, so neither may overwrite the
  // other's operands.
  Time::scale = 0;
  Start(Code{EV_C_ACTIVE_FRAME, kVillager, 1}.Byte(0).Words({10, EV_C_ACTIVE_TIME, kVillager, 2}).Byte(0).Words({5}));
  driver.Wait(9);
  EXPECT_TRUE(IsShown(kVillager, 1));
  driver.Wait(3);
  EXPECT_TRUE(!IsShown(kVillager, 1) && IsShown(kVillager, 2));
  driver.Wait(22);
  EXPECT_FALSE(IsShown(kVillager, 2));
}

TEST_F(CharacterCommands, ChangeHowACharacterLooks) {
  Build({"@.1"});
  Execute({EV_C_SET_SCALE,
           kVillager,
           1,
           150,
           -50,
           EV_C_SET_ROTATE,
           kVillager,
           1,
           905,
           EV_C_SET_SPRITE_POS,
           kVillager,
           1,
           25,
           50,
           EV_C_ADD_SPRITE_POS,
           kVillager,
           1,
           25,
           -25,
           EV_C_CHANGE_ANIM_SET,
           kVillager,
           1,
           1,
           1,
           EV_C_MOVE_SPEED,
           kVillager,
           1,
           250,
           EV_C_COLL_OFF,
           kVillager,
           1},
          {"chest"});
  const BaseCharacterController& villager = Who(kVillager, 1);
  // Scale, sprite offset and speed are given in hundredths and the rotation in tenths: 150 is 1.5
  // and 905 is 90.5 degrees. The two offsets add up, 25 + 25 across and 50 - 25 upward.
  EXPECT_TRUE(Equal(villager.GetNode().scale, {1.5f, -0.5f}));
  EXPECT_FLOAT_EQ(villager.GetNode().rotation, 90.5f);
  EXPECT_TRUE(Equal(villager.GetNode().Find("Sprite")->AnchoredPosition(), {0.5f, 0.25f}));
  EXPECT_EQ(villager.animCtrl->set, DirectionAnimationSet::Load("CharaAnime/chest"));
  EXPECT_EQ(villager.animCtrl->animationIndex, 1);
  EXPECT_FLOAT_EQ(villager.moveCtrl->speed, 2.5f);
  EXPECT_FALSE(villager.isColl);
}

TEST_F(CharacterCommands, ThoseWhoJoinWalkBehindEachOtherAndGatherOnACall) {
  Build({".......1", "32@....."}, 1);
  Execute({EV_C_NPC_ADD_PARTY, 2, EV_C_NPC_ADD_PARTY, 3});
  // The leader goes from column 2 to 7, and the others line up behind at 6, 5 and 4, the follower
  // ahead of the villagers who joined.
  Walk(kRightward, 5);
  Rest();
  EXPECT_EQ(Where(kFollower, 1), (Chip{6, 1}));
  EXPECT_EQ(Where(kVillager, 2), (Chip{5, 1}));
  EXPECT_EQ(Where(kVillager, 3), (Chip{4, 1}));

  // This call gathers everybody on the leader's chip and hides the villagers but not the follower;
  // the plain call below hides the follower too.
  Execute({EV_C_PARTY_CALL_NOT_DISABLE});
  EXPECT_EQ(Where(kFollower, 1), Where());
  EXPECT_EQ(Where(kVillager, 3), Where());
  EXPECT_TRUE(IsShown(kFollower, 1) && !IsShown(kVillager, 2) && !IsShown(kVillager, 3));
  Execute({EV_C_PARTY_CALL});
  EXPECT_FALSE(IsShown(kFollower, 1));
}

TEST_F(CharacterCommands, ACalledFollowerGoesRoundAWall) {
  // The wall fills the middle column below row 0, so the way from (0, 2) leads up the left side
  // and then along the top.
  Build({"..@", ".#.", ".#."}, 1);
  Execute({EV_C_POS, kFollower, 1, 0, 2, EV_C_PARTY_CALL});
  EXPECT_EQ(Where(kFollower, 1), Where());
}

TEST_F(CharacterCommands, ThePartyKeepsItsNumbersWithoutGaps) {
  Build({"@"}, 3);
  EXPECT_EQ(Line(), "1@0 2@1 3@2 ");
  // The first order swaps 3 with whoever holds place 0, which gives 3, 2, 1. Place 5 does not
  // exist, so the second changes nothing.
  Execute({EV_C_CHANGE_PARTY_NUMBER, kFollower, 3, 0, EV_C_CHANGE_PARTY_NUMBER, kFollower, 2, 5});
  EXPECT_EQ(Line(), "3@0 2@1 1@2 ");
  Characters().DelParty(2);
  EXPECT_EQ(Line(), "3@0 1@1 ");
}

TEST_F(CharacterCommands, AnEncounterWithAnUnknownKeyIsLoggedAndFreesThePlayer) {
  Build({"@"});
  // The player is stopped first, since a failed encounter would otherwise show no sign of having
  // released the stop.
  Execute({EV_C_NOT_PLAY_ON, EV_ON_ENCOUNT, 42});
  EXPECT_THAT(driver.log.TakeErrors(), testing::HasSubstr("42"));
  EXPECT_FALSE(Events().IsPlayerStopEvent);
}

}  // namespace

}  // namespace vellmoor
