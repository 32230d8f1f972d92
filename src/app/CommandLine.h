// The options that the game and its test driver share.
#pragma once

#include <optional>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace vellmoor {

/// --data, --save-dir, --size and --debug-menu.
void AddEngineOptions(CLI::App& program, Engine::Settings& settings);
/// The exit status, when the program has nothing more to do: help was asked for, or an option is wrong.
std::optional<int> ParseCommandLine(CLI::App& program, int argc, char** argv);

}  // namespace vellmoor
