// The input is the save files one after another, in the order of their names, each behind two bytes that give its
// length. The game is started on them and continued, for random play in the menu or in a battle.
#include <climits>
#include <numeric>

#include "drive/FieldPlayer.h"
#include "app/Game.h"
#include "drive/SavedGame.h"
#include "engine/scene/Scenes.h"
#include "events/system/NovaLib_GSystem.h"
#include "field/characters/CharacterManager.h"
#include "field/encounters/EncountData.h"
#include "fuzz/FuzzTarget.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

class SaveTarget : public FuzzTarget {
 public:
  SaveTarget() {
    StartGame();
    driver.Run("include parts/start-any-language.play\nfinish-talk");
    Data().SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_COMMON_ALL);
    Data().SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
    sound = SavedGame::Read();
  }

  std::vector<Bytes> Seeds() override {
    driver.Restart([] { SavedGame().Write(); });
    std::vector<Bytes> seeds;
    std::vector<SavedGame> saves = SavedGame::AlongTheStory(driver);
    for (std::size_t i = 0; i < saves.size(); i += kSavesPerSeed) {
      SavedGame& game = saves[i];
      game.files.insert(sound.files.begin(), sound.files.end());
      Bytes& seed = seeds.emplace_back();
      for (const auto& [name, contents] : game.files) {
        AppendShort(seed, static_cast<int>(contents.size()));
        seed.insert(seed.end(), contents.begin(), contents.end());
      }
    }
    return seeds;
  }

  void Run(ByteView input) override {
    driver.Restart([&] { Unpacked(input).Write(); });
    driver.Run("until-scene TitleScene");
    if (Data().IsInitPlayUser()) return;  // The title offers only a new game.
    driver.Run("wait 180\ntap 667 600\ntap-node ButtonSpace/Continue\nuntil-scene FieldScene");
    driver.Wait(kArrivalFrames);
    Draw();
    driver.dice.seed(std::accumulate(input.begin(), input.end(), 0u));
    driver.dice() % 2 == 0 ? StartBattle() : OpenMenu();
    driver.Run("monkey 600");
    Draw();
  }

  /// Most values are four bytes at an even place, and do harm when they are extreme or just out of range.
  bool Mutate(Bytes& input, std::minstd_rand& dice) const override {
    constexpr int kValues[] = {INT_MIN, -100, -2, -1,  0,   1,   2,       3,       4,
                               10,      11,   99, 100, 255, 256, 1 << 16, 1 << 30, INT_MAX};
    if (dice() % 4 == 0) return false;
    const SavedGame game = Unpacked(input);
    std::size_t start = 2;
    for (const auto& [name, contents] : game.files) {
      if (contents.size() >= 4 && start + contents.size() <= input.size() && dice() % 3 == 0) {
        const std::size_t words = std::min<std::size_t>(contents.size() / 4, kLeadingWords);
        NovaLib_GSystem::ConnectWrite(kValues[dice() % std::size(kValues)], input, start + dice() % words * 4, 4);
      }
      start += contents.size() + 2;
    }
    return true;
  }

 private:
  static constexpr int kArrivalFrames = 90, kSavesPerSeed = 8;
  /// The longer records are mostly unused room after this.
  static constexpr std::size_t kLeadingWords = 24;

  /// The files that the input does not get to stay sound.
  SavedGame Unpacked(ByteView input) const {
    SavedGame game = sound;
    ByteReader reader(input);
    for (auto& [name, contents] : game.files) {
      if (reader.Remaining() < 2) break;
      const std::size_t length = reader.U16();
      const ByteView bytes = reader.Take(std::min(length, reader.Remaining()));
      contents.assign(bytes.begin(), bytes.end());
    }
    return game;
  }

  void StartBattle() {
    CharacterManager& characters = *CharacterManager::Instance();
    if (FieldPlayer::IsFree() && !characters.CtrlEncounter.empty())
      characters.OnEncount(characters.CtrlEncounter.front()->CtrlIndex);
  }

  void OpenMenu() {
    if (const auto button = driver.FindTappableNode("ItemMenu")) driver.Tap(*button);
  }

  SavedGame sound;
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace vellmoor
