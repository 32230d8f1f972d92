// The folder of save files, in which a change of several files is all or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"

namespace vellmoor {

/// Changes fail from one that does until one succeeds; each such run of failures has the next number.
struct SaveRefusals {
  int run = 0;
  bool isOngoing = false;
};

/// New contents are written and synced in a side folder; one rename of that folder is the moment at which the whole
/// change counts. Its files are then moved into place. Whatever a failure or a kill leaves of that last step is read
/// through, and is finished before the next change.
class SaveStore {
 public:
  struct Change {
    std::string fileName;
    std::optional<Bytes> contents;  ///< None deletes the file.
  };

  explicit SaveStore(std::filesystem::path directory = SaveFolder::path) : directory(std::move(directory)) {}

  /// The file's bytes (its first mebibyte at most); none when it is missing or unreadable.
  std::optional<Bytes> Read(const std::string& fileName) const;
  bool Exists(const std::string& fileName) const { return Read(fileName).has_value(); }

  /// Makes all the changes and returns true, or makes none and returns false. Without a folder nothing is saved.
  /// A disk that refuses is no fault of the game: the first failure after a success is logged as a warning.
  bool Commit(std::vector<Change> changes) const;
  bool Write(const std::string& fileName, std::span<const std::uint8_t> contents) const;
  /// A missing file counts as deleted.
  bool Delete(const std::string& fileName) const;

  using Refusals = SaveRefusals;
  static const Refusals& RecentRefusals() { return refusals; }

  /// Asked before every operation that changes the disk; false makes it fail. For tests of interrupted saves.
  static inline std::function<bool()> MayOperate;

 private:
  bool IsAlreadyMade(const Change& change) const;
  void Stage(const std::vector<Change>& changes) const;
  void MoveCommittedIntoPlace() const;

  /// True when this failure starts a new run of them.
  static bool CountRefusal();
  static void Refuse(const std::string& reason);

  std::filesystem::path directory;
  static inline Refusals refusals;
};

}  // namespace vellmoor
