// A game state with small tables of its own, so that its tests do not move with the game's balance.
#pragma once

#include <fstream>

#include "engine/storage/Resources.h"
#include "events/GEvent.h"
#include "gamestate/OriginalGameData.h"
#include "support/EngineTest.h"

namespace vellmoor {

class GameDataTest : public EngineTest {
 protected:
  // The values are row numbers in itemData, so they must keep the order of the AddItemRow calls in
  // SetUp.
  enum Item { TONIC, POLE, SPADE, COAT };
  static constexpr int SLOT = SDH::FILE_KIND_ORIGINAL;
  static constexpr int ALL = SDH::SD_KIND_ORIGINAL_ALL;

  void SetUp() override {
    LoadSceneText(R"(
nodes:
  - {name: Managers, SceneManager: {}, FPSManager: {}, EventSystem: {}, UIManager: {MainEventSystem: .},
     LocaleManager: {LocaleSetting: locale}, OriginalGameData: {}}
)");
    data = OriginalGameData::Instance();
    events = NodeAt("Managers").AddComponent<GEvent>();
    // Only character 0 has something to start with, the POLE; -1 stands for no item.
    for (int id = 0; id < 4; ++id) data->charData.push_back({id, 0, 0, 0, 1, id == 0 ? POLE : -1, -1});
    AddItemRow(GDH::IT_KIND_REC, -1);
    AddItemRow(GDH::IT_KIND_AT, 0);
    AddItemRow(GDH::IT_KIND_AT, 0);
    AddItemRow(GDH::IT_KIND_DF, 1);
    // POLE and SPADE share row 0, worth 5 attack; COAT uses row 1, which adds 20 to the highest
    // HP.
    data->weaponData = {{0, GDH::AB_AT, 5, GDH::AB_CR, 3}, {1, GDH::AB_DF, 4, GDH::AB_HP_MAX, 20}};
    data->growType = GDH::GROW_TYPE_C;
    // HP starts at 80 and grows by 12 a level, attack at 10 and by 2: level 10 has 80 + 9 * 12 =
    // 188 HP.
    data->growData = {{{0, 12, 80, 2, 10, 1, 6}}};
    data->chBData = {{0, 10}, {1, 20}, {2, 30}};
    data->SaveDataInit(true);
    data->SystemSaveDataWriteOK = true;
  }

  static std::filesystem::path PathOf(int file, int kind) {
    return SaveFolder::path / (SaveDataManager::CreateSaveDataFileName(file, kind) + ".sav");
  }
  static Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }

  // Both are set by SetUp and belong to the scene it loads, so tests must not delete them.
  OriginalGameData* data = nullptr;
  GEvent* events = nullptr;

 private:
  // weaponRow is a row of weaponData, or -1 for an item that cannot be worn. Nine of each item can
  // be held.
  void AddItemRow(int kind, int weaponRow) {
    auto& item = data->itemData.emplace_back();
    item[DLDH::IT_KIND] = kind;
    item[DLDH::IT_USE_LEN] = 9;
    item[DLDH::IT_WE] = weaponRow;
  }
};

}  // namespace vellmoor
