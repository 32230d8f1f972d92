/*
 * Ties the shared options to a Settings object and turns the outcome of parsing into an exit
 * status or a go-ahead. The options write into the settings by reference, so the object must
 * outlive the parse, and every option has to be added before ParseCommandLine is called.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace vellmoor {
namespace {

// The text must be consumed to its end: 1334x750px is refused because reading stops at the p, and
// 1334x because the second number is missing.
void ReadSize(const std::string& text, Engine::Settings& settings) {
  constexpr int kSmallest = 240, kLargest = 8192;
  std::istringstream words(text);
  char by = 0;
  words >> settings.width >> by >> settings.height;
  if (!words || !words.eof() || by != 'x' || std::min(settings.width, settings.height) < kSmallest ||
      std::max(settings.width, settings.height) > kLargest)
    throw CLI::ValidationError("--size", "expected a size such as 1334x750, each side from 240 to 8192");
}

}  // namespace

void AddEngineOptions(CLI::App& program, Engine::Settings& settings) {
  // Each --data takes one folder and may be repeated; a list option would otherwise swallow the
  // words that follow it.
  program.add_option("--data", settings.dataFolders, "The game's data")->option_text("DIR")->allow_extra_args(false);
  program.add_option("--save-dir", settings.saveFolder, "Where the saves are kept")->option_text("DIR");
  program
      .add_option_function<std::string>(
          "--size", [&settings](const std::string& text) { ReadSize(text, settings); }, "The screen's size in pixels")
      ->option_text("WxH");
  program.add_flag("--debug-menu", settings.debugMenu, "Show the debug menu");
}

std::optional<int> ParseCommandLine(CLI::App& program, int argc, char** argv) {
  constexpr int kUsageStatus = 2;
  program.failure_message([](const CLI::App* app, const CLI::Error& error) {
    return app->get_name() + ": " + error.what() + " (see --help)\n";
  });
  try {
    program.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as errors too, with code 0. Every other code becomes 2.
    return program.exit(error) == 0 ? 0 : kUsageStatus;
  }
}

}  // namespace vellmoor
