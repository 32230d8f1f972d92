/*
 * Turns the movement of a slider into a change of one live setting. `Describe` finds the handler
 * that the scene data names, and `OnCreate` ties it to the slider's change event. From then on a
 * change runs the handler, which formats the value through `Show` or `ShowWhole` and stores what
 * they return in its target. Camera, pad and character handlers look their target up anew at each
 * change, so none of them holds a pointer into a field that has been left. The others write to the
 * debug controller.
 */
#include "debug/sliders/DebugMethodSlider.h"

#include "debug/DebugSupport.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/MainPlayerController.h"
#include "framework/pad/VirtualPadController.h"

namespace vellmoor {

using namespace debug_support;

namespace {

constexpr std::string_view kSeconds = " 秒", kFactor = " 倍", kSteps = " 歩", kTimes = " 回", kPercent = " %";

// Null without a current field, so callers test the result before they show or store a value.
VirtualPadController* FieldPad() { return FieldScene::Current() ? FieldScene::Current()->padCtrl.Get() : nullptr; }

}  // namespace

void DebugMethodSlider::Describe(Fields& fields) {
  using S = DebugMethodSlider;
  // Built once and shared by all sliders. The keys view string literals, which live as long as the
  // program. A new handler can be named in scene data only once it has an entry here, and the
  // handlers with empty bodies stay listed so that data naming them still finds one.
  static const std::map<std::string_view, Handler> kHandlers{
      {"ChangeCameraZoom", &S::ChangeCameraZoom},
      {"ChangeCameraLateSpeed", &S::ChangeCameraLateSpeed},
      {"ChangeDirectionFastInput", &S::ChangeDirectionFastInput},
      {"FrontCollChangeDirCount", &S::FrontCollChangeDirCount},
      {"MainPlayerMoveSpeed", &S::MainPlayerMoveSpeed},
      {"ChangePadConfirmRange", &S::ChangePadConfirmRange},
      {"ChangePadLimitDistance", &S::ChangePadLimitDistance},
      {"ChangePadFadeIn", &S::ChangePadFadeIn},
      {"ChangePadFadeOut", &S::ChangePadFadeOut},
      {"EncountRate", &S::EncountRate},
      {"ChangeBattleWaitRate", &S::ChangeBattleWaitRate},
      {"ChangeBattleSpeed", &S::ChangeBattleSpeed},
      {"GetExpRate", &S::GetExpRate},
      {"GetGoldRate", &S::GetGoldRate},
      {"MapChipCorrect", &S::MapChipCorrect},
      {"NonMethod", &S::NonMethod},
      {"FrontCollChangeDirWait", &S::FrontCollChangeDirWait},
      {"ChapterMinimapAlpha", &S::ChapterMinimapAlpha},
      {"ChangeBattleTalkSkipSpeed", &S::ChangeBattleTalkSkipSpeed},
      {"ChangeBattleAutoSkipSpeed", &S::ChangeBattleAutoSkipSpeed},
      {"ChangePadSize", &S::ChangePadSize},
      {"ChangePadAlpha", &S::ChangePadAlpha},
  };
  ReadMethod(fields, kHandlers, handler);
  // Only `EncountRate` reads this number; the other handlers ignore it.
  fields("SelfNumber", SelfNumber);
}

void DebugMethodSlider::OnCreate() {
  // `handler` is read when the slider moves, not when the listener is added. Without a slider on
  // the same node nothing is connected.
  if (auto* slider = GetComponent<Slider>()) slider->onValueChanged.Add([this](float value) { (this->*handler)(value); });
}

// The value is kept even when no text node is found, and the search is then repeated at the next
// call. With 1.5, two decimals and the unit " 倍" the text is "1.50 倍"; with `isFront` the unit
// comes before the number.
void DebugMethodSlider::SetText(float value, std::string_view text, bool isFront, int decimals) {
  SelfValue = value;
  if (!selfText) selfText = GetNode().Find<Text>("../Value");
  const std::string number = fmt::format("{:.{}f}", value, decimals);
  if (selfText) selfText->text = isFront ? std::string(text) + number : number + std::string(text);
}

// Only the text is rounded. With no decimals 12.6 reads as "13", but 12.6 is returned.
float DebugMethodSlider::Show(float value, int decimals, std::string_view unit) {
  SetText(value, unit, false, decimals);
  return value;
}

// The value is made whole before it is shown, so the number on screen and the number returned
// agree.
int DebugMethodSlider::ShowWhole(float value, std::string_view unit) { return ToInt(Show(static_cast<float>(ToInt(value)), 0, unit)); }

// The field

void DebugMethodSlider::ChangeCameraZoom(float value) {
  if (FieldScene::Current()) Events().SetCameraZoom(Show(value, 2));
}

void DebugMethodSlider::ChangeCameraLateSpeed(float value) {
  if (FieldScene::Current()) Events().SetCameraTrakingLate(Show(value, 2, kSeconds));
}

void DebugMethodSlider::ChangeDirectionFastInput(float value) {
  CharacterManager* characters = CharacterManager::Instance();
  if (!characters) return;
  // The text shows a whole percentage, while the target below gets the slider's value as it came.
  ShowWhole(value, kPercent);
  characters->moveChangeDirDis = value;
}

void DebugMethodSlider::FrontCollChangeDirCount(float value) {
  if (CharacterManager* characters = CharacterManager::Instance()) characters->frontCollCheckAround = ShowWhole(value, kTimes);
}

void DebugMethodSlider::MainPlayerMoveSpeed(float value) {
  const CharacterManager* characters = CharacterManager::Instance();
  if (!FieldScene::Current() || !characters || !characters->CtrlMain) return;
  // The least and the greatest speed are set along with the speed itself, so 4.5 leaves a range of
  // 4.5 to 4.5 and no limit between them can pull the speed back. Without the component the text
  // stays as it was too.
  if (auto* move = characters->CtrlMain->GetComponent<CharacterMoveCustom>()) move->speed = move->speedMax = move->speedMin = Show(value, 2);
}

void DebugMethodSlider::ChangePadConfirmRange(float value) {
  VirtualPadController* pad = FieldPad();
  if (!pad) return;
  pad->moveActionDistance = Show(value, 2);
  // Comes after the new distance is stored, so that whatever it derives from the distance uses the
  // new value.
  pad->SetActionDistanceScreen();
}

void DebugMethodSlider::ChangePadLimitDistance(float value) {
  if (VirtualPadController* pad = FieldPad()) pad->drawRectRange = Show(value, 0);
}

void DebugMethodSlider::ChangePadFadeIn(float value) {
  if (VirtualPadController* pad = FieldPad()) pad->padOption.fadeInTime = Show(value, 3, kSeconds);
}

void DebugMethodSlider::ChangePadFadeOut(float value) {
  if (VirtualPadController* pad = FieldPad()) pad->padOption.fadeOutTime = Show(value, 3, kSeconds);
}

// Tuning values

void DebugMethodSlider::EncountRate(float value) {
  DebugController& debug = Debug();
  // The least and most of a rate stand side by side, so an index is twice the rate's place plus 0
  // or 1: 3 is the most steps of the middle rate. The order must match the `SelfNumber` values in
  // the scene data.
  int* const bounds[] = {&debug.DebugEncLowMin, &debug.DebugEncLowMax, &debug.DebugEncMiddleMin, &debug.DebugEncMiddleMax, &debug.DebugEncHighMin, &debug.DebugEncHighMax};
  const int steps = ShowWhole(value, kSteps);
  // A number without a bound changes nothing, though the steps have been shown by then.
  if (MasterTables::HasRow(bounds, SelfNumber)) *bounds[SelfNumber] = steps;
}

// Unlike the camera and pad handlers, this one and those below it ask for no field, so they also
// work outside one.
void DebugMethodSlider::ChangeBattleWaitRate(float value) { Debug().DebugBattleWaitRate = Show(value, 2, kFactor); }
void DebugMethodSlider::ChangeBattleSpeed(float value) { Debug().DebugBattleSpeed = Show(value, 2, kFactor); }
void DebugMethodSlider::GetExpRate(float value) { Debug().DebugGetExpRate = Show(value, 2, kFactor); }
void DebugMethodSlider::GetGoldRate(float value) { Debug().DebugGetGoldRate = Show(value, 2, kFactor); }
// Seven decimals keep tiny corrections readable: 0.00001 shows as "0.0000100", where two decimals
// would show "0.00".
void DebugMethodSlider::MapChipCorrect(float value) { Debug().DebugMapAdd = Show(value, 7); }

}  // namespace vellmoor
