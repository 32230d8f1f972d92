#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace vellmoor {

/// What the message window needs to know of the game state: who is speaking.
struct Speakers {
  static std::string HeroName();
  /// The face that goes with a title as it is shown; null for a speaker without one.
  static SpritePtr Face(const std::string& title);
};

}  // namespace vellmoor
