#pragma once

#include "common/Names.h"

namespace vellmoor::pack {

/// A test of one game value, written `[foe] SUBJECT [NAME] COMPARISON VALUE[%]`, as in "foe hp <= 50%".
/// As constructed it always holds.
struct Condition {
  enum Side { Own, Foe, Nobody };
  enum ValueType { NoValue, Plain, Percent, Coded };
  static constexpr int NoComparison = 6;

  static Condition Parse(const Names& names, Tokens& tokens);
  static Condition Parse(const Names& names, const Token& phrase);
  /// The two halves alone, for commands that change a value.
  void ParseSubject(const Names& names, Tokens& tokens);
  void ParseValue(const Names& names, Tokens& tokens);

  Side side = Nobody;
  int subject = 0;
  int number = 0;  ///< The item, skill or character that the subject is about.
  ValueType type = NoValue;
  int value = 0;
  int comparison = NoComparison;

 private:
  std::string subjectName_;
};

}  // namespace vellmoor::pack
