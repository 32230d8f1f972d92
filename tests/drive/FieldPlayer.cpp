/*
 * Steers the party leader over the map and clears talk and battles out of the way, using simulated
 * input. `HeadFor` is the core: it first lets `FinishTalk` settle the scene, then plans a route
 * around obstacles, pushes one frame at a time and plans again as chips are reached. `Walk` turns
 * its refusal into a failure, and `Use` adds facing and confirming. On the touch pad, `finger`
 * carries the touch from one `Steer` to the next until `LetGo` lifts it, so a walk has to end with
 * `LetGo` before anything else is tapped.
 */
#include "drive/FieldPlayer.h"

#include <pugixml.hpp>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/tilemap/TileMap.h"
#include "events/GMessage.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/MainPlayerController.h"
#include "field/eventers/FiledEventer.h"
#include "field/objects/NonPlayerController.h"
#include "framework/input/TouchManager.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/scene/LoadingManager.h"
#include "framework/widgets/SelectController.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
using namespace field_support;

namespace {

constexpr int kLongestScene = 30000;
/// Frames in a row for which the field must be idle, since one script often leads to the next.
constexpr int kQuietFrames = 6;
/// Frames without reaching a new chip after which a walk has failed.
constexpr int kStuckFrames = 600;
/// A battle lost on the way is tried again, so that one unlucky draw does not fail a story.
constexpr int kRetries = 8;

// Throws instead of returning null, so callers can use the result directly. They ask again each
// time rather than keep the reference, since a battle or a map change can replace the scene.
FieldScene& Field() {
  if (!FieldScene::Current()) throw StepFailure("the field is not the current scene");
  return *FieldScene::Current();
}

// Accepts null, so callers can pass `FieldScene::Current()` unchecked and rely on a true result to
// mean that the scene exists.
bool IsSettled(const FieldScene* field) {
  return field && !LoadingManager::Instance()->IsNowLoading && !field->isEx[FieldScene::IS_LOADING] &&
         !field->isEx[FieldScene::IS_ENCOUNT];
}

bool IsReading() { return GMessage::Instance()->IsActive || Events().IsSysMes || Events().IsTelop; }

/// A choice, a price, the shop or the rating prompt waits for the player.
bool MustDecide() {
  // An open choice or price counts at once, whatever the field is doing. Other windows are found
  // by elimination below: a settled field outside its normal turn, with nothing to read and no
  // event playing.
  if (Events().SelCtrl->IsProc || Events().ConsumeUI()->IsProc) return true;
  const FieldScene* field = FieldScene::Current();
  return IsSettled(field) && field->exData[FieldScene::I_TURN_STATE] != FSH::TURN_FIELD && !IsReading() &&
         !Events().IsCheckNowEventPlaying();
}

bool IsSolid(const NonPlayerController& object) {
  return object.GetNode().IsActiveInHierarchy() && object.isColl && !object.IsInLine() &&
         !object.IsCheckCollisionItem();
}

/// The area in which stepping would start the eventer's script, if there is one now.
std::optional<EventerData::PlacedRect> TriggerArea(FiledEventer& eventer) {
  const EventerData& trigger = eventer.EvData;
  if (!trigger.isRect || trigger.rectSetting.targetTrigger != EventerData::eEventerRect::MainPlayer ||
      !trigger.IsCheckIconShow_2()) {
    return std::nullopt;
  }
  return eventer.GetEventerRect(trigger.rectSetting.selfTrigger);
}

/// The route over the walls' grid less what stands in the way; when `isWary`, also less triggers and floor panels.
std::vector<AStar::sPoint> Route(const FieldScene& field, Chip goal, bool stopsBeside, bool isWary) {
  // The grid is stored row by row: on a map 20 chips wide, chip 3, 2 has index 2 * 20 + 3 = 43.
  // `mark` ignores chips off the map, so a rectangle may hang over the edge.
  const int width = field.mapData->Width(), height = field.mapData->Height();
  const Chip start = field.PlayerChip();
  std::vector<bool> open = field.IsMapWalk;
  const auto mark = [&](Chip chip, bool isOpen) {
    if (chip.x >= 0 && chip.y >= 0 && chip.x < width && chip.y < height) open[chip.y * width + chip.x] = isOpen;
  };
  const auto close = [&](const ExRect& rect, Vec3 centre) {
    // Leads from the centre to the middle of the top left chip. A rectangle of 3 by 2 without
    // margins gives -1 and +0.5 chips, up being positive here. The nudge right and down then
    // decides for a point that lies exactly on a border between chips.
    const Vec3 toFirst((rect.marginX - (rect.sizeW - 1) / 2.f), (rect.marginY + (rect.sizeH - 1) / 2.f), 0);
    const Chip first = ChipOf(centre + toFirst * kChipSize + Vec3(0.01f, -0.01f, 0));
    for (int i = 0; i < rect.sizeW * rect.sizeH; ++i) {
      const Chip chip{first.x + i % rect.sizeW, first.y + i / rect.sizeW};
      // The goal is spared, or a person or trigger standing on it would make it unreachable.
      if (chip != goal) mark(chip, false);
    }
  };
  for (const NonPlayerController* object : Characters().CtrlNon) {
    const bool isPanel = object->NpcKind == NonPlayerController::eNpcKind::Panel;
    if (IsSolid(*object) || (isWary && isPanel)) close(object->GetCollRect(), object->Position());
  }
  for (FiledEventer* eventer : Characters().CtrlEventer) {
    if (const auto area = TriggerArea(*eventer); area && isWary) close(area->rect, area->position);
  }
  // The leader may already stand inside a closed area, for example a trigger, and must still be
  // able to leave it.
  mark(start, true);
  // Something to be used may sit on a wall chip. Opening it lets the search end there, while the
  // walk itself stops one chip before.
  if (stopsBeside) mark(goal, true);
  return AStar::Create(open, {start.x, start.y}, {goal.x, goal.y}, width, height);
}

// Chips count downwards but directions point upwards, so y is reversed: from 5, 5 to 5, 4 gives 0,
// 1.
Vec2 Toward(Chip from, Chip to) { return Vec2(to.x - from.x, from.y - to.y); }

/// Zero while there is no way.
Vec2 NextStep(const FieldScene& field, Chip goal, bool stopsBeside) {
  for (bool isWary : {true, false}) {
    const auto route = Route(field, goal, stopsBeside, isWary);
    // The route runs from the goal back to the start, so the last entry is the leader's own chip
    // and the one before it is the next step. Fewer than two entries mean there is nothing to
    // follow, and the second pass then ignores triggers and panels.
    if (route.size() >= 2) return Toward(field.PlayerChip(), {route[route.size() - 2].x, route[route.size() - 2].y});
  }
  return {};
}

}  // namespace

