#pragma once

#include <deque>
#include <functional>
#include <map>

#include "common/Condition.h"

namespace vellmoor::pack {

/// One line of a string table, before translation.
struct StringEntry {
  enum Kind {
    Name,       ///< A resource or event name, the same in every language.
    Text,       ///< Shown to the player.
    Speech,     ///< Shown in the talk window, which then waits for a tap.
    RawSpeech,  ///< Shown in the talk window just as it is written.
  };
  Kind kind;
  std::string english;
  Location where;
};

class EventFile;

/// Builds one eventer: big-endian operands, checked against their fields, and its table of jump targets.
class Eventer {
 public:
  static constexpr int EndOfList = -1;
  static constexpr int EndOfRecord = -999;

  Eventer(EventFile& file, const Token& name) : name(name), where(name.where), file_(file) {}

  Eventer& Byte(int value);
  Eventer& Bool(bool value) { return Byte(value); }
  Eventer& Short(int value);
  Eventer& Long(int value);
  Eventer& Name(const std::string& text) { return String(StringEntry::Name, {text, where}); }
  Eventer& Text(const Token& english) { return String(StringEntry::Text, english); }
  Eventer& String(StringEntry::Kind kind, const Token& english);
  /// Side, subject, number, value type, the value in its plain and its coded place, comparison.
  Eventer& Test(const Condition& condition);

  /// Writes the block number of a label, which may be placed later.
  Eventer& Target(const Token& label);
  void PlaceLabel(const Token& label);

  std::string Bytes() const;

  const Token name;
  Location where;  ///< The source of what is being written, for errors.

 private:
  void Append(int value, int width, int min, int max);

  EventFile& file_;
  std::string code_;
  std::vector<Token> blocks_;
  std::map<std::string, int> labels_;
};

/// Builds one event file and its string tables.
class EventFile {
 public:
  Eventer& Add(const Token& name);
  /// The 1-based line of a string; equal strings share one.
  int Intern(const StringEntry& entry);

  std::string Bytes() const;
  std::string StringTable(const std::function<std::string(const StringEntry&)>& wording) const;

 private:
  std::deque<Eventer> eventers_;
  std::vector<StringEntry> strings_;
  std::map<std::pair<StringEntry::Kind, std::string>, int> lines_;
};

}  // namespace vellmoor::pack
