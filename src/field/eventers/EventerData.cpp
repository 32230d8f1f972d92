/*
 * Decides when a map script starts. UpdateEventer runs a small state machine: it tests flags, game
 * data, character and rectangles, waits for the start delay, asks the event system for a slot, and
 * then may pause before testing again. Rectangles come from the delegates given to
 * SetRectDelegate, and the timers and last positions are kept between calls, so Init is needed to
 * start afresh. The result tells the caller whether a script was started and whether the eventer
 * is used up.
 */
#include "field/eventers/EventerData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "field/FieldSupport.h"
#include "field/characters/MainPlayerController.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

using namespace field_support;

namespace {

// Tolerances, so that rectangles on neighbouring chips do not touch.
constexpr float kLowEdgeInset = 0.01f, kHighEdgeInset = 0.02f, kContainSlack = 0.02f;

Rect InWorld(const EventerData::PlacedRect& placed) {
  const auto& [rect, position] = placed;
  // Sizes and margins are in chips, and the position is the centre. A width of 2 with no margin
  // puts the left edge one chip to the left of it.
  const float width = rect.sizeW * kChipSize, height = rect.sizeH * kChipSize;
  return {position.x - width / 2 + rect.marginX * kChipSize, position.y - height / 2 + rect.marginY * kChipSize, width,
          height};
}

}  // namespace

ExRect EventerData::EventerRectClass::GetNewCreateRect(const Node& node) const {
  const auto* character = node.GetComponent<BaseCharacterController>();
  // A character's rectangle follows the way it faces; for other nodes it is used as it stands.
  return character ? newCreateRect.Get(character->GetAnimDirection()) : newCreateRect;
}

void EventerData::EventerFlagClass::SetFlagNumber(const std::vector<int>& list) {
  // An empty list leaves the earlier flags in force.
  if (!list.empty()) flagNumber = list;
}

bool EventerData::EventerFlagClass::IsFlagCheck(GEvent& evt) const {
  const auto holds = [&](int test) { return evt.CheckFlag(test); };
  // With no flags listed, And holds and Or fails.
  if (flagTrigger == eFlagRequirement::And) return std::ranges::all_of(flagNumber, holds);
  return flagTrigger == eFlagRequirement::Or && std::ranges::any_of(flagNumber, holds);
}

EventerData::EventerGameDataClass::EventerGameDataClass() : dataC(GDH::C_NONE) {}

void EventerData::EventerGameDataClass::Read(GEvent& evt) {
  for (int* word : {&targetA, &dataA, &numA, &typeB}) *word = evt.ReadShort();
  const auto [value, other] = evt.ReadShorts<2>();
  // Both words are in the record whatever the type, so both are read before one is chosen.
  dataB = typeB == GDH::B_TYPE_OTHER ? other : value;
  dataC = evt.ReadShort();
}

void EventerData::Init() {
  IsPlayEventWait = IsPlayAfterWait = IsContainPrev = IsContainIgnore = false;
  NowPlayWaitTime = 0;
  NowPlayAfterWait = ExRectValue = std::nullopt;
  ContainPrevPos = ContainNowPos = {};
}

void EventerData::SetFlagClass(int type, const std::vector<int>& list) {
  const auto trigger = static_cast<eFlagRequirement>(type);
  // Other values leave the present trigger unchanged.
  if (trigger == eFlagRequirement::And || trigger == eFlagRequirement::Or) flagSetting.flagTrigger = trigger;
  flagSetting.SetFlagNumber(list);
}

void EventerData::ReadFlagClass(GEvent& evt) {
  // Read in a statement of its own, because the order in which call arguments are evaluated is not
  // fixed and the type comes before the list.
  const int type = evt.ReadShort();
  SetFlagClass(type, ReadWordsUntil(evt, 0));
}

void EventerData::SetRectDelegate(RectProvider rect, PartyRectProvider rects, std::function<bool()> isAttach) {
  GetRectAction = std::move(rect);
  GetRectsAction = std::move(rects);
  IsAttachCharacterActive = std::move(isAttach);
}

bool EventerData::IsCheckIconShow() const { return isRect && PlayerNearIcon != 0 && IsCharacterActive(); }

