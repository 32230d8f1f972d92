#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vellmoor {

/// The width of one character in the message window's font.
using CharMeasurer = std::function<int(std::string_view character)>;

/// Lays an English message out for the talk window, which does not wrap English by itself.
///
/// Lines break between words, a sentence that would not fit starts a new page, every page change waits for a tap, and
/// spans are closed and reopened around it. A "%r" in the message is only a space: "%L" forces a line, "%R" a page.
std::string BreakEnglishLines(std::string_view message, const CharMeasurer& measure);

}  // namespace vellmoor
