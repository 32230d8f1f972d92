/*
 * Joins a trigger's tests to the things on the map. EvData asks through callbacks for rectangles
 * and positions, which come from the character manager or from this component's node. Each update
 * is handed on to EvData, and when that reports the last permitted start, removal is queued
 * instead of done on the spot. The callbacks hold `this`, so EvData must be filled first and
 * connected afterwards.
 */
#include "field/eventers/FiledEventer.h"

#include "field/FieldSupport.h"
#include "field/characters/BaseCharacterController.h"
#include "field/characters/EmotionController.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

using namespace field_support;
using eEventerRect = EventerData::eEventerRect;
using PlacedRect = EventerData::PlacedRect;

void FiledEventer::OnFirstFrame() { Characters().EntryEventer(this); }

bool FiledEventer::UpdateEventer() {
  const auto [isStarted, isDelete] = EvData.UpdateEventer();
  if (isDelete) {
    // The queued call tests its Ref, because the component may be gone before the list is run.
    Characters().AddListDeleter([self = Ref<FiledEventer>(this)] {
      if (self) self->Remove();
    });
  }
  return isStarted;
}

void FiledEventer::Remove() {
  Characters().RemoveEventer(CtrlIndex);
  if (!AttachedCharacter()) {
    GetNode().Destroy();
    return;
  }
  // The node belongs to the character and must outlive the eventer, so just the balloon and this
  // component go.
  if (EmoCtrl) EmoCtrl->GetNode().Destroy();
  Destroy();
}

BaseCharacterController* FiledEventer::AttachedCharacter() const { return GetComponent<BaseCharacterController>(); }

void FiledEventer::SetRectAtion() {
  // Left empty on a node of its own, which EventerData takes as active.
  std::function<bool()> isAttach;
  if (AttachedCharacter()) isAttach = [this] { return IsAttachCharacterActive(); };
  EvData.SetRectDelegate([this](eEventerRect kind) { return GetEventerRect(kind); },
                         [this](eEventerRect kind, int index) { return GetEventerRects(kind, index); }, isAttach);
}

PlacedRect FiledEventer::GetEventerRect(eEventerRect kind) {
  CharacterManager& characters = Characters();
  const int number = EvData.rectSetting.targetTriggerIndex;
  switch (kind) {
    case eEventerRect::None: break;
    case eEventerRect::Self: return SelfRect();
    case eEventerRect::NewCreate: return NewCreateRect();
    case eEventerRect::MainPlayerFrontCheck:
      return {characters.GetMainPlayerFrontCheckRect(), characters.GetMainPlayerPosition()};
    case eEventerRect::NonPlayer:
      return {characters.GetNonPlayerCollRect(number), characters.GetNonPlayerPosition(number)};
    case eEventerRect::MainPlayer:
    // A party counts as its leader here; followers are fetched one by one through GetEventerRects.
    case eEventerRect::PlayerParty: return {characters.GetMainPlayerCollRect(), characters.GetMainPlayerPosition()};
  }
  return {{}, GetNode().position};
}

PlacedRect FiledEventer::GetEventerRects(eEventerRect kind, int index) const {
  if (kind != eEventerRect::PlayerParty) return {};
  const CharacterManager& characters = Characters();
  if (index == EventerData::PARTY_LEADER)
    return {characters.GetMainPlayerCollRect(), characters.GetMainPlayerPosition()};
  return {characters.GetSubPlayerCollRect(index), characters.GetSubPlayerPosition(index)};
}

PlacedRect FiledEventer::SelfRect() {
  // Just the rectangle is kept. The position is read anew at each call, so the area moves with its
  // character.
  if (!characterRect) characterRect = AttachedCharacter() ? AttachedCharacter()->GetCollRect() : ExRect();
  return {*characterRect, GetNode().position};
}

/// An even size reaches further to the right and downward, so that the area covers whole chips.
PlacedRect FiledEventer::NewCreateRect() {
  const ExRect& stored = EvData.rectSetting.newCreateRect;
  if (!turnedRect) turnedRect = EvData.rectSetting.GetNewCreateRect(GetNode());
  // A 2 by 1 area without margins, facing down, moves half a chip right and so covers its owner's
  // chip and the next one.
  const Vec3 shift(stored.sizeW % 2 == 0 ? kHalfChip : 0, stored.sizeH % 2 == 0 ? -kHalfChip : 0, 0);
  return {*turnedRect, GetNode().position + shift};
}

}  // namespace vellmoor
