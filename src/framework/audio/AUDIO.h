// The ids of music and sound effects. A value's name is also the name of its clip.
#pragma once

#include <string>

namespace vellmoor {

enum class eSeName {
  none = -1,
  se00 = 0,
  se01 = 1,
  se02 = 2,
  se03 = 3,
  se04 = 4,
  se05 = 5,
  se06 = 6,
  se07 = 7,
  se08 = 8,
  se09 = 9,
  se10 = 10,
  se11 = 11,
  se12 = 12,
  se13 = 13,
  se14 = 14,
  se15 = 15,
  se16 = 16,
  se17 = 17,
  se18 = 18,
  se19 = 19,
  se20 = 20,
  se21 = 21,
  se22 = 22,
  se23 = 23,
  se24 = 24,
  se25 = 25,
  se26 = 26,
  se27 = 27,
  se28 = 28,
  se29 = 29,
  se30 = 30,
  se31 = 31,
  se32 = 32,
  se33 = 33,
  se34 = 34,
  se35 = 35,
  se36 = 36,
  se37 = 37,
  se38 = 38,
  se39 = 39,
  se40 = 40,
  se41 = 41,
  se42 = 42,
  se43 = 43,
  se44 = 44,
};

/// Music whose name contains "bgm" loops; a jingle plays once.
enum class eBgmName {
  none = -1,
  bgm01 = 0,
  bgm02 = 1,
  bgm03 = 2,
  bgm04 = 3,
  bgm05 = 4,
  bgm06 = 5,
  bgm07 = 6,
  bgm08 = 7,
  bgm09 = 8,
  bgm10 = 9,
  bgm11 = 10,
  bgm12 = 11,
  bgm13 = 12,
  bgm14 = 13,
  bgm15 = 14,
  jingle01 = 1000,
  jingle02 = 1001,
  jingle03 = 1002,
  jingle04 = 1003,
  jingle05 = 1004,
  jingle06 = 1005,
};

struct AUDIO {
  using eSeName = vellmoor::eSeName;
  using eBgmName = vellmoor::eBgmName;
};

struct eSeNameExtension {
  static bool IsDefined(int id);
  /// The value's name; an undefined value gives its digits, which name no clip.
  static std::string GetName(eSeName e);
};

struct eBgmNameExtension {
  static bool IsDefined(int id);
  /// The value's name; an undefined value gives its digits, which name no clip.
  static std::string GetName(eBgmName e);
};

}  // namespace vellmoor
