/*
 * Plays a new game until its save files exist, spoils them in one of five ways and checks that the
 * game still starts and can be played. The sound files are kept in memory as a map from path to
 * bytes. Each round writes the whole set back before the restart, so nothing that an earlier round
 * saved or spoiled in them is carried over. First each file is spoiled alone among sound ones,
 * then all of them together.
 */
#include <gtest/gtest.h>
#include <fstream>

#include "engine/core/EnumNames.h"
#include "engine/storage/Resources.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

enum class Damage { Empty, Short, Oversized, Random, SmallRandom };

class DamagedSaves : public EngineTest, public testing::WithParamInterface<Damage> {
 protected:
  using Files = std::map<std::filesystem::path, std::string>;

  Files SaveANewGame() {
    BootToTitle();
    RunPlay("new-game.play");
    OriginalGameData& data = *OriginalGameData::Instance();
    data.MainPlayerPositionSave();
    data.SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_COMMON_ALL);
    data.SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder::path)) {
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
  }

  std::string Damaged(std::string bytes) {
    switch (GetParam()) {
      case Damage::Empty: return {};
      // Keeps one byte more than half: of 100 bytes 51 stay, twelve whole four-byte values and
      // three bytes of the next, so the cut falls inside a value.
      case Damage::Short: return bytes.substr(0, bytes.size() / 2 + 1);
      case Damage::Oversized: return bytes + std::string(5000, '\x7f');
      case Damage::Random:
        for (char& byte : bytes) byte = static_cast<char>(driver.dice());
        return bytes;
      // Values near the valid ones get past checks that wild ones do not.
      case Damage::SmallRandom:
        // Read as big-endian four-byte values from the start, each comes out as 0 to 9, since only
        // its last byte is drawn.
        for (std::size_t i = 0; i < bytes.size(); ++i)
          bytes[i] = static_cast<char>(i % 4 == 3 ? driver.dice() % 10 : 0);
        return bytes;
    }
    return bytes;
  }

  /// From the logos to the field, into the menu and back, in whichever language and from whichever save is found.
  void StartAndPlay(const Files& files) {
    // Each temporary stream closes at the end of its statement, so the bytes are on disk before
    // the restart reads them.
    for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary) << bytes;
    driver.Run("restart\nuntil-text \"TOUCH THE SCREEN\"\nwait 120\ntap 667 600");
    const auto tap = [this](int textId) { driver.TapText(LocaleTextNames::GetLocaleText(textId)); };
    if (OriginalGameData::Instance()->IsInitPlayUser()) {
      tap(LocaleTextNames::TITLE_CMD_NEWGAME_ID);
      tap(LocaleTextNames::TITLE_INPUT_CONFIRM_ID);
      tap(LocaleTextNames::TITLE_INPUT_CHECK_YES_ID);
    } else {
      tap(LocaleTextNames::TITLE_CMD_CONTINUE_ID);
    }
    driver.Run("until-scene FieldScene\nfinish-talk");
    // Random story flags may well say that only the ending is left.
    if (UIManager::Instance()->IsUIActive(eUIKind::Canvas_Review)) return;
    driver.Run(
        "until-free\ntap-node ItemMenu\nuntil-scene MenuScene\nwait 120\npress B\nuntil-scene FieldScene\nuntil-free");
  }
};

TEST_P(DamagedSaves, StillGiveAGameThatCanBePlayed) {
  const Files sound = SaveANewGame();
  // A save file that was no longer written would otherwise drop out of the test unnoticed.
  ASSERT_EQ(sound.size(), 14u);
  Files allDamaged;
  for (const auto& [path, bytes] : sound) {
    Files files = sound;
    // Damaged is called once for both maps, so the last round meets the same random bytes as this
    // one.
    files[path] = allDamaged[path] = Damaged(bytes);
    ASSERT_NO_THROW(StartAndPlay(files)) << path.filename();
  }
  StartAndPlay(allDamaged);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaves,
                         testing::Values(Damage::Empty, Damage::Short, Damage::Oversized, Damage::Random,
                                         Damage::SmallRandom),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
}  // namespace vellmoor
