#pragma once

#include "engine/core/Component.h"
#include "field/eventers/ExRect.h"

namespace vellmoor {

class GEvent;

/// An invisible zone of the map that counts the leader's steps down to a battle.
class EncountData : public Component {
 public:
  static constexpr int RATE_LOW = 0, RATE_MIDDLE = 1, RATE_HIGH = 2;

  /// Reads a zone record from its key to its rate type, and draws the first countdown.
  void SetData(GEvent& evt);
  void SetRndData();
  /// Counts one step. True when that ends the countdown; the next one is then already drawn.
  bool CheckRndCount();

  int CtrlIndex = 0;  ///< The key of the zone's rows in the encounter table.
  ExRect CollRect;
  int WeatherType = 0;
  int EncountRateType = 0;
  int EncRndData = 0;  ///< Steps left.
};

}  // namespace vellmoor
