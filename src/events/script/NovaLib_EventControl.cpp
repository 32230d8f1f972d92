// The control commands: jumps, calls, starting other eventers, waits, flags and talk.
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "events/script/NovaLib_Event.h"
#include "events/script/NovaLib_EventHeader.h"

namespace vellmoor {
namespace {

// The depth test uses ==, so it holds only while the depth grows by one call at a time, checked
// before each push.
constexpr int kMaxCallDepth = 16;
// Both tests in ms_EV_WAIT_TIME compare the timer with zero, so a value of zero or less means that
// no wait is under way.
constexpr float kNotWaiting = -1;

}  // namespace

// Each handler reads its own operands, so a command that is passed over must still consume them or
// the next read starts in the wrong place. The waits yield even on the pass that ends them.
NovaLib_Event::eStep NovaLib_Event::PlayEventControl() {
  using H = NovaLib_EventHeader;
  // clang-format off
  switch (PrevEventNumber) {
    case H::EV_FINISH:          ms_EV_FINISH();            return eStep::Yield;
    case H::EV_JUMP:            ms_EV_JUMP();              return eStep::Continue;
    case H::EV_CALL_BLOCK:      ms_EV_CALL_BLOCK();        return eStep::Continue;
    case H::EV_BACK_BLOCK:      ms_EV_BACK_BLOCK();        return eStep::Continue;
    case H::EV_CHECK_NUMBER:    ms_EV_CHECK_NUMBER();      return eStep::Continue;
    case H::EV_START_EVENT:     ms_EV_START_EVENT();       return eStep::Continue;
    case H::EV_CHANGE_EVENT:    ms_EV_CHANGE_EVENT();      return eStep::Yield;
    case H::EV_START_SUB_EVENT: return ms_EV_START_SUB_EVENT();
    case H::EV_WAIT:            ms_EV_WAIT();              return eStep::Yield;
    case H::EV_WAIT_TIME:       ms_EV_WAIT_TIME();         return eStep::Yield;
    // The operand is read here because the handler takes it as an argument.
    case H::EV_EF_ON:           ms_EV_EF_ON(ReadShort());  return eStep::Continue;
    case H::EV_EF_OFF:          ms_EV_EF_OFF(ReadShort()); return eStep::Continue;
    case H::EV_TALK:            ms_EV_TALK();              return eStep::Yield;
    case H::EV_NON_INPUT_ON:    IsInputDisable = true;     return eStep::Yield;
    case H::EV_NON_INPUT_OFF:   IsInputDisable = false;    return eStep::Yield;
    default:                    return eStep::Yield;
  }
  // clang-format on
}

// Only the upper bound is tested. The callers here take the block from a single unsigned byte, so
// it lies in 0 to 255; a new caller must not pass a negative one.
void NovaLib_Event::JumpToBlock(int block) {
  const std::vector<int>& addresses = Running().eventer.blockAdress;
  if (block >= std::ssize(addresses))
    throw ScriptError(fmt::format("it names block {} of {}", block, addresses.size()));
  Running().readPosition = addresses[block];
}

void NovaLib_Event::ms_EV_JUMP() {
  // Both operands are read before the test decides, so a jump not taken goes on at the next
  // command.
  const int block = ReadEvent(1);
  if (CheckFlag(ReadShort())) JumpToBlock(block);
}

void NovaLib_Event::ms_EV_CALL_BLOCK() {
  const int block = ReadEvent(1);
  if (!CheckFlag(ReadShort())) return;
  if (GetDeep(playingNumber) == kMaxCallDepth) throw ScriptError("its block calls nest too deeply");
  // The position is saved after both operands, so the matching EV_BACK_BLOCK resumes behind this
  // call and does not repeat it.
  Running().backupAddressFromSubEvent.push_back(Running().readPosition);
  JumpToBlock(block);
}

void NovaLib_Event::ms_EV_BACK_BLOCK() {
  Slot& slot = Running();
  // With no call pending, the script starts again from the top of its code.
  if (slot.backupAddressFromSubEvent.empty()) {
    slot.readPosition = 0;
    return;
  }
  slot.readPosition = slot.backupAddressFromSubEvent.back();
  slot.backupAddressFromSubEvent.pop_back();
}

// The operands are a count and then that many block numbers of one byte each. With count 3, blocks
// 4, 7, 9 and jumpNumber 1, the script goes to block 7.
void NovaLib_Event::ms_EV_CHECK_NUMBER() {
  const int count = ReadShort();
  if (jumpNumber < 0 || jumpNumber >= count) {
    throw ScriptError(fmt::format("it has {} branches, but the answer is {}", count, jumpNumber));
  }
  JumpToBlock(ReadBytes(count)[jumpNumber]);
}

int NovaLib_Event::ms_EV_START_EVENT() {
  // The strings go into locals first because C++ leaves the order of evaluating call arguments
  // open, and the operands must be read in sequence.
  const std::string file = ReadEventString();
  const std::string eventer = ReadEventString();
  return StartSetEventer(file, eventer, ReadShort());
}

void NovaLib_Event::ms_EV_CHANGE_EVENT() {
  const int successor = ms_EV_START_EVENT();
  // The successor inherits the sub event role, so a script held at EV_START_SUB_EVENT keeps
  // waiting for it. The running slot is deleted last because the operands come from its code.
  if (nowSubEvent == playingNumber) nowSubEvent = successor;
  DeleteEventer(playingNumber);
}

// The shared nowSubEvent decides: armed starts the eventer and keeps its slot number, closed skips
// the command, and any other value holds the script here, to try again on its next turn.
NovaLib_Event::eStep NovaLib_Event::ms_EV_START_SUB_EVENT() {
  // Two text numbers and a short, at two bytes each, are what ms_EV_START_EVENT would read; change
  // both together.
  constexpr int kOperandBytes = 6;
  if (nowSubEvent == SUB_EVENT_ARMED) {
    nowSubEvent = ms_EV_START_EVENT();
  } else if (nowSubEvent == SUB_EVENT_CLOSED) {
    ReadBytes(kOperandBytes);
  } else {
    RepeatCommand();
    return eStep::Yield;
  }
  return eStep::Continue;
}

void NovaLib_Event::ms_EV_WAIT() {
  const int frames = ReadShort();
  int& timer = Running().waitTimer;
  // An idle timer takes the operand and a running one counts down. For 3 frames it goes 3, 2, 1, 0
  // over four passes, and the command repeats on the first three. Zero or less passes at once.
  timer = timer > 0 ? timer - 1 : frames;
  if (timer > 0) RepeatCommand();
}

void NovaLib_Event::ms_EV_WAIT_TIME() {
  const float seconds = GetReadEventFloatShort();
  Slot& slot = Running();
  // The first pass notes the length and the start time. Later passes read the operand again only
  // to move past it, and measure from the noted start.
  if (slot.waitRealTimer <= 0) {
    slot.waitRealTimer = seconds;
    slot.waitRealTimerHold = Time::Game();
  } else if (Time::Game() - slot.waitRealTimerHold >= slot.waitRealTimer) {
    // Without this reset the next timed wait would look already started and measure from the old
    // start time.
    slot.waitRealTimer = kNotWaiting;
  }
  if (slot.waitRealTimer > 0) RepeatCommand();
}

void NovaLib_Event::ms_EV_TALK() {
  const std::string title = ReadEventString();
  EntryMessage(title, ReadEventString());
}

}  // namespace vellmoor