bool EventerData::IsCheckIconShow_2() const {
  // A requirement that is switched off counts as met.
  return (!isFlag || flagSetting.IsFlagCheck(Events())) && (!isGameData || RunGameDataEventer());
}

EventerData::UpdateResult EventerData::UpdateEventer() {
  if (!IsEvenData() || IsPausing()) return {};
  if (!IsPlayEventWait) {
    // Tested until the wait begins. After that the start delay runs on, even if the requirements
    // no longer hold.
    if (!AreRequirementsMet()) return {};
    IsPlayEventWait = true;
    NowPlayWaitTime = Time::Game();
  }
  if (!isMultiEventPlay && Events().IsPlayingEventer(eventFileName, playEventName)) {
    // When the same script is already playing, the wait is dropped, and the requirements must be
    // met again before a new one begins.
    IsPlayEventWait = false;
    return {};
  }
  if (isSuccessPlayetStop && CharacterManager::Instance()) Characters().IsPlayerEventSucessStop = true;
  // With a wait of 0 the script starts in the same call in which the requirements are met.
  if (Time::Game() - NowPlayWaitTime < playWaitTime) return {};
  return Start();
}

bool EventerData::IsPausing() {
  if (!IsPlayAfterWait) return false;
  // The pause is counted from the first update after the start, not from the start itself.
  if (!NowPlayAfterWait) NowPlayAfterWait = Time::Game();
  IsPlayAfterWait = Time::Game() - *NowPlayAfterWait < playAfterWaitTime;
  return IsPlayAfterWait;
}

bool EventerData::AreRequirementsMet() {
  // The rectangles come last because testing them changes the stored positions and times; they are
  // not sampled while another requirement fails.
  return IsCheckIconShow_2() && IsCharacterActive() && (!isRect || RunRectEventer());
}

EventerData::UpdateResult EventerData::Start() {
  IsPlayEventWait = false;
  // Without a free slot nothing is used up, and the eventer tries again while its requirements hold.
  if (Events().SetEventer(eventFileName, playEventName, SceneKind) < 0) return {};
  if (playAfterWaitTime > 0) {
    IsPlayAfterWait = true;
    NowPlayAfterWait.reset();
  }
  // Worked out before the count goes down: a count of 1 is the last use, and 3 leaves two more.
  // UNLIMITED is never reduced.
  const bool isUsedUp = deleteCount != UNLIMITED && deleteCount <= 1;
  if (deleteCount != UNLIMITED) --deleteCount;
  if (isRect) LandLeader();
  return {.isStarted = true, .isDelete = isUsedUp};
}

/// A script that the leader walked into, or spoke to, finds the leader standing on a chip.
void EventerData::LandLeader() const {
  const bool isFrontCheck = rectSetting.targetTrigger == eEventerRect::MainPlayerFrontCheck;
  // For plain collisions the leader is neither moved nor stopped.
  if (!isFrontCheck && rectSetting.collisionType != eRectRequirement::Contain) return;
  if (MainPlayerController* leader = Characters().CtrlMain) leader->GetNode().position = SnapToChip(leader->Position());
  Characters().SetCharacterMoveStopParty();
  if (isFrontCheck) Characters().SetMainPlayerMoveDirection({});
}

bool EventerData::RunGameDataEventer() const {
  const EventerGameDataClass& test = gameDataSetting;
  // The battle's copy of the hit points is stale on the field.
  const bool isBattle = test.dataA != GDH::A_AB_HP || SceneKind != eSceneKind::Field;
  return Data().IsCheckGameData(0, test.targetA, test.dataA, test.numA, test.typeB, test.dataB, test.dataC, isBattle, 0,
                                false);
}

bool EventerData::CheckCollisionRect(eRectRequirement kind, const PlacedRect& self, const PlacedRect& target) {
  const Rect area = InWorld(self), other = InWorld(target);
  // The target is shrunk a little before comparing. An area from 0 to 1 does not collide with a
  // target from 1 to 2, since 1 is not greater than 1.01.
  const float left = other.x + kLowEdgeInset, right = other.XMax() - kHighEdgeInset;
  const float bottom = other.y + kLowEdgeInset, top = other.YMax() - kHighEdgeInset;
  const bool collides = area.XMax() > left && area.x <= right && area.YMax() > bottom && area.y <= top;
  switch (kind) {
    case eRectRequirement::Collision: return collides;
    case eRectRequirement::NotCollision: return !collides;
    case eRectRequirement::Contain:
      // The slack adds to the insets, so a target may stick out by about 0.03 at the low edges and
      // 0.04 at the high ones and still count as contained.
      return area.x - kContainSlack <= left && area.XMax() + kContainSlack >= right &&
             area.y - kContainSlack <= bottom && area.YMax() + kContainSlack >= top;
  }
  return true;
}

