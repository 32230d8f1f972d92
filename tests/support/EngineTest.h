// Fixtures that run the real engine. A test fails if an error is logged that it does not take from `driver.log`.
#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/core/World.h"

namespace vellmoor {

/// An empty engine, with the game's data and component types at hand.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(Driver::Options options = {}) : driver(std::move(options)) {}
  void TearDown() override;

  /// Replaces the scene with a file from tests/fixtures/Scenes/ or content/scenes/, and runs its first frame.
  void LoadScene(const std::string& name);
  /// The same for a scene written in the test, as the file "Scenes/Inline.yaml".
  void LoadSceneText(const std::string& yaml);
  /// Lays a file, named with its extension, over the data.
  void WriteResource(const std::string& fileName, std::string_view bytes);
  /// Starts the whole game and runs it to the title.
  void BootToTitle();
  /// Runs a script from tests/plays/.
  void RunPlay(const std::string& fileName);
  /// By path from the roots; throws when it is missing.
  Node& NodeAt(const std::string& path);

  TemporaryFolder resources;
  Driver driver;
};

}  // namespace vellmoor
