/*
 * Checks the general helpers, from string replacement and angles to timed tasks, canvas scaling,
 * component lookup, host calls and screen measures. Pure functions are called directly; the rest
 * run inside an engine whose frames the driver advances, so a delay or a shake is judged after a
 * counted number of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/screen/SetCanvasBounds.h"
#include "framework/util/MultiDictionary.h"
#include "framework/util/StringExtension.h"
#include "framework/util/Util.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

TEST(StringReplace, RepeatsButAlwaysEnds) {
  EXPECT_EQ(Util::StringReplace("aaa", "aa", "a"), "a");
  // Passes normally repeat, as in aaa, aa, a above. Here the replacement contains the searched
  // text, so repeating would never end, and each occurrence is replaced just once.
  EXPECT_EQ(Util::StringReplace("【名前】, 【名前】?", "【名前】", "x【名前】"), "x【名前】, x【名前】?");
  EXPECT_EQ(Util::StringReplace("abc", "", "x"), "abc");
  // A replacement can also form new matches with its neighbours: aab, abba, bbaba, bbbbaa. The
  // check is only that the call comes back with text.
  EXPECT_FALSE(Util::StringReplace("aab", "ab", "bba").empty());
}

TEST(Angles, AreClockwiseAndSurviveRounding) {
  EXPECT_FLOAT_EQ(Util::AngleDegreeSignVector2({1, 0}, {0, 1}), -90);
  EXPECT_FLOAT_EQ(Util::AngleVector2({0, 0}, {3, 0}), kPi / 2);
  // Rounding can push the cosine of opposite vectors just below -1, where acos gives NaN, and NaN
  // fails this check.
  for (float y = 0.1f; y < 10; y += 0.1f) EXPECT_NEAR(Util::AngleDegreeVector2({1, y}, {-1, -y}), 180, 0.1) << y;
}

TEST(MultiDictionary, KeepsListsInOrderAndKeysWhenEmptied) {
  MultiDictionary<int, char> lists;
  lists.AddRange(3, {'x', 'y', 'x'});
  EXPECT_TRUE(lists.Remove(3, 'x'));
  EXPECT_FALSE(lists.Remove(7, 'x'));
  EXPECT_EQ(lists.Item(3), (std::vector{'y', 'x'}));
  // An empty range still creates its key, so the count is 2, while the absent key 7 simply has 0
  // values.
  lists.AddRange(5, {});
  EXPECT_EQ(lists.Count(), 2);
  EXPECT_EQ(lists.GetValuesCount(7), 0);
}

TEST(StringExtension, ComparesTheShorterWithTheLonger) {
  // The shorter string comes first in both calls, where an ordinary starts-with or ends-with test
  // would say no.
  EXPECT_TRUE(StringExtension::CustomStartsWith("ab", "abc") && StringExtension::CustomEndsWith("bc", "xbc"));
  EXPECT_FALSE(StringExtension::CustomStartsWith("abc", "abd") || StringExtension::CustomEndsWith("abc", "ab"));
}

class TimedTasks : public EngineTest {
 protected:
  Component* owner = Node::Create("Owner")->AddComponent<Component>();
};

TEST_F(TimedTasks, DelaysRunOnTheirOwnClocks) {
  std::string calls;
  // Stops game time, so the game-clock delay does not fire. The real-time one is due after about 6
  // frames, behind the 2-frame one, and a delay of 0 frames runs inside StartTask.
  Time::scale = 0;
  owner->StartTask(Util::DelayMethodFrame(0, [&] { calls += "now "; }));
  owner->StartTask(Util::DelayMethodTime(
      0.1f, [&] { calls += "game "; }, false));
  owner->StartTask(Util::DelayMethodTime(
      0.1f, [&] { calls += "real "; }, true));
  owner->StartTask(Util::DelayMethodFrame(2, [&] { calls += "frames "; }));
  EXPECT_EQ(calls, "now ");
  driver.Wait(30);
  EXPECT_EQ(calls, "now frames real ");
}

TEST_F(TimedTasks, AShakeCyclesAndAFadeEndsOnItsTarget) {
  std::vector<Vec2> places;
  float alpha = -1;
  owner->StartTask(Util::ShakeProc(2, 0.2f, {10, 10}, [&](float x, float y) { places.emplace_back(x, y); }));
  owner->StartTask(Util::ShakeProc(4, 0.2f, {}, [](float, float) { FAIL(); }));
  owner->StartTask(Util::FadeProc(1, 0, 1, [&](float value) { alpha = value; }));
  driver.Wait(30);
  EXPECT_NEAR(alpha, 0.5f, 0.02f);
  driver.Wait(32);
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(places.back(), Vec2(10, 10));
  // The final place was read before this cut. The offsets from (10, 10) run (2, -2), (-2, 0), (0,
  // 0), (0, -2) and then start over.
  places.resize(5);
  EXPECT_EQ(places, (std::vector<Vec2>{{12, 8}, {8, 10}, {10, 10}, {10, 8}, {12, 8}}));
}

TEST(ScreenAdaptation, OneScalerFitsTheReferenceAndTheOtherFillsTheScreen) {
  for (int width : {1000, 1750}) {
    Driver driver({.engine = {.width = width, .height = 750}});
    const auto scaleOf = [](const char* scaler) {
      Node* node = Node::Create("Canvas");
      const Canvas* canvas = node->AddComponent<Canvas>();
      node->Attach(ComponentRegistry::Create(scaler));
      node->CreateComponents();
      return canvas->ScaleFactor();
    };
    // At height 750 the vertical ratio is 1. Width 1000 gives 0.75 and 1750 gives 1.31, so each
    // scaler is bound once by the width and once by the height.
    const float byWidth = static_cast<float>(width) / 1334;
    EXPECT_FLOAT_EQ(scaleOf("CanvasScalerCustom"), std::min(byWidth, 1.0f));
    EXPECT_FLOAT_EQ(scaleOf("CanvasScalerCustom_Reverse"), std::max(byWidth, 1.0f));
  }
}

using Services = EngineTest;

TEST_F(Services, ComponentsAreAddedOnceFoundByExactTypeAndRemoved) {
  Node& node = *Node::Create("Panel");
  node.AddComponent<SetCanvasBounds_OnlyX>();
  // The OnlyX component already counts as a SetCanvasBounds, so nothing is added, but the
  // exact-type lookup below does not accept it.
  Util::AddSafeComponent<SetCanvasBounds>(node, false);
  EXPECT_EQ(Util::GetSafeComponentTypeof<SetCanvasBounds>(node), nullptr);
  EXPECT_TRUE(driver.log.Contains("指定したコンポーネントはアタッチされていません : SetCanvasBounds Panel"));
  const SetCanvasBounds* second = Util::AddSafeComponent<SetCanvasBounds>(node, true);
  EXPECT_EQ(Util::GetSafeComponentTypeof<SetCanvasBounds>(node), second);
  Util::RemoveComponent<SetCanvasBounds_OnlyX>(node, false);
  driver.Wait();
  EXPECT_EQ(Util::GetSafeComponents<SetCanvasBounds>(node).size(), 1u);
}

TEST_F(Services, TheHostIsAskedAndNeedNotExist) {
  EXPECT_EQ(Util::GetAndroidSDKVersion(), 0);
  PluginHost::Register(Util::PLAYER_ACTIVITY_HOST, [](const PluginCall&) -> PluginValue { return 33; });
  EXPECT_EQ(Util::GetAndroidSDKVersion(), 33);
  EXPECT_FALSE(Util::IsCheckAccess()) << "an answer of the wrong type";
  Util::ChangeAspect(375);
  // 375 is half the reference height of 750, so the width sent is half of 1334.
  EXPECT_EQ(driver.pluginCalls.back().arguments, (PluginArguments{667, 375, true}));
}

using ScreenMeasures = EngineTest;

TEST_F(ScreenMeasures, MillimetresNeedNoDensityFromTheDisplay) {
  Screen::dpi = 0;
  // 25.4 mm is one inch, so the fallback amounts to 240 pixels per inch.
  EXPECT_NEAR(Util::GetDisplayPixelRequiredTargetSize(25.4f), 240, 0.01);
}

TEST_F(ScreenMeasures, PanelsStretchToTheSafeArea) {
  LoadSceneText("nodes: [{name: Panel, anchor: top-left, SetCanvasBounds_RateX: {TargetPanels: [.], rateX: 0.5}}]");
  Node& panel = NodeAt("Panel");
  EXPECT_EQ(panel.anchorMax - panel.anchorMin, Vec2(1, 1));
  // The safe area leaves 25 of 100 free on either side; rate 0.5 applies half of that, 0.125.
  panel.GetComponent<SetCanvasBounds>()->UppdateTargetPanels({25, 0, 50, 100}, 100, 100);
  EXPECT_EQ(panel.anchorMin, Vec2(0.125f, 0));
  EXPECT_EQ(panel.anchorMax, Vec2(0.875f, 1));
}

}  // namespace
}  // namespace vellmoor
