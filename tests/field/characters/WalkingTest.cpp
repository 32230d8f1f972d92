/*
 * Steers the leader by held directions and checks steps, followers, bumps, sliding along walls,
 * balloons and encounter zones. Tests push for an exact number of frames, because much of the
 * behaviour depends on how long a direction has been held. Settings such as the slide delay and
 * the debug switches are shared through singletons, so a test sets what it needs before the push
 * that depends on it.
 */
#include "FloorTest.h"
#include "debug/DebugController.h"
#include "engine/render/SpriteRenderer.h"
#include "field/characters/EmotionController.h"
#include "field/encounters/EncountData.h"
#include "field/eventers/FiledEventer.h"
#include "framework/audio/AudioManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {

namespace {

constexpr int kSlideAtOnce = 0, kSlideLate = 2, kNeverSlide = 3;

class Walking : public FloorTest {
 protected:
  static void SetSlide(int setting) { OriginalGameData::Instance()->SetSysDirTime(setting); }

  /// The bumps heard while pushing.
  int Bumps(Vec3 direction, int frames) {
    // Pushes one frame at a time and empties the sound's name after reading it, so a bump is
    // counted once for each time it is asked for.
    int bumps = 0;
    std::string& sound = AudioManager::Instance()->NextSeName;
    for (sound.clear(); frames > 0; --frames) {
      Push(direction, 1);
      bumps += std::exchange(sound, "") == "se05";
    }
    return bumps;
  }

