/*
 * Turns the bytes of a string table into a vector of texts, one for each line the header counts.
 * ParseStringTable checks the count and then cuts at line feeds, while DecodeLine vets each line.
 * A bad line costs only its own text; a bad header throws.
 */
#include "events/script/StringTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Encoding.h"
#include "events/message/Markup.h"

namespace vellmoor {
namespace {

constexpr std::size_t kHeaderSize = 11;
/// Commands name a line in two bytes.
constexpr std::size_t kMaxLines = 0xFFFF;

std::string DecodeLine(ByteView bytes, std::size_t number, bool isEnglish) {
  std::string line(bytes.begin(), bytes.end());
  // Invalid bytes do not survive decoding and encoding again, so any difference betrays them. The
  // placeholder keeps later lines at their numbers.
  if (Utf8::Encode(Utf8::Decode(line)) != line) {
    Log::Error("Line {} of a string table is not UTF-8", number);
    return "-";
  }
  if (isEnglish) markup::ReplaceAll(line, "、", ",");
  return line;
}

}  // namespace

StringTable ParseStringTable(ByteView file, bool isEnglish) {
  ByteReader reader(file, kHeaderSize);
  const std::size_t lineCount = reader.U32();
  // Checked before the table is allocated, so a corrupt count cannot ask for a huge one.
  if (lineCount > kMaxLines) throw FormatError(fmt::format("expected at most {} lines, not {}", kMaxLines, lineCount));
  // Counting the line feeds first means TakeUntil finds an end for each line read. Text after the
  // last line feed is ignored.
  const std::size_t linesPresent = std::ranges::count(file.last(reader.Remaining()), '\n');
  if (linesPresent > lineCount) Log::Error("A string table of {} lines holds {}", lineCount, linesPresent);

  StringTable table(lineCount);
  for (std::size_t i = 0; i < std::min(lineCount, linesPresent); ++i) {
    table[i] = DecodeLine(reader.TakeUntil('\n'), i + 1, isEnglish);
  }
  return table;
}

}  // namespace vellmoor
