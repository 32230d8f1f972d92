/*
 * Drives EffectManager through the life of an effect: created hidden from a table row, started at
 * once or after a delay, paused, ended, and its handle given to the next. Because handles are
 * reused, several tests check that late work of an old effect, such as a delayed start or a
 * requested end, does not reach the new holder. Effects belong to a scene kind, and starting,
 * pausing and clearing go by it.
 */
#include "ControlsTest.h"
#include "debug/DebugController.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/core/Random.h"
#include "events/GEvent.h"
#include "framework/effects/EffectManager.h"

namespace vellmoor {

namespace {

constexpr int kAll = EffectManager::SCENE_KIND_ALL, kField = EffectManager::SCENE_KIND_FIELD,
              kBattle = EffectManager::SCENE_KIND_BATTLE;
// The rows of the test's table.
constexpr int kPlain = 0, kCued = 1, kShaking = 2, kBadTemplate = 3, kBadLayer = 4;

class Effects : public ControlsTest {
 protected:
  void SetUp() override {
    WriteResource("Effects/test.yaml", R"(
animations:
  - {frames: 10, fps: 60}
  - {frames: 20, fps: 60, cues: [{frame: 1, number: 7}, {frame: 2, text: 4x}, {frame: 3, text: "1"}, {frame: 10, text: "4"},
                                 {frame: 11, text: "3", number: 16711680}]}
  - {frames: 2, fps: 60, cues: [{frame: 0, text: "2", number: 3}]}
)");
    // There is one template and the scene lists two layers, so template 1 and layer 2 each point
    // just past the end.
    WriteResource("Assets/test.yaml", R"(
effectObject: [Effects/test]
effData: [{speed: 150, battleScale: 20, fieldScale: 50, layer: 1, depth: 100}, {animation: 1}, {animation: 2}, {template: 1}, {layer: 2}]
)");
    Load(R"(
  - {name: Effects, use: Effects, EffectManager: {EffectDataSC: test, ViewLayerList: [0, 1]}, DebugController: {}}
  - {name: Eye, Camera: {}}
  - {name: Back, UIController: {uiKind: Canvas_Battle_BackGround}, children: [{name: BackImage, position: [5, 5]}]}
)");
    effects = EffectManager::Instance();
  }

  int Create(int id, int kind, bool isLoop = false) {
    return effects->CreateEffect(id, {1, 2}, isLoop, 0, 0, kind, kind == kBattle, true);
  }
  int Play(int id, int kind, bool isLoop = false) {
    const int handle = Create(id, kind, isLoop);
    effects->PlayWaitingAnimetionIndex(handle, kind);
    return handle;
  }
  // Needs a live handle: GetViewList gives null for a cleared one.
  EffectManager::EffectViewClass& View(int handle) { return *effects->GetViewList(handle); }
  bool IsShowing(int handle) {
    return View(handle).effect && !View(handle).effect->hidden && View(handle).effect->IsPlaying();
  }

