// The picture that covers the screen during a fade.
#pragma once

#include "engine/ui/Image.h"

namespace vellmoor {

/// What `FadeController` needs of a cover. A range of 0 is uncovered and 1 is covered.
class BaseFadeSetting {
 public:
  virtual float Range() const = 0;
  virtual void SetRange(float range) = 0;
  virtual void SetFadeColor(Color newColor) = 0;

 protected:
  ~BaseFadeSetting() = default;
};

/// A cover shaped by a mask picture. It switches itself off while the screen is uncovered.
class FadeSetting : public MaskedCover, public BaseFadeSetting {
 public:
  float Range() const override { return fadeRange; }
  void SetRange(float range) override {
    fadeRange = range;
    UpdateFade(range);
  }
  void SetFadeColor(Color newColor) override { color = newColor; }
  void UpdateFade(float range) {
    coverage = range;
    SetEnabled(range > 0);
  }
  void UpdateTexture(std::string maskTexture) { mask = std::move(maskTexture); }

 private:
  float fadeRange = 0;
};

}  // namespace vellmoor
