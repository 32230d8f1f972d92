/*
 * Gives the menu pages short calls for finding and filling parts of a panel, reading keys and
 * handling the focus. Lookups throw instead of returning null, so the setters built on them need
 * no checks. The key helpers ask the shared key manager anew at each call and keep no state here.
 * SaveFocus and RestoreFocus form a pair around a covering page.
 */
#include "menus/MenuSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/audio/SeList.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/util/Util.h"

namespace vellmoor::menus {

Node& Panel(eUIKind kind) {
  Node* panel = Ui().GetUINode(kind);
  if (!panel) throw DataError("the panel " + std::string(EnumName(kind)) + " is not in the scene");
  return *panel;
}

Node& Part(const Node& parent, std::string_view path) {
  Node* part = parent.Find(path);
  if (!part) throw DataError(parent.Path() + " has no child " + std::string(path));
  return *part;
}

void SetLabel(const Node& parent, std::string_view path, std::string text) {
  Part<Text>(parent, path).text = std::move(text);
}

void SetLabel(const Node& parent, std::string_view path, int number) { SetLabel(parent, path, std::to_string(number)); }

void SetPicture(const Node& parent, std::string_view path, SpritePtr sprite) {
  Part<Image>(parent, path).sprite = std::move(sprite);
}

void SetGauge(Node& fill, int value, int maximum) {
  // A maximum of 0 or less gives an empty gauge instead of a division by zero. A value of 30 out
  // of 120 in a parent 200 wide gives a fill of 50; values outside the range are clamped.
  const float share = maximum > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(maximum)) : 0;
  fill.SetSize({fill.Parent()->Size().x * share, fill.Size().y});
}

// A gap of 130 with a pitch of 50 gives 150, three whole rows. The pitch must be above 0.
float WholePitches(float gap, float pitch) { return gap > 0 ? std::ceil(gap / pitch) * pitch : 0; }

void DestroyChildren(Node& parent) {
  while (Node* child = parent.Child(parent.ChildCount() - 1)) {
    child->SetActive(false);
    // Detaching lowers the child count, which moves the loop on to the next child and finally ends
    // it.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

std::string Localized(int textId, std::string_view token, std::string_view value) {
  return Util::StringReplace(Localized(textId), token, value);
}

SpritePtr ItemSprite(int item) {
  // The range check comes before the row is indexed, so an id that is not in the table never
  // reaches it.
  if (!MasterTables::HasRow(Data().itemData, item)) return nullptr;
  const auto& row = Data().itemData[item];
  return OriginalTexture::At(OriginalTexture::Instance()->ItemSprite, row[DLDH::IT_IMG_KIND], row[DLDH::IT_IMG_NUM]);
}

void Refuse(int textId) {
  constexpr float kLeastSeconds = 0.3f;
  constexpr int kDefaultFontSize = -1;
  GEvent::Instance()->SetSystemMessage(false, Localized(textId), true, kLeastSeconds, GEvent::SYS_MES_SP_DEFAULT,
                                       kDefaultFontSize);
  SeList::Play(&SeList::canselSe);
}

bool PressedA() { return Keys().GetInputKey(eHardKeyKind::A); }

// Plays the cancel sound itself, so a caller that acts on true should not play it again.
bool PressedB() {
  if (!Keys().GetInputKey(eHardKeyKind::B, eHardKeyInput::Down, false)) return false;
  SeList::Play(&SeList::canselSe);
  return true;
}

void MoveFocus(int kind, int right, int down) {
  const std::pair<eHardKeyKind, int> steps[] = {{eHardKeyKind::L_AxisU, -down},
                                                {eHardKeyKind::L_AxisD, down},
                                                {eHardKeyKind::L_AxisR, right},
                                                {eHardKeyKind::L_AxisL, -right}};
  // Returns at the first direction that is held, so one call makes one step at most, and vertical
  // wins over horizontal. With `down` 3, as in a grid of three columns, up moves by -3.
  for (auto [direction, step] : steps) {
    if (step != 0 && Keys().GetInputAxis(direction)) return Keys().MoveGroup(step, kind);
  }
}

eButtonUniquType ChosenButton(eButtonUniquType tapped) { return PressedA() ? Keys().GetGroupButtonType() : tapped; }

std::optional<bool> ReadYesNo() {
  if (PressedA()) {
    // When A is pressed but no yes or no button has the focus, the tap below may still answer. B
    // is not looked at in that case.
    if (const auto focused = Keys().GetGroupButtonYesNo()) return focused;
  } else if (PressedB()) {
    return false;
  }
  return Ui().IsButtonEventYesNo();
}

void ScrollWithStick(Node& content) {
  Keys().CreateAxisVector();
  const float push = Keys().GetAxisVector().y * Keys().ScrollSpeedRate;
  if (push == 0) return;
  // Content 900 high in a parent 600 high can move from 0 to 300. Content that fits gives 0, which
  // also keeps the bounds of the clamp in order.
  const float hiddenHeight = std::max(content.Size().y - content.Parent()->Size().y, 0.0f);
  content.position.y = std::clamp(content.position.y - push, 0.0f, hiddenHeight);
}

// Buttons and images have separate focuses, so both are stored, and RestoreFocus brings back the
// same two.
void SaveFocus() {
  Keys().SetGroupSave(kButtons);
  Keys().SetGroupSave(kImages);
}

void RestoreFocus() {
  Keys().InitGroupButton();  // The covering page's buttons are gone, also where no button had the focus before.
  Keys().ResotreGroupSave(kButtons);
  Keys().ResotreGroupSave(kImages);
}

}  // namespace vellmoor::menus
