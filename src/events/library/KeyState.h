// The keys as one word of bits. Only the back key is ever reported.
#pragma once

#include <string_view>

namespace vellmoor {

class KeyState {
 public:
  static constexpr int pushLeft = 1 << 16, pushUp = 1 << 17, pushRight = 1 << 18, pushDown = 1 << 19, pushStart = 1 << 20, pushBack = 1 << 24, pushMenu = 1 << 25;

  /// `key` is a button's name as `Input` spells it.
  void keyPressed(std::string_view key);
  void keyReleased(std::string_view key);
  /// The keys held, and those pressed since the last call.
  int getKeyPadState();
  void flushKeyState() { button = pressing = 0; }

  int button = 0, pressing = 0;
  /// A key has gone down at some time.
  bool fPBtn = false;
};

}  // namespace vellmoor
