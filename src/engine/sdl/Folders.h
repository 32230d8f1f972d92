// Where this system keeps the program and its data.
#pragma once

#include <filesystem>

namespace vellmoor {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
/// Beside the program in a build folder, under share/ once installed.
std::filesystem::path DefaultDataFolder();

}  // namespace vellmoor
