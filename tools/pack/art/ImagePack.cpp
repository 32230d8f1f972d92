/*
 * Lays out numbered pictures as one block of bytes with a table in front. Arrange first finds a
 * picture for every number below `count`. PackPictures then bundles those files as they are, while
 * PackCells draws them into one sheet and bundles that as a single entry. Both work with pointers
 * into the caller's span and copy bytes only when they build the result.
 */
#include "art/ImagePack.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "art/Bitmap.h"
#include "common/BigEndian.h"

namespace vellmoor::art {
namespace {

using pack::BigEndian;

constexpr int SheetColumns = 8;

// Reads the digits at the front of the file name and stops at the first other character, so
// "07-toadstool.png" gives 7. A name without digits in front leaves -1, which is refused.
int NumberOf(const SourceFile& picture, int count) {
  const std::string name = std::filesystem::path(picture.name).filename().string();
  int number = -1;
  std::from_chars(name.data(), name.data() + name.size(), number);
  if (number < 0 || number >= count) {
    throw ArtError(picture.name, fmt::format("the name must begin with a number from 0 to {}", count - 1));
  }
  return number;
}

/// The picture to show for each number.
std::vector<const SourceFile*> Arrange(std::span<const SourceFile> pictures, int count) {
  std::vector<const SourceFile*> places(count);
  for (const SourceFile& picture : pictures) {
    const SourceFile*& place = places[NumberOf(picture, count)];
    if (place) throw ArtError(picture.name, fmt::format("{} has the same number", place->name));
    place = &picture;
  }
  const SourceFile* standIn = places.at(0);
  if (!standIn) throw ArtError(pictures.empty() ? "image pack" : pictures[0].name, "the pack has no picture 0");
  std::ranges::replace(places, nullptr, standIn);
  return places;
}

/// The size of the data, the number of entries, each entry's offset and size, then the data.
std::string Bundle(const std::vector<const SourceFile*>& entries) {
  std::string table, data;
  std::map<const SourceFile*, std::size_t> offsets;
  for (const SourceFile* entry : entries) {
    // An entry that occurs again shares the bytes already stored. If picture 0 has 100 bytes, 1 is
    // missing and 2 has 50, the table reads (0, 100), (0, 100), (100, 50) and the data takes 150
    // bytes. Offsets count from the start of the data, not of the pack.
    if (offsets.emplace(entry, data.size()).second) data += entry->bytes;
    table += BigEndian(offsets[entry], 4) + BigEndian(entry->bytes.size(), 4);
  }
  return BigEndian(data.size(), 4) + BigEndian(entries.size(), 2) + table + data;
}

}  // namespace

std::string PackPictures(std::span<const SourceFile> pictures, int count) { return Bundle(Arrange(pictures, count)); }

std::string PackCells(std::span<const SourceFile> pictures, int count, int cellSize) {
  const std::vector<const SourceFile*> places = Arrange(pictures, count);
  // The rows are rounded up: 9 pictures need (9 + 7) / 8 = 2.
  Bitmap sheet(SheetColumns * cellSize, (count + SheetColumns - 1) / SheetColumns * cellSize);
  for (int number = 0; number < count; ++number) {
    const Bitmap cell = Bitmap::FromPng(*places[number]);
    if (cell.Width() != cellSize || cell.Height() != cellSize) {
      throw ArtError(places[number]->name, fmt::format("the picture must be {0} x {0} pixels", cellSize));
    }
    // Number 10 with cells of 16 pixels goes to column 2 of row 1, at (32, 16).
    sheet.Paste(cell, number % SheetColumns * cellSize, number / SheetColumns * cellSize);
  }
  const SourceFile entry{"sheet", sheet.ToPng()};
  return Bundle({&entry});
}

}  // namespace vellmoor::art
