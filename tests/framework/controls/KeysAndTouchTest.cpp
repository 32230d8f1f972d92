/*
 * Feeds raw buttons, stick values and touches and checks what HardKeyManager and TouchManager
 * report for them. Key and Finger each run one frame after feeding, so an edge such as Down or
 * Began has to be asked for before the next frame runs. Lockouts and the time limit of a click are
 * checked by counting frames.
 */
#include "ControlsTest.h"
#include "framework/input/TouchManager.h"

namespace vellmoor {

namespace {

using enum eHardKeyKind;
using eTouchState = TouchManager::eTouchState;

class KeysAndTouch : public ControlsTest {
 protected:
  void SetUp() override { Load(); }
  static TouchManager& Touches() { return *TouchManager::Instance(); }
};

TEST_F(KeysAndTouch, AKeyAnswersToItsOwnEdgeAndSoundsOnlyThen) {
  const auto edges = [] {
    std::string seen;
    for (auto edge : {eHardKeyInput::Down, eHardKeyInput::Hold, eHardKeyInput::Up})
      seen += Keys().GetInputKey(X, edge) ? '1' : '0';
    return seen;
  };
  EXPECT_EQ(edges() + Heard(), "000");
  Key("X", true);
  // The frame of the press answers both Down and Hold, and it is the press that sounds.
  EXPECT_EQ(edges(), "110");
  EXPECT_EQ(Heard(), "se00");
  driver.Wait();
  EXPECT_EQ(edges(), "010");
  Key("X", false);
  EXPECT_EQ(edges(), "001");
}

TEST_F(KeysAndTouch, AnyKeyMeansTheFaceButtonsStartAndBack) {
  const std::pair<const char*, bool> cases[] = {{"A", true},    {"Y", true},  {"Start", true},
                                                {"Back", true}, {"R", false}, {"L2", false}};
  for (auto [key, answers] : cases) {
    Key(key, true);
    EXPECT_EQ(Keys().GetInputKey(AnyKey, eHardKeyInput::Down, true, 7), answers) << key;
    EXPECT_EQ(Heard(), answers ? "se07" : "");
    Key(key, false);
  }
}

TEST_F(KeysAndTouch, OnlyTheBackKeyWorksWithoutAControllerAndNotDuringALockout) {
  Keys().IsProc = false;
  // Fed without a frame of its own, so A and Back go down together.
  Input::FeedButton("A", true);
  Key("Back", true);
  EXPECT_FALSE(Keys().GetInputKey(A));
  // Back stands in for B here and answers even to a question about the Up edge, although it has
  // just gone down.
  EXPECT_TRUE(Keys().GetInputKey(B, eHardKeyInput::Up));
  Keys().SetInputKeyDelay();
  EXPECT_FALSE(Keys().GetInputKey(B));

  Keys().IsProc = true;
  driver.Wait(5);
  // A is still held; the lockout hides it after 5 frames and has ended after 7.
  EXPECT_FALSE(Keys().GetInputKey(A, eHardKeyInput::Hold));
  driver.Wait(2);
  EXPECT_TRUE(Keys().GetInputKey(A, eHardKeyInput::Hold));
  EXPECT_FALSE(Keys().GetInputKey(B));
}

TEST_F(KeysAndTouch, TheStickIsReadByHalvesExceptDuringALockout) {
  driver.SetStick({-1, 0.5f});
  driver.Wait();
  EXPECT_FALSE(Keys().GetInputAxis(L_AxisR));
  EXPECT_TRUE(Keys().GetInputAxis(L_AxisL));
  // The stick does not count as the direction key Left.
  EXPECT_FALSE(Keys().GetInputAxis(Left));
  Keys().CreateAxisVector();
  EXPECT_EQ(Keys().GetAxisVector(), Vec2(-1, 0.5f));
  Keys().SetInputAxisDelay();
  // The vector is a snapshot, so it must be taken again before the lockout shows in it.
  Keys().CreateAxisVector();
  EXPECT_EQ(Keys().GetAxisVector(), Vec2());
}

TEST_F(KeysAndTouch, APhonesOwnSensorsAreNoController) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{}, false}, {{"", "Virtual"}, false}, {{"uinput-fpc", "Pad"}, true}};
  for (const auto& [names, isReal] : cases) {
    Input::SetJoystickNames(names);
    EXPECT_EQ(Keys().IsCheckHardKeyDevice(), isReal);
  }
  EXPECT_TRUE(driver.log.Contains("HARD_KYE_NAME_NONE"));
  // Index 1 shows that the sensor at index 0 was passed over.
  EXPECT_TRUE(driver.log.Contains("HARD_KYE_NAME : [1] Pad"));
}

TEST_F(KeysAndTouch, AClickIsAQuickReleaseNearTheStart) {
  TouchManager::Instance()->clickTimer = 0.15f;  // Whatever the game is tuned to.
  // At 60 frames a second 0.15 seconds is 9 frames, so 9 still makes a click and 10 does not; in
  // the same way 50 units are near enough and 51 are not.
  const struct {
    int frames;
    float distance;
    TouchPhase end;
    bool isClick;
  } cases[] = {{9, 50, TouchPhase::Ended, true},
               {10, 0, TouchPhase::Ended, false},
               {1, 51, TouchPhase::Ended, false},
               {1, 0, TouchPhase::Canceled, false}};
  for (const auto& [frames, distance, end, isClick] : cases) {
    Finger(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(Touches().GetTouch(eTouchState::Began));
    EXPECT_FALSE(Touches().GetTouch(eTouchState::Hold));
    driver.Wait(frames - 1);
    Finger(end, {100 + distance, 100});
    EXPECT_TRUE(Touches().GetTouch(eTouchState::Ended));
    EXPECT_EQ(Touches().GetTouch(eTouchState::Clicked), isClick) << frames << " " << distance;
    driver.Wait();
    EXPECT_EQ(Touches().GetTouchState(0), 0);
  }
}

TEST_F(KeysAndTouch, ADragIsMeasuredFromItsStartAndEndsWhereItLastMoved) {
  Finger(TouchPhase::Began, {100, 100});
  Finger(TouchPhase::Moved, {60, 100});
  EXPECT_TRUE(Touches().GetTouch(eTouchState::Hold));
  EXPECT_FLOAT_EQ(Touches().GetAngleStart(0), -kPi / 2);
  // Moves the init point, from which the distance to the finger at (60, 100) is 180 - 100.
  Touches().SetPositionInitException(0, {60, 180});
  EXPECT_FLOAT_EQ(Touches().GetDistanceInit(0), 80);
  Finger(TouchPhase::Ended, {100, 100});
  // The rectangle holds (60, 100), where the finger last moved, and not (100, 100), where it was
  // lifted.
  EXPECT_TRUE(Touches().GetTouch(eTouchState::Ended, {50, 90, 20, 20}));
  EXPECT_FALSE(Touches().GetTouch(eTouchState::Clicked));
}

}  // namespace

}  // namespace vellmoor
