// A disk that refuses saves: the player is told, once, where it interrupts nothing, and plays on.
#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "engine/scene/Scenes.h"
#include "events/system/SaveStore.h"
#include "field/YardTest.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/scene/LoadingManager.h"

namespace vellmoor {
namespace {

using field_support::Data;
using field_support::Events;

constexpr const char* kNotice = "The game could not be saved.";

/// Where the notice was when it first showed, each time it did.
struct Showing {
  std::string scene;
  int map = -1;
  bool isBusy = false;  ///< A script ran, or a load or a scene change was under way.
  auto operator<=>(const Showing&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Showing& showing) {
    return out << showing.scene << " map " << showing.map << (showing.isBusy ? " busy" : " free");
  }
};

/// Watches every frame for the notice.
class NoticeWatch {
 public:
  // The hook points back to this object, so the watch must not be copied or moved, and it has to
  // live as long as the driver runs frames.
  explicit NoticeWatch(Driver& driver) {
    driver.afterFrame = [this, &driver] {
      const bool isShown = driver.Shows(kNotice);
      // Only the step from hidden to shown counts, so a notice that stays up for forty frames is
      // recorded once.
      if (isShown && !wasShown) {
        const bool isBusy = Events().GetPlayingCount() > 0 || LoadingManager::Instance()->IsNowLoading ||
                            Scenes::CurrentName() != "FieldScene";
        showings.push_back({Scenes::CurrentName(), Data().UserMapID(), isBusy});
      }
      wasShown = isShown;
    };
  }

  std::vector<Showing> showings;

 private:
  bool wasShown = false;
};

void RefuseSaves(bool isRefused) {
  // An empty function lifts the refusal. The setting is static and would otherwise reach into the
  // next test.
  SaveStore::MayOperate = isRefused ? std::function<bool()>([] { return false; }) : nullptr;
}

// Removes the warnings as it counts them, so another call would find only those logged since.
int TakeRefusalWarnings(Driver& driver) {
  return static_cast<int>(std::erase_if(driver.log.entries, [](const Log::Entry& entry) {
    return entry.level == Log::Level::Warning && entry.text.starts_with("Could not save");
  }));
}

class RefusedSaves : public YardTest {
 protected:
  void TearDown() override {
    // Done here and not at the end of a test, because a failed ASSERT leaves the test early.
    RefuseSaves(false);
    YardTest::TearDown();
  }

  /// A save with something new in it: one that would change nothing on the disk cannot fail.
  void AutoSave() {
    Data().SetUserGold(Data().UserGold() + 1);
    Data().ProcAutoSave(GDH::AT_SAVE_EVENT_CALL);
    driver.Wait(2);
  }

