// Fixed-width texts, and a few small number rules.
#pragma once

#include <string>
#include <string_view>

namespace vellmoor {

class LibraryText {
 public:
  /// Replaces `find` until it no longer occurs, also where a replacement forms it anew. Where that could never end,
  /// it stops early: a replacement that contains `find` is not searched again.
  static std::string strSwap(std::string text, std::string_view find, std::string_view replacement);
  static std::string addSSpace(int number, int width) { return PadFront(number, width, ' '); }
  /// The zeros go before a minus sign.
  static std::string addZero(int number, int width) { return PadFront(number, width, '0'); }
  static std::string addSpaceList(std::string_view text, int n);
  static std::string addSSpaceList(int number, int n);

  static int maxSave(int value, int max) { return value < max ? value : max; }
  static int minSave(int value, int min) { return value > min ? value : min; }
  /// Counts from 0 to `max` - 1 and back again as the timer rises, staying twice at each end.
  static int getReturnPos(int timer, int max);

 private:
  static std::string PadFront(int number, int width, char padding);
};

}  // namespace vellmoor
