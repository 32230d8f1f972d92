/*
 * Feeds touches, keys and frames into NovaLib_GSystem and asks its polling methods what happened.
 * A touch passes through touchesBegan, touchesMoved and touchesEnded, and its end becomes visible
 * to the click and push checks after setClicked, so that call sits between input and question. The
 * touch tests call allInit first. The remaining tests cover text helpers, the plugin switch and
 * the frame meter.
 */
#include <gmock/gmock.h>

#include "events/system/NovaLib_GSystem.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class LegacyServices : public EngineTest {
 protected:
  NovaLib_GSystem& system = *Node::Create("Library")->AddComponent<NovaLib_GSystem>();
};

// At 60 frames a second the cases last 0.3, 0.6 and 0.8 seconds. A click tolerates 10 pixels but
// not 20 and is gone by 0.6 seconds; a release still counts at 0.6 but not at 0.8. A flick needs
// movement.
TEST_F(LegacyServices, ATouchLatchesByHowLongAndHowFarItWent) {
  struct Case {
    int frames, distance;
    bool click, release, flick;
  };
  system.allInit(60);
  for (const Case c : {Case{18, 10, true, true, true},
                       {18, 0, true, true, false},
                       {18, 20, false, true, true},
                       {36, 0, false, true, false},
                       {48, 0, false, false, false}}) {
    system.touchesBegan(2, 77, 100, 100);
    driver.Wait(c.frames);
    system.touchesMoved(2, 100 + c.distance, 100);
    system.touchesEnded(2, 77, 100 + c.distance, 100);
    EXPECT_FALSE(system.checkClick());
    system.setClicked();
    // The touch ends at y 100, exactly on the lower edge 90 + 10, so edges belong to the
    // rectangle.
    EXPECT_EQ(
        std::tuple(system.checkClickRect(100, 90, 20, 10), system.checkPushRect(100, 90, 20, 10), system.ppFlicked[2]),
        std::tuple(c.click, c.release, c.flick))
        << c.frames << " frames, " << c.distance << " pixels";
    EXPECT_EQ(system.getMTouch(2), -1);
    // A second call with no new touch clears the latched result; the next case expects no click
    // before its own call.
    system.setClicked();
  }
}

TEST_F(LegacyServices, RectangleTestsTellTouchesApart) {
  system.allInit(60);
  // Touches begin in the order 3, 1, 4, one frame apart, at x 30, 10 and 40. The waits give them
  // different ages, which decide the order of the answers below.
  for (const int slot : {3, 1, 4}) {
    system.touchesBegan(slot, slot, 10 * slot, 0);
    driver.Wait();
  }
  system.touchesMoved(1, 125, 0);
  // Starting points count here: 30 and 10 lie inside and 40 does not, although slot 1 has since
  // moved to 125.
  ASSERT_EQ(system.checkStartRectMulti(0, 0, 30, 0), 2);
  EXPECT_EQ(std::pair(system.ppNow[0], system.ppNow[1]), std::pair(3, 1));
  EXPECT_EQ(system.checkTouchTapRect(0, 0, 50, 0), 1);
  EXPECT_EQ(system.ctPP, 3);
  EXPECT_TRUE(system.checkStartRectOne(1, 0, 0, 50, 0));
  EXPECT_FALSE(system.checkTouchRectOne(1, 0, 0, 50, 0));
  EXPECT_FALSE(system.checkTouchRectOne(5, 0, 0, 50, 0));

  system.touchesEnded(4, 4, 40, 0);
  system.touchesEnded(1, 1, 125, 0);
  system.setClicked();
  // Slot 3 is still held inside and alone would give 1. The release of slot 4 at 40 takes
  // precedence and gives 2.
  EXPECT_EQ(system.checkTouchTapRect(0, 0, 50, 0), 2);
  system.checkPushRect(0, 0, 100, 100);
  EXPECT_EQ(system.ctPP, 4);
  // With the last argument true the answer becomes slot 1, which was released outside at 125 but
  // had begun inside at 10.
  system.checkPushRect(0, 0, 100, 100, true);
  EXPECT_EQ(system.ctPP, 1);

  system.disableTouch();
  EXPECT_FALSE(system.checkTouch() || system.checkClick() || system.checkTouchTapRect(0, 0, 50, 0));
}

