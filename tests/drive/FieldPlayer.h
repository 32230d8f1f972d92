#pragma once

#include <optional>

#include "drive/Driver.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

class FieldScene;

/// Plays the field as a player would: with the stick and the A key or, without a controller, on the touch pad.
class FieldPlayer {
 public:
  explicit FieldPlayer(Driver& driver) : usesPad(driver.GetOptions().touchOnly), driver(driver) {}

  /// The field is there and idle: no script, window, fade or load, and its buttons answer.
  static bool IsFree();
  /// A named object of the current map's TMX file.
  static Chip Spot(const std::string& name);

  /// Moves talk, messages and captions on, and fights any battle out, until the player is free or has to decide.
  void FinishTalk();
  /// Goes around people, triggers and floor panels where it can, and sits through whatever happens on the way.
  void WalkTo(Chip goal) { Walk(goal, false); }
  /// The same, but gives up, with false, where a scene on the way asks a question or changes the map.
  bool HeadFor(Chip goal, bool stopsBeside);
  /// Walks up to whatever is on the chip, faces it and confirms.
  void Use(Chip target);
  /// Pushes that way until the leader has turned, which takes a step if the way is open.
  void Face(Vec2 direction);
  void Confirm();

  /// Walk on the touch pad even though a controller is connected.
  bool usesPad;

 private:
  void Walk(Chip goal, bool stopsBeside);
  void Steer(Vec2 direction);
  void LetGo();

  Driver& driver;
  /// Where the finger is, while it is on the pad.
  std::optional<Vec2> finger;
};

}  // namespace vellmoor
