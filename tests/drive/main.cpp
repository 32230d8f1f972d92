/*
 * Runs one script against the game and reports the outcome as the exit status. The options are
 * parsed first, because the driver is built from them; the driver must then exist before the game
 * or a single scene is loaded and the steps are run. Anything thrown on the way ends as one line
 * on the error stream and a failure status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
  using namespace vellmoor;
  CLI::App program("Plays Vellmoor from a script, without a window.", "vellmoor-drive");
  Driver::Options options;
  std::string script, scene;
  AddEngineOptions(program, options.engine);
  program.add_option("--seed", options.engine.seed, "The seed of all chance");
  program.add_option("--lang", options.engine.deviceLanguage, "The device's language");
  program.add_flag("--touch-only", options.touchOnly, "Connect no controller, not even the keyboard");
  program.add_option("--game", options.game, "Lay this game of tests/fixtures/games over the data");
  program.add_option("--scene", scene, "Load this scene file in place of the game");
  program.add_option("script", script, "The steps; - for standard input")->required();
  if (const auto status = ParseCommandLine(program, argc, argv)) return *status;

  try {
    Driver driver(options);
    scene.empty() ? StartGame() : Scenes::LoadNow("Scenes/" + scene);
    script == "-" ? driver.Run(std::cin, "standard input") : driver.RunFile(script);
    driver.GetEngine().Quit();
    // Read after Quit, so that errors logged while shutting down also fail a script whose steps
    // all passed.
    if (const std::string errors = driver.log.TakeErrors(); !errors.empty()) throw StepFailure(errors);
  } catch (const std::exception& error) {
    std::cerr << "vellmoor-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
