/*
 * Plays the shared spending dialog and the item and skill lists through scripted keys and taps.
 * The dialog tests pass callbacks that add to one string, so its final text shows which answer
 * came, how often and at what balance. The list tests take the calling scene's part: an afterFrame
 * hook keeps polling the open list, because the list hands its choice back only through those
 * calls.
 */
#include "events/GEvent.h"
#include "framework/scene/BSH.h"
#include "menus/OutfittedTest.h"
#include "menus/lists/ScrollShopList.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
namespace {

class SpendingDialog : public OutfittedTest {
 protected:
  void SetUp() override { OpenMenu(); }

  /// The actions note how much the player had when they ran.
  void Ask(int kind, int price, int currency) {
    // The balance is read when the callback runs, not when it is made, so a test can tell whether
    // the price was already taken.
    const auto note = [this](const char* answer) {
      return [this, answer] { answers += answer + std::to_string(Dialog().GetValueNow()); };
    };
    GEvent::Instance()->SetConsumeUI(false, kind, price, currency, note("yes "), note("no "));
  }
  static ConsumeCheckUI& Dialog() { return *GEvent::Instance()->ConsumeUI(); }

  std::string answers;
};

// The price is the whole purse. A note of 1234 with 0 left afterwards means the action ran first;
// the other order would note "yes 0".
TEST_F(SpendingDialog, RunsTheActionAndThenTakesThePrice) {
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_GATE, 1234, GDH::A_GOLD);
  driver.Run("until-text \"use  1234 GOLD\" 1\nwait 30\ntap-text Yes\nwait 2");
  EXPECT_EQ(answers, "yes 1234");
  EXPECT_EQ(Data().UserGold(), 0);
  EXPECT_FALSE(Dialog().IsProc);
}

TEST_F(SpendingDialog, OffersOnlyNoForAPriceThatCannotBePaid) {
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_BT, 4, GDH::A_HERO_POINT);
  driver.Wait(30);
  EXPECT_FALSE(driver.FindTappableText("Yes"));
  driver.Run("press Left\npress A");
  EXPECT_EQ(answers, "no 3");
  EXPECT_EQ(Data().HeroPoint(), 3);
}

// B and the tap both arrive during the wait. The single "yes 3" shows that the key was dropped and
// the tap held back.
TEST_F(SpendingDialog, IgnoresKeysAtFirstButKeepsATapForLater) {
  Dialog().SelectWaitTime = 3;
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_BT, 1, GDH::A_HERO_POINT);
  driver.Run("press B\ntap-text Yes\nwait 60");
  EXPECT_EQ(answers, "");
  driver.Wait(120);
  EXPECT_EQ(answers, "yes 3");
}

// Only the second request answers: 1234 is the gold balance, where the replaced request would have
// noted 3.
TEST_F(SpendingDialog, GivesTheFocusBackAfterOneRequestReplacedAnother) {
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_BT, 1, GDH::A_HERO_POINT);
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_GATE, 1, GDH::A_GOLD);
  driver.Run("wait 30\npress B");
  EXPECT_EQ(answers, "no 1234");
  EXPECT_EQ(Keys().GetGroupButtonType(), eButtonUniquType::Menu_Recovary);
}

TEST_F(SpendingDialog, GrantsNothingFromTheShowOnlyWindow) {
  Ask(ConsumeCheckUI::CONSUME_AC_KIND_SHOW_ONLY, 1, GDH::A_HERO_POINT);
  driver.Run("wait 30\ntap-text Yes\nwait 2");
  EXPECT_TRUE(Dialog().IsProc);
  driver.Run("tap-text No\nwait 2");
  EXPECT_FALSE(Dialog().IsProc);
  EXPECT_EQ(Data().HeroPoint(), 3);
}

/// The title stands in for a scene with a list open: it has work slots, and is told to keep out of the way.
class PickLists : public OutfittedTest {
 protected:
  static constexpr int kSlot = 1;

  void SetUp() override {
    BootToTitle();
    driver.Wait(120);
    scene = SceneManager::Instance()->GetScene(eSceneKind::Title);
    scene->isEx.assign(scene->isEx.size(), false);
  }
  void TearDown() override {
    // The hooks refer to locals of the test body, which are gone by now.
    driver.afterFrame = nullptr;
    OutfittedTest::TearDown();
  }

