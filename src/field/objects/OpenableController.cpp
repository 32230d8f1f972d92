/*
 * Decides whether a chest or gate may open and carries out what both have in common. A priced lock
 * hands the decision to a dialog, whose answer later either opens the object or starts a short
 * pause; other locks are judged at once and end in opening or a notice. The derived class supplies
 * the opening itself.
 */
#include "field/objects/OpenableController.h"

#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Time.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/display/MinimapController.h"
#include "framework/locale/LocaleTextNames.h"

namespace vellmoor {

using namespace field_support;

void OpenableController::SetWait() { CanselAfterWaitEnd = Time::Game() + CanselAfterWaitTime; }

// The end starts at -1, so nothing is held back before the first refusal of a price. A refusal at
// 10 seconds blocks the object up to about 10.05.
bool OpenableController::IsWait() const { return Time::Game() <= CanselAfterWaitEnd; }

bool OpenableController::CanBeOpened() const { return GetNode().IsActiveInHierarchy() && !IsOpen && !IsWait(); }

bool OpenableController::IsConditionMet(eLock lock, int value) {
  constexpr int kHero = 0;
  switch (lock) {
    case eLock::None: return true;
    case eLock::Flag: return Events().CheckFlag(value);
    case eLock::Level: return Data().GetLevel(kHero) >= value;
    // Equipment must match the id exactly, unlike the level, which may be higher.
    case eLock::Weapon: return Data().GetEquipATID(kHero) == value;
    case eLock::Guard: return Data().GetEquipDFID(kHero) == value;
    // An Unknown lock opens only when its value is 0 or less; priced locks are handled in TryOpen
    // before this test.
    default: return value <= 0;
  }
}

void OpenableController::TryOpen(eLock lock, int value, int consumeAction, int refusalTextId) {
  if (lock == eLock::Gold || lock == eLock::HeroPoint) {
    // The dialog answers later, when the object may be gone, so each callback tests this reference
    // before using it.
    const Ref<OpenableController> self = this;
    const auto accept = [self] {
      if (self) self->Open();
    };
    const auto decline = [self] {
      if (self) self->SetWait();
    };
    const int currency = lock == eLock::Gold ? GDH::A_GOLD : GDH::A_HERO_POINT;
    Events().SetConsumeUI(false, consumeAction, value, currency, accept, decline);
  } else if (IsConditionMet(lock, value)) {
    Open();
  } else {
    ShowNotice(LocaleTextNames::GetLocaleText(refusalTextId));
  }
}

void OpenableController::ReadLeadingWords(GEvent& evt) {
  for (int* word : {&NormalAnimIndex, &OpenAnimIndex, &SeID, &ShowFlag, &ShowRate}) *word = evt.ReadShort();
}

void OpenableController::ReadAnimationNames(GEvent& evt) {
  NormalAnimData = evt.ReadEventString();
  OpenAnimData = evt.ReadEventString();
}

void OpenableController::ShowAnimation() {
  animCtrl->set = LoadAnimationSet(IsOpen ? OpenAnimData : NormalAnimData);
  animCtrl->animationIndex = IsOpen ? OpenAnimIndex : NormalAnimIndex;
  animCtrl->facing = DirectionAnimationSet::kDown;
}

void OpenableController::AnnounceOpening() {
  PlaySound(SeID);
  // Without a current field scene there is no minimap to update, and only the sound is played.
  if (FieldScene* field = FieldScene::Current()) field->MinimapCtrl()->DestroyMinimapIcon(GetNode());
}

}  // namespace vellmoor