TEST_F(LegacyServices, RecordsNeedTheSetUpAndStopAt256) {
  system.drSet(0, 1, 2, 3, 4);
  EXPECT_TRUE(system.drRect.empty());
  system.allInit(60);
  for (int i = 0; i < 300; ++i) system.drSet(0, i, 0, 1, 1);
  // Records after the 256th are dropped and the old ones stay, so the last one kept has index 255.
  EXPECT_EQ(system.drRect.back().area.x, 255);
}

TEST_F(LegacyServices, TheBackKeyIsReportedOnceEvenWhenAlreadyReleased) {
  system.keyPressed("A");
  EXPECT_EQ(system.getKeyPadState(), 0);
  system.keyPressed("Back");
  // Press and release both happen before the first poll, so the press must be remembered until it
  // is read once.
  system.keyReleased("Back");
  EXPECT_EQ(system.getKeyPadState(), system.pushBack);
  EXPECT_EQ(system.getKeyPadState(), 0);
}

TEST_F(LegacyServices, TextsAndNumbers) {
  // Removal repeats until nothing matches: aabb becomes ab and then nothing. A replacement that
  // contains the search text is applied once per match. Padding counts 灯 as two columns, so five
  // columns leave two spaces.
  const std::pair<std::string, const char*> cases[] = {
      {system.strSwap("aabb-ab", "ab", ""), "-"}, {system.strSwap("a-a", "a", "aa"), "aa-aa"},
      {system.strSwap("abc", "", "x"), "abc"},    {system.addZero(-5, 4), "00-5"},
      {system.addSSpace(1234, 2), "1234"},        {system.addSpace("灯a", 5), "灯a  "},
      {system.addSpaceList("abc", 3), "abc＠3"},  {system.addSSpaceList(5, 2), "＠-2 5"}};
  for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
  EXPECT_FALSE(system.strSwap("aabb", "ab", "bbaa").empty());  // This one would grow for ever.

  std::vector<int> positions;
  for (int timer = 0; timer < 8; ++timer) positions.push_back(system.getReturnPos(timer, 3));
  // The position runs there and back with both ends repeated, a period of 2 * 3 = 6. Timer 3 gives
  // 6 - 1 - 3 = 2. A range of 0 returns the timer itself.
  EXPECT_THAT(positions, testing::ElementsAre(0, 1, 2, 2, 1, 0, 0, 1));
  EXPECT_EQ(system.getReturnPos(5, 0), 5);
}

TEST_F(LegacyServices, TheSupportPluginIsAskedOnlyOnceItIsInUse) {
  // The device is online from the start, so the 0 below comes from the plugin not being in use
  // yet.
  driver.desktop.isOnline = true;
  system.startSetup();
  EXPECT_EQ(system.reachable(PluginActivity()), 0);
  EXPECT_TRUE(driver.pluginCalls.empty());

  system.SetJixtuki();
  EXPECT_EQ(system.reachable(PluginActivity()), 1);
  EXPECT_EQ(system.addSpace("灯", 3), "灯 ");
  EXPECT_EQ(driver.pluginCalls.back().method, "returnShiftJisBytes");
  EXPECT_EQ(system.httpGetData("https://example.org"), "");
}

TEST_F(LegacyServices, TheMeterFindsTheFrameRateAndNotesARelease) {
  system.DebugInit(true);
  driver.afterFrame = [&] { system.DebugProc(); };
  driver.Wait(40);
  EXPECT_NEAR(system.fps_debug, 60, 0.1);
  system.ReleaseResouce();
  driver.Wait(2);
  // The release is noted on the frame after the 40 already waited, at 41 / 60 seconds. The
  // tolerance is slightly more than one frame.
  EXPECT_NEAR(system.lastCollect, 41 / 60.0, 0.02);
}

}  // namespace
}  // namespace vellmoor
