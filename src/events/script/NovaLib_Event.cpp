// The interpreter's slots, its command loop and its flags.
#include "events/script/NovaLib_Event.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "events/script/NovaLib_EventHeader.h"

namespace vellmoor {
namespace {

using H = NovaLib_EventHeader;

// Slot bounds are inclusive throughout, so with five slots this is 4.
constexpr int kLastSlot = NovaLib_Event::EventMaxNumber - 1;
/// The field has the slots before this one.
constexpr int kFirstBattleSlot = 3;
constexpr int kFlagsPerWord = 32;
/// Far more than a script can hold, so only a loop that never yields gets here.
constexpr int kMaxCommandsPerStep = 100'000;

}  // namespace

void NovaLib_Event::Describe(Fields& fields) {
  fields("SystemMessageSprite", SystemMessageSprite);
  fields("SystemMessageDefFontSize", SystemMessageDefFontSize);
}

void NovaLib_Event::OnCreate() {
  CheckInstance();
  InitSystemMessage();
  InitTelop();
}

// A full table gives -1 from FindFreeSlot, and LoadInto receives it unchanged.
int NovaLib_Event::SetEventer(const std::string& file, const std::string& eventer) {
  return LoadInto(FindFreeSlot(0, kLastSlot), file, eventer);
}

int NovaLib_Event::SetEventer(const std::string& file, const std::string& eventer, eSceneKind kind) {
  SetUseEventNumber(kind);
  return LoadInto(FindFreeSlot(UseEventNumberMin, UseEventNumberMax), file, eventer);
}

int NovaLib_Event::StartSetEventer(const std::string& file, const std::string& eventer, int flag) {
  if (!CheckFlag(flag)) return -1;
  // An empty name is resolved through playingNumber, so it has meaning only when a script's own
  // command makes the call.
  return SetEventer(file.empty() ? Running().eventerFileName : file, eventer);
}

bool NovaLib_Event::HasFreeSlot(eSceneKind kind) {
  SetUseEventNumber(kind);
  return FindFreeSlot(UseEventNumberMin, UseEventNumberMax) >= 0;
}

// Field gets slots 0 to 2, Battle 3 to 4, and any other kind 0 to 4. The result stays in the two
// public members, so even a query such as HasFreeSlot changes the range they hold.
void NovaLib_Event::SetUseEventNumber(eSceneKind kind) {
  UseEventNumberMin = kind == eSceneKind::Battle ? kFirstBattleSlot : 0;
  UseEventNumberMax = kind == eSceneKind::Field ? kFirstBattleSlot - 1 : kLastSlot;
}

int NovaLib_Event::FindFreeSlot(int first, int last) const {
  for (int slot = first; slot <= last; ++slot) {
    if (!slots[slot].isActive) return slot;
  }
  return -1;
}

void NovaLib_Event::DeleteEventer(int slot) {
  if (!IsEventActive(slot)) return;
  // Deleting the running sub-eventer closes the sub-event state, so it does not go on naming a
  // slot that may be reused.
  if (nowSubEvent == slot) nowSubEvent = SUB_EVENT_CLOSED;
  slots[slot].isActive = false;
  slots[slot].eventer = {};
  slots[slot].eventStringData.clear();
  // The slot keeps its file name after deletion, which is what lets the file be released last.
  StopUsingFile(slots[slot].eventerFileName, slot);
}

void NovaLib_Event::DeleteAllEventer() {
  // This also closes a state that is merely armed. DeleteEventer alone would not, as it compares
  // with a real slot number.
  nowSubEvent = SUB_EVENT_CLOSED;
  for (int slot = 0; slot <= kLastSlot; ++slot) DeleteEventer(slot);
}

void NovaLib_Event::DeleteAllEventer(eSceneKind kind) {
  SetUseEventNumber(kind);
  for (int slot = UseEventNumberMin; slot <= UseEventNumberMax; ++slot) DeleteEventer(slot);
}

// The bounds test comes first, so the -1 of a failed SetEventer is simply inactive.
bool NovaLib_Event::IsEventActive(int slot) const { return slot >= 0 && slot <= kLastSlot && slots[slot].isActive; }

bool NovaLib_Event::IsPlayingEventer(const std::string& file, const std::string& eventer) const {
  return std::ranges::any_of(slots, [&](const Slot& slot) {
    return slot.isActive && slot.eventerFileName == file && slot.eventerEventerName == eventer;
  });
}

int NovaLib_Event::GetPlayingCount() const { return static_cast<int>(std::ranges::count_if(slots, &Slot::isActive)); }

int NovaLib_Event::PlayAll(int stopFlag) { return PlayRange(0, kLastSlot, stopFlag); }

int NovaLib_Event::PlayAll(int stopFlag, eSceneKind kind) {
  SetUseEventNumber(kind);
  return PlayRange(UseEventNumberMin, UseEventNumberMax, stopFlag);
}

// Mask bits count from slot 0 even for a battle range, so 1 << 3 holds the first battle slot. The
// mask is taken once, so a message opened during the pass holds its slot only from the next pass.
// An eventer loaded into a later slot of the range is still stepped in this pass.
int NovaLib_Event::PlayRange(int first, int last, int stopFlag) {
  const int held = HeldSlots(stopFlag);
  int played = 0;
  for (int slot = first; slot <= last; ++slot) {
    if ((held >> slot & 1) == 0 && Play(slot)) ++played;
  }
  return played;
}

void NovaLib_Event::IsPlayEventAll() {
  // The old count must be saved before PlayAll replaces it. A script that ends during the pass is
  // still counted, as Play returns true for it.
  t[T_PREV_EV_COUNT] = t[T_PLAYING_EV_COUNT];
  t[T_PLAYING_EV_COUNT] = PlayAll();
}

bool NovaLib_Event::Play(int slot) {
  if (!IsEventActive(slot)) return false;
  // Every operand read goes through Running(), so the slot must be chosen before any command runs.
  playingNumber = slot;
  try {
    RunUntilYield();
  } catch (const ScriptError& error) {
    ReportScriptFault(fmt::format("{}; the script is ended", error.what()));
    DeleteEventer(slot);
  }
  return true;
}

void NovaLib_Event::RunUntilYield() {
  for (int count = 0; count < kMaxCommandsPerStep; ++count) {
    // Remembers where the command number begins, before reading moves on, so that RepeatCommand
    // can return to it and a fault can be reported at it.
    Running().commandPosition = Running().readPosition;
    PrevEventNumber = ReadShort();
    if (RunCommand(PrevEventNumber) == eStep::Yield) return;
  }
  throw ScriptError("it loops without ever yielding");
}

// Only a control command can return Continue and let the next command run in the same step. The
// ranges are tried in order, and a number that none of them claims goes to GameEvent.
NovaLib_Event::eStep NovaLib_Event::RunCommand(int command) {
  const auto isIn = [command](int first, int end) { return command >= first && command < end; };
  if (isIn(H::EV_NULL, H::EV_BASE_EVENT_LENGTH)) return PlayEventControl();
  // clang-format off
  if (isIn(H::EV_BGM_RANGE_S, H::EV_BGM_RANGE_E)) PlayEventBGM();
  else if (isIn(H::EV_SE_RANGE_S, H::EV_SE_RANGE_E)) PlayEventSE();
  else if (isIn(H::EV_SYS_MES_RANGE_S, H::EV_SYS_MES_RANGE_E)) PlayEventSystemMessage();
  else if (isIn(H::EV_FAD_RANGE_S, H::EV_FAD_RANGE_E)) PlayEventFade();
  else if (isIn(H::EV_CAM_RANGE_S, H::EV_CAM_RANGE_E)) PlayEventCamera();
  else if (isIn(H::EV_TELOP_RANGE_S, H::EV_TELOP_RANGE_E)) PlayEventTelop();
  else if (isIn(H::EV_FLASH_RANGE_S, H::EV_FLASH_RANGE_E)) PlayEventFlash();
  else GameEvent(command);
  // clang-format on
  return eStep::Yield;
}

void NovaLib_Event::ReportScriptFault(const std::string& fault) const {
  const Slot& slot = slots[playingNumber];
  Log::Error("Script {}/{}, byte {}: {}", slot.eventerFileName, slot.eventerEventerName, slot.commandPosition, fault);
}

bool NovaLib_Event::CheckFlag(int test) const {
  if (test == 0) return true;
  // Out-of-range flags count as clear: 640 gives false and -640 gives true. Testing before
  // std::abs also keeps out the lowest int, whose absolute value does not fit.
  if (test <= -FLAG_COUNT || test >= FLAG_COUNT) return test < 0;
  const int flag = std::abs(test);
  // Flag 37 is bit 5 of word 1, as 37 / 32 is 1 and 37 % 32 is 5. While it is set, a test of 37
  // holds and one of -37 fails.
  const bool isSet = (ef[flag / kFlagsPerWord] >> flag % kFlagsPerWord & 1) != 0;
  return isSet == (test > 0);
}

void NovaLib_Event::SetFlag(int flag, bool isSet) {
  if (flag < 0 || flag >= FLAG_COUNT) return;
  int& word = ef[flag / kFlagsPerWord];
  const int bit = 1 << flag % kFlagsPerWord;
  // Only the one bit changes, so the other 31 flags in the word keep their state.
  word = isSet ? word | bit : word & ~bit;
}

}  // namespace vellmoor
