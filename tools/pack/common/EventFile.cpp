/*
 * Builds the binary event files and their string tables. EventFile::Add hands out an Eventer,
 * whose calls append operands to its code, intern strings in the shared file and collect jump
 * labels. Nothing is laid out until Bytes is called, when all labels must be placed; this is what
 * allows forward jumps.
 */
#include "common/EventFile.h"

#include <algorithm>
#include <cstdint>

#include "common/BigEndian.h"

namespace vellmoor::pack {
namespace {

// The file starts with its number of events in a single byte.
constexpr size_t MaxEventers = UINT8_MAX;
// Four bytes of offset and two of length, as EventFile::Bytes writes them.
constexpr size_t DirectoryEntrySize = 6;
constexpr std::string_view StringTableHeader = "VELLMOORSTR";

bool IsPlainName(const std::string& name) {
  // The parameter is unsigned because isalnum is undefined for negative characters.
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

void Eventer::Append(int value, int width, int min, int max) {
  if (value < min || value > max) Fail(where, "{} does not fit its field, which holds {} to {}", value, min, max);
  code_ += BigEndian(value, width);
}

Eventer& Eventer::Byte(int value) {
  Append(value, 1, 0, UINT8_MAX);
  return *this;
}

Eventer& Eventer::Short(int value) {
  Append(value, 2, INT16_MIN, INT16_MAX);
  return *this;
}

Eventer& Eventer::Long(int value) {
  Append(value, 4, INT32_MIN, INT32_MAX);
  return *this;
}

Eventer& Eventer::String(StringEntry::Kind kind, const Token& english) {
  // Written without Short, whose signed range ends at 32767, since line numbers go up to 65535.
  code_ += BigEndian(file_.Intern({kind, english.text, english.where}), 2);
  return *this;
}

Eventer& Eventer::Test(const Condition& condition) {
  // Seven shorts, 14 bytes. The value fills both of its places whatever the type is.
  Short(condition.side).Short(condition.subject).Short(condition.number).Short(condition.type);
  return Short(condition.value).Short(condition.value).Short(condition.comparison);
}

Eventer& Eventer::Target(const Token& label) {
  // A label's block is its index in order of first use. It is computed as a number before
  // push_back, which may invalidate iterators.
  const auto block = std::ranges::find(blocks_, label.text, &Token::text) - blocks_.begin();
  if (block == std::ssize(blocks_)) blocks_.push_back(label);
  if (block > UINT8_MAX) Fail(label.where, "an event can jump to at most {} labels; split it", UINT8_MAX + 1);
  return Byte(static_cast<int>(block));
}

void Eventer::PlaceLabel(const Token& label) {
  // The position counts from the start of the code, without the jump table that Bytes puts before
  // it.
  if (code_.size() > INT16_MAX) Fail(label.where, "this label is too far into its event; split the event");
  if (!labels_.emplace(label.text, code_.size()).second) Fail(label.where, "label '{}' is given twice", label.text);
}

std::string Eventer::Bytes() const {
  std::string bytes = BigEndian(std::ssize(blocks_), 2);
  // Only labels that are jumped to get an entry, so one that is placed but unused costs nothing.
  for (const Token& label : blocks_) {
    if (!labels_.contains(label.text)) Fail(label.where, "this event has no label '{}'", label.text);
    bytes += BigEndian(labels_.at(label.text), 2);
  }
  bytes += code_;
  // The directory holds this length in two bytes.
  if (bytes.size() > UINT16_MAX) Fail(name.where, "'{}' is longer than {} bytes", name.text, UINT16_MAX);
  return bytes;
}

Eventer& EventFile::Add(const Token& name) {
  if (!IsPlainName(name.text)) Fail(name.where, "'{}' may hold only letters, digits and _", name.text);
  if (std::ranges::any_of(eventers_, [&](const Eventer& other) { return other.name.text == name.text; })) {
    Fail(name.where, "there is already an event '{}'", name.text);
  }
  if (eventers_.size() == MaxEventers) Fail(name.where, "a file holds at most {} events", MaxEventers);
  // A deque keeps earlier eventers in place as it grows, so references from Add stay valid. Each
  // eventer also refers to this file, which must not move.
  return eventers_.emplace_back(*this, name);
}

int EventFile::Intern(const StringEntry& entry) {
  const auto [line, isNew] = lines_.try_emplace({entry.kind, entry.english}, strings_.size() + 1);
  if (isNew) strings_.push_back(entry);
  if (strings_.size() > UINT16_MAX) Fail(entry.where, "a file holds at most {} texts", UINT16_MAX);
  return line->second;
}

std::string EventFile::Bytes() const {
  std::string names, directory, records;
  for (const Eventer& eventer : eventers_) {
    const std::string record = eventer.Bytes();
    // Offsets run from the start of the directory. With two events, the first 10 bytes long, they
    // are 2 * 6 + 0 + 1 = 13 and 23.
    const size_t offset = eventers_.size() * DirectoryEntrySize + records.size() + 1;  // counted from 1
    names += eventer.name.text + '\n';
    directory += BigEndian(offset, 4) + BigEndian(std::ssize(record), 2);
    records += record;
  }
  return BigEndian(std::ssize(eventers_), 1) + names + directory + records;
}

std::string EventFile::StringTable(const std::function<std::string(const StringEntry&)>& wording) const {
  std::string bytes = std::string(StringTableHeader) + BigEndian(std::ssize(strings_), 4);
  // Entries go out in the order of Intern, so a wording must not contain a line feed, or all later
  // line numbers would be off.
  for (const StringEntry& entry : strings_) bytes += wording(entry) + '\n';
  return bytes;
}

}  // namespace vellmoor::pack
