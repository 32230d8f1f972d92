// The screen fade and the flash, with their commands.
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "events/script/NovaLib_Event.h"
#include "events/script/NovaLib_EventHeader.h"
#include "framework/fade/FadeController.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"

namespace vellmoor {
namespace {

using H = NovaLib_EventHeader;

/// A flash starts this much short of opaque, and so is gone before its time is up.
constexpr float kFlashAlphaOffset = 0.5f;

FadeController* Fade() { return UIManager::Instance()->GetUI<FadeController>(eUIKind::Canvas_Fade); }

}  // namespace

// An index outside the list is reported and gives no colour; the callers then skip the whole
// effect.
std::optional<Color> NovaLib_Event::ListedColor(int index) const {
  if (index >= 0 && index < std::ssize(Util::colorList)) return Util::colorList[index];
  ReportScriptFault(fmt::format("there is no colour {}", index));
  return std::nullopt;
}

// Without a fade controller nothing happens, and onEnd is not called from here either.
void NovaLib_Event::FadeIn(float time, std::function<void()> onEnd) {
  if (FadeController* fade = Fade()) fade->FadeIn(time, std::move(onEnd));
}

void NovaLib_Event::FadeOut(float time, std::function<void()> onEnd) {
  if (FadeController* fade = Fade()) fade->FadeOut(time, std::move(onEnd));
}

void NovaLib_Event::SetFadeColor(Color color) {
  if (FadeController* fade = Fade()) fade->SetFadeColor(color);
}

void NovaLib_Event::PlayEventFade() {
  switch (PrevEventNumber) {
    case H::EV_FAD_IN: FadeIn(GetReadEventFloatShort(TENTHS)); break;
    case H::EV_FAD_OUT: FadeOut(GetReadEventFloatShort(TENTHS)); break;
    case H::EV_FAD_SET_COLOR:
      if (const std::optional<Color> color = ListedColor(ReadShort())) SetFadeColor(*color);
      break;
  }
}

void NovaLib_Event::PlayEventFlash() {
  if (PrevEventNumber != H::EV_FLASH) return;
  // All three values are read before either colour is judged, so the script position ends up past
  // the command even when the flash is dropped.
  const std::optional<Color> first = ListedColor(ReadEvent(2));
  const std::optional<Color> second = ListedColor(ReadEvent(2));
  const float time = GetReadEventFloatShort(TENTHS);
  if (first && second) FlashSet(*first, *second, time, true);
}

// A flash started while another is running replaces it, since there is one set of colours and one
// end time.
void NovaLib_Event::FlashSet(Color first, Color second, float time, bool isOnce) {
  FlashNowColor = FlashColor_0 = first;
  FlashColor_1 = second;
  IsFlash = true;
  IsFlashOnce = isOnce;
  FlashProcTime = time;
  FlashProcEndTime = Time::Game() + time;
  UIManager::Instance()->SetUIActive(eUIKind::Canvas_Flash, true);
  // The canvas starts out transparent; FlashProc sets the first visible colour.
  SetFlashColor(Color::White().WithAlpha(0));
}

void NovaLib_Event::FlashProc() {
  if (!IsFlash) return;
  const float timeLeft = FlashProcEndTime - Time::Game();
  // This has to come before the division below: a flash with a time of 0 ends here, so
  // FlashProcTime is not zero there.
  if (timeLeft <= 0) {
    IsFlash = false;
    UIManager::Instance()->SetUIActive(eUIKind::Canvas_Flash, false);
  } else if (IsFlashOnce) {
    // A flash of 2 seconds starts at 1 - 0.5 = 0.5, is at 0.25 with 1.5 seconds left, and stays at
    // 0 from 1 second on. The listed colour's own alpha is overwritten.
    FlashNowColor.a = Clamp01(timeLeft / FlashProcTime - kFlashAlphaOffset);
    SetFlashColor(FlashNowColor);
  }
}

Image* NovaLib_Event::FlashImage() { return UIManager::Instance()->GetUI<Image>(eUIKind::Canvas_Flash); }

void NovaLib_Event::SetFlashColor(Color color) {
  if (Image* image = FlashImage()) image->color = color;
}

}  // namespace vellmoor
