#pragma once

#include <vector>

#include "field/objects/OpenableController.h"

namespace vellmoor {

/// A chest: items, each with its own chance, and a bonus. Once opened it stays open for good.
class TreasureController : public OpenableController {
 public:
  enum class eTreaureType { Normal, Gold, Exp, HeroPoint };
  enum class eTreasureGetFlag { None, Flag, Gold, Level, Weapon, Guard, HeroPoint };

  /// In a record's list of counts or chances: one of each item, or each for certain.
  static constexpr int ITEM_ALL_SET = -99;

  /// Reads a chest record from its animation indices on.
  void CreateTreasure(int id, GEvent& evt);
  void TreasureOpen();

  void OriginalMethod() override { TreasureOpen(); }
  bool IsCheckOpenTreasure() override { return !CanBeOpened(); }
  bool IsCheckTreasureHero() const override { return GetFlag == eTreasureGetFlag::HeroPoint; }
  void OnCreate() override;

  int TreasureID = -1;
  /// Of one length: item, count, and chance in percent.
  std::vector<int> ItemID, ItemLength, ItemRate;
  eTreaureType TreasureType = eTreaureType::Normal;
  int TreasureValue = 0;
  eTreasureGetFlag GetFlag = eTreasureGetFlag::None;
  int GetFlagValue = 0;

 private:
  void Open() override { GetTreasureItem(); }
  void GetTreasureItem();
  /// Returns what the message calls the bonus; empty for none.
  std::string GrantBonus() const;
};

}  // namespace vellmoor
