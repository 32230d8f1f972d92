/*
 * Drives the canvas pad and the sprite pad with simulated fingers and checks the directions,
 * speeds and confirms that come out. A fixture loads a scene, a test sets options and sends
 * touches, and the hook that RunEachFrame installs runs the pad after a frame and copies its
 * answers into move and confirms for the expectations to read. Pad settings are in millimetres but
 * touches are in pixels with y growing upwards, so a fixed position of 15 means pixel 150.
 */
#include "ControlsTest.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/pad/PadController.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/scene/BaseScene.h"

namespace vellmoor {

namespace {

using enum TouchPhase;
using enum BasePad::ePadPartsName;

/// A millimetre is ten pixels, so the pad is 200 pixels across and a drag moves from 20 pixels on.
class Pad : public ControlsTest {
 protected:
  void SetUp() override {
    Screen::dpi = 254;
    Load("  - {name: Canvas, use: PadCanvas}");
    pad = &At<VirtualPadController>("Canvas/Pad");
    pad->padSize = 20;
    pad->moveActionDistance = 1.6f;
    pad->drawRectRange = 50;
    pad->Init();
    RunEachFrame(pad);
  }
  // Screen::dpi is static, so without this reset later tests in the same process would run at 254.
  ~Pad() override { Screen::dpi = 0; }

  template <class AnyPad>
  void RunEachFrame(AnyPad* running) {
    // move holds just the latest frame's answer while confirms adds up, so a confirm flag that
    // stayed up for two frames would count as 2.
    driver.afterFrame = [this, running] {
      running->Run(scene);
      move = running->GetActionMoveFlag();
      confirms += running->GetActionConfirmFlag();
      scene.UpdateAfter();
    };
  }
  // Leaves the finger down; a test sends Ended itself before it holds again.
  void Hold(Vec2 from, Vec2 to) {
    Finger(Began, from);
    Finger(Moved, to);
  }
  bool IsSeen() { return pad->IsActive() && At<CanvasGroup>("Canvas").alpha > 0.5f; }

