#include "common/SpeechLayout.h"

#include <string_view>
#include <vector>

namespace vellmoor::pack {
namespace {

constexpr int LineLength = 24;
constexpr int LinesPerPage = 3;
constexpr int LongestLeadIn = 5;
constexpr int LongestHeroName = 8;
constexpr std::string_view ClauseEnds = "、。，！？　」』）";

struct Clause {
  std::string text;
  int length = 0;
  bool endsLine = false;
};

/// The next character, or a whole {tag}.
std::string_view TakeUnit(std::string_view& rest) {
  size_t size = 1;
  if (rest.front() == '{') size = std::min(rest.find('}'), rest.size() - 1) + 1;
  while (size < rest.size() && (rest[size] & 0xC0) == 0x80) ++size;
  const std::string_view unit = rest.substr(0, size);
  rest.remove_prefix(size);
  return unit;
}

bool IsPunctuation(std::string_view unit) { return ClauseEnds.find(unit) != std::string_view::npos; }

/// How many marks of punctuation come next. They must fit on the line of the character before them.
int LeadingPunctuation(std::string_view rest) {
  int count = 0;
  while (!rest.empty() && IsPunctuation(TakeUnit(rest))) ++count;
  return count;
}

std::vector<Clause> SplitClauses(std::string_view rest) {
  std::vector<Clause> clauses(1);
  bool isAfterPunctuation = false;
  while (!rest.empty()) {
    const std::string_view unit = TakeUnit(rest);
    if (unit == "\n") {
      clauses.back().endsLine = true;
      continue;
    }
    const int length = unit == "{hero}" ? LongestHeroName : unit.front() != '{';
    const bool isPunctuation = IsPunctuation(unit);
    const Clause& last = clauses.back();
    const bool fits = last.length + length + LeadingPunctuation(rest) <= LineLength;
    if (last.endsLine || (isAfterPunctuation && !isPunctuation) || !fits) clauses.emplace_back();
    clauses.back().text += unit;
    clauses.back().length += length;
    // A word or two before a comma would look stranded at the end of a line.
    isAfterPunctuation = isPunctuation && (unit != "、" || clauses.back().length > LongestLeadIn);
  }
  return clauses;
}

}  // namespace

std::string LayOutSpeech(const std::string& text) {
  std::string result;
  int lines = 1;
  int used = 0;
  bool mustBreak = false;
  for (const Clause& clause : SplitClauses(text)) {
    if (mustBreak || used + clause.length > LineLength) {
      result += lines++ % LinesPerPage == 0 ? '\f' : '\n';
      used = 0;
    }
    result += clause.text;
    used += clause.length;
    mustBreak = clause.endsLine;
  }
  return result;
}

}  // namespace vellmoor::pack
