/*
 * Opens and closes the debug overlay and walks between its pages, which are child nodes of one
 * object, switched on and off by name. A per-frame check does nothing until debugging is enabled,
 * spends one frame on set-up, and from then on turns button events into opening, closing or going
 * back. The page buttons call ChangeWindow, and PathNow, PathPrev and PathPrevBack carry what a
 * later Back needs. A page that the overlay does not have is passed over quietly.
 */
#include "debug/DebugController.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scene/LoadingManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {

namespace {

constexpr Color kActiveColor{1, 0.4f, 0.4f, 0.6f}, kInactiveColor{0.4f, 0.4f, 1, 0.6f};
constexpr float kHiddenButtonAlpha = 0.01f, kShownButtonAlpha = 0.5f;

/// A scene that arrives under the open overlay stands still, so it never turns the touches back on after its load.
void KeepTouchesOn(UIManager& ui) {
  const LoadingManager* loading = LoadingManager::Find();
  if (loading && !loading->IsNowLoading && !ui.IsEventSystemEnable()) ui.EventSystemEnable();
}

}  // namespace

void DebugController::Describe(Fields& fields) {
  fields("DebugObject", DebugObject);
  fields("IsDebug", IsDebug);
  fields("DebugBattleWaitRate", DebugBattleWaitRate);
}

void DebugController::OnCreate() {
  SingletonComponent::OnCreate();
  // The application's switch can only turn debugging on; a true value from the scene stays true.
  IsDebug = IsDebug || Application::debugMenu;
  // OnFrame reaches RunInit only with IsDebug set, so without it the overlay stays hidden.
  if (DebugObject) DebugObject->SetActive(false);
}

void DebugController::OnFrame() {
  if (!IsDebug) return;
  if (!IsRunInit) return RunInit();
  UIManager* ui = UIManager::Instance();
  if (IsDebugProc) KeepTouchesOn(*ui);
  if (!IsDebugProc) {
    if (ui->IsButtonEventUnique(eButtonUniquType::Debug_On, false, false)) DebugOn();
  } else if (ui->IsButtonEventUnique(eButtonUniquType::Debug_Off, false, false)) {
    DebugOff();
  } else if (ui->IsButtonEventUnique(eButtonUniquType::Back, false, true)) {
    BackPage();
  }
}

void DebugController::RunInit() {
  IsRunInit = true;
  IsDebugProc = false;
  // OFF_PATH is not in this list: its page holds the button that opens the overlay.
  for (const char* page :
       {ON_PATH, FLAG_PATH, FIELD_PATH, MAP_PATH, BATTLE_PATH, ENEMY_ACTION_PATH, PAD_PATH, FONT_PATH, SAVE_PATH,
        LOAD_PATH, DATA_PATH, STATE_PATH, ENC_PATH, ITEM_PATH, EFFECT_PATH, WEATHER_PATH, BETA_PATH, EVENT_PATH})
    SetChildAvtive(false, page);
  if (DebugObject) DebugObject->SetActive(true);
}

// Pages

void DebugController::SetChildAvtive(bool isActive, std::string_view path) {
  if (Node* page = Page(path)) page->SetActive(isActive);
}

Node* DebugController::GetChild(std::string_view path) const {
  return Page(std::string(path) + "/MainView/Viewport/Content");
}

void DebugController::ChangeWindow(std::string change, std::string now, std::string prev) {
  // Shown first and hidden second, so one name passed for both would leave that page hidden.
  SetChildAvtive(true, change);
  SetChildAvtive(false, now);
  PathNow = std::move(change);
  PathPrev = std::move(now);
  PathPrevBack = std::move(prev);
}

void DebugController::BackPage() {
  if (PathNow == ON_PATH || PathPrev.empty()) return;
  SetChildAvtive(false, PathNow);
  SetChildAvtive(true, PathPrev);
  // From Enc, with Field and then On behind it, Back sets PathNow to Field and PathPrev to On. A
  // second Back reaches On, where the check above stops.
  PathNow = std::exchange(PathPrev, PathPrevBack);
}

void DebugController::DebugOn() {
  IsDebugProc = true;
  SetChildAvtive(false, OFF_PATH);
  SetChildAvtive(true, ON_PATH);
  PathNow = ON_PATH;
  PathPrev.clear();
}

void DebugController::DebugOff() {
  IsDebugProc = false;
  SetChildAvtive(false, PathNow);
  SetChildAvtive(false, ON_PATH);
  SetChildAvtive(true, OFF_PATH);
}

// Buttons

Color DebugController::GetButtonColor(bool active) { return active ? kActiveColor : kInactiveColor; }

void DebugController::SetButtonAlpha(float alpha) {
  const Node* button = Page("Off/Debug");
  if (!button) return;
  if (auto* image = button->GetComponent<Image>()) image->color.a = alpha;
  // The button fades but stays active. The label gets twice the alpha: 0.5 makes it opaque, 0.01
  // leaves it at 0.02.
  if (auto* label = button->Find<Text>("Text")) label->color.a = 2 * alpha;
}

void DebugController::OffButtonHide() { SetButtonAlpha(kHiddenButtonAlpha); }

void DebugController::OffButtonShow() { SetButtonAlpha(kShownButtonAlpha); }

}  // namespace vellmoor
