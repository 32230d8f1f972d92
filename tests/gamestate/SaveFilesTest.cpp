/*
 * Saves a slot and the common settings to real files and checks that each change is found either
 * whole or not at all. `Play(n)` puts the number n into every record in memory, `SaveGameData`
 * writes them, and `LoadVersions` starts afresh and reads them back, so a half-done save shows as
 * a mix of numbers. Faults come from `SaveStore::MayOperate`, a static hook that can refuse or
 * kill a file operation, or from a child process with a spoiled disk. The `AutoSave` tests go
 * through requests that are written some frames later.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "events/system/SaveStore.h"
#include "gamestate/GameDataTest.h"
#include "support/ChildProcess.h"

namespace vellmoor {
namespace {

using std::filesystem::exists;
using std::filesystem::perms;

/// Far longer than a child process that saves needs.
constexpr std::chrono::seconds kPatience(60);
// Only the opening of the message that the save data has been changed; the tests look for it with
// `Contains`, so the rest need not match.
constexpr const char* kDamageLine = "<color=#FF0000>セーブデータが変更されているため";

/// The first records of a slot still fit; a longer one is cut off in the middle of its write.
void LeaveRoomForSmallFilesOnly() {
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with "File too large", the text the test expects in the log.
  std::signal(SIGXFSZ, SIG_IGN);
  // Records of 44, 80 and 8 bytes fit under 100 bytes, and the 240 bytes of the characters do not.
  const rlimit limit{100, 100};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Without write permission on the folder, no file in it can be created, renamed or deleted. The
// change stays on disk after the process ends, so the caller has to restore it.
void ForbidWriting() {
  permissions(SaveFolder::path, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                    perms::others_read | perms::others_exec);
  // Permissions do not bind root, unless it gives up overriding them. It stays the folder's owner, so it still reaches
  // the folder where no other user could, in a temporary folder that only root may enter.
  if (geteuid() != 0) return;
  // Version 3 spreads the 64 capability bits over two 32-bit structures, hence the array. The 0
  // stands for the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
  // An abort keeps the child from exiting with 0, so the test cannot pass without the trouble it
  // is about.
  if (syscall(SYS_capget, &header, capabilities) != 0) std::abort();
  // CAP_DAC_OVERRIDE is bit 1, so it lies in the first of the two structures. Clearing it in the
  // effective set is enough for the kernel to check permissions again.
  capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
  if (syscall(SYS_capset, &header, capabilities) != 0) std::abort();
}

class SaveFiles : public GameDataTest {
 protected:
  void TearDown() override {
    // The hook outlives the test, while several tests set lambdas that refer to their own locals.
    // It has to go before anything can ask it again.
    SaveStore::MayOperate = nullptr;
    GameDataTest::TearDown();
  }

  /// Gives every record of the slot a value that tells `version` from any other.
  void Play(int version) {
    data->SetUserGold(version);
    events->ef[19] = version;
    data->dataParty[1] = static_cast<std::int16_t>(version);
    data->dataChara[9][SDH::SD_CHAR_EXP] = version;
    data->SetItem(TONIC, version);
    data->dataName[0] = std::to_string(version);
    data->dataTreasure[0] = data->dataFieldItem[0] = data->dataGate[0] = version;
    data->dataHRP[0] = data->dataGameClear[0] = data->dataPanel[0] = version;
  }

  /// The version that a fresh start finds in each record.
  std::vector<int> LoadVersions() {
    // Starting values come first, so a record without a file gives its default and not what `Play`
    // left in memory. The result of the load is ignored because a deleted slot is a valid outcome
    // here.
    data->SaveDataInit(true);
    data->SaveGameData(false, SLOT, ALL);
    // The order is that of the record kinds. An empty party place is -1, raised to 0 so that a
    // slot without files equals `Whole(0)`.
    return {data->UserGold(),
            events->ef[19],
            std::max<int>(data->dataParty[1], 0),
            data->dataChara[9][SDH::SD_CHAR_EXP],
            data->GetItem(TONIC, true),
            std::atoi(data->dataName[0].c_str()),
            data->dataTreasure[0],
            data->dataFieldItem[0],
            data->dataGate[0],
            data->HeroPoint(),
            data->dataGameClear[0],
            data->dataPanel[0]};
  }
  static std::vector<int> Whole(int version) { return std::vector(ALL, version); }
  // Entry 9 is the hero points, the one record that a new game keeps.
  static std::vector<int> OnlyStars(int version) { return {0, 0, 0, 0, 0, 0, 0, 0, 0, version, 0, 0}; }

  /// Takes the warnings of refused saves from the log; errors stay for TearDown, as a refusing disk is no fault.
  int TakeRefusalWarnings() {
    // `std::erase_if` gives the number it removed, so each call counts only the warnings since the
    // last one.
    return static_cast<int>(std::erase_if(driver.log.entries, [](const Log::Entry& entry) {
      return entry.level == Log::Level::Warning && entry.text.starts_with("Could not save");
    }));
  }

  // A failed ASSERT leaves only this helper, and the calling test runs on.
  void SaveVersion(int version) {
    Play(version);
    ASSERT_TRUE(data->SaveGameData(true, SLOT, ALL));
  }

  /// Runs `change` in a process that is killed before that file operation. False when it finished first.
  static bool KillAt(int operation, const std::function<void()>& change) {
    ChildProcess child([&] {
      // With `operation` 2, the first two requests pass, and the third finds 0 and kills the
      // process before that operation is done. The comparison after `raise` only gives the lambda
      // its bool.
      SaveStore::MayOperate = [&] { return operation-- > 0 || raise(SIGKILL) == 0; };
      change();
    });
    // An exit with 0 means that the change ended before the counter ran out, which tells the
    // caller to stop counting up. A timeout, another signal or another exit code is neither
    // answer, so it throws.
    const bool hasEnded = child.Wait(kPatience);
    if (hasEnded && (child.Status() == 0 || (WIFSIGNALED(child.Status()) && WTERMSIG(child.Status()) == SIGKILL)))
      return child.Status() != 0;
    throw std::runtime_error(
        fmt::format("the change to be killed before file operation {} {}", operation, child.HowItEnded()));
  }
};

// Pins the format on disk, so that existing saves stay readable: big-endian numbers, fixed sizes
// and one file per kind.
TEST_F(SaveFiles, HaveTheirExactNamesSizesAndBytes) {
  data->dataParty = {0, 2, -1, -1};
  data->dataName[0] = "aあé";
  data->SetHeroPoint(300);
  data->SetTreasureOn(37);
  events->ms_EV_EF_ON(639);
  ASSERT_TRUE(data->SaveGameData(true, SLOT, ALL));
  ASSERT_TRUE(data->SaveGameData(true, 0, SDH::SD_KIND_COMMON_ALL));

  std::map<std::string, std::size_t> sizes;
  // Lists the whole folder, so a temporary file left behind fails the comparison too.
  for (const auto& file : std::filesystem::directory_iterator(SaveFolder::path))
    sizes[file.path().filename()] = file.file_size();
  std::map<std::string, std::size_t> expected = {{"SD_COMMON_0.sav", 60}, {"SD_COMMON_1.sav", 4}};
  int kind = 0;
  for (int size : {44, 80, 8, 240, 510, 100, 80, 80, 80, 4, 4, 4})
    expected[fmt::format("SD_ORIGINAL_1_{}.sav", kind++)] = size;
  EXPECT_EQ(sizes, expected);

  // Four 16-bit numbers, in which the empty places (-1) become FF FF.
  EXPECT_EQ(ReadFile(PathOf(SLOT, SDH::SD_KIND_PARTY)), (Bytes{0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
  // 300 is 0x012C, in four bytes.
  EXPECT_EQ(ReadFile(PathOf(SLOT, SDH::SD_KIND_HRP)), (Bytes{0, 0, 1, 0x2C}));
  // A two-byte length, then the text in Shift-JIS: one byte for "a", two for "あ", and "?" for "é",
  // which that encoding lacks. Zeros fill the record up to 100 bytes.
  Bytes name = {0, 4, 'a', 0x82, 0xA0, '?'};
  name.resize(100);
  EXPECT_EQ(ReadFile(PathOf(SLOT, SDH::SD_KIND_NAME)), name);
  // Flag 37 is 32 + 5: bit 5 of the second 32-bit word, whose lowest byte is byte 7.
  EXPECT_EQ(ReadFile(PathOf(SLOT, SDH::SD_KIND_TREASURE))[7], 1 << 5);
  // Flag 639 is 19 * 32 + 31: the top bit of word 19, which starts at byte 76. It is the last flag
  // that 80 bytes can hold.
  EXPECT_EQ(ReadFile(PathOf(SLOT, SDH::SD_KIND_FLAG))[76], 0x80);
  Bytes settings;
  for (std::uint8_t value : {1, 70, 0, 70, 0, 0, 50, 100, 1, 0, 3, 1, 1, 0, 0})
    settings.insert(settings.end(), {0, 0, 0, value});
  EXPECT_EQ(ReadFile(PathOf(0, SDH::SD_KIND_SYS)), settings);
}

TEST_F(SaveFiles, RefuseWhatCannotOrMayNotBeDone) {
  data->SystemSaveDataWriteOK = false;
  EXPECT_FALSE(data->SaveGameData(true, 0, SDH::SD_KIND_SYS));
  EXPECT_FALSE(data->SaveGameData(true, 0, 5));
  // The records of a slot are numbered 0 to 11 and `ALL` is 12, so 13 names nothing.
  EXPECT_FALSE(data->SaveGameData(true, SLOT, 13));
  EXPECT_TRUE(std::filesystem::is_empty(SaveFolder::path));
  data->SetUserGold(7);
  // Loading a file that does not exist reports failure and must leave the value in memory alone.
  EXPECT_FALSE(data->SaveGameData(false, SLOT, SDH::SD_KIND_USER));
  EXPECT_EQ(data->UserGold(), 7);
}

TEST_F(SaveFiles, ANewGameDeletesTheSlotButKeepsStarsAndSettings) {
  SaveVersion(3);
  data->SaveGameData(true, 0, SDH::SD_KIND_SYS);
  data->StartNewGame();
  for (int kind = 0; kind < ALL; ++kind) EXPECT_EQ(data->IsCheckSaveData(SLOT, kind), kind == SDH::SD_KIND_HRP) << kind;
  EXPECT_TRUE(data->IsCheckSaveData(0, SDH::SD_KIND_SYS));
  EXPECT_EQ(LoadVersions(), OnlyStars(3));
}

TEST_F(SaveFiles, AreWhollyOldOrWhollyNewWhicheverOperationFails) {
  // A passing fault spoils one operation; a full or unwritable disk spoils all that follow.
  for (bool isLasting : {false, true}) {
    int failures = 0;
    // `made` counts the requests of the latest run and starts at 1 only to let the loop begin. If
    // a run makes five requests, numbers 0 to 4 are refused in turn, and the run with `failing` at
    // 5 meets no refusal and is the last.
    for (int failing = 0, made = 1; failing <= made; ++failing) {
      SaveVersion(3);  // Something written ends the last run of refusals; a save that changes nothing would not.
      SaveVersion(1);
      Play(2);
      made = 0;
      // A lasting fault lets the first `failing` operations pass and refuses the rest; a passing
      // one refuses just the operation with that number.
      SaveStore::MayOperate = [&] { return isLasting ? made++ < failing : made++ != failing; };
      const bool isSaved = data->SaveGameData(true, SLOT, ALL);
      // The hook is still set, so loading must cope with the same fault. A save that returned
      // false must have left version 1 complete, even if some new files were already written.
      EXPECT_EQ(LoadVersions(), Whole(isSaved ? 2 : 1)) << "operation " << failing;
      EXPECT_EQ(TakeRefusalWarnings(), isSaved ? 0 : 1) << "operation " << failing;
      SaveStore::MayOperate = nullptr;
      failures += !isSaved;
    }
    // Proves that the faults really hit the saving; if the hook were never asked, the loop would
    // pass without testing anything.
    EXPECT_GT(failures, ALL);
  }
}

TEST_F(SaveFiles, ARunOfRefusalsIsWarnedOfOnceAndWithoutAFolderNothingIsWritten) {
  SaveVersion(1);
  // The counter does not belong to this fixture, so the later checks compare with this copy and
  // not with fixed numbers.
  const SaveStore::Refusals before = SaveStore::RecentRefusals();
  EXPECT_FALSE(before.isOngoing);
  SaveStore::MayOperate = [] { return false; };
  Play(2);
  EXPECT_FALSE(data->SaveGameData(true, SLOT, ALL));
  EXPECT_FALSE(data->SaveGameData(true, 0, SDH::SD_KIND_COMMON_ALL));
  // A save with nothing to change says nothing of the disk: what follows is still the same run of refusals.
  Play(1);
  EXPECT_TRUE(data->SaveGameData(true, SLOT, ALL));
  EXPECT_TRUE(SaveStore::RecentRefusals().isOngoing);
  Play(2);
  EXPECT_FALSE(data->SaveGameData(true, SLOT, ALL));
  // Three saves were refused since the hook was set, but they belong to one run and give one
  // warning.
  EXPECT_EQ(TakeRefusalWarnings(), 1);
  EXPECT_EQ(SaveStore::RecentRefusals().run, before.run + 1);
  SaveStore::MayOperate = nullptr;
  SaveVersion(3);
  EXPECT_FALSE(SaveStore::RecentRefusals().isOngoing);

  // Start-up has said that there is no folder; the saves must not land where the game was started from.
  const auto saves = std::exchange(SaveFolder::path, {});
  const auto started = std::filesystem::current_path();
  // The real saves now lie in the working directory. If an empty folder path were taken as a
  // relative one, the save below would overwrite version 3 and the load would change the gold.
  std::filesystem::current_path(saves);
  Play(4);
  EXPECT_FALSE(data->SaveGameData(true, SLOT, ALL));
  EXPECT_FALSE(data->SaveGameData(false, SLOT, SDH::SD_KIND_USER));
  std::filesystem::current_path(started);
  SaveFolder::path = saves;
  EXPECT_EQ(TakeRefusalWarnings(), 0);
  // The refusal without a folder starts a second run, though it gives no warning of its own.
  EXPECT_EQ(SaveStore::RecentRefusals().run, before.run + 2);
  EXPECT_EQ(data->UserGold(), 4);
  EXPECT_EQ(LoadVersions(), Whole(3));
}

TEST_F(SaveFiles, AreWhollyOldOrWhollyNewWhereverTheProcessIsKilled) {
  // Each change comes with what must be found once it has taken hold.
  const std::pair<std::vector<int>, std::function<void()>> changes[] = {
      {Whole(2), [this] { SaveVersion(2); }},
      {Whole(0), [this] { data->DeleteSaveData(SLOT, -1, true); }},
      {OnlyStars(1), [this] { data->StartNewGame(); }},
  };
  for (const auto& [newVersions, change] : changes) {
    std::set<std::vector<int>> outcomes;
    // `SaveVersion(1)` runs before every attempt, so each kill meets the same old state. The loop
    // ends with the first attempt that finishes.
    for (int operation = 0; SaveVersion(1), KillAt(operation, change); ++operation) {
      const std::vector<int> found = LoadVersions();
      outcomes.insert(found);
      // Writing something else finishes or clears away what the kill left, without changing the outcome.
      data->SaveGameData(true, 0, SDH::SD_KIND_SYS);
      EXPECT_EQ(LoadVersions(), found) << "operation " << operation;
    }
    // The attempt that finishes is not recorded, so the new state must come from a killed one.
    // Each change therefore has to take hold before its last file operation, and no mixture may
    // turn up at any point.
    EXPECT_EQ(outcomes, (std::set{Whole(1), newVersions}));
  }
}

TEST_F(SaveFiles, SurviveADiskThatIsReallyFullOrUnwritable) {
  const std::pair<const char*, void (*)()> troubles[] = {{"File too large", LeaveRoomForSmallFilesOnly},
                                                         {"Permission denied", ForbidWriting}};
  for (const auto& [reason, cause] : troubles) {
    SaveVersion(1);
    Play(2);
    // The trouble cannot be undone, so a child process suffers it.
    ChildProcess child([&] {
      cause();
      // The reason is the system's own error text, which shows that the save failed from the
      // intended trouble and not from another.
      const bool isRefused = !data->SaveGameData(true, SLOT, ALL) && driver.log.Contains(reason);
      // The gold is checked first, because `LoadVersions` overwrites the memory that the refused
      // save must leave alone. `_exit` skips the clean-up inherited from the parent, so the exit
      // status is the child's whole report.
      _exit(isRefused && data->UserGold() == 2 && LoadVersions() == Whole(1) ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    const bool hasEnded = child.Wait(kPatience);
    // Comes before the ASSERT, since leaving the test early would otherwise leave the folder
    // unwritable.
    permissions(SaveFolder::path, perms::owner_all);
    ASSERT_TRUE(hasEnded) << reason << ": the saving child did not end";
    EXPECT_EQ(child.HowItEnded(), "exited with 0") << reason;
    EXPECT_EQ(LoadVersions(), Whole(1));
    SaveVersion(2);
    EXPECT_EQ(LoadVersions(), Whole(2));
  }
}

TEST_F(SaveFiles, AShortFileGivesItsWholeValuesAndIsSetAsideWhenOverwritten) {
  // Ten bytes hold two whole numbers, 7 and 9, and half of a third, which is dropped. The
  // remaining fields keep their defaults.
  const Bytes damaged = {0, 0, 0, 7, 0, 0, 0, 9, 0, 0};
  const auto path = PathOf(SLOT, SDH::SD_KIND_CHAR);
  WriteFile(path, damaged);
  EXPECT_TRUE(data->SaveGameData(false, SLOT, SDH::SD_KIND_CHAR));
  EXPECT_EQ(data->dataChara[0], (OriginalGameData::CharaRecord{7, 9, -1, -1, 0, 0}));
  EXPECT_EQ(data->GetLevel(1), 1);
  EXPECT_TRUE(driver.log.Contains(kDamageLine));

  SaveVersion(1);
  // The first save sets the damaged file aside. The second overwrites a sound file, which must not
  // replace the damaged bytes in the `.bad` copy.
  SaveVersion(2);
  EXPECT_EQ(ReadFile(path.string() + ".bad"), damaged);
  EXPECT_EQ(ReadFile(path).size(), 240u);
}

TEST_F(SaveFiles, SoundFilesLoadWithoutComplaint) {
  data->CalcAT(0);
  SaveVersion(1);
  data->SaveGameData(true, 0, SDH::SD_KIND_COMMON_ALL);
  data->SaveGameData(false, 0, SDH::SD_KIND_COMMON_ALL);
  EXPECT_EQ(LoadVersions(), Whole(1));
  EXPECT_FALSE(driver.log.Contains(kDamageLine));
}

TEST_F(SaveFiles, ValuesThatIndexTablesFallBackWhenOutOfRange) {
  // The allowed talk time of 2 is the counterexample: it must survive while the pad size of 4
  // falls back to 1.
  data->dataSys[SDH::SD_SYS_PAD_SIZE] = 4;
  data->dataSys[SDH::SD_SYS_TALK_TIME] = 2;
  data->dataLocale[0] = 9;
  // 77 is out of range and the second 2 is a duplicate. Both are dropped and the rest close up,
  // which leaves 2, 1, -1, -1.
  data->dataParty = {77, 2, 2, 1};
  data->dataChara[0] = {500, -3, 200, TONIC, 1, 1};
  data->SetUserChapter(4);
  data->SetUserChapterSmall(0);
  data->SetUserSelectItem(4);
  // Saves the bad values first and then loads them, so they take the way through the files.
  for (bool isSave : {true, false}) {
    data->SaveGameData(isSave, 0, SDH::SD_KIND_COMMON_ALL);
    data->SaveGameData(isSave, SLOT, ALL);
  }
  EXPECT_EQ(data->SysPadSize(), 1);
  EXPECT_EQ(data->SysTalkTime(), 2);
  EXPECT_EQ(data->dataLocale[0], -1);
  EXPECT_EQ(data->dataParty, (std::array<std::int16_t, 4>{2, 1, -1, -1}));
  EXPECT_EQ(data->dataChara[0], (OriginalGameData::CharaRecord{-1, 0, -1, -1, 0, 0}));
  EXPECT_EQ(data->UserChapter(), 1);
  EXPECT_EQ(data->UserChapterSmall(), -1);
  EXPECT_EQ(data->UserSelectItem(), -1);
  EXPECT_TRUE(driver.log.Contains(kDamageLine));
}

TEST_F(SaveFiles, ALongNameIsCutAtACharacter) {
  std::string fitting = "a";
  // 1 + 48 * 2 = 97 bytes, or 99 with the length. One byte of the 100 is left, and "い" needs two,
  // so the cut must come before it.
  for (int i = 0; i < 48; ++i) fitting += "あ";
  data->dataName[0] = fitting + "いう";
  data->SaveGameData(true, SLOT, SDH::SD_KIND_NAME);
  data->SaveGameData(false, SLOT, SDH::SD_KIND_NAME);
  EXPECT_EQ(data->dataName[0], fitting);
}

// `ProcAutoSave` only notes a request, and a later frame writes it, so these tests let frames pass
// before they look at the files.
class AutoSave : public SaveFiles {
 protected:
  bool Saves(int timing) {
    // Starts from an empty slot, so a file found afterwards, panels included, comes from this
    // request alone.
    data->DeleteSaveData(SLOT, -1, true);
    data->ProcAutoSave(timing);
    EXPECT_FALSE(data->IsCheckSaveData(SLOT, SDH::SD_KIND_USER)) << "written before the next frame";
    driver.Wait(2);
    return data->IsCheckSaveData(SLOT, SDH::SD_KIND_USER);
  }
  bool HasPanels() { return data->IsCheckSaveData(SLOT, SDH::SD_KIND_PANEL); }
};

TEST_F(AutoSave, ObeysItsSwitchesAndWritesPanelsOnlyForAScript) {
  EXPECT_TRUE(Saves(GDH::AT_SAVE_TREASURE));
  EXPECT_FALSE(HasPanels());
  data->IsAutoSaveTiming[GDH::AT_SAVE_TREASURE] = false;
  EXPECT_FALSE(Saves(GDH::AT_SAVE_TREASURE));
  // This switch holds back the save at a chapter's end, but not the one that a script calls for.
  data->IsAutoSaveNowEventSkip = true;
  EXPECT_FALSE(Saves(GDH::AT_SAVE_CHAPTER_END));
  EXPECT_TRUE(Saves(GDH::AT_SAVE_EVENT_CALL));
  EXPECT_TRUE(HasPanels());
  data->AutoSaveEventSkipOn();
  EXPECT_FALSE(Saves(GDH::AT_SAVE_EVENT_CALL));
  // Loading lifts the block that `AutoSaveEventSkipOn` set.
  data->SaveGameData(false, SLOT, ALL);  // As on the way back to the title.
  EXPECT_TRUE(Saves(GDH::AT_SAVE_EVENT_CALL));
}

TEST_F(AutoSave, WritesRefusedSettingsOnceItMay) {
  const auto path = PathOf(0, SDH::SD_KIND_SYS);
  data->ProcAutoSave(GDH::AT_SAVE_TITLE_BACK);
  data->ProcAutoSave(GDH::AT_SAVE_ANY, 0, SDH::SD_KIND_SYS, false);
  driver.Wait(3);
  // `remove` is true only if the file was there, so this line checks the first write and also
  // clears the way for the next check.
  EXPECT_TRUE(std::filesystem::remove(path));

  data->AutoSaveEventSkipOn();
  data->ProcAutoSaveSystem();
  driver.Wait(3);
  EXPECT_FALSE(exists(path));
  // The request made during the block was kept, not dropped, and is written on the next frame
  // without being repeated.
  data->IsEventAutoSaveSkip = false;
  driver.Wait();
  EXPECT_TRUE(exists(path));
}

TEST_F(AutoSave, MakesUpForThePanelsOfAScriptsFailedSave) {
  SaveVersion(1);
  Play(2);
  SaveStore::MayOperate = [] { return false; };
  data->ProcAutoSave(GDH::AT_SAVE_EVENT_CALL);
  driver.Wait(2);
  EXPECT_EQ(TakeRefusalWarnings(), 1);
  SaveStore::MayOperate = nullptr;
  // A change of map does not write panels by itself. After the failed save it must, or version 1
  // panels would stay beside version 2 records.
  data->ProcAutoSave(GDH::AT_SAVE_CHANGE_MAP);
  driver.Wait(2);
  EXPECT_EQ(LoadVersions(), Whole(2));
}

TEST_F(AutoSave, FinishesBeforeQuitting) {
  Play(2);
  data->ProcAutoSave(GDH::AT_SAVE_EVENT_CALL);
  data->ProcAutoSaveSystem();
  // No frame passes between the requests and the end, so quitting itself has to write them.
  driver.GetEngine().Quit();
  EXPECT_EQ(LoadVersions(), Whole(2));
  EXPECT_TRUE(exists(PathOf(0, SDH::SD_KIND_SYS)));
}

TEST_F(AutoSave, TheFirstSaveOfANewGameClearsPanelsThatCouldNotBeDeleted) {
  SaveVersion(2);
  SaveStore::MayOperate = [] { return false; };
  // The refused deletion leaves all version 2 files in place. The next save replaces the other
  // records anyway, but the panels would stay without special care.
  data->StartNewGame();
  SaveStore::MayOperate = nullptr;
  EXPECT_EQ(TakeRefusalWarnings(), 1);
  data->ProcAutoSave(GDH::AT_SAVE_CHANGE_MAP);
  driver.Wait(2);
  EXPECT_EQ(LoadVersions(), (std::vector{0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
}

TEST_F(AutoSave, TheFirstSaveOfANewGamePlusClearsTheOldPanels) {
  SaveVersion(2);
  data->SaveDataInitOriginal(true);
  data->ProcAutoSave(GDH::AT_SAVE_CHANGE_MAP);
  driver.Wait(2);
  // Gold, experience, name and stars stay.
  EXPECT_EQ(LoadVersions(), (std::vector{2, 0, 0, 2, 0, 2, 0, 0, 0, 2, 0, 0}));
}

}  // namespace
}  // namespace vellmoor