  VirtualPadController* pad = nullptr;
  BaseScene scene{eSceneKind::Field};
  std::optional<Vec2> move;
  int confirms = 0;
};

TEST(PadDirections, ADiagonalBelongsToTheNextDirectionClockwise) {
  // The cases fit quarter turns that include their lower bound, with zero pointing up and angles
  // growing clockwise: Right starts at pi/4, Down at 3pi/4. Down also crosses the wrap at pi,
  // which is why -3, below -3pi/4, lands there.
  const std::pair<float, BasePad::ePadPartsName> cases[] = {
      {0.7853982f, Right}, {-0.7853982f, Up}, {2.3561945f, Down}, {-2.3561945f, Left}, {-3, Down}};
  for (auto [angle, part] : cases) EXPECT_EQ(BasePad::GetAngleDirection(angle), part) << angle;
}

TEST_F(Pad, ADragMovesAndATapConfirmsForOneFrame) {
  Hold({600, 400}, {600, 419});
  EXPECT_EQ(move, std::nullopt);
  EXPECT_EQ(pad->GetNode().WorldPosition(), Vec3(600, 400, 0));
  // The offset from the first touch is (-30, 10), which snaps to its longer axis.
  Finger(Moved, {570, 410});
  EXPECT_EQ(move, Vec2(-1, 0));
  EXPECT_EQ(pad->GetPadEventAction(), 65);
  Finger(Ended, {570, 410});
  EXPECT_EQ(move, std::nullopt);
  driver.Wait(20);
  EXPECT_FALSE(IsSeen());
  EXPECT_EQ(confirms, 0);

  Hold({600, 400}, {605, 400});
  EXPECT_TRUE(IsSeen()) << "a pad that has faded out comes back";
  Finger(Ended, {605, 400});
  driver.Wait(5);
  EXPECT_EQ(confirms, 1);
}

TEST_F(Pad, AFloatingPadKeepsOffTheEdgesAndOutOfTheButtonsCorner) {
  Hold({1300, 50}, {1300, 100});
  EXPECT_FALSE(IsSeen());
  Finger(Ended, {1300, 100});
  // The finger lands at x 10 but the pad is pushed in to 150, its half width of 100 plus the 50 of
  // drawRectRange. Seen from there a finger at 11 is 139 pixels to the left, so the move is left
  // although the drag went right.
  Hold({10, 400}, {11, 400});
  EXPECT_NEAR(pad->GetNode().position.x, 150, 0.01);
  EXPECT_EQ(move, Vec2(-1, 0));
}

TEST_F(Pad, AFloatingPadThatIsNeverHiddenWaitsForAFingerToBePlaced) {
  pad->padOption.isNonInvisible = true;
  // SetUp ran Init before the option was set, so it has to run again.
  pad->Init();
  EXPECT_EQ(pad->PadTouchIndex, -1);
  EXPECT_EQ(pad->GetNode().AnchoredPosition(), Vec2());
}

TEST_F(Pad, AFixedPadMeasuresFromItsCentreAndLetsGoOutsideItsArea) {
  pad->padOption.isFixed = pad->padOption.isNonInvisible = true;
  pad->padOption.fixedPositionX = pad->padOption.fixedPositionY = 15;
  pad->InitInputSetting(false, true);
  driver.Wait();
  // The drag is one pixel long, but the finger is 150 pixels above the centre at (150, 150), so it
  // moves up at once.
  Hold({150, 300}, {151, 300});
  EXPECT_EQ(move, Vec2(0, 1));
  for (const Vec2& outside : {Vec2(150, 400), Vec2(1000, 150)}) {
    Finger(Moved, outside);
    EXPECT_EQ(move, std::nullopt);
  }
  Finger(Ended, {1000, 150});
  EXPECT_EQ(confirms, 0);
  EXPECT_TRUE(IsSeen());
}

TEST_F(Pad, ALongerDragDashes) {
  pad->padOption.isDash = true;
  pad->padOption.dashDistance = {5, 10, 11};
  pad->padOption.dashSpeed = {1.5f, 2};
  Finger(Began, {600, 400});
  // The first two distances are 50 and 100 pixels: 70 passes one and gives 1.5, 120 passes both
  // and gives 2, and 40 falls back to walking without a new touch.
  for (auto [drag, speed] : {std::pair(70, 1.5f), {120, 2}, {40, 1}}) {
    Finger(Moved, {600 + drag, 400});
    EXPECT_EQ(move, Vec2(speed, 0));
  }
}

// Does not call Pad::SetUp, so pad stays null and IsSeen must not be used here. Tests call Init on
// the sprite pad themselves.
class SpritePad : public Pad {
 protected:
  void SetUp() override {
    Screen::dpi = 254;
    Load(R"(
  - {name: Eye, Camera: {}, BaseCamera: {zoom: 2}}
  - {name: Bare, PadController: {}}
  - name: Sprites
    PadController:
      padObject: .
      padSize: 20
      padTexture: {centerTexture: pad/center, upTexture: pad/up, downTexture: pad/down, rightTexture: pad/right, leftTexture: pad/left}
    children:
      - {name: PadConfirm, SpriteRenderer: {}}
      - {name: PadUp, SpriteRenderer: {}}
      - {name: PadDown, SpriteRenderer: {}}
      - {name: PadRight, SpriteRenderer: {}}
      - {name: PadLeft, SpriteRenderer: {}}
)");
  }
};

TEST_F(SpritePad, StandsInTheWorldUnderTheFingerAtItsTrueSize) {
  At<PadController>("Bare").Init();
  EXPECT_TRUE(driver.log.Contains("Pad のオブジェクトが設定されていないので使用できません"));

  auto& sprites = At<PadController>("Sprites");
  sprites.Init();
  RunEachFrame(&sprites);
  // The view is 4.8 units high over 750 pixels. A quarter of the way up is 187.5 pixels below the
  // middle, and 187.5 / 156.25 gives the y of -1.2.
  Hold({667, 750 / 4.f}, {700, 750 / 4.f});
  EXPECT_EQ(move, Vec2(1, 0));
  EXPECT_NEAR(sprites.GetNode().position.y, -1.2, 0.01);
  const auto& arm = At<SpriteRenderer>("Sprites/PadRight");
  EXPECT_EQ(arm.color, sprites.selectColor);
  const float pixelsPerUnit = 750 / 4.8f, reach = 0.72f + arm.sprite->Size().x / 2 / kPixelsPerUnit;
  EXPECT_NEAR(2 * reach * sprites.GetNode().scale.x * pixelsPerUnit, 200, 0.1);
  Finger(Ended, {700, 750 / 4.f});
  EXPECT_FALSE(sprites.IsActive());

  // Fixed, it answers only within its own area, and here it fades in.
  sprites.padOption = {.isFade = true,
                       .isFadeIn = true,
                       .fadeInTime = 1,
                       .isFixed = true,
                       .fixedPositionX = 10,
                       .fixedPositionY = 40,
                       .fixedCenterPointX = 0};
  // The numbers act as left, bottom, right and top, so x runs from 50 to 200 pixels. A touch at
  // 210 is just outside and one at 100 is inside.
  sprites.touchEnableRectFixed = {5, 30, 20, 70};
  Hold({210, 600}, {211, 600});
  EXPECT_FALSE(sprites.IsActive());
  Finger(Ended, {211, 600});
  Hold({100, 600}, {101, 600});
  EXPECT_EQ(move, Vec2(0, 1));
  // Two frames of Hold and these 28 make 30, half of the one second fade at 60 frames a second.
  driver.Wait(28);
  EXPECT_NEAR(arm.color.a, 0.5, 0.02);
}

TEST_F(SpritePad, WhenFixedTakesTouchesOnlyInItsAreaAndFadesAway) {
  auto& sprites = At<PadController>("Sprites");
  sprites.padOption = {.isFade = true,
                       .isFadeOut = true,
                       .fadeOutTime = 0.5f,
                       .isFixed = true,
                       .fixedPositionX = 20,
                       .fixedPositionY = 20,
                       .fixedCenterPointX = 0};
  sprites.touchEnableRectFixed = {10, 10, 30, 30};
  sprites.Init();
  RunEachFrame(&sprites);
  Hold({350, 200}, {390, 200});
  EXPECT_FALSE(sprites.IsActive());
  Finger(Ended, {390, 200});

  Hold({200, 270}, {200, 280});
  EXPECT_EQ(move, Vec2(0, 1));
  Finger(Ended, {200, 280});
  // The fade out takes 30 frames: 15 leave it about half done, and 20 more carry it past its end.
  driver.Wait(15);
  EXPECT_NEAR(At<SpriteRenderer>("Sprites/PadLeft").color.a, 0.5, 0.1);
  driver.Wait(20);
  EXPECT_FALSE(sprites.IsActive());
  EXPECT_EQ(confirms, 0);
}

}  // namespace

}  // namespace vellmoor
