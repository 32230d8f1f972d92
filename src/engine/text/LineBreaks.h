// Where a line may end, by the Unicode rules, which keep Japanese punctuation off the start of a line.
#pragma once

#include <string_view>
#include <vector>

namespace vellmoor {

/// Entry i tells whether a line may end after character i.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace vellmoor
