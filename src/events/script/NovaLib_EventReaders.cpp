// Reading the operands of the running script.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "events/script/NovaLib_Event.h"

namespace vellmoor {
namespace {

// Reads a whole number as a decimal fraction: 1234 with 2 decimals gives about 12.34. Outside 0 to
// 5 decimals the value stays unscaled.
float Scaled(int value, int decimals) {
  constexpr std::array kScales{1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
  const bool isListed = decimals >= 0 && decimals < std::ssize(kScales);
  return static_cast<float>(value) * kScales[isListed ? decimals : 0];
}

}  // namespace

// The view points into the slot's code, so use it before that eventer is replaced. The position
// moves only after the range check, and a negative count fails that check because it turns into a
// huge unsigned one.
ByteView NovaLib_Event::ReadBytes(int count) {
  Slot& slot = Running();
  try {
    const ByteView bytes = ByteReader(slot.eventer.code, slot.readPosition).Take(count);
    slot.readPosition += count;
    return bytes;
  } catch (const FormatError& error) {
    throw ScriptError(error.what());
  }
}

// Composes big-endian: the bytes 01 02 give 258. Four bytes of FF come out as -1 in the int.
int NovaLib_Event::ReadEvent(int count) { return static_cast<int>(ByteReader(ReadBytes(count)).Unsigned(count)); }

void NovaLib_Event::ReadBuffer(std::span<std::uint8_t> destination, int position, int length) {
  // Subtracting from the size avoids the overflow that position + length could cause. The test
  // comes before the read, so a refusal consumes nothing.
  if (position < 0 || length > std::ssize(destination) - position) throw ScriptError("its bytes do not fit the buffer");
  std::ranges::copy(ReadBytes(length), destination.begin() + position);
}

std::string NovaLib_Event::ReadEventString() {
  const int line = ReadEvent(2);
  const StringTable& strings = Running().eventStringData;
  if (line < 1 || line > std::ssize(strings)) {
    throw ScriptError(fmt::format("it names text {} of {}", line, strings.size()));
  }
  return strings[line - 1];
}

float NovaLib_Event::GetReadEventFloatShort(int decimals) { return Scaled(ReadShort(), decimals); }

float NovaLib_Event::GetReadEventFloatInt(int decimals) { return Scaled(ReadEvent(4), decimals); }

void NovaLib_Event::ReverseNowEvent(int count) { Running().readPosition -= count; }

// The next pass reads the whole command again, so a waiting handler must keep its progress outside
// the operands.
void NovaLib_Event::RepeatCommand() { Running().readPosition = Running().commandPosition; }

}  // namespace vellmoor
