// Takes the player to the game's page in the store.
#pragma once

namespace vellmoor {

class Review {
 public:
  static constexpr const char* STORE_LINK = "market://details?id=";

  /// No store here rates from a pop-up, so `nonPopUp` has no effect.
  static void RequestReview(bool nonPopUp);
  static bool CheckCanReviewEvent() { return true; }
};

}  // namespace vellmoor
