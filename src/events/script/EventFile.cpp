/*
 * Splits an event file into a count byte, that many newline-ended names, a directory and the
 * records. The constructor decodes only the names; Find then uses a name's index to reach its
 * directory entry and copies that record out. The file's bytes must outlive this object, but not
 * the Eventer it returns.
 */
#include "events/script/EventFile.h"

#include <fmt/core.h>

#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {
namespace {

// Four bytes of offset, then two of length.
constexpr std::size_t kDirectoryEntrySize = 6;

std::string GetEventerName(ByteReader& reader) { return NovaLib_GSystem::GetEncodingString(reader.TakeUntil('\n')); }

}  // namespace

EventFile::EventFile(ByteView bytes) {
  ByteReader reader(bytes);
  const int count = reader.U8();
  for (int i = 0; i < count; ++i) names.push_back(GetEventerName(reader));
  // Checked once here, so Extract can read the entry of any listed name.
  ByteReader::CheckRange(bytes.size(), reader.Position(), names.size() * kDirectoryEntrySize);
  body = reader.TakeRest();
}

std::optional<Eventer> EventFile::Find(std::string_view name) const {
  for (std::size_t index = names.size(); index-- > 0;) {
    if (names[index] == name) return Extract(index);
  }
  return std::nullopt;
}

Eventer EventFile::Extract(std::size_t index) const {
  ByteReader directory(body, index * kDirectoryEntrySize);
  const std::size_t offset = directory.U32();
  const std::size_t length = directory.U16();
  // With two names the directory fills offsets 1 to 12, so 13 is the first one accepted; it
  // becomes index 12 in body.
  if (offset <= names.size() * kDirectoryEntrySize) {
    throw FormatError(fmt::format("expected a record after the directory, but its offset is {}", offset));
  }

  ByteReader record(ByteReader(body, offset - 1).Take(length));
  Eventer eventer;
  const int blockCount = record.U16();
  for (int block = 0; block < blockCount; ++block) eventer.blockAdress.push_back(record.S16());
  const ByteView code = record.TakeRest();
  eventer.code.assign(code.begin(), code.end());
  return eventer;
}

}  // namespace vellmoor
