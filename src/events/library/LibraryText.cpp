#include "events/library/LibraryText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace vellmoor {

std::string LibraryText::strSwap(std::string text, std::string_view find, std::string_view replacement) {
  // Even a replacement without `find` in it can form it with its neighbours for ever ("ab" to "bbaa").
  constexpr std::size_t kSpareSwaps = 10000;
  if (find.empty()) return text;
  const bool formsItself = replacement.find(find) != replacement.npos;
  std::size_t swapsLeft = text.size() + kSpareSwaps;
  for (std::size_t at = text.find(find); at != text.npos && swapsLeft > 0; --swapsLeft) {
    text.replace(at, find.size(), replacement);
    at = text.find(find, formsItself ? at + replacement.size() : at - std::min(at, find.size()));
  }
  return text;
}

std::string LibraryText::PadFront(int number, int width, char padding) {
  const std::string digits = std::to_string(number);
  return std::string(std::max<std::ptrdiff_t>(width - std::ssize(digits), 0), padding) + digits;
}

std::string LibraryText::addSpaceList(std::string_view text, int n) { return fmt::format("{}＠{}", text, n); }

std::string LibraryText::addSSpaceList(int number, int n) { return fmt::format("＠-{} {}", n, number); }

int LibraryText::getReturnPos(int timer, int max) {
  if (max == 0) return timer;
  const std::int64_t time = timer, lap = time / max % 2, rest = time % max;
  return static_cast<int>((max - rest - 1) * lap + (1 - lap) * rest);
}

}  // namespace vellmoor
