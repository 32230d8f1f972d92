/*
 * Tracks the back key in two words: `pressing` has its bit while the key is down, and `button`
 * keeps a press until getKeyPadState hands it out once, so a short tap between two calls is still
 * seen.
 */
#include "events/library/KeyState.h"

#include <utility>

#include "engine/core/Log.h"

namespace vellmoor {
namespace {

constexpr std::string_view kEscape = "Back";
constexpr int kKeptOnRelease = 0x7EFFFFFF;

}  // namespace

void KeyState::keyPressed(std::string_view key) {
  if (key != kEscape) return;
  Log::Info("keyPressed -----------------Escape");
  button = pushBack;
  pressing |= pushBack;
  fPBtn = true;
}

void KeyState::keyReleased(std::string_view key) {
  if (key == kEscape) pressing &= kKeptOnRelease;
}

int KeyState::getKeyPadState() { return fPBtn ? pressing | std::exchange(button, 0) : pressing; }

}  // namespace vellmoor
