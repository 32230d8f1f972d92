// The merchant of the test yard, by touch alone.
#include <gmock/gmock.h>

#include "field/YardTest.h"
#include "menus/lists/ScrollShopList.h"

namespace vellmoor {

namespace {

using namespace field_support;

class Shop : public YardTest {
 protected:
  static constexpr int kBeads = 12;

  /// From here on the player has no controller.
  void OpenSellList() {
    driver.Run("use merchant\nfinish-talk");
    Keys().IsProc = false;
    driver.Run("tap-text Sell\nwait 5");
  }

  static int Item(const std::string& name) {
    for (int id = 0; id < Data().GetItemArrayLength(); ++id) {
      if (ItemName(id) == name) return id;
    }
    throw std::runtime_error("no item " + name);
  }
  static std::string Bead(int number) { return "Bead " + std::to_string(number); }
  static ScrollShopList& List() { return *World::FindComponent<ScrollShopList>(); }
  static bool IsCounting() { return Field().isEx[FieldScene::IS_SHOP_CHECK]; }
  static int Highlighted() { return Field().exData[FieldScene::I_ITEM_LIST_ID]; }
};

// More beads than the list has rows for, so that it recycles; after the sale the list is not set up anew as on opening.
TEST_F(Shop, SellingTheLastCopyRebuildsTheListWithNothingChosen) {
  for (int id = 0; id < Data().GetItemArrayLength(); ++id) Data().AddItem(id, -Data().GetItem(id, true));
  for (int number = 1; number <= kBeads; ++number) Data().AddItem(Item(Bead(number)), 1);
  OpenSellList();
  const float start = List().AnchoredPosition();
  driver.Run("drag 400 600 400 350 20\nwait 60");
  ASSERT_LT(List().AnchoredPosition(), start - 2 * List().NodeScale());

  driver.Run("tap-text \"Bead 6\"\ntap-text \"Bead 6\"\ntap-node Button/Yes\nwait 2");
  EXPECT_EQ(Data().GetItem(Item(Bead(6)), true), 0);
  EXPECT_EQ(List().FindButton(Item(Bead(6))), nullptr);
  EXPECT_EQ(Highlighted(), Item(Bead(6))) << "no other row is chosen for the player";
  EXPECT_EQ(List().NowSelectID, -1);
  EXPECT_TRUE(driver.Shows("Owned: 0"));

  // A vertical list is written back at or before its start, and springs back to its first row.
  driver.Wait(60);
  EXPECT_NEAR(List().AnchoredPosition(), start, 0.5f);

  driver.TapText(Bead(1));
  EXPECT_FALSE(IsCounting()) << "the first tap only highlights";
  EXPECT_EQ(Highlighted(), Item(Bead(1)));
  EXPECT_TRUE(driver.Shows("Owned: 1"));
  driver.TapText(Bead(1));
  EXPECT_TRUE(IsCounting());
}

}  // namespace

}  // namespace vellmoor
