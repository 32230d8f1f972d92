// Covers the screen in a colour (a fade-in) and uncovers it again (a fade-out), on the game clock.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace vellmoor {

class BaseFadeSetting;

class FadeController : public Component {
 public:
  /// Replaces a running fade, whose `onEnd` is then never called. A slow fade that goes the same way as the last one is
  /// refused and gives nothing.
  std::optional<TaskHandle> FadeIn(float time, std::function<void()> onEnd = {}) {
    return Request(true, time, std::move(onEnd));
  }
  std::optional<TaskHandle> FadeOut(float time, std::function<void()> onEnd = {}) {
    return Request(false, time, std::move(onEnd));
  }
  void SetFadeColor(Color color);
  /// A fade runs; with `isFadeOut`, also while the screen stays covered and that holds the player.
  bool IsCheckNowFade(bool isFadeOut) const;
  BaseFadeSetting* Fade() const;

  void OnFirstFrame() override { Apply(FadeRane); }

  /// How much is covered, 0..1.
  float FadeRane = 0;
  bool IsFadeRun = false;
  /// Which way the last fade went; they outlast it.
  bool IsFadeInRun = false, IsFadeOutRun = false;
  /// The player may move under the cover. Every request clears it.
  bool IsTouchEnable = false;

 private:
  std::optional<TaskHandle> Request(bool isFadeIn, float time, std::function<void()> onEnd);
  Task Run(bool isFadeIn, float time, std::function<void()> onEnd);
  void Apply(float range);
};

}  // namespace vellmoor
