/*
 * Parses small binary files held in memory and checks both the values read and the refusal of
 * damaged input. In the event file, a count and the names come first, then an offset and a length
 * for each entry, then the entries. Offsets count from 1 at the start of that table: 8 + 19 - 1 =
 * 26 is where the first entry begins.
 */
#include "events/script/EventFile.h"

#include <gtest/gtest.h>

#include "events/script/StringTable.h"

namespace vellmoor {
namespace {

// clang-format off
const Bytes kEventFile = {
    3, 'A', '\n', 0x82, 0xA0, '\n', 'A', '\n',
    0, 0, 0, 19, 0, 4,   0, 0, 0, 23, 0, 10,   0, 0, 0, 33, 0, 4,
    0, 0,   0, 0,
    0, 2,   0, 0, 0, 2,   0, 0, 0, 1,
    0, 0,   0, 1};
// clang-format on

Bytes TableFile(std::uint8_t lineCount, std::string_view lines) {
  // Fourteen filler bytes stand in front of the line count, which the parser reads at index 14.
  Bytes file(14, 0);
  file.push_back(lineCount);
  for (const char byte : lines) file.push_back(byte);
  return file;
}

TEST(EventFile, FindsEventersByName) {
  const EventFile file(kEventFile);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"A", "あ", "A"}));
  // The stored block count is 2 but one address follows: the first block begins at 0 without being
  // written down. The name is Shift JIS in the file and is looked up as UTF-8.
  EXPECT_EQ(file.Find("あ")->blockAdress, (std::vector{0, 2}));
  EXPECT_EQ(file.Find("あ")->code, (Bytes{0, 0, 0, 1}));
  EXPECT_EQ(file.Find("A")->code, (Bytes{0, 1})) << "the last of two equal names";
  EXPECT_FALSE(file.Find("a"));
}

TEST(EventFile, RefusesWhatLiesOutsideIt) {
  // The last entry ends with the file's last byte, so a file cut at any length must be refused,
  // either on opening or on the search.
  for (std::size_t size = 0; size < kEventFile.size(); ++size) {
    EXPECT_THROW(EventFile(ByteView(kEventFile).first(size)).Find("A"), FormatError) << size;
  }
  // The last entry's offset too high and zero, its length too short, and its block count too high.
  for (const auto& [position, value] : {std::pair{20, 0xFF}, {23, 0}, {25, 1}, {41, 2}}) {
    Bytes bytes = kEventFile;
    bytes[position] = value;
    EXPECT_THROW(EventFile(bytes).Find("A"), FormatError) << position;
  }
}

TEST(StringTable, ReadsTheLinesThatItsHeaderPromises) {
  // The header's count decides the size. The tail has no newline and reads as an empty line, and
  // lines that are missing altogether are empty too.
  EXPECT_EQ(ParseStringTable(TableFile(4, "a、b\n\nc\ntail"), false), (StringTable{"a、b", "", "c", ""}));
  EXPECT_EQ(ParseStringTable(TableFile(1, "a、b\n"), true), (StringTable{"a,b"}));
  EXPECT_EQ(ParseStringTable(TableFile(2, ""), true), (StringTable{"", ""}));
}

TEST(StringTable, RefusesAnImpossibleHeader) {
  // Fourteen bytes end just before the line count.
  EXPECT_THROW(ParseStringTable(Bytes(14, 0), false), FormatError);
  EXPECT_THROW(ParseStringTable(Bytes(15, 0xFF), false), FormatError);
}

}  // namespace
}  // namespace vellmoor
