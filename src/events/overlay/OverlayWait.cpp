/*
 * Times an overlay and decides what may close it. Start sets the clock and hides the marker,
 * SetOption keeps the accepted ways as bits, and Poll, called repeatedly, reports the first that
 * applies; taking the overlay down is left to the caller. Start keeps the options, so InitOption
 * is needed to drop those of the last overlay.
 */
#include "events/overlay/OverlayWait.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/input/HardKeyManager.h"
#include "framework/input/TouchManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

/// Seconds in which nothing dismisses an overlay, so that the tap which opened it cannot also close it.
constexpr float kMinimumDisplayTime = 0.5f;
constexpr int kOptionCount = 16;

// Options count from 1, so option 3 has the bit value 4. One above 16 has no bit and is ignored; 0
// must not be passed.
unsigned BitOf(int option) { return option <= kOptionCount ? 1u << (option - 1) : 0; }

}  // namespace

void OverlayWait::Start(float headStart) {
  WaitTimeSave = Time::Game() - headStart;
  ShowTapWait(false);
}

void OverlayWait::InitOption() {
  WaitOption = BitOf(OPTION_TAP);
  WaitOptionValue = 0;
}

void OverlayWait::SetOption(int option, float value) {
  if (option > 0) WaitOption |= BitOf(option);
  if (option < 0) WaitOption &= ~BitOf(-option);
  if (std::abs(option) == OPTION_TIME_OUT) WaitOptionValue = value;
}

bool OverlayWait::HasOption(int option) const { return (WaitOption & BitOf(option)) != 0; }

OverlayWait::eDismissal OverlayWait::Poll() {
  const float shownFor = Time::Game() - WaitTimeSave;
  if (shownFor <= kMinimumDisplayTime) return eDismissal::None;
  if (HasOption(OPTION_TAP) || HasOption(OPTION_RELEASE)) {
    if (!IsTapWait) ShowTapWait(true);
    if (const eDismissal input = PollInput(); input != eDismissal::None) return input;
  }
  // The time-out runs from Start and is checked after input, so a value of 0.2 still closes the
  // overlay only once the half second is over, and a tap in the same call wins.
  return HasOption(OPTION_TIME_OUT) && shownFor > WaitOptionValue ? eDismissal::TimeOut : eDismissal::None;
}

OverlayWait::eDismissal OverlayWait::PollInput() const {
  TouchManager& touch = *TouchManager::Instance();
  if (HasOption(OPTION_TAP) && touch.GetTouch(TouchManager::eTouchState::Clicked)) return eDismissal::Touch;
  if (HasOption(OPTION_RELEASE) && touch.GetTouch(TouchManager::eTouchState::Ended)) return eDismissal::Touch;
  HardKeyManager& keys = *HardKeyManager::Instance();
  return keys.GetInputKey(eHardKeyKind::A) || keys.GetInputKey(eHardKeyKind::B) ? eDismissal::Key : eDismissal::None;
}

void OverlayWait::ShowTapWait(bool isShown) {
  // The flag is set even when no marker is found, so Poll does not look for one on every call.
  IsTapWait = isShown;
  if (Image* marker = UIManager::Instance()->GetUIChild<Image>(canvas, "Window/TapWait")) {
    marker->GetNode().SetActive(isShown);
  }
}

}  // namespace vellmoor
