// Plays battles as a sensible player would, by touch alone.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace vellmoor {

class BattleScene;

/// It reads the game's state only to decide; everything it does goes through taps.
class Fighter {
 public:
  struct Command {
    enum class Kind { Attack, Guard, Skill, Item };
    Kind kind = Kind::Attack;
    int id = -1;    ///< Of the skill or item.
    int slot = -1;  ///< Of the member who knows the skill.
  };

  explicit Fighter(Driver& driver) : driver(driver) {}

  /// Plays the present or coming battle until the next scene is up. After a defeat it tries again up to `retries`
  /// times, and then throws `StepFailure`.
  void Fight(int retries = 0);
  /// Tries to escape until it works, and returns to the field.
  void Flee();
  /// Taps through lines and notices until a command is wanted (true), or the battle is won, lost or left (false).
  bool AwaitCommand();
  void Give(const Command& command);
  /// After a defeat, starts the same battle again.
  void Retry();
  /// The command that uses the skill or item of that name.
  static Command Named(const std::string& name);

 private:
  Command Choose();
  void UseSkill(int slot, int skill);
  void UseItem(int item);
  void CloseResults();
  void TapAnywhere();

  Driver& driver;
  int hitPointsAtLastCommand = -1;
  int worstRound = 0;  ///< The most that the party has lost between two of its commands.
};

}  // namespace vellmoor
