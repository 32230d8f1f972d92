// The small services on which every window and page of this folder leans.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/input/HardKeyManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor::menus {

inline UIManager& Ui() { return *UIManager::Instance(); }
inline OriginalGameData& Data() { return *OriginalGameData::Instance(); }
inline HardKeyManager& Keys() { return *HardKeyManager::Instance(); }

// --- Panels. A part that the scene data lacks is a `DataError`. ---

Node& Panel(eUIKind kind);
Node& Part(const Node& parent, std::string_view path);
template <class T>
T& Part(const Node& parent, std::string_view path) {
  T* component = Part(parent, path).GetComponent<T>();
  if (!component) throw DataError(parent.Path() + "/" + std::string(path) + " lacks a component that its page needs");
  return *component;
}
void SetLabel(const Node& parent, std::string_view path, std::string text);
void SetLabel(const Node& parent, std::string_view path, int number);
void SetPicture(const Node& parent, std::string_view path, SpritePtr sprite);
/// Gives a gauge's fill that share of its parent's width.
void SetGauge(Node& fill, int value, int maximum);
/// The shortest scroll by whole rows that closes a gap; 0 when there is no gap.
float WholePitches(float gap, float pitch);
/// The children leave the tree at once, so that new ones can take their places within the frame.
void DestroyChildren(Node& parent);

// --- Texts and pictures ---

inline constexpr std::string_view kNumberToken = "【数値】";
inline const std::string& Localized(int textId) { return LocaleTextNames::GetLocaleText(textId); }
std::string Localized(int textId, std::string_view token, std::string_view value);
inline std::string Bracketed(const std::string& name) { return "【" + name + "】"; }
/// Null for an unknown item, and for -1.
SpritePtr ItemSprite(int item);
/// Tells the player, with the cancel sound, why nothing opens.
void Refuse(int textId);

// --- Keys ---

inline constexpr int kButtons = HardKeyManager::GROUP_KIND_BUTTON;
inline constexpr int kImages = HardKeyManager::GROUP_KIND_IMAGE;

bool PressedA();
/// Also the back key, which works while keys are not in use.
bool PressedB();
/// Moves the focus of that kind by `right` or `down` while the stick points that way, and back the other way.
/// An axis with a step of 0 is ignored.
void MoveFocus(int kind, int right, int down);
/// The id of the focused button when A is pressed, else `tapped`.
eButtonUniquType ChosenButton(eButtonUniquType tapped);
/// A answers with the focused button and B with no; otherwise a tap answers.
std::optional<bool> ReadYesNo();
/// Lets the stick scroll a page's content up and down.
void ScrollWithStick(Node& content);
/// The n-th of a run of focus groups.
inline eHardKeyButtonKind NthGroup(eHardKeyButtonKind first, int n) {
  return static_cast<eHardKeyButtonKind>(static_cast<int>(first) + n);
}
/// Both focuses are put aside for as long as another page covers the present one.
void SaveFocus();
void RestoreFocus();

}  // namespace vellmoor::menus
