/*
 * Checks how HardKeyManager moves a focus among buttons and images that have entered a group under
 * an index. SetGroup picks the group and a starting index, MoveGroup steps from there, and the
 * focus shows in the scene as an enlarged button or an enabled image. A group that has no members
 * yet is waited for. Buttons and images keep separate focuses, told apart by a kind argument.
 */
#include "ControlsTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ButtonAnimation.h"

namespace vellmoor {

namespace {

using enum eHardKeyButtonKind;
constexpr int kButtons = HardKeyManager::GROUP_KIND_BUTTON, kImages = HardKeyManager::GROUP_KIND_IMAGE;

class FocusGroups : public ControlsTest {
 protected:
  void SetUp() override {
    // Each button in the row is named after its index. The indexes have gaps and the nodes stand
    // out of order, so a move must go by index.
    Load(R"(
  - name: Row
    children:
      - {name: "4", Button: {}, ButtonAnimation: {HardKeyGroup: Battle_Command, HardKeyGroupIndex: 4, actionType: Select, selectNumber: 9}}
      - {name: "0", Button: {}, ButtonAnimation: {HardKeyGroup: Battle_Command, HardKeyGroupIndex: 0, actionType: "No"}}
      - {name: "2", Button: {}, ButtonAnimation: {HardKeyGroup: Battle_Command, HardKeyGroupIndex: 2, actionType: Unique, uniqueType: Back}}
  - {name: Late, active: false, Button: {}, ButtonAnimation: {HardKeyGroup: Title_EulaCheck, HardKeyGroupIndex: 0}}
  - {name: Frame0, Image: {}, HKImageEntry: {HardKeyGroup: Menu_Top_Sel, HardKeyGroupIndex: 0}}
  - {name: Frame1, Image: {}, HKImageEntry: {HardKeyGroup: Menu_Top_Sel, HardKeyGroupIndex: 1}}
)");
  }

