/*
 * Checks when a field event trigger starts: by flags, by game data, by rectangles that touch or
 * contain each other, and by pauses and dwell times. The first tests call the rectangle arithmetic
 * directly; the rest build a trigger in code on the shared yard and ask it frame by frame whether
 * it starts. The last one runs a placed villager through the real menu and talk instead.
 */
#include "field/YardTest.h"
#include "field/characters/EmotionController.h"
#include "field/eventers/FiledEventer.h"
#include "field/objects/NonPlayerGeneric.h"

namespace vellmoor {

namespace {

using namespace field_support;
using eEventerRect = EventerData::eEventerRect;
using enum EventerData::eRectRequirement;

TEST(ChipRectangles, TurnWithTheirOwner) {
  const ExRect ahead(0, -1, 2, 1);
  // Turning moves the offset and swaps the sides: a 2 by 1 strip ahead becomes 1 by 2 when its
  // owner faces sideways.
  EXPECT_EQ(ahead.Get({0, -1}), ahead);
  EXPECT_EQ(ahead.Get({0, 1}), ExRect(0, 1, 2, 1));
  EXPECT_EQ(ahead.Get({-1, 0}), ExRect(-1, 0, 1, 2));
  EXPECT_EQ(ahead.Get({1, 0}), ExRect(1, 0, 1, 2));
}

TEST(ChipRectangles, TouchOnlyWhenTheyOverlapAndContainWithALittleSlack) {
  // The rectangles count in chips but the offsets do not: one-chip areas still touch at 0.22 and
  // are apart at 0.24. Containment gives up sooner, between 0.035 and 0.045.
  const struct {
    float offset;
    bool collides, contains;
  } cases[] = {{0, true, true},      {0.035f, true, true},  {0.045f, true, false}, {-0.035f, true, false},
               {0.22f, true, false}, {0.24f, false, false}, {-0.24f, false, false}};
  const EventerData::PlacedRect area{{0, 0, 1, 1}, {}};
  for (auto [offset, collides, contains] : cases) {
    const EventerData::PlacedRect target{{0, 0, 1, 1}, {offset, 0, 0}};
    EXPECT_EQ(EventerData::CheckCollisionRect(Collision, area, target), collides) << offset;
    EXPECT_EQ(EventerData::CheckCollisionRect(NotCollision, area, target), !collides) << offset;
    EXPECT_EQ(EventerData::CheckCollisionRect(Contain, area, target), contains) << offset;
  }
}

class Eventers : public YardTest {
 protected:
  Eventers() {
    trigger.eventFileName = "ev_yard";
    trigger.playEventName = "afterthought";
    trigger.SceneKind = eSceneKind::Field;
    // With both optional checks off, only what a test switches on can hold the trigger back.
    trigger.isRect = trigger.isGameData = false;
  }

  /// A one-chip area at the origin, with `target` as what must enter it.
  void WatchTarget(EventerData::eRectRequirement kind) {
    trigger.isRect = true;
    trigger.rectSetting.selfTrigger = eEventerRect::NewCreate;
    trigger.rectSetting.targetTrigger = eEventerRect::NonPlayer;
    trigger.rectSetting.collisionType = kind;
    // The callback reads `target` at each call, so a test moves the target by assigning the
    // member, without setting the delegates again.
    const auto where = [this](eEventerRect side, int = 0) {
      return EventerData::PlacedRect{{0, 0, 1, 1}, side == eEventerRect::NewCreate ? Vec3() : target};
    };
    trigger.SetRectDelegate(where, where, {});
  }

  int StartsIn(int frames) {
    int starts = 0;
    for (; frames > 0; --frames, driver.Wait()) starts += trigger.UpdateEventer().isStarted;
    return starts;
  }

