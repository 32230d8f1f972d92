#include "engine/text/LineBreaks.h"

#include <linebreak.h>

#include <string>

namespace vellmoor {

std::vector<bool> FindLineBreaks(std::u32string_view text) {
  std::string verdicts(text.size(), LINEBREAK_NOBREAK);
  // "strict" also keeps small kana and the long-vowel mark off the start of a line.
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "ja-strict", verdicts.data());
  std::vector<bool> breaks;
  for (const char verdict : verdicts)
    breaks.push_back(verdict == LINEBREAK_MUSTBREAK || verdict == LINEBREAK_ALLOWBREAK);
  return breaks;
}

}  // namespace vellmoor
