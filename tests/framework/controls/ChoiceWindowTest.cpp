/*
 * Plays a choice window through taps, keys and time-outs. Ask opens four choices, the last one
 * disabled, and after each frame the driver's hook calls SelectProc, which writes the picked index
 * into jump; a jump still at kUntouched means that no answer was written. Several tests ask the
 * same window again, so that leftovers of an earlier question would show.
 */
#include <gmock/gmock.h>

#include "ControlsTest.h"
#include "engine/ui/Text.h"
#include "framework/widgets/SelectController.h"

namespace vellmoor {

namespace {

constexpr int kUntouched = 99;

class ChoiceWindow : public ControlsTest {
 protected:
  void SetUp() override {
    Load("  - {name: Choice, use: ChoiceCanvas}");
    window = &At<SelectController>("Choice");
    driver.afterFrame = [this] { window->SelectProc(jump); };
  }
  void Ask(int defNumber = 0) {
    jump = kUntouched;
    window->SelectSet(4, {"Ay", "A much longer answer", "Third", "Never"}, {true, true, true, false}, defNumber, true);
    driver.Wait();
  }

  SelectController* window = nullptr;
  int jump = kUntouched;
};

TEST_F(ChoiceWindow, FitsItsButtonsToTheirTextsAndTakesATapOnAnEnabledOne) {
  Ask();
  // The short text gets the minimum width of 175; the long one gets its own width plus 40.
  EXPECT_EQ(window->GetRectList(0)->Size().x, 175);
  EXPECT_EQ(window->GetRectList(1)->Size().x, window->GetTextList(1)->PreferredWidth() + 40);
  driver.Tap(window->GetRectList(3)->WorldRect().Center());
  EXPECT_TRUE(window->IsProc);
  driver.TapText("longer");
  EXPECT_EQ(jump, 1);
  EXPECT_FALSE(driver.Shows("longer"));
}

TEST_F(ChoiceWindow, TheKeysStartOnTheDefaultAndBPicksTheLastChoice) {
  window->SelectSet(2, {"Yes", "No"}, {true, true}, 0, true);
  driver.Press("A");
  // B answers 3 although Ask disables that choice.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"A"}, 2}, {{"Right", "A"}, 1}, {{"Up", "Up", "Down", "A"}, 1}, {{"Left", "A"}, 2}, {{"B"}, 3}};
  for (const auto& [keys, pick] : cases) {
    Ask(2);
    for (const std::string& key : keys) {
      driver.Press(key);
      driver.Wait(20);
    }
    EXPECT_EQ(jump, pick) << keys.front();
  }
}

TEST_F(ChoiceWindow, ATimeOutPicksTheDefaultButNeverAnswersTheNextChoice) {
  Ask(2);
  window->TimeWaitOn(1);
  // One second is 60 frames: 58 are too few, 62 are enough.
  driver.Wait(58);
  EXPECT_EQ(jump, kUntouched);
  driver.Wait(4);
  EXPECT_EQ(jump, 2);

  Ask();
  window->TimeWaitOn(1);
  driver.TapText("Third");
  Ask();
  // Longer than the one-second wait that the tap on Third cut short.
  driver.Wait(90);
  EXPECT_TRUE(window->IsProc);
}

TEST_F(ChoiceWindow, SameOnKeepsTheJumpNumberForOnePick) {
  window->SameOn();
  // The first pick after SameOn leaves jump at 99; the second writes it again.
  for (const int expected : {kUntouched, 2}) {
    Ask();
    driver.TapText("Third");
    EXPECT_EQ(jump, expected);
  }
}

TEST_F(ChoiceWindow, RefusesACountThatItCannotShow) {
  for (const int count : {-1, 1, 7}) {
    // The lists hold ten entries, so only the count can be the reason for refusal.
    EXPECT_FALSE(window->SelectSet(count, std::vector<std::string>(10, "x"), std::vector<bool>(10, true), 0, true));
    EXPECT_THAT(driver.log.TakeErrors(), testing::HasSubstr("cannot show"));
    EXPECT_FALSE(window->IsProc);
  }
}

}  // namespace

}  // namespace vellmoor