  /// An eventer with a balloon on one chip.
  static EmotionController& AddSign(Chip chip, int icon) {
    auto* sign = Node::Create("Sign")->AddComponent<FiledEventer>();
    sign->GetNode().position = ChipCenter(chip);
    sign->EvData.isGameData = false;
    sign->EvData.rectSetting.selfTrigger = EventerData::eEventerRect::NewCreate;
    // One chip in size, starting at the eventer's own place. It must be set before SetRectAtion
    // puts it to use.
    sign->EvData.rectSetting.SetNewCreateRect(0, 0, 1, 1);
    sign->SetRectAtion();
    sign->EmoCtrl = Template::Named("Balloon").Instantiate(&sign->GetNode())->GetComponent<EmotionController>();
    sign->EmoCtrl->InitSetting(false, icon);
    return *sign->EmoCtrl;
  }
};

TEST_F(Walking, EveryoneCoversTheSameDistanceInEveryFrame) {
  Build({"@..............."}, 3);
  // Five steps let the three followers spread out before anything is measured. With the eight that
  // follow the leader covers 13 of the 15 chips ahead, so the edge does not interfere.
  Push(kRightward, 5 * kStep);
  for (int frame = 0; frame < 8 * kStep; ++frame) {
    const Vec3 leader = Leader().Position(), last = Who(kFollower, 3).Position();
    driver.Wait();
    ASSERT_NEAR(Leader().Position().x - leader.x, kChipSize / kStep, 1e-4) << frame;
    ASSERT_NEAR(Who(kFollower, 3).Position().x - last.x, kChipSize / kStep, 1e-4) << frame;
  }
}

TEST_F(Walking, FollowersFileOutAndTurnWhereTheLeaderTurned) {
  Build({"....", ".###", ".###", "@###"}, 3);
  Walk(kUpward, 3);
  Push(kRightward, 2 * kStep);
  // The leader ends two chips past the corner. The third follower is still below it, which shows
  // that the line follows the path and does not cut across.
  Rest();
  EXPECT_EQ(Where(), (Chip{2, 0}));
  EXPECT_EQ(Where(kFollower, 1), (Chip{1, 0}));
  EXPECT_EQ(Where(kFollower, 2), (Chip{0, 0}));
  EXPECT_EQ(Where(kFollower, 3), (Chip{0, 1}));
  Walk(kLeftward, 2);
  Rest();
  EXPECT_EQ(Where(), (Chip{0, 0})) << "followers never block the leader";
}

TEST_F(Walking, ANewDirectionTakesBackAStepOnlyJustBegun) {
  // After one frame the step right is undone, and the leader goes down in column 0. After three it
  // is completed first, so the way down is in column 1.
  for (auto [frames, column] : {std::pair(1, 0), {3, 1}}) {
    Build({"@..", "...", "..."});
    Push(kRightward, frames);
    Push(kDownward, kStep);
    Rest();
    EXPECT_EQ(Where(), (Chip{column, 1})) << frames;
  }
}

TEST_F(Walking, WallsAndPeopleBumpOnceAndTheMapsEdgeNotAtAll) {
  SetSlide(kNeverSlide);
  Build({".@.#", ".1.."});
  EXPECT_EQ(Bumps(kDownward, 30), 1);
  // One free chip lies before the wall, so the leader steps to column 2, bumps there and stays
  // silent for the rest of the 60 frames.
  EXPECT_EQ(Bumps(kRightward, 60), 1);
  EXPECT_EQ(Bumps(kUpward, 30), 0);
  EXPECT_EQ(Where(), (Chip{2, 0}));

  // With this switch on, the leader walks into the wall that has just stopped it.
  DebugController::Instance()->IsDebugMainPlayerColl = true;
  Walk(kRightward, 1);
  Rest();
  EXPECT_EQ(Where(), (Chip{3, 0}));
}

TEST_F(Walking, TheLeaderSlidesTowardTheNearestOpening) {
  SetSlide(kSlideAtOnce);
  const struct {
    std::vector<std::string> rows;
    Vec3 push;
    Chip end;
  } cases[] = {
      {{"###", "..#", "@##", "..#"}, kRightward, {1, 1}},
      {{"########", "##.#####", "##.#####", "....@..."}, kUpward, {2, 1}},
      {{"#####", "#@..#", "###.#", "#####"}, kDownward, {3, 2}},
      {{"###", "#@.", "###"}, kLeftward, {1, 1}},
  };
  for (const auto& [rows, push, end] : cases) {
    Build(rows);
    bool hasArrived = false;
    for (int frame = 0; frame < 6 * kStep && !hasArrived; ++frame) {
      Push(push, 1);
      // Arrival counts only after a full step's time, so the dead end, whose goal is the starting
      // chip, is really pushed against first. The loop stops on arrival, before more pushing can
      // carry the leader on.
      hasArrived = frame > kStep && Where() == end;
    }
    EXPECT_TRUE(hasArrived) << rows[1];
  }
}

TEST_F(Walking, TheSlideWaitsForItsDelayAndNeverPassesASign) {
  SetSlide(kSlideLate);
  Build({"...", "@#.", "..."});
  // After 34 frames the leader still waits at the wall; by the 42nd the slide has begun, and Rest
  // lets it finish.
  Push(kRightward, 34);
  EXPECT_EQ(Where(), (Chip{0, 1}));
  Push(kRightward, 8);
  Rest();
  EXPECT_EQ(Where(), (Chip{0, 0}));

  Build({"...", "@#.", "..."});
  // The sign stands on the wall chip ahead, so even 90 frames of pushing leave the leader in front
  // of it.
  AddSign({1, 1}, 1);
  Push(kRightward, 90);
  EXPECT_EQ(Where(), (Chip{0, 1}));
}

TEST_F(Walking, ABalloonShowsWhileTheLeaderFacesItsEventer) {
  Build({"@..#", "...."});
  // Two eventers share the chip, and the second has an icon number without a picture: it must have
  // no sprite, and the first must still work.
  const EmotionController &balloon = AddSign({3, 0}, 1), &unknown = AddSign({3, 0}, 99);
  Walk(kRightward, 1);
  Rest();
  EXPECT_FALSE(balloon.IsActive);
  // The second step brings the leader next to the sign; after the first, a chip still lay between
  // them.
  Walk(kRightward, 1);
  Rest();
  EXPECT_TRUE(balloon.IsActive && balloon.emotionSprite->sprite);
  EXPECT_EQ(balloon.GetNode().scale, Vec2(1));
  EXPECT_EQ(unknown.emotionSprite->sprite, nullptr);
  // This is the update that runs during a script, and it must make the balloon fully transparent.
  Characters().DoUpdateEventNow();
  EXPECT_EQ(balloon.emotionSprite->color.a, 0);
}

TEST_F(Walking, OnlyTheFirstActiveZoneCountsAStep) {
  Build({"@......"});
  std::vector<EncountData*> zones;
  // The three zones cover the same row. The first is inactive, so the second takes the three
  // steps, 10 - 3 = 7, and the third stays at 10.
  for (const bool isActive : {false, true, true}) {
    EncountData* zone = zones.emplace_back(Node::Create("Zone")->AddComponent<EncountData>());
    zone->GetNode().SetActive(isActive);
    zone->GetNode().position = ChipCenter({0, 0});
    zone->CollRect = {0, 0, 15, 1};
    zone->EncRndData = 10;
    Characters().EntryEncountData(zone);
  }
  Walk(kRightward, 3);
  Rest();
  // From here on steps are not counted, so the last two leave the 7 as it is.
  DebugController::Instance()->IsDebugEncountCansel = true;
  Walk(kRightward, 2);
  Rest();
  EXPECT_EQ(std::tuple(zones[0]->EncRndData, zones[1]->EncRndData, zones[2]->EncRndData), std::tuple(10, 7, 10));
}

TEST_F(Walking, AWideCharacterReachesRightAndDown) {
  Build({"#####", "#1..#", "#...#", "#@..#", "#####"});
  BaseCharacterController& giant = Who(kVillager, 1);
  giant.collRect = {0, 0, 2, 2};
  // At (2, 2) the body covers columns and rows 2 to 3, which are free. From (3, 1) it would reach
  // into the wall at column 4, and from (1, 3) into row 4.
  EXPECT_FALSE(giant.IsCollisionMap(ChipCenter({2, 2})));
  EXPECT_TRUE(giant.IsCollisionMap(ChipCenter({3, 1})));
  EXPECT_TRUE(giant.IsCollisionMap(ChipCenter({1, 3})));
  // The giant stands at (1, 1) but also fills row 2, so the leader below cannot move up.
  Push(kUpward, 2 * kStep);
  EXPECT_EQ(Where(), (Chip{1, 3}));
}

TEST_F(Walking, ALeaderCaughtInsideSomeoneCanWalkOut) {
  Build({"@1.2"});
  // Puts the leader on the villager's own chip, where collision would otherwise hold it for good.
  Characters().SetCharaPosToChara(kLeader, 0, kVillager, 1);
  Walk(kRightward, 1);
  Rest();
  // Once out, the leader is blocked by people again: villager 2 at column 3 stops it.
  Push(kRightward, 2 * kStep);
  EXPECT_EQ(Where(), (Chip{2, 0}));
}

}  // namespace

}  // namespace vellmoor
