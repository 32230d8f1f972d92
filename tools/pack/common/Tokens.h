#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/PackError.h"

namespace vellmoor::pack {

/// One word or quoted text of a source, with the place it came from.
struct Token {
  std::string text;
  Location where;
  bool isQuoted = false;
};

std::optional<int> ParseInt(std::string_view text);
int ToInt(const Token& token);
/// A decimal number in steps of 1 / `scale`: "1.5" at scale 10 is 15. Finer digits are an error.
int ToScaled(const Token& token, int scale);
bool ToBool(const Token& token);
std::vector<std::string> Split(std::string_view text, char separator);

/// Reads the words of one statement from left to right. A `#` outside quotes starts a comment.
class Tokens {
 public:
  Tokens(std::string_view line, const Location& where);
  explicit Tokens(const Token& phrase) : Tokens(phrase.text, phrase.where) {}

  bool AtEnd() const { return next_ == all.size(); }
  const Token& Peek() const { return all[next_]; }
  /// The next word; `expected` names it in the error when the statement ends early.
  Token Take(std::string_view expected);
  /// Consumes the next word only if it is this keyword.
  bool Accept(std::string_view keyword);
  void ExpectEnd() const;

  std::vector<Token> all;
  Location where;

 private:
  size_t next_ = 0;
};

}  // namespace vellmoor::pack
