#include "battle/display/TipBlock.h"

#include "framework/widgets/ScrollText.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// The marquee runs inside a clipping rectangle, inside the block.
Node& BlockOf(ScrollText& marquee) { return *marquee.GetNode().Parent()->Parent(); }

}  // namespace

void TipBlock::Show(ScrollText& marquee, int kind) {
  const OriginalGameData& data = *OriginalGameData::Instance();
  if (!data.IsCheckTipsShow(kind)) return Hide(marquee);
  BlockOf(marquee).SetActive(true);
  marquee.SetText(data.tipsStr[data.GetShowTips(kind)]);
}

void TipBlock::Hide(ScrollText& marquee) { BlockOf(marquee).SetActive(false); }

}  // namespace vellmoor