  EffectManager* effects = nullptr;
};

TEST_F(Effects, TakeTheirLookFromTheTableAndRefuseABadRow) {
  DebugController::Instance()->DebugBattleSpeed = 2;
  DebugController::Instance()->IsDebugBattleSpeedEffect = true;
  const int onField = Create(kPlain, kField), inBattle = Create(kPlain, kBattle);
  EXPECT_TRUE(Equal(View(onField).viewObject->position, {1, 2, 0.51f}));
  // The row's fieldScale of 50 becomes 0.005 while its battleScale of 20 becomes 0.02, so the two
  // have different divisors. Speed 150 means 1.5, and only the battle effect takes the debug
  // factor of 2.
  EXPECT_FLOAT_EQ(View(onField).viewObject->scale.x, 0.005f);
  EXPECT_EQ(View(onField).effect->speed, 1.5f);
  EXPECT_TRUE(Equal(View(inBattle).viewObject->position, {1, 2, 0.01f}));
  EXPECT_FLOAT_EQ(View(inBattle).viewObject->scale.x, 0.02f);
  EXPECT_EQ(View(inBattle).effect->speed, 3);
  for (const int id : {-1, kBadTemplate, kBadLayer, 5}) EXPECT_EQ(Create(id, kField), -1) << id;
  // The refused rows left no entry behind.
  EXPECT_EQ(effects->viewList.size(), 2);
}

TEST_F(Effects, AComboHitIsScatteredAndStartsLate) {
  // The scripted values are added to the position: 1 + 0.5 and 2 - 1.
  Random::Script({0.5, -1});
  const int handle = effects->CreateEffect(kPlain, {1, 2}, true, 1, 2, kBattle, true, true);
  EXPECT_EQ(View(handle).viewObject->AnchoredPosition(), Vec2(1.5f, 1));
  effects->PlayWaitingAllAnimetion(kField);
  EXPECT_TRUE(View(handle).isWaiting);
  effects->PlayWaitingAllAnimetion(kBattle);
  driver.Wait(34);
  EXPECT_FALSE(IsShowing(handle));
  driver.Wait(2);
  EXPECT_TRUE(IsShowing(handle));
}

TEST_F(Effects, AnEndedEffectPassesItsHandleOnButNotItsDelayedStart) {
  const int kept = effects->CreateEffect(kPlain, {}, false, 0, 0, kField, false, false);
  const int delayed = effects->CreateEffect(kPlain, {}, false, 1, 0, kField, false, false);
  const int lost = Create(kPlain, kField);
  effects->PlayWaitingAllAnimetion(kAll);
  effects->RequestDestoryIndex(delayed, kField);
  driver.Wait(2);
  // The handle is reused while the old effect's delayed start may still be due; twenty more frames
  // show that it does not wake the new effect, which was never played.
  EXPECT_EQ(Create(kPlain, kField, true), delayed);
  driver.Wait(20);
  EXPECT_FALSE(IsShowing(delayed));
  // Created with a last argument of false, it stays in view after its end; the one created with
  // true has freed its handle.
  EXPECT_TRUE(View(kept).isView);
  EXPECT_EQ(Create(kPlain, kField), lost);
}

TEST_F(Effects, OnePausedDuringItsDelayStaysHiddenUntilItIsResumed) {
  const int handle = effects->CreateEffect(kPlain, {}, true, 1, 0, kField, false, true);
  effects->PlayWaitingAnimetionIndex(handle, kField);
  effects->PauseOn(kField);
  driver.Wait(20);
  EXPECT_FALSE(IsShowing(handle));
  effects->PauseOff(kField);
  // No frame runs in between, so the resume itself must show the effect.
  EXPECT_TRUE(IsShowing(handle));
}

TEST_F(Effects, ClearingASceneKeepsTheOthersHandles) {
  for (const int kind : {kField, kBattle, kAll, kField}) Create(kPlain, kind);
  const Node* last = View(3).viewObject;
  effects->DataClear(kBattle);
  // Clearing battle also takes the effect of kind all. The field effect behind them keeps handle 3
  // and its node, and the next effect fills the lowest gap.
  EXPECT_EQ(effects->GetViewList(1), nullptr);
  EXPECT_EQ(effects->GetViewList(2), nullptr);
  EXPECT_EQ(View(3).viewObject, last);
  EXPECT_EQ(Create(kPlain, kField), 1);

  // The end requested here has had no frame to run in when the handle is cleared and reused, and
  // it must not hit the new effect.
  effects->RequestDestoryIndex(0, kAll);
  effects->DataClear(kAll);
  EXPECT_EQ(Create(kPlain, kField), 0);
  driver.Wait(2);
  EXPECT_TRUE(View(0).isView) << "the cleared effect's end is not the new one's";
  EXPECT_EQ(effects->GetNode().ChildCount(), 1);
}

TEST_F(Effects, CuesSoundFlashAndReleaseAScript) {
  const int handle = Play(kCued, kField);
  // Only the cues up to frame 3 have passed, and the text 4x among them must not act as the 4 at
  // frame 10 does.
  driver.Wait(8);
  EXPECT_EQ(Heard(), "se07");
  EXPECT_TRUE(View(handle).IsEventWait);
  EXPECT_FALSE(GEvent::Instance()->IsFlash);
  driver.Wait(5);
  EXPECT_TRUE(GEvent::Instance()->IsFlash);
  EXPECT_FALSE(View(handle).IsEventWait);
  EXPECT_TRUE(IsShowing(handle));
}

TEST_F(Effects, OverlappingShakesEndAtTheRestPosition) {
  const Node& picture = NodeAt("Back/BackImage");
  bool hasMoved = false;
  // Watched after each frame, since a shake passes through its rest position and a single look
  // could miss it.
  driver.afterFrame = [&] { hasMoved |= picture.AnchoredPosition() != Vec2(5, 5); };
  Play(kShaking, kField);
  driver.Wait(5);
  EXPECT_FALSE(hasMoved);
  // Each shake starts a frame after the last, when the picture may already be displaced, and that
  // place must not become its new rest position.
  for (int i = 0; i < 4; ++i, driver.Wait()) Play(kShaking, kBattle);
  driver.Wait(40);
  EXPECT_TRUE(hasMoved);
  EXPECT_EQ(picture.AnchoredPosition(), Vec2(5, 5));
}

TEST_F(Effects, FieldEffectsFollowTheCameraAndRestWhileTheFieldIsAway) {
  const int handle = Play(kPlain, kField, true), waiting = Create(kPlain, kField);
  const auto pan = [&] {
    NodeAt("Eye").position.x += 1;
    driver.Wait();
    return View(handle).viewObject->position.x;
  };
  effects->TrakingSetIndex(handle, kField, EffectManager::TRAKING_KIND_CAMERA);
  EXPECT_EQ(pan(), 2);
  effects->PauseOn(kField);
  effects->TrakingPauseOn(kField);
  EXPECT_EQ(pan(), 2);
  EXPECT_FALSE(IsShowing(handle));
  effects->PauseOff(kField);
  effects->TrakingPauseOff(kField);
  // The camera has moved three times by now, so 1 + 3 shows that the step missed during the pause
  // is made up.
  EXPECT_EQ(pan(), 4);
  EXPECT_TRUE(IsShowing(handle));
  EXPECT_FALSE(IsShowing(waiting));
}

}  // namespace

}  // namespace vellmoor