  NoticeWatch watch{driver};
};

TEST_F(RefusedSaves, WaitForAScriptsMessageAndAreToldOnceUntilASaveSucceeds) {
  RefuseSaves(true);
  // The script puts up its own message, so the refused save below falls in the middle of it.
  ASSERT_GE(Field().SetEventer("ev_yard", "interruption"), 0);
  driver.Wait(2);
  AutoSave();
  driver.Wait(60);
  EXPECT_TRUE(driver.Shows("Excuse me.") && Events().IsSysMesEvent) << "the script's message was replaced";
  EXPECT_TRUE(watch.showings.empty());

  driver.Run("press A\nuntil-text \"" + std::string(kNotice) + "\"\nwait 40\npress A\nuntil-free");
  AutoSave();
  // The gold is changed again so that this save, too, has something to write and is refused.
  Data().SetUserGold(0);
  Data().ProcAutoSave(GDH::AT_SAVE_TREASURE);
  driver.Run("wait 120\nuntil-free");
  EXPECT_EQ(watch.showings, (std::vector<Showing>{{"FieldScene", kYard, false}}));

  // One save that succeeds ends the run of refusals, so the next refusal is announced afresh.
  RefuseSaves(false);
  AutoSave();
  // This is the last amount to reach the disk. The AutoSave after it adds one more gold that is
  // refused, and the load at the end must bring back the amount noted here.
  const int savedGold = Data().UserGold();
  RefuseSaves(true);
  AutoSave();
  driver.Run("until-text \"" + std::string(kNotice) + "\"");
  EXPECT_EQ(watch.showings.size(), 2u);
  // One warning for each run of refusals, not one for each save that failed.
  EXPECT_EQ(TakeRefusalWarnings(driver), 2);
  RefuseSaves(false);
  // With false as its first argument the call loads instead of saving.
  EXPECT_TRUE(Data().SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_USER));
  EXPECT_EQ(Data().UserGold(), savedGold);
}

TEST_F(RefusedSaves, GoOnAsOneRunThroughASaveThatChangesNothing) {
  // Puts the settings on disk while that still works, so that saving them again later has nothing
  // to write and succeeds despite the refusal.
  ASSERT_TRUE(Data().SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS));
  RefuseSaves(true);
  AutoSave();
  driver.Run("until-text \"" + std::string(kNotice) + "\"\nwait 40\npress A\nuntil-free");
  // The settings page closed unchanged: nothing to write, so nothing is learnt of the disk.
  EXPECT_TRUE(Data().SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS));
  // If the empty save had counted as a success, this refusal would start a new run and show the
  // notice a second time.
  AutoSave();
  driver.Run("wait 120\nuntil-free");
  EXPECT_EQ(watch.showings.size(), 1u);
  EXPECT_EQ(TakeRefusalWarnings(driver), 1);
}

TEST_F(RefusedSaves, WaitOutAMapChange) {
  RefuseSaves(true);
  ASSERT_GE(Field().SetEventer("ev_drills", "dusk"), 0);
  driver.Run("until-text \"" + std::string(kNotice) + "\"");
  // The script moves the player from the yard to the shed. Seeing the notice in the shed and not
  // busy shows that it was held back until the change was over.
  EXPECT_EQ(watch.showings, (std::vector<Showing>{{"FieldScene", kShed, false}}));
  EXPECT_EQ(TakeRefusalWarnings(driver), 1);
}

TEST_F(RefusedSaves, WithoutAFolderSayThatNothingWillBeSaved) {
  // The path is shared by all tests, so it is emptied only for this stretch and put back before
  // the last check.
  const auto saves = std::exchange(SaveFolder::path, {});
  const auto started = std::filesystem::current_path();
  std::filesystem::current_path(resources.path);  // Where saves would land that went nowhere in particular.
  Data().ProcAutoSave(GDH::AT_SAVE_TREASURE);
  driver.Run("until-text \"No folder for saves was found\"");
  std::filesystem::current_path(started);
  SaveFolder::path = saves;
  EXPECT_EQ(TakeRefusalWarnings(driver), 0) << "start-up says it";
}

class RefusedSavesInBattle : public EngineTest {
 protected:
  RefusedSavesInBattle() : EngineTest({.engine = {}, .game = "arena"}) {}
  void TearDown() override {
    RefuseSaves(false);
    EngineTest::TearDown();
  }
};

TEST_F(RefusedSavesInBattle, AreToldOfOnlyBackOnTheField) {
  StartGame();
  RunPlay("parts/enter-arena.play");
  // Set up only now, so that start-up and the way into the arena are not watched.
  NoticeWatch watch(driver);
  driver.Run("pace-to-battle");
  // Saves work until the battle has been reached, so the refusal can only concern what is saved
  // from here on.
  RefuseSaves(true);
  driver.Run("fight\nfinish-talk");
  // The watch also ran during the battle, so a single showing, in the field, means that the fight
  // was not interrupted.
  ASSERT_EQ(watch.showings.size(), 1u);
  EXPECT_EQ(watch.showings[0].scene, "FieldScene");
  EXPECT_FALSE(watch.showings[0].isBusy);
  EXPECT_EQ(TakeRefusalWarnings(driver), 1);
}

}  // namespace
}  // namespace vellmoor
