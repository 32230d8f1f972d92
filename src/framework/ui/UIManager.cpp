/*
 * Keeps the list of registered panels and carries out requests for visibility, alpha and shaking
 * by kind. A kind is resolved either by FindUIList, which stops at the first live match, or by
 * PanelsOf, which collects all of them. Fades and shakes outlast the call that starts them: they
 * run as tasks of this component and hold their targets by Ref, which they test before each write.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

using enum eUIKind;

// EntryUIList switches these kinds off as they register; a panel of another kind keeps the state
// its node already has.
constexpr eUIKind kHiddenAtFirst[] = {
    Canvas_SystemMessage,
    Canvas_Telop,
    Canvas_Talk,
    Canvas_Select,
    Canvas_List_Item,
    Canvas_Battle_Comment,
    Canvas_Battle_EnemyState,
    Canvas_Battle_Skill,
    Canvas_Battle_Item,
    Canvas_Battle_Enemy,
    Canvas_Battle_Result,
    Canvas_Battle_GameOver,
    Canvas_Battle_GameOver_Button,
    Canvas_Battle_EscapeWindow,
    Canvas_Battle_EscapeButton,
    Canvas_BigMap,
    Canvas_HeroPoint,
    Canvas_Battle_Talk,
    Canvas_Menu_Recovary,
    Canvas_Menu_Status,
    Canvas_Menu_Config,
    Canvas_Menu_Equip,
    Canvas_Shop,
    CanvasTitle_NewGame_Check,
    CanvasTitle_NameInput,
    Canvas_Capture,
    Canvas_Flash,
    Canvas_Eula,
    Canvas_Review,
    Canvas_NewGamePlus,
    Canvas_BattleDebug,
    Canvas_HelpSelect,
    Canvas_HelpPage,
    Canvas_Menu_DeepConfig,
    Canvas_Title_ExitCheck,
    Canvas_Title_Facebook,
    Canvas_Field_TitleBack,
};

// The path as given wins. "Window" is looked up directly first, and only when that finds nothing
// as "panel/Window"; null means that neither exists.
Node* FindChild(const Node& panel, std::string_view path) {
  Node* child = panel.Find(path);
  return child ? child : panel.Find(UIManager::PANEL_NAME + std::string(path));
}

}  // namespace

void UIManager::Describe(Fields& fields) {
  fields("MainEventSystem", MainEventSystem);
  fields("LoadAfterEventSystemEnableWait", LoadAfterEventSystemEnableWait);
}

void UIManager::EntryUIList(UIController* panel) {
  // The panel must be in the list before the next line, since SetUIActive finds its nodes through
  // UIList. It acts on the whole kind, so a second panel of a hidden kind hides the first one
  // again as well.
  UIList.emplace_back(panel);
  if (std::ranges::count(kHiddenAtFirst, panel->uiKind) > 0) SetUIActive(panel->uiKind, false);
}

void UIManager::RemoveUIList(eUIKind kind) {
  std::erase_if(UIList, [kind](const Ref<UIController>& panel) { return !panel || panel->uiKind == kind; });
}

int UIManager::FindUIList(eUIKind kind) const {
  for (int index = 0; index < std::ssize(UIList); ++index) {
    if (UIList[index] && UIList[index]->uiKind == kind) return index;
  }
  return -1;
}

// Callers loop over this separate list and not over UIList, so a panel that registers or leaves
// while nodes are being switched cannot invalidate their iteration.
std::vector<Node*> UIManager::PanelsOf(eUIKind kind) const {
  std::vector<Node*> panels;
  for (const UIController* panel : UIList) {
    if (panel && panel->uiKind == kind) panels.push_back(&panel->GetNode());
  }
  return panels;
}

Node* UIManager::GetUINode(eUIKind kind) const {
  const int index = FindUIList(kind);
  return index < 0 ? nullptr : &UIList[index]->GetNode();
}

Node* UIManager::GetUIChildNode(eUIKind kind, std::string_view path) const {
  const Node* panel = GetUINode(kind);
  return panel ? FindChild(*panel, path) : nullptr;
}

void UIManager::SetUIActive(eUIKind kind, bool isActive) {
  for (Node* panel : PanelsOf(kind)) panel->SetActive(isActive);
}

bool UIManager::IsUIActive(eUIKind kind) const {
  const Node* panel = GetUINode(kind);
  return panel && panel->IsActiveSelf();
}

void UIManager::SetUIChildActive(eUIKind kind, std::string_view path, bool isActive) {
  for (const Node* panel : PanelsOf(kind)) {
    if (Node* child = FindChild(*panel, path)) child->SetActive(isActive);
  }
}

float UIManager::GetUIAlpha(eUIKind kind) const {
  const auto* group = GetUI<CanvasGroup>(kind);
  return group ? group->alpha : 0;
}

void UIManager::SetUIAlpha(eUIKind kind, float alpha) {
  if (auto* group = GetUI<CanvasGroup>(kind)) group->alpha = Clamp01(alpha);
}

// The sum is clamped before the test, so overshooting still counts as arriving: 0.75 with a delta
// of 0.5 is stored as 1 and returns true. A delta of 0 is tested against the lower end.
bool UIManager::AddUIAlpha(eUIKind kind, float delta) {
  auto* group = GetUI<CanvasGroup>(kind);
  if (!group) return false;
  group->alpha = Clamp01(group->alpha + delta);
  return delta > 0 ? group->alpha >= 1 : group->alpha <= 0;
}

void UIManager::SetUIFade(eUIKind kind, float time, float alpha) {
  const Ref<CanvasGroup> group = GetUI<CanvasGroup>(kind);
  if (!group) return;
  StartTask(Util::FadeProc(time, group->alpha, alpha, [group](float value) {
    if (group) group->alpha = value;
  }));
}

void UIManager::ShakeNodes(const std::vector<Node*>& nodes, int level, float time) {
  for (Node* node : nodes) {
    if (node) Shake(*node, level, time);
  }
}

void UIManager::Shake(Node& node, int level, float time) {
  // Finished shakes go first, so that a node moved since its last shake is measured where it
  // stands now and not sent back to an outdated place.
  std::erase_if(shakes, [](const RunningShake& shake) { return !shake.task; });
  // A node that is already shaking is not where it belongs: the new shake goes around the old one's resting place.
  const auto earlier = std::ranges::find_if(shakes, [&](const RunningShake& shake) { return shake.node == &node; });
  // A node resting at (100, 50) may be at (104, 47) when a second shake starts; the new one still
  // centres on (100, 50). The earlier task keeps running beside it, and as both report that same
  // position last, the node ends there whichever finishes later.
  const Vec2 restPosition = earlier == shakes.end() ? node.AnchoredPosition() : earlier->restPosition;
  const auto move = [target = Ref<Node>(&node)](float x, float y) {
    if (target) target->SetAnchoredPosition({x, y});
  };
  shakes.push_back({&node, restPosition, StartTask(Util::ShakeProc(level, time, restPosition, move))});
}

void UIManager::EventSystemDisable() {
  MainEventSystem->SetEnabled(false);
  InitButton();
}

void UIManager::EventSystemEnable() {
  MainEventSystem->SetEnabled(true);
  InitButton();
}

bool UIManager::IsEventSystemEnable() const { return MainEventSystem->IsActiveAndEnabled(); }

Task UIManager::EventSystemLoadAfterEnable() {
  // A wait of 0 or less skips the delay. Anything latched during the wait is lost, because
  // enabling clears the latch.
  if (LoadAfterEventSystemEnableWait > 0) co_await GameSeconds(LoadAfterEventSystemEnableWait);
  EventSystemEnable();
}

}  // namespace vellmoor
