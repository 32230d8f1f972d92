// Names, writes, reads and deletes the save files: one small file of fixed size for each kind of record.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/SingletonComponent.h"
#include "gamestate/save/SaveRecord.h"

namespace vellmoor {

class OriginalGameData;

/// File 0 is the common file; 1 and up are game slots. The derived class says what the records hold.
class SaveDataManager : public SingletonComponent<OriginalGameData> {
 public:
  static std::string CreateSaveDataFileName(int file, int kind);

  /// Saves or loads one record, or all those of a file. A save is all or nothing, and false when it was nothing.
  /// A record whose file is missing keeps its values; loading only that one is false.
  bool SaveGameData(bool isSave, int file, int kind);
  /// The same, one frame from now.
  Task AsyncSaveGameData(bool isSave, int file, int kind, std::function<void()> callback);
  bool IsCheckSaveData(int file, int kind) const;
  /// With `isAll`, every record of a game slot, whatever `kind` says.
  void DeleteSaveData(int file, int kind, bool isAll);

  /// The size in bytes of a record; -1 when there is no such record.
  virtual int GetSaveDataSize(int file, int kind) const = 0;

 protected:
  void OnCreate() override;

  /// Deletes a game slot and writes that one record of it, all or nothing.
  bool DeleteSlotExcept(int file, int keptKind);

  virtual void Init() = 0;
  /// The records that `kind` stands for when it means a whole file; else none.
  virtual std::vector<int> AllSaveLoad(bool isSave, int file, int kind) const = 0;
  virtual bool CanWrite(int file, int kind) const = 0;
  virtual void DataReadWrite(int file, int kind, SaveRecord& record) = 0;
  /// Replaces loaded values that the game could not work with.
  virtual void RepairRecord(int file, int kind) = 0;
  virtual void OnSaveLoadDone(bool isSave, int file, int kind) = 0;

 private:
  using Records = std::map<int, std::optional<Bytes>>;

  static Records SlotDeletions();
  bool SaveRecords(int file, std::span<const int> kinds);
  bool LoadRecord(int file, int kind);
  SaveRecord Pack(int file, int kind);
  /// Writes the records by kind, and deletes those without contents, in one step.
  bool Commit(int file, Records records);

  /// What was found in damaged files, by name; set aside when the file is first replaced.
  std::map<std::string, Bytes> damagedFiles;
};

}  // namespace vellmoor
