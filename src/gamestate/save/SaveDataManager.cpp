/*
 * Stores each record in a file of its own and reads it back through the hooks for size, fields and
 * repair. A save packs the wanted records first and passes them to the store in one commit. A load
 * goes record by record: read, unpack, repair. If a file turns out damaged, its original bytes
 * wait in damagedFiles until the next commit of that record, which puts them in a separate file
 * beside the new contents.
 */
#include "gamestate/save/SaveDataManager.h"

#include <fmt/format.h>

#include "events/system/SaveStore.h"
#include "framework/util/Util.h"
#include "gamestate/constants/SDH.h"

namespace vellmoor {

namespace {

constexpr const char* kExtension = ".sav";
constexpr const char* kDamagedExtension = ".bad";

std::string FileName(int file, int kind) { return SaveDataManager::CreateSaveDataFileName(file, kind) + kExtension; }

void LogDamagedRecord() {
  Util::ColorLogConsole(Util::eColorList::Red,
                        "セーブデータが変更されているため、正常にロードが行われなかった可能性があります。");
}

}  // namespace

void SaveDataManager::OnCreate() {
  CheckInstance();
  Init();
}

std::string SaveDataManager::CreateSaveDataFileName(int file, int kind) {
  if (file == SDH::FILE_KIND_COMMON) return fmt::format("{}{}", SDH::FILE_NAME_COMMON, kind);
  return fmt::format("{}{}_{}", SDH::FILE_NAME_ORIGINAL, file, kind);
}

// Loading a whole file counts as done even if some or all of its records do not exist. Loading a
// single record reports whether its file was found, and a save reports whether the commit
// succeeded.
bool SaveDataManager::SaveGameData(bool isSave, int file, int kind) {
  std::vector<int> kinds = AllSaveLoad(isSave, file, kind);
  const bool isWholeFile = !kinds.empty();
  if (!isWholeFile) {
    if (GetSaveDataSize(file, kind) <= 0) return false;
    kinds = {kind};
  }

  bool isDone = isWholeFile;
  if (isSave) {
    // Locked records drop out here and the rest are still saved. If none remain, the save fails.
    std::erase_if(kinds, [&](int each) { return !CanWrite(file, each); });
    isDone = !kinds.empty() && SaveRecords(file, kinds);
  } else {
    for (int each : kinds) isDone |= LoadRecord(file, each);
  }
  if (isDone) OnSaveLoadDone(isSave, file, kind);
  return isDone;
}

Task SaveDataManager::AsyncSaveGameData(bool isSave, int file, int kind, std::function<void()> callback) {
  // Values are packed after the wait, so the save holds the state of the next frame, not that of
  // the call.
  co_await NextFrame();
  SaveGameData(isSave, file, kind);
  // Runs whether or not the save succeeded, so a caller waiting on it is released either way.
  if (callback) callback();
}

bool SaveDataManager::IsCheckSaveData(int file, int kind) const { return SaveStore().Exists(FileName(file, kind)); }

SaveDataManager::Records SaveDataManager::SlotDeletions() {
  Records deletions;
  // A record without contents stands for a deletion.
  for (int kind = 0; kind < SDH::SD_KIND_ORIGINAL_ALL; ++kind) deletions[kind] = std::nullopt;
  return deletions;
}

void SaveDataManager::DeleteSaveData(int file, int kind, bool isAll) {
  Commit(file, isAll ? SlotDeletions() : Records{{kind, std::nullopt}});
}

bool SaveDataManager::DeleteSlotExcept(int file, int keptKind) {
  Records records = SlotDeletions();
  // The kept record is written from memory in the same commit that removes the others.
  records[keptKind] = Pack(file, keptKind).Contents();
  return Commit(file, std::move(records));
}

SaveRecord SaveDataManager::Pack(int file, int kind) {
  SaveRecord record = SaveRecord::ForSaving(GetSaveDataSize(file, kind));
  DataReadWrite(file, kind, record);
  return record;
}

bool SaveDataManager::SaveRecords(int file, std::span<const int> kinds) {
  Records records;
  for (int kind : kinds) {
    const SaveRecord record = Pack(file, kind);
    if (record.HasFailed()) {
      LogDamagedRecord();
      // One record that cannot be packed stops the save before the commit, so none of them is
      // written.
      return false;
    }
    records[kind] = record.Contents();
  }
  return Commit(file, std::move(records));
}

bool SaveDataManager::LoadRecord(int file, int kind) {
  const std::string name = FileName(file, kind);
  const std::optional<Bytes> found = SaveStore().Read(name);
  if (!found) return false;

  const auto size = static_cast<std::size_t>(GetSaveDataSize(file, kind));
  // Bytes beyond the expected size are cut off. A shorter file is passed on as it is and reported
  // as damaged below.
  SaveRecord record = SaveRecord::ForLoading({found->begin(), found->begin() + std::min(size, found->size())});
  DataReadWrite(file, kind, record);
  // Packed before the repair and again after it: a difference shows that something was repaired,
  // without each repair having to report it.
  const SaveRecord asRead = Pack(file, kind);
  RepairRecord(file, kind);
  const bool wasRepaired = Pack(file, kind).Contents() != asRead.Contents();
  if (wasRepaired || record.HasFailed() || found->size() < size) {
    LogDamagedRecord();
    damagedFiles[name] = *found;
  }
  // Damaged records count as loaded too, since the game goes on with the repaired values.
  return true;
}

bool SaveDataManager::Commit(int file, Records records) {
  std::vector<SaveStore::Change> changes;
  for (auto& [kind, contents] : records) {
    const std::string name = FileName(file, kind);
    // The damaged bytes go into the same commit as the contents that replace them.
    if (damagedFiles.contains(name)) changes.push_back({name + kDamagedExtension, damagedFiles[name]});
    changes.push_back({name, std::move(contents)});
  }
  if (!SaveStore().Commit(std::move(changes))) return false;
  // Forgotten only after a successful commit, so a failed one leaves the damaged bytes for the
  // next attempt.
  for (const auto& record : records) damagedFiles.erase(FileName(file, record.first));
  return true;
}

}  // namespace vellmoor
