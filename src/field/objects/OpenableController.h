#pragma once

#include <string>

#include "field/objects/NonPlayerController.h"

namespace vellmoor {

class GEvent;

/// What chests and gates share: two looks, a sound, a show rule, and a lock that may ask for a condition or a price.
class OpenableController : public NonPlayerController {
 public:
  /// Starts the pause that follows a declined price.
  void SetWait();
  bool IsWait() const;

  bool IsOpen = false;
  std::string NormalAnimData, OpenAnimData;
  int NormalAnimIndex = 0, OpenAnimIndex = 0;
  int SeID = -1;
  int ShowFlag = 0, ShowRate = 100;
  /// Game seconds after a declined price in which the object does not answer, so that the same press cannot ask again.
  float CanselAfterWaitTime = 0.05f;

 protected:
  enum class eLock { None, Flag, Level, Weapon, Guard, Gold, HeroPoint, Unknown };

  /// Opens the object, asks for its price under that dialog action, or shows the refusal.
  void TryOpen(eLock lock, int value, int consumeAction, int refusalTextId);
  virtual void Open() = 0;
  /// Shown, shut, and not just declined.
  bool CanBeOpened() const;

  /// The five words that both kinds of record begin with, and the two texts that they end with.
  void ReadLeadingWords(GEvent& evt);
  void ReadAnimationNames(GEvent& evt);
  void ShowAnimation();
  /// Plays the sound, and takes the icon off the minimap.
  void AnnounceOpening();

 private:
  static bool IsConditionMet(eLock lock, int value);

  float CanselAfterWaitEnd = -1;
};

}  // namespace vellmoor
