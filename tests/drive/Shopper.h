// Spends the party's gold and hands out its equipment as a sensible player would, by touch alone.
#pragma once

#include "drive/Driver.h"

namespace vellmoor {

/// It reads the game's state only to decide; everything it does goes through taps.
class Shopper {
 public:
  explicit Shopper(Driver& driver) : driver(driver) {}

  /// In the open shop: buys a few remedies, then every upgrade it can afford, then more remedies, and leaves.
  void Shop();
  /// From the field: gives each member the best that the bag holds, if anything there is better.
  void Equip();

 private:
  void StockRemedies(int wanted);
  void BuyOne(int item);

  Driver& driver;
};

}  // namespace vellmoor
