/*
 * Keeps a row of icon nodes in step with StateList, whose entries pair a node cloned from the
 * scene's template with its kind and remaining turns. New and overridden icons carry IsOnceSkip,
 * and UpdateState passes over them until CancelSkip clears the flag. Adding and removing both end
 * by laying the row out again in list order.
 */
#include "battle/display/StateIconCreator.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleScene.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {
namespace {

int SheetEntryOf(int kind, int turn) {
  if (kind < GDH::ICON_KIND_BF) return kind;
  // The sign of the turns picks the debuff or the buff run of the sheet: ICON_KIND_BF + 2 with -3
  // turns gives ST_ICON_DBUF_START + 2.
  return (turn < 0 ? OTH::ST_ICON_DBUF_START : OTH::ST_ICON_BUF_START) + kind - GDH::ICON_KIND_BF;
}

/// Venom and a curse count down to a collapse, not to their end.
bool StaysAtZero(int kind) { return kind == GDH::ST_VE || kind == GDH::ST_CU; }

}  // namespace

void StateIconCreator::Describe(Fields& fields) { fields("LimitWidth", LimitWidth); }

void StateIconCreator::AddState(const BattleScene& scene, int kind, int turn) {
  Node* node = scene.StateIconTemplate.Instantiate(&GetNode());
  node->GetComponent<Image>()->sprite =
      OriginalTexture::At(OriginalTexture::Instance()->StIconSprite, SheetEntryOf(kind, turn));
  StateList.push_back({node, node->Find<Image>(NUMBER_IMAGE_PATH), kind});
  // The sign has done its work in choosing the picture, so only the size is kept and every icon
  // counts down towards 0.
  SetNumberSprite(scene, StateList.back(), std::abs(turn));
  SetPosition();
}

void StateIconCreator::OverrideState(const BattleScene& scene, int kind, int turn) {
  for (StateIconCtrl& icon : StateList) {
    if (icon.StateKind != kind) continue;
    icon.IsOnceSkip = true;
    SetNumberSprite(scene, icon, std::abs(turn));
  }
}

template <class Predicate>
void StateIconCreator::RemoveWhere(Predicate isGone) {
  // Nodes are destroyed while their entries can still reach them. The predicate runs again in
  // erase_if, so it must give the same answer both times.
  for (const StateIconCtrl& icon : StateList) {
    if (isGone(icon)) icon.SelfRect->Destroy();
  }
  std::erase_if(StateList, isGone);
  SetPosition();
}

void StateIconCreator::RemoveState(int kind) {
  RemoveWhere([kind](const StateIconCtrl& icon) { return icon.StateKind == kind; });
}

int StateIconCreator::GetStateNowTurn(int kind) const {
  const auto icon = std::ranges::find(StateList, kind, &StateIconCtrl::StateKind);
  return icon == StateList.end() ? 0 : icon->TurnCount;
}

void StateIconCreator::UpdateState(const BattleScene& scene) {
  for (StateIconCtrl& icon : StateList) {
    if (!icon.IsOnceSkip) SetNumberSprite(scene, icon, std::max(icon.TurnCount - 1, 0));
  }
  RemoveWhere([](const StateIconCtrl& icon) { return icon.TurnCount == 0 && !StaysAtZero(icon.StateKind); });
}

void StateIconCreator::CancelSkip() {
  for (StateIconCtrl& icon : StateList) icon.IsOnceSkip = false;
}

void StateIconCreator::SetNumberSprite(const BattleScene& scene, StateIconCtrl& icon, int turns) {
  icon.TurnCount = turns;
  icon.NumberImage->sprite = OriginalTexture::At(scene.StateIconNumSprite, turns);
}

void StateIconCreator::SetPosition() {
  if (StateList.empty()) return;
  // With icons 60 wide and a limit of 400, five stand 60 apart, while ten stand 40 apart and
  // overlap.
  const float step = std::min(StateList.front().SelfRect->Size().x, LimitWidth / static_cast<float>(StateList.size()));
  for (std::size_t i = 0; i < StateList.size(); ++i) StateList[i].SelfRect->position.x = step * static_cast<float>(i);
}

}  // namespace vellmoor
