/*
 * Checks buttons and then four separate widgets (fade, save icon, speech window, marquee) by
 * loading a small scene, advancing it frame by frame and reading the live components. The button
 * tests share one page, whose click, hold and pulse behaviour also depends on the managers in the
 * scene. Time is counted in frames, 60 to the second, so a wait of 30 is half a second. Heard
 * hands over the sounds played since it was last asked, so where a test calls it matters.
 */
#include <gmock/gmock.h>

#include "ControlsTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/GMessage.h"
#include "framework/fade/FadeController.h"
#include "framework/fade/FadeSetting.h"
#include "framework/flash/ButtonFlashManager.h"
#include "framework/widgets/ButtonAnimation.h"
#include "framework/widgets/SaveIconController.h"
#include "framework/widgets/ScrollText.h"
#include "framework/widgets/ShowScaleChangeUI.h"

namespace vellmoor {

namespace {

// The centre of the 1334 by 750 screen, where Mirrored sits because it has no position of its own.
const Vec2 kMiddle{667, 375};

class Buttons : public ControlsTest {
 protected:
  void SetUp() override {
    Load(R"(
  - name: Page
    Canvas: {}
    children:
      - {name: Mirrored, size: [90, 90], scale: [-1, 1], Image: {}, Button: {}, ButtonAnimation: {IsHold: true, FlashKind: AlphaOnly}}
      - {name: Mark, Image: {}, SpriteFlashEntry: {EntryImageList: [.], FlashKind: AlphaOnly}}
      - name: Cycle
        position: [200, 0]
        size: [90, 90]
        Image: {}
        Button: {}
        ButtonControllerChangeImage: {actionType: "Yes", changeSprite: [pad/up, pad/down, pad/left]}
)");
    button = &At<ButtonAnimation>("Page/Mirrored");
  }

