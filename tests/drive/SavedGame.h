#pragma once

#include <map>
#include <string>
#include <vector>

namespace vellmoor {

class Driver;

/// A copy of the save folder.
struct SavedGame {
  static SavedGame Read();
  /// Plays the whole game from launch, and keeps every save that it makes.
  static std::vector<SavedGame> AlongTheStory(Driver& driver);

  /// Replaces all that the save folder holds.
  void Write() const;
  /// Starts the game again on these saves, and continues as far as the field.
  void Continue(Driver& driver) const;

  /// The contents, by file name.
  std::map<std::string, std::string> files;
};

}  // namespace vellmoor