  /// The names of the enlarged buttons.
  static std::string Lit() {
    // The names are joined, so a match with one name also proves that no second button is lit.
    std::string names;
    for (const auto* button : World::FindComponents<ButtonAnimation>())
      if (button->State == ButtonAnimation::eButtonState::Big) names += button->GetNode().name;
    return names;
  }
  void Disable(const std::string& name) { At<Button>("Row/" + name).interactable = false; }
};

TEST_F(FocusGroups, MovesSkipGapsAndClampOrWrap) {
  const struct {
    int from, add;
    bool wraps;
    const char* to;
  } cases[] = {{0, 1, false, "2"}, {2, -1, false, "0"}, {0, -1, false, "0"},
               {0, -1, true, "4"}, {4, 1, true, "0"},   {4, 1, false, "4"}};
  for (const auto& [from, add, wraps, to] : cases) {
    // Lets the pause after the previous move run out, or this move could be taken for a held stick
    // and ignored.
    driver.Wait(20);
    Keys().SetGroup(Battle_Command, from);
    Keys().MoveGroup(add, kButtons, wraps);
    EXPECT_EQ(Lit(), to) << from << " by " << add;
    EXPECT_EQ(Heard(), "se01");
  }
}

TEST_F(FocusGroups, AHeldStickMovesAtOnceThenAfterAPauseAndPassesOverDisabledButtons) {
  Disable("2");
  Keys().SetGroup(Battle_Command, 0);
  std::string seen;
  for (int frame = 0; frame < 40; ++frame, driver.Wait()) {
    // Asked in each frame, as a held stick would. The looks at frames 0, 13, 26 and 39 see 4,
    // still 4 during the first pause, then 0 and 4; the disabled 2 is passed over.
    Keys().MoveGroup(1, kButtons, true);
    if (frame % 13 == 0) seen += Lit();
  }
  EXPECT_EQ(seen, "4404");
}

TEST_F(FocusGroups, TheFocusedButtonSaysWhatItStandsFor) {
  Keys().SetGroup(Battle_Command, 0);
  EXPECT_EQ(Keys().GetGroupButtonYesNo(), false);
  Keys().SetGroup(Battle_Command, 2);
  EXPECT_EQ(Keys().GetGroupButtonType(), eButtonUniquType::Back);
  Keys().SetGroup(Battle_Command, 4);
  EXPECT_EQ(Keys().GetGroupButtonYesNo(), std::nullopt);
  EXPECT_EQ(Keys().GetGroupButtonSelNumber(), 9);
  // A focused button that gets disabled no longer answers.
  Disable("4");
  EXPECT_EQ(Keys().GetGroupButtonSelNumber(), -1);
}

TEST_F(FocusGroups, AGroupThatComesLateIsWaitedFor) {
  Keys().SetGroup(Title_EulaCheck, 0);
  driver.Wait(100);
  EXPECT_TRUE(Keys().IsGroupSetWaiting());
  NodeAt("Late").SetActive(true);
  driver.Wait();
  EXPECT_FALSE(Keys().IsGroupSetWaiting());
  EXPECT_EQ(Lit(), "Late");
}

TEST_F(FocusGroups, TheWaitEndsAtItsLimitOnAResetAndWhenNothingIsSelectable) {
  Keys().SetGroup(Shop_List, 0);
  Keys().SetMissNextLimit();
  // The limit ends the wait on frame 31; without it the wait above outlasted 100.
  driver.Wait(30);
  EXPECT_TRUE(Keys().IsGroupSetWaiting());
  driver.Wait();
  EXPECT_FALSE(Keys().IsGroupSetWaiting());

  Keys().SetGroup(Shop_List, 0);
  Keys().InitGroup();
  EXPECT_FALSE(Keys().IsGroupSetWaiting());

  Keys().SetGroup(Battle_Command, 2);
  Keys().SetGroup(Shop_List, 0);
  for (const char* name : {"0", "2", "4"}) Disable(name);
  // The group exists but none of its buttons can be selected, so there is nothing to wait for, and
  // the old focus on 2 is dropped.
  Keys().SetGroup(Battle_Command, 0, true);
  EXPECT_FALSE(Keys().IsGroupSetWaiting());
  EXPECT_EQ(Keys().GroupButtonIndex, -1);
  EXPECT_EQ(Lit(), "");
}

TEST_F(FocusGroups, MembershipIsKeptUpWhileKeysAreOff) {
  Keys().IsProc = false;
  NodeAt("Late").SetActive(true);
  NodeAt("Row/2").Destroy();
  driver.Wait();
  Keys().SetGroup(Title_EulaCheck, 0);
  EXPECT_EQ(Lit(), "");
  Keys().IsProc = true;
  // No frame runs after the keys come back on, so Late must have joined its group while they were
  // off.
  Keys().SetGroup(Title_EulaCheck, 0);
  EXPECT_EQ(Lit(), "Late");
  EXPECT_EQ(Keys().GetGroupDicCount(Battle_Command), -1);
}

TEST_F(FocusGroups, RowsAndButtonsAreFocusedSavedAndRestoredApart) {
  Keys().SetGroup(Menu_Top_Sel, 1);
  Keys().SetGroupImageSelect(true);
  Keys().SetGroup(Battle_Command, 2);
  Keys().SetGroupSave(kImages);
  // Moving to row 0 clears the selected flag and hides frame 1. The restore brings both back, and
  // the button focus stays on 2.
  Keys().SetGroup(Menu_Top_Sel, 0);
  EXPECT_FALSE(Keys().GetGroupImageSelect());
  EXPECT_FALSE(At<Image>("Frame1").IsEnabled());

  Keys().ResotreGroupSave(kImages);
  EXPECT_TRUE(Keys().GetGroupImageSelect());
  EXPECT_EQ(Keys().GetGroupImageRect(), &NodeAt("Frame1"));
  EXPECT_TRUE(At<Image>("Frame1").IsEnabled());
  EXPECT_FALSE(At<Image>("Frame0").IsEnabled());
  EXPECT_EQ(Lit(), "2");
}

}  // namespace

}  // namespace vellmoor
