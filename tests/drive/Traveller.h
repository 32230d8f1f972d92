// Finds the way from map to map, by the spots named exit_<map> that every map of the story has.
#pragma once

#include "drive/FieldPlayer.h"

namespace vellmoor {

class Traveller {
 public:
  explicit Traveller(Driver& driver) : driver(driver), player(driver) {}

  /// The name of a map's TMX file, such as "moor".
  static std::string MapName(int id);

  /// Walks to that map from wherever the party is, opening the gates in its way.
  void TravelTo(const std::string& map);
  /// Opens the shut gates on the way to a chip of this map. False when a scene interrupts.
  bool ClearWayTo(Chip goal);
  /// Taps that option of the open choice, counting from 1, and reads on.
  void Choose(int option);

 private:
  Driver& driver;
  FieldPlayer player;
};

}  // namespace vellmoor
