/*
 * Splits a file of pictures into an index and one copied data block, from which Picture hands out
 * views. The two parsers differ in where the block size stands and whether names come first. Both
 * check the entries against the block before storing it, so Picture needs to test only the index.
 */
#include "events/system/ImagePack.h"

#include <fmt/core.h>

#include <utility>

#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {
namespace {

std::vector<ImagePack::Entry> ReadEntries(ByteReader& reader, int count) {
  std::vector<ImagePack::Entry> entries;
  // Braces evaluate from left to right, so the offset is surely read before the size.
  for (int i = 0; i < count; ++i) entries.push_back({.offset = reader.U32(), .size = reader.U32()});
  return entries;
}

void SetData(ImagePack& pack, ByteView block) {
  for (const auto& entry : pack.resourcePos) ByteReader::CheckRange(block.size(), entry.offset, entry.size);
  pack.resourceData.assign(block.begin(), block.end());
}

}  // namespace

ImagePack ImagePack::Parse(ByteView file) {
  ByteReader reader(file);
  const std::size_t dataSize = reader.U32();
  const int count = reader.U16();
  ImagePack pack;
  pack.resourcePos = ReadEntries(reader, count);
  // Here the block may be shorter than announced but not longer; the entries must still fit what
  // is there.
  if (reader.Remaining() > dataSize) {
    throw FormatError(fmt::format("expected a data block of {} bytes, but found {}", dataSize, reader.Remaining()));
  }
  SetData(pack, reader.TakeRest());
  return pack;
}

ImagePack ImagePack::ParseNamed(ByteView file) {
  ByteReader reader(file);
  const int count = reader.U16();
  ImagePack pack;
  for (int i = 0; i < count; ++i)
    pack.resourceName.push_back(NovaLib_GSystem::GetEncodingString(reader.Take(reader.U8())));
  const std::size_t dataSize = reader.U32();
  pack.resourcePos = ReadEntries(reader, count);
  // Here the whole block must be present, and bytes after it are ignored.
  SetData(pack, reader.Take(dataSize));
  return pack;
}

std::optional<ByteView> ImagePack::Picture(int index) const {
  // Compares int with size_t without the sign conversion of a plain >=.
  if (index < 0 || std::cmp_greater_equal(index, resourcePos.size())) return std::nullopt;
  // The view points into resourceData and dies with the pack or a change of its data.
  return ByteView(resourceData).subspan(resourcePos[index].offset, resourcePos[index].size);
}

}  // namespace vellmoor
