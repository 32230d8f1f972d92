// Keys and axes. The focus groups are in HardKeyManagerGroups.cpp.
#include "framework/input/HardKeyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SeList.h"

namespace vellmoor {

namespace {

constexpr std::string_view kBackKey = "Back";

/// Phones report their fingerprint readers and the like as joysticks.
bool IsRealController(std::string_view name) { return name != "uinput-fpc" && name != "Virtual"; }

/// Disarms a lockout that has run out.
bool IsLockedOut(bool& isArmed, float end) {
  // With the end at 10.1, calls are refused while real time is below 10.1; the first call from
  // then on clears the flag, and the end no longer matters until a new lockout is armed.
  isArmed = isArmed && end > Time::Real();
  return isArmed;
}

}  // namespace

void HardKeyManager::Describe(Fields& fields) {
  fields("IsEnable", IsEnable);
  fields("IsAndroidBackKey", IsAndroidBackKey);
  fields("InputKeyDelayTime", InputKeyDelayTime);
  fields("InputAxisDelayTime", InputAxisDelayTime);
  fields("MoveDelayTime", MoveDelayTime);
  fields("ScrollSpeedRate", ScrollSpeedRate);
  fields("SliderSpeedRate", SliderSpeedRate);
  fields("MissNextLimitCount", MissNextLimitCount);
}

bool HardKeyManager::GetInputKey(eHardKeyKind eKey, eHardKeyInput eInput, bool isPlaySe, int seNum) {
  // The lockout is tested before IsKeyOn, so it holds off the back key too.
  if (IsLockedOut(IsInputKeyDelay, InputKeyDelay) || !IsKeyOn(eKey, eInput)) return false;
  // The sound goes with each true result, so a Hold test with sound on repeats it at every call
  // while the key is down.
  if (isPlaySe) PlaySe(seNum);
  return true;
}

bool HardKeyManager::IsKeyOn(eHardKeyKind eKey, eHardKeyInput eInput) const {
  using enum eHardKeyKind;
  // A press of the back key satisfies B whatever eInput asks for, and this test must stay ahead of
  // the enable check below.
  if (eKey == B && IsAndroidBackKey && Input::WasPressed(kBackKey)) return true;
  if (!IsCheckEnable()) return false;
  // B is among the keys tried, so the back key counts here as well, but only while keys are in
  // use.
  if (eKey == AnyKey)
    return std::ranges::any_of(std::array{A, B, X, Y, Start}, [&](auto key) { return IsKeyOn(key, eInput); });

  const std::string_view name = eHardKeyKindExtension::GetName(eKey);
  switch (eInput) {
    case eHardKeyInput::Up: return Input::WasReleased(name);
    case eHardKeyInput::Down: return Input::WasPressed(name);
    case eHardKeyInput::Hold: return Input::IsHeld(name);
  }
  return false;
}

bool HardKeyManager::GetInputAxis(eHardKeyKind eKey) {
  if (!IsCheckEnable() || IsLockedOut(IsInputAxisDelay, InputAxisDelay)) return false;
  if (!eHardKeyKindExtension::IsAxis(eKey)) return false;
  AxisValue = Input::Axis(eHardKeyKindExtension::GetName(eKey));
  // The sign lets both halves of a stick share one test: with sign -1, a raw -0.4 gives 0.4 and
  // passes, while a raw 0.4 fails. Zero passes for neither half.
  return AxisValue * eHardKeyKindExtension::GetAxisSign(eKey) > 0;
}

void HardKeyManager::CreateAxisVector() {
  using enum eHardKeyKind;
  AxisVector = {};
  // The second half is read only if the first fails, so AxisValue is that of the half that passed.
  // With neither, the component stays at zero.
  if (GetInputAxis(L_AxisU) || GetInputAxis(L_AxisD)) AxisVector.y = AxisValue;
  if (GetInputAxis(L_AxisR) || GetInputAxis(L_AxisL)) AxisVector.x = AxisValue;
}

void HardKeyManager::SetInputKeyDelay() {
  IsInputKeyDelay = true;
  InputKeyDelay = Time::Real() + InputKeyDelayTime;
}

void HardKeyManager::SetInputAxisDelay() {
  IsInputAxisDelay = true;
  InputAxisDelay = Time::Real() + InputAxisDelayTime;
}

bool HardKeyManager::IsCheckHardKeyDevice() const {
  const auto& names = Input::JoystickNames();
  if (names.empty()) Log::Info("HARD_KYE_NAME_NONE");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    Log::Info("HARD_KYE_NAME : [{}] {}", i, names[i]);
    if (IsRealController(names[i])) return true;
  }
  return false;
}

void HardKeyManager::PlaySe(int seNum) const {
  const eSeName sound = seNum == kDefaultSe ? SeList::Instance()->buttonDefault : static_cast<eSeName>(seNum);
  AudioManager::Instance()->PlaySe(sound);
}

}  // namespace vellmoor