  EventerData trigger;
  Vec3 target;
};

// Full script slots make the first attempt fail, and that must not use up the single permitted
// start. Once the talk is finished the same call succeeds and reports deletion.
TEST_F(Eventers, AreUsedUpOnlyByARealStart) {
  trigger.deleteCount = 1;
  FillScriptSlots();
  EXPECT_FALSE(trigger.UpdateEventer().isDelete);
  player.FinishTalk();
  EXPECT_TRUE(trigger.UpdateEventer().isDelete);
}

TEST_F(Eventers, StartAgainAfterTheirPauseAndDelay) {
  trigger.playWaitTime = 0.5f;
  trigger.playAfterWaitTime = 1;
  // At 60 frames a second the delay ends near frame 30, between the checks at 25 and 35. The pause
  // of 60 frames and a new delay of 30 put the second start near frame 120, between 115 and 130.
  EXPECT_EQ(StartsIn(25), 0);
  EXPECT_EQ(StartsIn(10), 1);
  EXPECT_EQ(StartsIn(80), 0);
  EXPECT_EQ(StartsIn(15), 1);
}

TEST_F(Eventers, TestFlagsAndTheFieldsOwnHitPoints) {
  trigger.SetFlagClass(0, {kSolved, -kSecondThought});
  EXPECT_FALSE(trigger.IsCheckIconShow_2());
  // The first flag class still fails here, so the empty second one shows that a single class that
  // passes is enough.
  trigger.SetFlagClass(1, {});
  EXPECT_TRUE(trigger.IsCheckIconShow_2());

  trigger.isGameData = true;
  auto& test = trigger.gameDataSetting;
  test.dataA = GDH::A_AB_HP;
  test.typeB = GDH::B_TYPE_VAL;
  test.dataB = 7;
  test.dataC = GDH::C_EQUAL;
  EXPECT_FALSE(trigger.IsCheckIconShow_2());
  Data().SetPartyHp(7);
  EXPECT_TRUE(trigger.IsCheckIconShow_2());
}

TEST_F(Eventers, CatchAFastWalkerButNotAWarp) {
  WatchTarget(Contain);
  for (bool isWarp : {false, true}) {
    // Entering at height 1 keeps the approach itself off the area. The step from -0.1 to 0.2 then
    // ends outside on both sides, so only the path between them can count as contact.
    target = {-0.1f, 1, 0};
    trigger.RunRectEventer();
    target.y = 0;
    trigger.RunRectEventer();
    trigger.IsContainIgnore = isWarp;
    target.x = 0.2f;
    EXPECT_EQ(trigger.RunRectEventer(), !isWarp);
  }
}

TEST_F(Eventers, NeedUnbrokenContactToDwell) {
  WatchTarget(Collision);
  trigger.rectSetting.optionKind = EventerData::eRectRequirementOption::TimeWait;
  trigger.rectSetting.optionValue = 1;
  EXPECT_EQ(StartsIn(50), 0);
  // One frame apart restarts the dwell time. Otherwise the next 50 frames would bring the sum to
  // 100, past the 60 that are needed.
  target.x = 1;
  EXPECT_EQ(StartsIn(1), 0);
  target.x = 0;
  EXPECT_EQ(StartsIn(50), 0);
  EXPECT_GT(StartsIn(20), 0);
}

TEST_F(Eventers, OnOneCharacterAllSurviveTheMenuAndEachTakesItsOwnBalloonAway) {
  driver.Run("press Start\nuntil-scene MenuScene\nwait 120\npress B\nuntil-scene FieldScene");
  Events().ms_EV_EF_ON(kSecondThought);
  const Node& villager = ObjectAt<NonPlayerGeneric>(FieldPlayer::Spot("villager")).GetNode();
  EXPECT_EQ(villager.GetComponentsInChildren<EmotionController>().size(), 2u);

  driver.Run("use villager\nfinish-talk");
  EXPECT_TRUE(Events().CheckFlag(kThoughtTwice));
  ASSERT_EQ(villager.GetComponentsInChildren<FiledEventer>().size(), 1u);
  EXPECT_EQ(villager.GetComponentsInChildren<EmotionController>(),
            std::vector{villager.GetComponent<FiledEventer>()->EmoCtrl.Get()});
}

}  // namespace

}  // namespace vellmoor