  BaseScene* scene = nullptr;
};

TEST_F(PickLists, RefuseToOpenOnItemsThatAreOfNoUseHere) {
  Data().SetItem(ItemNamed("Staff 1"), 1);
  EXPECT_FALSE(scene->OnItemList(kSlot, false));
  EXPECT_FALSE(Ui().IsUIActive(eUIKind::Canvas_List_Item));
  driver.Run("until-text \"You don't have any items.\" 2");
}

TEST_F(PickLists, AskBeforeUsingAnItemInBattle) {
  for (const char* name : {"Candle 1", "Candle 2"}) Data().SetItem(ItemNamed(name), 2);
  ASSERT_TRUE(scene->OnItemList(kSlot, true));
  std::optional<bool> answer;
  // Does a scene's work for each frame: it polls the question while the button part shows, and
  // otherwise the list. Once the list closes it stops, so answer keeps the last value.
  driver.afterFrame = [&] {
    if (!Ui().IsUIActive(eUIKind::Canvas_List_Item)) return;
    if (Part(Panel(eUIKind::Canvas_List_Item), BSH::ITEM_LIST_BUTTON_PATH).IsActiveSelf()) {
      answer = scene->YesNoItemList(kSlot);
    } else {
      scene->SelectItemList(kSlot, true, true);
    }
  };
  // The first tap selects Candle 2 and the second asks about it. After No, Left moves the
  // selection to Candle 1, so there a single tap is enough.
  driver.Run("wait 2\ntap-node Content/1\ntap-node Content/1\nuntil-text \"Use 【Candle 2】?\" 2\ntap-text No");
  driver.Run("until-text \"Owned: 2\" 2\npress Left\nuntil-text \"【Candle 1】\" 1");
  driver.Run("tap-node Content/0\ntap-text Yes\nwait 2");
  EXPECT_EQ(answer, true);
  EXPECT_EQ(scene->exData[kSlot], ItemNamed("Candle 1"));
  EXPECT_FALSE(Ui().IsUIActive(eUIKind::Canvas_List_Item));
}

TEST_F(PickLists, UseOnlyASkillThatIsReady) {
  struct Case {
    const char* entry;
    bool isSilenced;
    eButtonUniquType result;
  };
  // The first skill is always ready, the second only after three attacks.
  for (const Case& c :
       {Case{"Content/0", false, eButtonUniquType::Skill_Use}, Case{"Content/1", false, eButtonUniquType::None},
        Case{"Content/0", true, eButtonUniquType::None}}) {
    ASSERT_TRUE(scene->OnSkillList(kSlot, true, 0, 0, c.isSilenced));
    const Node& view = Part(Panel(eUIKind::Canvas_Battle_Skill), "Base/Image/List/ScrollView");
    EXPECT_EQ(Part(Part(view, c.entry), "Ready").IsActiveSelf(), c.result == eButtonUniquType::Skill_Use);
    auto result = eButtonUniquType::None;
    driver.afterFrame = [&] {
      if (result == eButtonUniquType::None) result = scene->SelectSkillList(kSlot, true, 0, c.isSilenced, 0);
    };
    driver.Wait(2);
    driver.TapNode(c.entry);
    // One tap may only select the entry. Where None is expected, the second tap must come to
    // nothing as well.
    if (result == eButtonUniquType::None) driver.TapNode(c.entry);
    driver.Wait(2);
    EXPECT_EQ(result, c.result) << c.entry;
    // The hook refers to this pass's result, so it has to go before the pass ends.
    driver.afterFrame = nullptr;
    scene->OffSkillList();
  }
}

// Kind n is stocked by bit n - 1. Bits 0, 2 and 31 are set, so kinds 1 and 3 are stocked, while 32
// is refused in spite of its bit.
TEST(ShopList, StocksTheKindsOfItsMaskButNeverTheSignBit) {
  ScrollShopList list;
  list.ShopKind = 0b101 | std::numeric_limits<int>::min();
  const std::pair<int, bool> kinds[] = {{0, false}, {1, true}, {2, false}, {3, true}, {32, false}};
  for (auto [kind, isStocked] : kinds) EXPECT_EQ(list.IsCheckBuyItem(kind), isStocked) << kind;
}

}  // namespace
}  // namespace vellmoor
