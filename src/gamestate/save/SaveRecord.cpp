/*
 * Moves values between a record's byte buffer and the caller's variables, in the direction the
 * record was made for. All calls share `position`, so the order of the calls is the layout of the
 * file, and loading must repeat the calls made when saving. Each number or string first asks
 * Require for its bytes; after one refusal `hasFailed` stays set and later calls change nothing.
 */
#include "gamestate/save/SaveRecord.h"

#include "events/system/NovaLib_GSystem.h"
#include "gamestate/constants/SDH.h"

namespace vellmoor {

namespace {

// Needs a non-empty string. For a two-byte character, the loop removes the continuation byte and
// the last line the lead byte.
void DropLastCharacter(std::string& utf8) {
  const auto isContinuationByte = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (utf8.size() > 1 && isContinuationByte(utf8.back())) utf8.pop_back();
  utf8.pop_back();
}

}  // namespace

bool SaveRecord::Require(int count) {
  if (count > Remaining()) hasFailed = true;
  return !hasFailed;
}

template <class Number>
void SaveRecord::WriteRead(std::span<Number> data) {
  constexpr int size = sizeof(Number);
  for (Number& value : data) {
    if (!Require(size)) return;
    if (isSave) {
      NovaLib_GSystem::ConnectWrite(value, bytes, position, size);
    } else {
      value = static_cast<Number>(NovaLib_GSystem::ConnectRead(bytes, position, size));
    }
    position += size;
  }
}

void SaveRecord::SaveDataWriteReadInt(std::span<int> data) { WriteRead(data); }
void SaveRecord::SaveDataWriteReadShort(std::span<std::int16_t> data) { WriteRead(data); }
void SaveRecord::SaveDataWriteReadByte(std::span<std::uint8_t> data) { WriteRead(data); }

void SaveRecord::SaveDataWriteReadString(std::span<std::string> data) {
  for (std::string& text : data) {
    if (!Require(SDH::SIZE_SHORT)) return;
    isSave ? WriteString(text) : ReadString(text);
  }
}

// Takes a copy, so cutting the text to fit leaves the caller's string whole.
void SaveRecord::WriteString(std::string text) {
  while (NovaLib_GSystem::GetStringLength(text) > Remaining()) DropLastCharacter(text);
  position += NovaLib_GSystem::ConnectWriteString(text, bytes, position);
}

void SaveRecord::ReadString(std::string& text) {
  // The length is read without moving `position`, so prefix and text are checked together. With a
  // stored length of 5, SIZE_SHORT + 5 bytes must be left, or `text` keeps its value.
  const int packedSize = SDH::SIZE_SHORT + NovaLib_GSystem::ConnectRead(bytes, position, SDH::SIZE_SHORT);
  if (!Require(packedSize)) return;
  text = NovaLib_GSystem::ConnectReadString(bytes, position);
  position += packedSize;
}

}  // namespace vellmoor