bool EventerData::RunRectEventer() {
  // Without both delegates there is nothing to compare, and the requirement fails.
  if (!GetRectAction || !GetRectsAction) return false;
  const PlacedRect self = GetRectAction(rectSetting.selfTrigger);
  // An empty rectangle on either side fails the requirement, even when it asks for no collision.
  if (self.rect.IsEmpty()) return false;
  const PlacedRect target = GetRectAction(rectSetting.targetTrigger);
  if (target.rect.IsEmpty()) return false;

  bool holds = false;
  if (rectSetting.selfTrigger == eEventerRect::PlayerParty || rectSetting.targetTrigger == eEventerRect::PlayerParty) {
    holds = CheckParty(self, target);
  } else if (rectSetting.collisionType == eRectRequirement::Contain) {
    holds = CheckContain(self, target);
  } else {
    holds = CheckCollisionRect(rectSetting.collisionType, self, target);
  }
  if (!holds) {
    // The hold time starts over as soon as the condition lapses, so TimeWait needs an unbroken
    // stretch.
    ExRectValue.reset();
    return false;
  }
  if (!ExRectValue) ExRectValue = Time::Game();
  // Without TimeWait the first hit is enough. With an optionValue of 2, the condition must have
  // held for 2 seconds.
  return rectSetting.optionKind != eRectRequirementOption::TimeWait ||
         Time::Game() - *ExRectValue >= rectSetting.optionValue;
}

/// One member is enough for a collision; the other requirements need all of them.
bool EventerData::CheckParty(PlacedRect self, PlacedRect target) const {
  const bool needsAll = rectSetting.collisionType != eRectRequirement::Collision;
  for (int member = PARTY_LEADER; member < Characters().GetSubPlayerLength(); ++member) {
    const PlacedRect placed = GetRectsAction(eEventerRect::PlayerParty, member);
    // The side that names the party is replaced for each member, and the other keeps the rectangle
    // it came with.
    if (rectSetting.selfTrigger == eEventerRect::PlayerParty) self = placed;
    if (rectSetting.targetTrigger == eEventerRect::PlayerParty) target = placed;
    // The first member that settles the matter ends the loop: a hit for a collision, a miss for
    // the other requirements.
    if (CheckCollisionRect(rectSetting.collisionType, self, target) != needsAll) return !needsAll;
  }
  return needsAll;
}

// Tests the way walked since the last call as well as the end point, so that a quick step across a
// small area is not missed.
bool EventerData::CheckContain(const PlacedRect& self, PlacedRect target) {
  ContainPrevPos = std::exchange(ContainNowPos, target.position);
  const Vec3 way = ContainNowPos - ContainPrevPos;
  // True for a move along exactly one axis. Standing still, a diagonal move and the first call
  // after Init get the plain test.
  const bool walkedStraight = IsContainPrev && (way.x != 0) != (way.y != 0);
  IsContainPrev = true;
  // The ignore mark is cleared on reading, before the other test, so it skips the path check for
  // one call.
  if (std::exchange(IsContainIgnore, false) || !walkedStraight) {
    return CheckCollisionRect(eRectRequirement::Contain, self, target);
  }
  for (int sample = 1; sample <= CONTAIN_CORRECT_COUNT; ++sample) {
    // Sampling starts after the old position and ends on the new one. With a count of 4, a move
    // from 0 to 8 would be tested at 2, 4, 6 and 8.
    target.position = ContainPrevPos + way * (static_cast<float>(sample) / CONTAIN_CORRECT_COUNT);
    if (CheckCollisionRect(eRectRequirement::Contain, self, target)) return true;
  }
  return false;
}

}  // namespace vellmoor
