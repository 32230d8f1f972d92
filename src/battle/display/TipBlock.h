// The scrolling tip of the results window and of the defeat panel.
#pragma once

namespace vellmoor {

class ScrollText;

struct TipBlock {
  /// Shows a tip of that GDH::TIPS_KIND_* in the marquee, or hides its block when there is none.
  static void Show(ScrollText& marquee, int kind);
  static void Hide(ScrollText& marquee);
};

}  // namespace vellmoor