// `IsSettled` has to stay first, because it guards the uses of `field` after it against null.
bool FieldPlayer::IsFree() {
  FieldScene* field = FieldScene::Current();
  return IsSettled(field) && field->exData[FieldScene::I_TURN_STATE] == FSH::TURN_FIELD &&
         !field->isEx[FieldScene::IS_MAP_LOADING] && !field->IsCheckCanselProc() && !field->IsStopEventPlayng() &&
         !IsReading() && Ui().IsEventSystemEnable();
}

Chip FieldPlayer::Spot(const std::string& name) {
  const std::string& map = Field().mapData->MapName();
  pugi::xml_document document;
  // A map without a file yields an empty document and so ends in the same failure as a missing
  // name.
  document.load_string(Resources::ReadText(map, ".tmx").value_or("").c_str());
  const pugi::xml_node spot = document.select_node(fmt::format("//object[@name='{}']", name).c_str()).node();
  // Whole division below turns pixels into chips, so an object placed anywhere inside a chip gives
  // that chip.
  if (!spot) throw StepFailure(fmt::format("{} has no spot '{}'", map, name));
  return {spot.attribute("x").as_int() / CharacterManager::MAP_CHIP_SIZE,
          spot.attribute("y").as_int() / CharacterManager::MAP_CHIP_SIZE};
}

void FieldPlayer::FinishTalk() {
  int quiet = 0;
  for (int turn = 0; quiet < kQuietFrames; ++turn) {
    if (turn > kLongestScene) throw StepFailure("the scene never gave control back");
    // One busy frame starts the count over: four idle frames followed by a new script count as
    // none.
    quiet = IsFree() || MustDecide() ? quiet + 1 : 0;
    if (Scenes::CurrentName() == "BattleScene") {
      driver.Run(fmt::format("fight {}", kRetries));  // By name, so that a test can put its own step in its place.
    } else if (quiet > 0 || !(IsReading() || Ui().IsUIActive(eUIKind::Canvas_Battle_Result))) {
      // Scenes with nothing to read simply run on. Only reading matter and the battle results are
      // answered with a press.
      driver.Wait();
    } else if (usesPad) {
      driver.Tap(Screen::Size() * Vec2(0.5f, 0.97f));
      driver.Wait(kQuietFrames);  // A tap after the last page would begin the talk again.
    } else {
      driver.Press("A");
    }
  }
}

