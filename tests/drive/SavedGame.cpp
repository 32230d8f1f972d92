/*
 * Copies the save folder into memory and puts it back, so that a play can resume from a save made
 * along the story. AlongTheStory gathers the copies through Read while the story script runs;
 * Continue hands Write to a restart and then taps through the title to the field.
 */
#include "drive/SavedGame.h"

#include <fstream>
#include <utility>

#include "drive/Driver.h"
#include "engine/storage/Resources.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace fs = std::filesystem;

SavedGame SavedGame::Read() {
  SavedGame game;
  for (const auto& entry : fs::directory_iterator(SaveFolder::path)) {
    std::ifstream file(entry.path(), std::ios::binary);
    game.files[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
  }
  return game;
}

void SavedGame::Write() const {
  fs::remove_all(SaveFolder::path);
  fs::create_directories(SaveFolder::path);
  for (const auto& [name, contents] : files) std::ofstream(SaveFolder::path / name, std::ios::binary) << contents;
}

void SavedGame::Continue(Driver& driver) const {
  driver.Restart([this] { Write(); });
  driver.Run("until-scene TitleScene\nwait 180\ntap 667 600\ntap-node ButtonSpace/Continue\nuntil-scene FieldScene");
}

std::vector<SavedGame> SavedGame::AlongTheStory(Driver& driver) {
  std::vector<SavedGame> saves;
  bool wasSaving = false;
  // A save is copied in the frame where the flag falls from true to false, so one that spans
  // several frames is kept once.
  driver.afterFrame = [&] {
    const bool isSaving = OriginalGameData::Find() && OriginalGameData::Instance()->IsAutoSaveProc;
    if (std::exchange(wasSaving, isSaving) && !isSaving) saves.push_back(Read());
  };
  driver.Run("include full-game.play");
  driver.afterFrame = nullptr;
  return saves;
}

}  // namespace vellmoor
