// A trigger that starts an event script at certain points of each battle cycle.
#pragma once

#include "field/eventers/EventerData.h"

namespace vellmoor {

class BattleEventer {
 public:
  // The points of a cycle. Timing t answers to bit 1 << t of the mask.
  static constexpr int TIMING_BEFORE_PARTY = 0;
  static constexpr int TIMING_AFTER_PARTY = 1;
  static constexpr int TIMING_BEFORE_ENEMY = 2;

  /// Reads one record from the running command.
  static BattleEventer Read(GEvent& engine);

  bool CheckBattleEventTiming(int mask) const { return (battleEventTiming & mask) != 0; }
  /// True when the event is due at one of the mask's timings and its script has started.
  bool UpdateEventer(int mask) { return CheckBattleEventTiming(mask) && EvData.UpdateEventer().isStarted; }

  int battleEventTiming = 0;
  EventerData EvData;
};

}  // namespace vellmoor
