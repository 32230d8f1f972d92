// The registry of screen panels, and the latch in which button presses wait for the scenes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/SingletonComponent.h"
#include "framework/ui/UIController.h"
#include "framework/ui/eButtonType.h"
#include "framework/ui/eButtonUniquType.h"
#include "framework/ui/eUIKind.h"

namespace vellmoor {

class ButtonController;
class EventSystem;
class Text;

/// Getters use the first panel of a kind and setters act on all of them. Without a panel of the kind, nothing
/// happens, and the result is null, 0 or false. A child path that is not found is tried again under "panel/".
class UIManager : public SingletonComponent<UIManager> {
 public:
  static constexpr const char* PANEL_NAME = "panel/";

  // --- Registration ---

  /// Windows and pages that open on demand are hidden here.
  void EntryUIList(UIController* panel);
  void RemoveUIList(eUIKind kind);
  /// -1 when no panel of the kind is registered.
  int FindUIList(eUIKind kind) const;

  // --- Panels ---

  Node* GetUINode(eUIKind kind) const;
  Node* GetUIChildNode(eUIKind kind, std::string_view path) const;
  template <class T>
  T* GetUI(eUIKind kind) const {
    return ComponentOf<T>(GetUINode(kind));
  }
  template <class T>
  T* GetUIChild(eUIKind kind, std::string_view path) const {
    return ComponentOf<T>(GetUIChildNode(kind, path));
  }
  /// The first T on an active node of the panel, depth first.
  template <class T>
  T* GetUIChild(eUIKind kind) const {
    const Node* panel = GetUINode(kind);
    return panel ? panel->GetComponentInChildren<T>() : nullptr;
  }

  void SetUIActive(eUIKind kind, bool isActive);
  bool IsUIActive(eUIKind kind) const;
  void SetUIChildActive(eUIKind kind, std::string_view path, bool isActive);
  float GetUIAlpha(eUIKind kind) const;
  void SetUIAlpha(eUIKind kind, float alpha);
  /// True once the alpha has reached the end that `delta` moves it toward.
  bool AddUIAlpha(eUIKind kind, float delta);
  void SetUIFade(eUIKind kind, float time, float alpha);
  /// Shakes the panel's first T.
  template <class T>
  void SetUIShake(eUIKind kind, int level, float time) {
    if (T* target = GetUIChild<T>(kind)) ShakeNodes({&target->GetNode()}, level, time);
  }
  /// However many shakes of a node overlap, it ends where it stood before the first.
  void ShakeNodes(const std::vector<Node*>& nodes, int level, float time);
  /// Shows or hides the panel's direct children that are unique buttons with that id.
  void SetUIButtonActive(eUIKind kind, eButtonUniquType id, bool isActive);
  void SetSelectButtonAllActive(eUIKind kind);

  // --- The button latch. Each kind of value waits by itself; the last press wins, and reading consumes it. ---

  /// Makes a click of the button latch its value.
  void SetButtonAction(ButtonController* button);
  void ButtonActionYes(int group) { LatchYesNo(true, group); }
  void ButtonActionNo(int group) { LatchYesNo(false, group); }
  void ButtonActionSelect(int number, int group);
  void ButtonActionUnique(eButtonUniquType id, int group);
  /// The answer (true for yes); none when no answer is latched.
  std::optional<bool> IsButtonEventYesNo();
  /// -1 when no number is latched.
  int GetButtonEventSelect();
  eButtonUniquType GetButtonEventUnique();
  /// Whether `id` is latched. `isInit` consumes whatever id is latched, `isAfterInit` only this one.
  bool IsButtonEventUnique(eButtonUniquType id, bool isInit, bool isAfterInit);
  void InitButton();

  int ButtonGroup = 0;
  bool IsInputYesNo = false;
  bool IsButtonYesNo = false;
  bool IsInputSelect = false;
  int ButtonSelectNumber = -1;
  bool IsInputUnique = false;
  eButtonUniquType ButtonUniquType = eButtonUniquType::None;
  Ref<Node> ButtonSelectListObject;  ///< The last list node pressed.

  // --- Input. Switching it either way clears the latch. ---

  void EventSystemDisable();
  void EventSystemEnable();
  bool IsEventSystemEnable() const;
  Task EventSystemLoadAfterEnable();

  Ref<EventSystem> MainEventSystem;
  float LoadAfterEventSystemEnableWait = 1;

  // --- The event engine's windows. In their texts "%r" breaks the line. ---

  /// Fills the window and fits it around the text.
  void SetSystemMessage(const std::string& text, bool isActive, SpritePtr sprite, int fontSize);
  void OnSystemMessage() { SetUIActive(eUIKind::Canvas_SystemMessage, true); }
  void OffSystemmessage() { SetUIActive(eUIKind::Canvas_SystemMessage, false); }
  /// (x, y) and (w, h) are opposite corners of the band in percent of the screen; `a` is its opacity in percent.
  void SetTelop(const std::string& text, bool isActive, int x, int y, int w, int h, int a, Color color);
  void OnTelop() { SetUIActive(eUIKind::Canvas_Telop, true); }
  void OffTelop() { SetUIActive(eUIKind::Canvas_Telop, false); }
  /// 0 for the talk window's name line, 1 for its message.
  Text* GetCanvasTalkText(int kind) const;

  void Describe(Fields& fields) override;

  std::vector<Ref<UIController>> UIList;

 private:
  struct RunningShake {
    Ref<Node> node;
    Vec2 restPosition;
    TaskHandle task;
  };

  template <class T>
  static T* ComponentOf(Node* node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node ? node->GetComponent<T>() : nullptr;
    }
  }
  std::vector<Node*> PanelsOf(eUIKind kind) const;
  void Latch(const ButtonController& button);
  void LatchYesNo(bool answer, int group);
  void Shake(Node& node, int level, float time);

  std::vector<RunningShake> shakes;
};

}  // namespace vellmoor
