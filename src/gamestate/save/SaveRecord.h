// The bytes of one save file, being packed or unpacked.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"

namespace vellmoor {

/// One description of a record serves both directions: the same calls write values when saving and read them when
/// loading. A value that does not fit in the bytes is left as it was, and the record counts as failed.
class SaveRecord {
 public:
  static SaveRecord ForSaving(int size) { return {true, Bytes(size)}; }
  static SaveRecord ForLoading(Bytes bytes) { return {false, std::move(bytes)}; }

  void SaveDataWriteReadInt(std::span<int> data);
  void SaveDataWriteReadShort(std::span<std::int16_t> data);
  void SaveDataWriteReadByte(std::span<std::uint8_t> data);
  /// A string too long for what is left of the record is cut at a character.
  void SaveDataWriteReadString(std::span<std::string> data);

  bool HasFailed() const { return hasFailed; }
  const Bytes& Contents() const { return bytes; }

 private:
  SaveRecord(bool isSave, Bytes bytes) : isSave(isSave), bytes(std::move(bytes)) {}

  template <class Number>
  void WriteRead(std::span<Number> data);
  void WriteString(std::string text);
  void ReadString(std::string& text);
  int Remaining() const { return static_cast<int>(bytes.size()) - position; }
  /// Whether `count` more bytes are there; fails the record when they are not.
  bool Require(int count);

  bool isSave;
  Bytes bytes;
  int position = 0;
  bool hasFailed = false;
};

}  // namespace vellmoor
