/*
 * Splits statements into words and quoted texts, and converts words to numbers and booleans. The
 * converters demand that the whole word fits and otherwise fail with the token's place. A Tokens
 * object splits its line at once in the constructor; Take and Accept then move a cursor over the
 * result, and ExpectEnd checks that nothing is left.
 */
#include "common/Tokens.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vellmoor::pack {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// Consumes a quoted text from the front of `rest`, which starts at its opening quote.
std::string TakeQuoted(std::string_view& rest, const Location& where) {
  std::string text;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    if (rest[i] == '\\' && i + 1 < rest.size()) {
      ++i;
      // `\n` becomes a line feed; any other escaped character, such as a quote or a backslash,
      // stands for itself.
      text += rest[i] == 'n' ? '\n' : rest[i];
    } else {
      text += rest[i];
    }
  }
  Fail(where, "a text is missing its closing quote");
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  // from_chars takes a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters and values out of range both give no number, so "12a" is rejected and not
  // read as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

int ToInt(const Token& token) {
  if (const auto value = ParseInt(token.text)) return *value;
  Fail(token.where, "expected a whole number, found '{}'", token.text);
}

int ToScaled(const Token& token, int scale) {
  constexpr double Tolerance = 1e-6;
  const auto value = ParseNumber<double>(token.text);
  // Written as a negated comparison so that NaN, which from_chars accepts, fails too.
  if (!value || !(std::abs(*value * scale) < std::numeric_limits<int>::max())) {
    Fail(token.where, "expected a number, found '{}'", token.text);
  }
  const double steps = *value * scale;
  // Binary fractions are rarely exact: 0.29 * 100 comes out just below 29. The tolerance lets it
  // pass, and rounding gives 29 where a plain cast would give 28.
  if (std::abs(steps - std::round(steps)) > Tolerance) {
    Fail(token.where, "{} is too fine: this value goes in steps of {}", token.text, 1.0 / scale);
  }
  return static_cast<int>(std::lround(steps));
}

bool ToBool(const Token& token) {
  if (token.text == "yes" || token.text == "true") return true;
  if (token.text == "no" || token.text == "false") return false;
  Fail(token.where, "expected yes or no, found '{}'", token.text);
}

// Empty parts in the middle are kept, but a separator at the end adds none: "a,,b" gives three
// parts, "a," gives one, and an empty text gives none.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

Tokens::Tokens(std::string_view line, const Location& place) : where(place) {
  while (true) {
    line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
    // A `#` counts only at the start of a word: `a #b` is one word and a comment, `a#b` is a
    // single word.
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      all.push_back({TakeQuoted(line, where), where, true});
    } else {
      const size_t end = std::min(line.find_first_of(Blanks), line.size());
      all.push_back({std::string(line.substr(0, end)), where});
      line.remove_prefix(end);
    }
  }
}

Token Tokens::Take(std::string_view expected) {
  if (AtEnd()) Fail(where, "an operand is missing: expected {}", expected);
  return all[next_++];
}

bool Tokens::Accept(std::string_view keyword) {
  // A quoted text is never a keyword, even if its letters match. The end is tested first because
  // Peek doesn't check it.
  if (AtEnd() || Peek().isQuoted || Peek().text != keyword) return false;
  ++next_;
  return true;
}

void Tokens::ExpectEnd() const {
  if (!AtEnd()) Fail(Peek().where, "one operand too many: '{}'", Peek().text);
}

}  // namespace vellmoor::pack
