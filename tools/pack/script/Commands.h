#pragma once

#include <span>
#include <string_view>

namespace vellmoor::pack {

/// A script command as authors write it.
struct Command {
  std::string_view mnemonic;
  int number;
  /// The kinds of its operands (see Operands.cpp), separated by blanks. `kind=value` may be left out.
  std::string_view operands;
};

std::span<const Command> AllCommands();
const Command* FindCommand(std::string_view mnemonic);

}  // namespace vellmoor::pack
