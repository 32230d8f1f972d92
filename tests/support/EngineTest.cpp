/*
 * Gives engine tests their common steps: loading scenes, writing resources, starting the game and
 * finding nodes. Each test ends by requiring that the log holds no untaken errors.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "engine/sdl/Folders.h"
#include "engine/storage/Resources.h"

namespace vellmoor {

void EngineTest::TearDown() { EXPECT_EQ(driver.log.TakeErrors(), ""); }

void EngineTest::LoadScene(const std::string& name) {
  Scenes::LoadNow("Scenes/" + name);
  driver.Wait();
}

void EngineTest::LoadSceneText(const std::string& yaml) {
  // Clears what earlier scenes left, so that the inline scene starts in an empty world.
  World::DestroyEverything();
  Scenes::Reset();
  WriteResource("Scenes/Inline.yaml", yaml);
  LoadScene("Inline");
}

void EngineTest::WriteResource(const std::string& fileName, std::string_view bytes) {
  // The test's own folder goes to the front once; later writes find it there.
  if (Resources::folders.front() != resources.path)
    Resources::folders.insert(Resources::folders.begin(), resources.path);
  std::filesystem::create_directories((resources.path / fileName).parent_path());
  std::ofstream(resources.path / fileName, std::ios::binary) << bytes;
}

void EngineTest::BootToTitle() {
  StartGame();
  driver.Run("until-scene TitleScene");
}

void EngineTest::RunPlay(const std::string& fileName) { driver.RunFile(ProgramFolder() / "plays" / fileName); }

Node& EngineTest::NodeAt(const std::string& path) {
  Node* node = World::Root().Find(path);
  // Throwing here lets callers use the reference without a null check.
  if (!node) throw StepFailure("no node at " + path);
  return *node;
}

}  // namespace vellmoor