  ButtonAnimation* button = nullptr;
};

TEST_F(Buttons, AClickRunsItsActionsAndIsSilentWithoutAny) {
  driver.Tap(kMiddle);
  EXPECT_EQ(Heard(), "");
  std::string done;
  // Set and Add build one list that runs in order, hence "ab" ahead of the sound.
  button->SetButtonEvent([&] { done += "a"; });
  button->AddButtonEvent([&] { done += "b"; });
  driver.Tap(kMiddle);
  EXPECT_EQ(done + Heard(), "abse00");

  const auto& cycle = At<ButtonControllerChangeImage>("Page/Cycle");
  // The click moves on before showing, so the first tap shows sprite 1 and the third wraps round
  // to 0.
  for (const int shown : {1, 2, 0}) {
    driver.Tap(kMiddle + Vec2(200, 0));
    EXPECT_EQ(At<Image>("Page/Cycle").sprite, cycle.changeSprite[shown]);
  }
}

TEST_F(Buttons, MayKeepSilentDuringATalkAndStillAnswer) {
  At<ButtonController>("Page/Cycle").isEventCanselSE = true;
  GMessage& talk = *NodeAt("Managers").AddComponent<GMessage>();
  for (const bool isTalking : {true, false}) {
    talk.IsActive = isTalking;
    driver.Tap(kMiddle + Vec2(200, 0));
    EXPECT_EQ(UIManager::Instance()->IsButtonEventYesNo(), true);
    EXPECT_EQ(Heard(), isTalking ? "" : "se00");
  }
}

TEST_F(Buttons, GrowUnderAFingerStayMirroredAndResetWhenHidden) {
  Finger(TouchPhase::Began, kMiddle);
  // The first query uses up the start of the hold, so the second is false though the finger is
  // still down.
  EXPECT_TRUE(button->IsCheckHoldInit());
  EXPECT_FALSE(button->IsCheckHoldInit());
  driver.Wait(5);
  EXPECT_TRUE(button->IsCheckHolding());
  EXPECT_TRUE(Equal(button->GetNode().scale, {-1.2f, 1.2f}));
  // Hiding must restore the scale the button began with, -1 and not 1 in x, and drop the hold
  // without waiting for the finger to lift.
  button->GetNode().SetActive(false);
  EXPECT_EQ(button->GetNode().scale, Vec2(-1, 1));
  EXPECT_FALSE(button->IsCheckHolding());
}

TEST_F(Buttons, ShrinkFromTheSizeThatTheyHadReached) {
  button->OnButtonEnter(false);
  driver.Wait();
  button->OnButtonExit(false);
  // One frame has covered a third of the growth from 1 to 1.2. Shrinking starts from that 1.067;
  // starting from 1.2 would make the button jump.
  EXPECT_NEAR(button->GetNode().scale.y, 1.067, 0.001);
  driver.Wait(4);
  EXPECT_FLOAT_EQ(button->GetNode().scale.y, 1);
  button->SelfButton->interactable = false;
  button->OnButtonEnter(true);
  EXPECT_FLOAT_EQ(button->GetNode().scale.y, 1);
}

TEST_F(Buttons, PulseInStepAndRestWhileDisabled) {
  ButtonFlashManager& flash = *ButtonFlashManager::Instance();
  FlashProcClass& pulse = flash.FlashCtrl[static_cast<int>(eFlashKind::AlphaOnly)];
  pulse.MinColor.a = 0.2f;
  pulse.FlashTime = 0.5f;
  pulse.Restart();
  // References, so they show the current alpha after each wait; the images must outlive them.
  const float &face = At<Image>("Page/Mirrored").color.a, &mark = At<Image>("Page/Mark").color.a;
  // The pulse takes 30 frames from 1 down to 0.2, so 15 frames reach 0.6. The mark matches exactly
  // because both read the same pulse.
  driver.Wait(15);
  EXPECT_NEAR(face, 0.6, 0.001);
  EXPECT_EQ(mark, face);

  button->SelfButton->interactable = false;
  // A disabled button shows full alpha while the shared pulse runs on: 45 frames in, it has turned
  // at 0.2 and climbed back to about 0.6. One frame is worth 0.027, hence the tolerance.
  driver.Wait(30);
  EXPECT_EQ(face, 1);
  EXPECT_NEAR(mark, 0.6, 0.03) << "on its way back";
  button->SelfButton->interactable = true;
  driver.Wait();
  // Unlike a disabled button, one whose flash is switched off keeps the alpha it had. The copy in
  // frozen is by value, since face follows the image.
  flash.SetFlashEnable(button->SelfButton, false);
  const float frozen = face;
  driver.Wait(3);
  EXPECT_EQ(face, frozen);

  button->RemoveFlashManager(false);
  EXPECT_EQ(face, 1);
  const float last = mark;
  driver.Wait(3);
  EXPECT_EQ(mark, last) << "nothing pulses without a button";
}

TEST_F(Buttons, OutliveTheManagersThatTheyRegisteredWith) {
  // The managers have to go first, so that the page is torn down with nothing left to unregister
  // from.
  NodeAt("Managers").Destroy();
  driver.Wait();
  NodeAt("Page").Destroy();
  driver.Wait();
  EXPECT_FALSE(driver.log.Contains("is nothing"));
}

using Widgets = ControlsTest;

TEST_F(Widgets, AFadeClosesInFromTheCornersAndHoldsThePlayerWhileCovered) {
  Load("  - {name: Fade, use: FadeCanvas}");
  auto& fade = At<FadeController>("Fade");
  EXPECT_FALSE(At<FadeSetting>("Fade").IsEnabled());
  fade.SetFadeColor(Color::White());
  fade.FadeIn(2);
  driver.Wait(60);
  EXPECT_NEAR(fade.FadeRane, 0.5, 0.01);
  const Bitmap shot = driver.Screenshot();
  // White cover makes the covered corner brighter than the middle, which is still open at half
  // way.
  EXPECT_GT(shot.At(5, 5)[0], shot.At(667, 375)[0] + 100);
  driver.Wait(62);
  EXPECT_EQ(fade.FadeRane, 1);
  EXPECT_FALSE(fade.IsCheckNowFade(false));
  EXPECT_TRUE(fade.IsCheckNowFade(true));
  fade.IsTouchEnable = true;
  EXPECT_FALSE(fade.IsCheckNowFade(true));

  // The screen is already covered, so there is nothing to fade and the call returns false. It
  // still takes back the touch permission given above.
  EXPECT_FALSE(fade.FadeIn(1));
  EXPECT_TRUE(fade.IsCheckNowFade(true));
  std::string ended;
  EXPECT_TRUE(fade.FadeOut(1, [&] { ended += "slow"; }));
  // A new fade out replaces the running one and drops its callback; 70 frames would have been
  // enough for "slow" to fire too.
  EXPECT_TRUE(fade.FadeOut(0.5f, [&] { ended += "quick"; }));
  driver.Wait(70);
  // With a time of zero the callback runs inside the call, before any frame passes.
  fade.FadeIn(0, [&] { ended += " now"; });
  EXPECT_EQ(ended, "quick now");

  // The fade out ends after 6 frames and its callback starts the fade in, which has 24 of its 60
  // frames behind it at the check: 0.4. Clearing IsFadeRun after the callback would stop the new
  // fade.
  fade.FadeOut(0.1f, [&] { fade.FadeIn(1); });
  driver.Wait(30);
  EXPECT_TRUE(fade.IsFadeRun) << "the end of one fade may start the next";
  EXPECT_NEAR(fade.FadeRane, 0.4, 0.05);
}

TEST_F(Widgets, TheSaveIconPlaysItsFramesOnTheRealClock) {
  Load("  - {name: Save, use: SaveIconCanvas}");
  auto& icon = At<SaveIconController>("Save");
  // Shorter than a frame, so every wait shows the next picture. With Time::scale at 0, a clock
  // that obeys it would never advance.
  icon.FrameSpeed = 0.01f;
  Time::scale = 0;
  const struct {
    int start, end, runs;
    bool isPingPong;
    const char* frames;
  } cases[] = {{-1, -1, -1, false, "0123"},
               {-1, -1, 2, true, "0123210123210"},
               {1, 2, 2, false, "1212"},
               {2, 1, -1, false, "2"},
               {1, 3, 0, true, "1"}};
  for (const auto& [start, end, runs, isPingPong, frames] : cases) {
    std::tie(icon.StartIndex, icon.EndIndex, icon.LoopCount, icon.IsPingPong) = std::tie(start, end, runs, isPingPong);
    std::string seen;
    // The limit of 20 ends the loop if the icon never hides. Calling AnimationSet again in the
    // body checks that a call during play does not restart it.
    for (icon.AnimationSet(); icon.SelfImage->GetNode().IsActiveSelf() && seen.size() < 20; driver.Wait()) {
      icon.AnimationSet();
      seen += std::to_string(std::ranges::find(icon.IconSprite, icon.SelfImage->sprite) - icon.IconSprite.begin());
    }
    EXPECT_EQ(seen, frames);
  }
}

TEST_F(Widgets, ASpeechWindowOpensToFitItsTextAndClosesSilently) {
  Load(
      "  - {name: Speech, Text: {text: Hi}, ShowScaleChangeUI: {SelfRect: ., SelfText: ., TapWaitObject: Mark}, "
      "children: [{name: Mark, Image: {}}]}");
  auto& speech = At<ShowScaleChangeUI>("Speech");
  const auto settle = [&] {
    driver.Until(
        "the window", [&] { return speech.IsEnded; }, 30);
  };
  speech.SetChangeData(true);
  driver.Wait(24);
  // Half of the final 500, with the tap mark still hidden until the window is fully open.
  EXPECT_NEAR(speech.SelfRect->Size().x, 250, 0.1);
  EXPECT_FALSE(NodeAt("Speech/Mark").IsActiveSelf());
  settle();
  EXPECT_EQ(speech.SelfRect->Size(), Vec2(500, 150));
  EXPECT_TRUE(NodeAt("Speech/Mark").IsActiveSelf());
  EXPECT_EQ(Heard(), "se08");

  speech.ChangeSpeed = 0;
  speech.SetChangeData(false);
  settle();
  EXPECT_EQ(speech.SelfRect->Size(), Vec2());
  EXPECT_EQ(Heard(), "");
  speech.SelfText->text = std::string(40, 'W');
  speech.SetChangeData(true);
  settle();
  // Long text sets the width, plus 100; "Hi" was too short for that and got 500.
  EXPECT_EQ(speech.SelfRect->Size().x, speech.SelfText->PreferredWidth() + 100);
}

TEST_F(Widgets, AMarqueeScrollsOnlyWhatIsTooWideAndItsCopyTakesOver) {
  Load(R"(
  - name: Banner
    size: [200, 40]
    ScrollText: {ParentRect: ., SelfText: Text, ContinueScrollText: Copy, ScrollSpeed: 600}
    children: [{name: Text, anchor: left, Text: {text: Hi}}, {name: Copy, anchor: left, Text: {}}]
)");
  auto& marquee = At<ScrollText>("Banner");
  const float &text = NodeAt("Banner/Text").position.x, &copy = NodeAt("Banner/Copy").position.x;
  const auto finishPass = [&] {
    driver.Until(
        "a pass", [&] { return marquee.IsEnd; }, 300);
  };
  driver.Wait(200);
  EXPECT_EQ(text, 0);
  EXPECT_FALSE(NodeAt("Banner/Copy").IsActiveSelf());

  marquee.SetText(std::string(20, 'W'));
  // The scroll waits about 180 frames before it starts, so at 178 the text has not moved, while
  // the copy already stands 150 pixels behind its end.
  driver.Wait(178);
  EXPECT_EQ(text, 0);
  EXPECT_EQ(copy, marquee.SelfText->PreferredWidth() + 150);
  finishPass();
  const float copyWas = copy;
  driver.Wait();
  // At 600 pixels a second a frame moves 10. The text takes over from where the copy was, so the
  // change cannot be seen.
  EXPECT_NEAR(text, copyWas - 10, 0.01);

  marquee.IsContinue = false;
  marquee.LimitScrollCount = 1;
  // Restarts the marquee so that the changed settings apply from its first pass.
  marquee.Initialize();
  finishPass();
  driver.Wait(230);
  EXPECT_EQ(text, 0);
  finishPass();
  EXPECT_FALSE(marquee.IsScroll);
}

}  // namespace

}  // namespace vellmoor
