/*
 * Reads save files and commits groups of changes to them. Commit first finishes an earlier commit,
 * drops the changes that the disk already shows, stages the rest and renames the staging folder,
 * after which the files are moved to their own names. Read looks in the committed folder before
 * the main one, so a half-finished move does not show. System calls go through Operate, which
 * turns a failure into an exception; Commit catches it and keeps count of the failures in a record
 * that all stores share.
 */
#include "events/system/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace vellmoor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStagingFolder = "staging";
constexpr const char* kCommittedFolder = "committed";
/// An empty file with this suffix stands for the deletion of the file it is named after.
constexpr const char* kDeletionMark = ".delete";
// 1 << 20 is 1048576 bytes, the most that ReadFile allocates and returns for one file.
constexpr std::uintmax_t kReadLimit = 1 << 20;

/// Runs one system call that returns a negative number on failure, and throws when it fails.
template <class Call>
auto Operate(const char* what, const fs::path& path, Call call) {
  // With no MayOperate set, everything is let through. A refusal skips the call altogether and is
  // reported as EIO.
  const bool isRefused = SaveStore::MayOperate && !SaveStore::MayOperate();
  const auto result = isRefused ? -1 : call();
  if (result < 0) throw fs::filesystem_error(what, path, {isRefused ? EIO : errno, std::generic_category()});
  return result;
}

// Owns one descriptor from construction to destruction. If opening throws, the object never exists
// and there is nothing to close.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : path(path), descriptor(Operate("open", path, [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); })) {}
  // A copy would close the same descriptor a second time, perhaps after the system had given that
  // number to another file.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor); }

  void Write(std::span<const std::uint8_t> bytes) const {
    // One write may take fewer bytes than it was offered: if 4096 of 10000 go through, the next
    // round offers the remaining 5904.
    while (!bytes.empty()) {
      bytes = bytes.subspan(Operate("write", path, [&] { return ::write(descriptor, bytes.data(), bytes.size()); }));
    }
  }
  void Sync() const {
    Operate("sync", path, [&] { return ::fsync(descriptor); });
  }

 private:
  fs::path path;
  int descriptor;
};

// Syncing a file does not promise that its name in the folder is on the disk; syncing the folder
// covers entries that were created, renamed or removed.
void SyncFolder(const fs::path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(); }

void Rename(const fs::path& from, const fs::path& to) {
  Operate("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void Remove(const fs::path& path) {
  // The comma yields 0 because Operate wants a number. A real failure comes as the exception that
  // remove_all throws itself, and a missing path is no failure.
  Operate("remove", path, [&] { return fs::remove_all(path), 0; });
}

void CreateFolder(const fs::path& folder) {
  Operate("create", folder, [&] { return fs::create_directories(folder), 0; });
}

bool IsPresent(const fs::path& path) {
  std::error_code ignored;
  // An error during the lookup counts as absent, because exists then returns false.
  return fs::exists(path, ignored);
}

std::optional<Bytes> ReadFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(std::min(size, kReadLimit));
  std::ifstream file(path, std::ios::binary);
  // An empty file passes as a read of 0 bytes and gives empty contents, which is not the same as
  // none.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Bytes> SaveStore::Read(const std::string& fileName) const {
  if (directory.empty()) return std::nullopt;
  const fs::path committed = directory / kCommittedFolder;
  // A deletion that is committed but not yet carried out must hide the old file still lying in the
  // main folder.
  if (IsPresent(committed / (fileName + kDeletionMark))) return std::nullopt;
  return ReadFile(IsPresent(committed / fileName) ? committed / fileName : directory / fileName);
}

bool SaveStore::Write(const std::string& fileName, std::span<const std::uint8_t> contents) const {
  return Commit({{fileName, Bytes(contents.begin(), contents.end())}});
}

bool SaveStore::Delete(const std::string& fileName) const { return Commit({{fileName, std::nullopt}}); }

bool SaveStore::Commit(std::vector<Change> changes) const {
  if (directory.empty()) {
    CountRefusal();  // Start-up has said why.
    return false;
  }
  try {
    // An earlier commit has to be cleared away first: rename cannot replace a folder that still
    // holds files, and IsAlreadyMade compares with the main folder only.
    MoveCommittedIntoPlace();
    // Most saves alter two or three records, and every file written costs a wait for the disk.
    std::erase_if(changes, [this](const Change& change) { return IsAlreadyMade(change); });
    // A save with nothing to change proves nothing of the disk, so it neither starts nor ends a run of refusals.
    if (changes.empty()) return true;
    Stage(changes);
    // Until this rename succeeds, a failure leaves the committed state as it was; from here on the
    // change counts.
    Rename(directory / kStagingFolder, directory / kCommittedFolder);
  } catch (const fs::filesystem_error& error) {
    Refuse(error.what());
    return false;
  }
  refusals.isOngoing = false;
  try {
    MoveCommittedIntoPlace();
  } catch (const fs::filesystem_error& error) {
    // The change is already committed, so a failure here does not turn the result into false; Read
    // finds the new contents in the committed folder.
    Log::Warning("Saved, but the files will be put in place by the next save: {}", error.what());
  }
  return true;
}

bool SaveStore::CountRefusal() {
  // Only the first failure of a run raises the number: two failures in a row give run 1, and a
  // failure after a later success gives run 2.
  if (std::exchange(refusals.isOngoing, true)) return false;
  ++refusals.run;
  return true;
}

void SaveStore::Refuse(const std::string& reason) {
  if (!CountRefusal()) {
    Log::Info("Still could not save: {}", reason);
    return;
  }
  Log::Warning("Could not save, so the saves on disk stay as they were; the next save tries again: {}", reason);
}

bool SaveStore::IsAlreadyMade(const Change& change) const {
  const fs::path path = directory / change.fileName;
  // A missing file reads as none and so differs even from empty contents; asking for an empty file
  // therefore still creates it.
  return change.contents ? ReadFile(path) == change.contents : !IsPresent(path);
}

void SaveStore::Stage(const std::vector<Change>& changes) const {
  const fs::path staging = directory / kStagingFolder;
  // Files left by an interrupted save would otherwise be committed along with the new ones.
  Remove(staging);
  CreateFolder(staging);
  for (const Change& change : changes) {
    // Opening with O_CREAT is enough to make the empty mark: deleting "a.dat" stages
    // "a.dat.delete".
    const OpenFile file(staging / (change.fileName + (change.contents ? "" : kDeletionMark)), O_WRONLY | O_CREAT);
    if (!change.contents) continue;
    file.Write(*change.contents);
    file.Sync();
  }
  // The names must be on the disk before the rename, or the committed folder could lack some of
  // its files after a power cut.
  SyncFolder(staging);
}

void SaveStore::MoveCommittedIntoPlace() const {
  const fs::path committed = directory / kCommittedFolder;
  if (!IsPresent(committed)) return;
  // The commit must be on the disk before any single file of it is.
  SyncFolder(directory);
  // The list is gathered before the loop, since the renames change the folder being listed.
  for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(committed), {})) {
    // For "a.dat.delete" the extension is ".delete" and the stem is "a.dat", the file to remove.
    if (file.extension() == kDeletionMark) {
      Remove(directory / file.stem());
    } else {
      Rename(file, directory / file.filename());
    }
  }
  // The moves are synced before the committed folder goes. Until then an interrupted run can
  // simply be repeated: moved files are no longer in the list, and a mark whose file is gone
  // removes nothing.
  SyncFolder(directory);
  Remove(committed);
}

}  // namespace vellmoor