void FieldPlayer::Walk(Chip goal, bool stopsBeside) {
  if (!HeadFor(goal, stopsBeside))
    throw StepFailure(fmt::format("a scene cut short the walk to {} {}", goal.x, goal.y));
}

bool FieldPlayer::HeadFor(Chip goal, bool stopsBeside) {
  FinishTalk();
  // Taken after `FinishTalk`, which may itself change the map; only a change during the walk makes
  // it fail.
  const int map = Data().UserMapID();
  // A length of 1 admits just the four direct neighbours. A diagonal one is about 1.41 away, and
  // the leader could not face the goal from there.
  const auto hasArrived = [&](Chip chip) { return stopsBeside ? Length(Toward(chip, goal)) == 1 : chip == goal; };
  Chip reached = Field().PlayerChip();
  Vec2 direction;
  // Steering by the chip that holds the leader turns it half a chip before each corner, as a thumb would.
  for (int stuck = 0; !hasArrived(reached); ++stuck) {
    // A scene has taken over. The input is released before its pages are moved on, and the cleared
    // direction forces a new route, since the scene may have moved the leader.
    if (!IsFree()) {
      LetGo();
      FinishTalk();
      direction = {};
    }
    // If control is still missing after `FinishTalk`, the scene waits for a decision that belongs
    // to the caller.
    if (Data().UserMapID() != map || !IsFree()) return false;
    if (stuck > kStuckFrames) {
      LetGo();
      throw StepFailure(
          fmt::format("the walk to {} {} ended at {} {} of map {}", goal.x, goal.y, reached.x, reached.y, map));
    }
    // Reaching a chip sets `stuck` to -1, which the loop raises to 0, so a new route is planned at
    // each chip and again after every 30 frames without progress, in case people have moved.
    if (stuck % 30 == 0 || Equal(direction, Vec2())) direction = NextStep(Field(), goal, stopsBeside);
    Steer(direction);
    if (std::exchange(reached, Field().PlayerChip()) != Field().PlayerChip()) stuck = -1;
  }
  LetGo();
  driver.Until("the leader to stop", [] { return !IsFree() || !Characters().CtrlMain->IsNowMove; });
  driver.Wait(2);
  return true;
}

void FieldPlayer::Use(Chip target) {
  // A scene at the end of the walk can move the leader away again, so the approach is repeated
  // until it really stands beside the target.
  do {
    Walk(target, true);
    FinishTalk();
  } while (Length(Toward(Field().PlayerChip(), target)) != 1);
  Face(Toward(Field().PlayerChip(), target));
  Confirm();
}

void FieldPlayer::Face(Vec2 direction) {
  const auto isFacing = [=] { return Equal(Characters().CtrlMain->GetAnimDirection(), direction); };
  // Checks before pushing, so a leader that already faces the right way is not moved.
  for (int frame = 0; frame < kStuckFrames && !isFacing(); ++frame) Steer(direction);
  LetGo();
  if (!isFacing()) throw StepFailure("the leader would not turn");
}

void FieldPlayer::Confirm() {
  // A fixed pad has its own button for this. Otherwise a short touch in the middle of the screen
  // that does not move serves as the confirmation.
  if (!usesPad) {
    driver.Press("A");
  } else if (Field().padCtrl->padOption.isFixed) {
    driver.TapNode(FSH::FRONT_CHECK_BUTTON_PATH);
  } else {
    driver.Drag(Screen::Size() / 2.f, Screen::Size() / 2.f, 2);
  }
  driver.Wait(2);
}

/// One frame of pushing that way.
void FieldPlayer::Steer(Vec2 direction) {
  if (!usesPad) {
    driver.SetStick(direction);
  } else if (!finger) {
    // The first call only puts the finger down; the push itself starts with the next call.
    finger = Screen::Size() * 0.3f;
    Input::FeedTouch({0, *finger, TouchPhase::Began});
    driver.Wait();
  } else {
    constexpr float kPastThreshold = 8;
    const float reach = Field().padCtrl->padActionDistanceScreen + kPastThreshold;
    // Measured from where the touch began, not from the last position, so repeated calls hold one
    // distance. If the pad reacts at 40 pixels, the finger stays 48 away.
    finger = TouchManager::Instance()->GetPositonInit(0) + direction * reach;
    Input::FeedTouch({0, *finger, TouchPhase::Moved});
  }
  driver.Wait();
}

void FieldPlayer::LetGo() {
  // Centres the stick in either mode, but lifts the finger only if it is down. Forgetting its
  // position makes the next `Steer` begin a new touch.
  driver.SetStick({});
  if (finger) Input::FeedTouch({0, *finger, TouchPhase::Ended});
  finger.reset();
  driver.Wait(2);
}

}  // namespace vellmoor
