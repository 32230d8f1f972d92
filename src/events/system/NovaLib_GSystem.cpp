/*
 * Packs numbers and strings into caller-owned buffers and moves whole resources and save files in
 * and out. Numbers go through ByteReader or WriteBigEndian, which check the range before touching
 * a byte. Strings pass through code page 932 on the way, so their sizes count encoded bytes and
 * not the characters of the text given.
 */
#include "events/system/NovaLib_GSystem.h"

#include <algorithm>

#include "engine/storage/Resources.h"
#include "engine/text/Encoding.h"
#include "events/system/SaveStore.h"

namespace vellmoor {
namespace {

constexpr int kStringCountSize = 2;
// The largest size that the two-byte count can hold.
constexpr std::size_t kMaxStringSize = 0xFFFF;
constexpr const char* kSaveExtension = ".sav";

/// A count wider than the value repeats the value's bytes.
template <class Integer>
void WriteBigEndian(Integer value, std::span<std::uint8_t> buffer, int position, int count) {
  // Must come before the range check, where a negative count would turn into a huge unsigned one
  // and throw.
  if (count <= 0) return;
  ByteReader::CheckRange(buffer.size(), position, count);
  for (int i = 0; i < count; ++i) {
    // The highest byte goes first: 0x1234 in two bytes is 12 34. The remainder keeps the shift
    // below the type's width, so the int 0x01020304 in six bytes becomes 03 04 01 02 03 04.
    buffer[position + i] = static_cast<std::uint8_t>(value >> 8 * ((count - 1 - i) % sizeof(Integer)));
  }
}

}  // namespace

std::optional<Bytes> NovaLib_GSystem::GetLoadResourceBuffer(std::string_view name) {
  return Resources::Read(std::string(BIN_PATH).append(name));
}

std::string NovaLib_GSystem::GetEncodingString(ByteView bytes) { return Cp932::Decode(bytes); }

Bytes NovaLib_GSystem::GetEncodingBytes(std::string_view text) { return Cp932::Encode(text); }

std::string NovaLib_GSystem::ByteShiftJis(ByteView buffer, int position, int count) {
  return GetEncodingString(ByteReader(buffer, position).Take(count));
}

int NovaLib_GSystem::ConnectRead(ByteView buffer, int position, int count) {
  // Keeps the low 32 bits, so four bytes of FF give -1 here but 4294967295 from ConnectReadL.
  return static_cast<int>(ConnectReadL(buffer, position, count));
}

std::int64_t NovaLib_GSystem::ConnectReadL(ByteView buffer, int position, int count) {
  // A count of zero or less gives 0 without looking at the position.
  return count > 0 ? static_cast<std::int64_t>(ByteReader(buffer, position).Unsigned(count)) : 0;
}

void NovaLib_GSystem::ConnectWrite(int value, std::span<std::uint8_t> buffer, int position, int count) {
  WriteBigEndian(value, buffer, position, count);
}

void NovaLib_GSystem::ConnectWriteL(std::int64_t value, std::span<std::uint8_t> buffer, int position, int count) {
  WriteBigEndian(value, buffer, position, count);
}

std::string NovaLib_GSystem::ConnectReadString(ByteView buffer, int position) {
  ByteReader reader(buffer, position);
  // The count is read as the argument, which moves the reader past it before Take starts.
  return GetEncodingString(reader.Take(reader.U16()));
}

int NovaLib_GSystem::ConnectWriteString(std::string_view text, std::span<std::uint8_t> buffer, int position) {
  const Bytes bytes = GetEncodingBytes(text);
  if (bytes.size() > kMaxStringSize) throw FormatError("the text is too long to pack");
  const int size = static_cast<int>(bytes.size());
  // Checks count and text together, so a string that does not fit leaves no lone count in the
  // buffer.
  ByteReader::CheckRange(buffer.size(), position, kStringCountSize + size);
  ConnectWrite(size, buffer, position, kStringCountSize);
  std::ranges::copy(bytes, buffer.begin() + position + kStringCountSize);
  return kStringCountSize + size;
}

int NovaLib_GSystem::GetStringLength(std::string_view text) {
  // The text is encoded just to be measured: "abc" needs 5 bytes, the count included.
  return kStringCountSize + static_cast<int>(GetEncodingBytes(text).size());
}

std::filesystem::path NovaLib_GSystem::GetDataFileName(const std::string& name) {
  return SaveFolder::path / (name + kSaveExtension);
}

bool NovaLib_GSystem::SaveDataFile(const std::string& name, ByteView buffer) {
  return SaveStore().Write(name + kSaveExtension, buffer);
}

bool NovaLib_GSystem::LoadDataFile(const std::string& name, std::span<std::uint8_t> buffer, bool doCreate) {
  if (const std::optional<Bytes> file = SaveStore().Read(name + kSaveExtension)) {
    // The smaller size limits the copy, so a file longer than the buffer is cut off.
    std::copy_n(file->begin(), std::min(file->size(), buffer.size()), buffer.begin());
    return true;
  }
  if (!doCreate) return false;
  // The caller's buffer is cleared as well, so it matches the new file. The result then says
  // whether the write succeeded.
  std::ranges::fill(buffer, 0);
  return SaveDataFile(name, buffer);
}

bool NovaLib_GSystem::IsCheckDataFile(const std::string& name) { return SaveStore().Exists(name + kSaveExtension); }

bool NovaLib_GSystem::DeleteDataFile(const std::string& name) { return SaveStore().Delete(name + kSaveExtension); }

}  // namespace vellmoor
