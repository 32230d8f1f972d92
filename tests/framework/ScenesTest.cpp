/*
 * Covers what every scene relies on: singletons, the scene registry with its end-of-frame work,
 * and the loading overlay. The scene tests build a small set of managers from text and add a scene
 * that counts its hook calls. The overlay tests feed it small coroutine jobs and watch three
 * things: the trace of the job's steps, the percentages shown and the opacity of the screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/core/DontDestoryCreator.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

struct Lamp : SingletonComponent<Lamp> {};

using Singletons = EngineTest;

TEST_F(Singletons, TheFirstWinsForAsLongAsItLives) {
  EXPECT_EQ(Lamp::Instance(), nullptr);
  EXPECT_TRUE(driver.log.Contains("Lampis nothing"));
  Lamp* first = Node::Create("First")->AddComponent<Lamp>();
  Node::Create("Second")->AddComponent<Lamp>();
  // The duplicate component is gone after this frame, while its node stays.
  driver.Wait();
  EXPECT_EQ(Lamp::Instance(), first);
  EXPECT_EQ(NodeAt("Second").GetComponent<Lamp>(), nullptr);
  // Once the first holder is destroyed the place is free, and the next one created takes it.
  first->GetNode().Destroy();
  driver.Wait();
  const Lamp* third = DontDestoryCreator::CreateObject<Lamp>("Third", eDontDestoryCreator::Manager, false);
  EXPECT_EQ(Lamp::Instance(), third);
  EXPECT_EQ(third->GetNode().name, "Third(Clone)");
}

struct CountingScene : BaseScene {
  CountingScene() : BaseScene(eSceneKind::Menu) { Init(); }
  void OnSceneChangeAfterChild() override { ++hooks; }
  int hooks = 0;
};

class SceneBase : public EngineTest {
 protected:
  void SetUp() override {
    // The managers are loaded before the scene is created, because the scene and the tests reach
    // them through their singletons.
    LoadSceneText("nodes: [{name: Managers, SceneManager: {}, EventSystem: {}, UIManager: {MainEventSystem: .}}]");
    NodeAt("Managers").AddComponent<GEvent>();
    scene = Node::Create("Scene")->AddComponent<CountingScene>();
    driver.Wait();
  }

  CountingScene* scene = nullptr;
};

TEST_F(SceneBase, OneSceneLeavingTakesItsWholeKindOutOfTheRegistry) {
  auto* second = Node::Create("Second")->AddComponent<CountingScene>();
  driver.Wait();
  EXPECT_EQ(SceneManager::Instance()->GetScene<CountingScene>(eSceneKind::Menu), scene);
  // The first scene is still alive, yet its kind can no longer be looked up: leaving clears the
  // entry for the kind, not for the one scene.
  second->Destroy();
  driver.Wait();
  EXPECT_EQ(SceneManager::Instance()->GetScene(eSceneKind::Menu), nullptr);
}

TEST_F(SceneBase, InputReturnsASecondAfterTheChange) {
  UIManager* ui = UIManager::Instance();
  ui->EventSystemDisable();
  scene->OnSceneChangeAfter();
  // The repeated call must not run the hook again.
  scene->OnSceneChangeAfter();
  EXPECT_EQ(scene->hooks, 1);
  // The second is 60 frames long, so input is still off at 58 and back by 62.
  driver.Wait(58);
  EXPECT_FALSE(ui->IsEventSystemEnable());
  driver.Wait(4);
  EXPECT_TRUE(ui->IsEventSystemEnable());
}

TEST_F(SceneBase, TheEndOfTheFrameRunsQueuedActionsOnceAndShiftsTheIds) {
  std::string calls;
  // `name` is captured by value because the loop variable is gone by the time the action runs.
  for (char name : {'a', 'b'}) scene->SetUpdateAfterCallBack([&, name] { calls += name; });
  scene->SetEventID(5);
  scene->SetNextEventID(6);
  scene->UpdateAfter();
  // The next id, 6, moves to the front and also keeps its own place, while the former id, 5, moves
  // to the third.
  EXPECT_EQ(scene->Evt()->t, (std::array{6, 6, 5, 0, 0}));
  scene->UpdateAfter();
  EXPECT_EQ(calls, "ab");
}

TEST_F(SceneBase, AnyHoldOfTheEventEngineStopsThePlayer) {
  GEvent& events = *scene->Evt();
  for (bool* hold : {&events.IsPlayerStopEvent, &events.IsSysMes, &events.IsInputDisable, &events.IsTelop}) {
    EXPECT_FALSE(scene->IsStopEventPlayng());
    *hold = true;
    EXPECT_TRUE(scene->IsStopEventPlayng());
    *hold = false;
  }
}

class Overlay : public EngineTest {
 protected:
  void SetUp() override {
    LoadSceneText("nodes: [{name: Loading, use: LoadingOverlay}]");
    overlay = LoadingManager::Instance();
    driver.afterFrame = [this] {
      // Notes a percentage only when the text changes, so the list holds the sequence of values
      // and not one entry per frame.
      if (percents.empty() || percents.back() != TextAt("Bar/Percent")) percents.push_back(TextAt("Bar/Percent"));
    };
  }

  /// Finishes two of its three planned steps, and half of the last.
  static Steps<float> Job(std::string* trace, char name) {
    for (int step = 0; step < 2; ++step) {
      *trace += name;
      co_yield LoadingManager::Instance()->FinishStep();
    }
    co_yield 0.5f;
  }
  void Start(char name, bool staysUp = false) {
    // The order matters: the overlay is prepared, then given its job with three planned steps, and
    // only then started.
    overlay->InitAction(true, staysUp);
    overlay->SetAction([this, name] { return Job(&trace, name); }, 3);
    overlay->LoadStart();
  }
  void Finish() {
    driver.Until("the end of loading", [this] { return !overlay->IsNowLoading; });
  }
  std::string TextAt(const std::string& path) { return NodeAt("Loading/Screen/" + path).GetComponent<Text>()->text; }
  float Alpha() {
    const Node& screen = NodeAt("Loading/Screen");
    // An inactive screen counts as fully transparent, whatever opacity it was left with.
    return screen.IsActiveSelf() ? screen.GetComponent<CanvasGroup>()->alpha : 0;
  }

  LoadingManager* overlay = nullptr;
  std::string trace;
  std::vector<std::string> percents;
};

TEST_F(Overlay, FadesInRunsTheJobFillsTheBarAndFadesOut) {
  Start('a');
  driver.Wait(9);
  // Half opacity after 9 frames means a fade of about 18. The job must not begin before the screen
  // is covered.
  EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
  EXPECT_EQ(trace, "");
  Finish();
  // One and two of three steps give 33 and 66, and half of the last gives 83; fractions are cut
  // off, not rounded.
  EXPECT_EQ(percents, (std::vector<std::string>{"0 %", "33 %", "66 %", "83 %", "100 %"}));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(Overlay, KeptUpItCyclesItsDotsAndStartsTheNextJobAtOnce) {
  Start('a', true);
  Finish();
  std::string cycle;
  for (int change = 0; change < 3; ++change, driver.Wait(16)) cycle += TextAt("Corner/Text") + "|";
  EXPECT_EQ(cycle, "Now Loading. . |Now Loading. . . |Now Loading. |");
  Start('b');
  // The screen already covers everything, so the first step of b runs within the start itself,
  // with no fade and no frame in between.
  EXPECT_EQ(trace, "aab");
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(Overlay, AJobStartedDuringAnotherOrItsFadeRunsAfterItUnderCover) {
  // Frame 5 falls within the fade-in of the first job, and the other two come later in its run. In
  // each case the steps must not mix, as in "abab", and the screen must still be opaque when the
  // second job ends.
  for (int frames : {5, 19, 30}) {
    trace.clear();
    Start('a');
    driver.Wait(frames);
    Start('b');
    driver.Until("the second job", [this] { return trace.ends_with("bb"); });
    EXPECT_EQ(trace, "aabb");
    EXPECT_EQ(Alpha(), 1);
    Finish();
    EXPECT_EQ(Alpha(), 0);
  }
}

}  // namespace
}  // namespace vellmoor
