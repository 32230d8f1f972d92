/*
 * Chooses purchases and equipment from the game's data, carries them out by taps, and waits until
 * the data shows the result. IsUpgradeFor is the common test: Finest picks the worthiest item that
 * passes it, for a purchase in Shop or for a change from the bag in Equip. Both search again after
 * each step, since gold, bag and worn items have changed by then.
 */
#include "drive/Shopper.h"

#include "drive/FieldPlayer.h"
#include "engine/core/World.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "menus/lists/ScrollShopList.h"

namespace vellmoor {
using namespace field_support;

namespace {

constexpr int kFewRemedies = 3;
constexpr int kPlentyOfRemedies = 6;
constexpr int kSettleFrames = 10;

int Column(int item, int column) { return Data().itemData[item][column]; }
int Worth(int item) { return Data().GetEquipAT(item) + Data().GetEquipDF(item); }

int Worn(int member, int kind) {
  return kind == GDH::IT_KIND_AT ? Data().GetEquipATID(member) : Data().GetEquipDFID(member);
}

bool IsUpgradeFor(int item, int member) {
  const int kind = Column(item, DLDH::IT_KIND);
  if (member < 0 || (kind != GDH::IT_KIND_AT && kind != GDH::IT_KIND_DF)) return false;
  const int wearers = Data().weaponData[Column(item, DLDH::IT_WE)][DLDH::WE_EQ_FLG];
  // The flags hold one bit per member id: 5, binary 101, lets members 0 and 2 wear the item. It
  // must beat the worn one outright, so equal worth never causes a swap, and the loop in Equip can
  // run out of changes.
  return (wearers >> member & 1) && Worth(item) > Worth(Worn(member, kind));
}

bool CanBuy(int item) {
  return World::FindComponent<ScrollShopList>()->IsCheckBuyItem(Column(item, DLDH::IT_BUY_KIND)) &&
         Column(item, DLDH::IT_BUY_PRICE) <= Data().UserGold();
}

/// The finest of the items that pass the test; -1 when none does.
int Finest(const std::function<bool(int)>& test) {
  int best = -1;
  for (int item = 0; item < Data().GetItemArrayLength(); ++item) {
    // On a tie the lower item number stays.
    if (test(item) && (best < 0 || Worth(item) > Worth(best))) best = item;
  }
  return best;
}

/// More members would gain by it than there are spare copies.
bool IsWanted(int item) {
  // With two members who would gain and one spare copy, 2 > 1 asks for another; with two spares
  // the buying stops.
  return std::ranges::count_if(Data().dataParty, [&](int member) { return IsUpgradeFor(item, member); }) >
         Data().GetItem(item, false);
}

struct Change {
  int slot;
  int item;
};

std::optional<Change> NextChange() {
  for (int slot = 0; slot < std::ssize(Data().dataParty); ++slot) {
    // Weapons and armour compete by worth here, so one worth 12 goes on before one of the other
    // kind worth 9, which a later call finds.
    const int item =
        Finest([&](int i) { return Data().GetItem(i, false) > 0 && IsUpgradeFor(i, Data().dataParty[slot]); });
    if (item >= 0) return Change{slot, item};
  }
  return std::nullopt;
}

}  // namespace

void Shopper::Shop() {
  driver.Until("the shop", [] { return FieldScene::Current()->isEx[FieldScene::IS_SHOP]; });
  driver.Wait(kSettleFrames);
  StockRemedies(kFewRemedies);
  for (int item; (item = Finest([](int i) { return CanBuy(i) && IsWanted(i); })) >= 0;) BuyOne(item);
  StockRemedies(kPlentyOfRemedies);
  driver.TapNode("CanvasShop/Counter/Back");
  FieldPlayer(driver).FinishTalk();
}

// The target is capped by the item's own IT_USE_LEN: 6 wanted with a cap of 4 stops at 4. It also
// stops as soon as CanBuy refuses, so fewer may be bought.
void Shopper::StockRemedies(int wanted) {
  for (int item = 0; item < Data().GetItemArrayLength(); ++item) {
    if (Column(item, DLDH::IT_KIND) != GDH::IT_KIND_REC) continue;
    // Before the equipment is paid for, only the plainest remedy is stocked.
    if (item > 0 && wanted == kFewRemedies) return;
    while (CanBuy(item) && Data().GetItem(item, true) < std::min(wanted, Column(item, DLDH::IT_USE_LEN))) BuyOne(item);
  }
}

void Shopper::BuyOne(int item) {
  // Counted before the taps, because the wait below knows the purchase only by this number rising
  // by one.
  const int owned = Data().GetItem(item, true);
  // The first tap makes an entry current, unless it is already; the next one picks it.
  for (int taps = 0; taps < 2 && !FieldScene::Current()->isEx[FieldScene::IS_SHOP_CHECK]; ++taps) {
    driver.TapListEntry(item);
  }
  driver.TapNode("CanvasShop/Button/Yes");
  driver.Until("the purchase", [&] { return Data().GetItem(item, true) == owned + 1; });
  driver.Wait(kSettleFrames);
}

void Shopper::Equip() {
  FieldPlayer(driver).FinishTalk();
  if (!NextChange()) return;
  driver.TapNode(FSH::MENU_BUTTON_PATH);
  driver.TapNode("StatusButton");
  while (const auto change = NextChange()) {
    const int kind = Column(change->item, DLDH::IT_KIND);
    const auto isWorn = [&] { return Worn(Data().dataParty[change->slot], kind) == change->item; };
    // The buttons count from 1, so slot 0 is Player1.
    driver.TapNode(
        fmt::format("Player{}/ButtonSpace/{}Button", change->slot + 1, kind == GDH::IT_KIND_AT ? "AT" : "DF"));
    driver.Wait(kSettleFrames);
    for (int taps = 0; taps < 2 && !isWorn(); ++taps) driver.TapListEntry(change->item);
    driver.Until("the change of equipment", isWorn);
  }
  driver.TapNode("Canvas_Menu_Status/BackButton");
  driver.TapNode("Canvas_Menu_Top/BackButton");
  driver.Until("the field", FieldPlayer::IsFree);
}

}  // namespace vellmoor
