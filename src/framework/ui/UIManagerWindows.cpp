#include "framework/ui/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleManager.h"
#include "framework/util/IsIndexOf.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

constexpr const char* kWindowPath = "Window";
constexpr float kPercent = 100;

/// The windows are filled while they are hidden.
Text* TextOf(const Image* window) { return window ? window->GetNode().GetComponentInChildren<Text>(true) : nullptr; }

/// Sets the text, fits its node to it and returns that size.
Vec2 FillText(Text& label, const std::string& text) {
  label.text = Util::StringReplace(text, "%r", "\n");
  Node& node = label.GetNode();
  node.SetSize({label.PreferredWidth(), node.Size().y});
  node.SetSize({node.Size().x, label.PreferredHeight()});
  return node.Size();
}

/// Stands the band's tap mark, when it has one, just under the middle of its text, however tall the band and the text
/// are. Both are placed from the same point of the band.
void PlaceTapMarkUnder(const Node& text, Node& band) {
  Node* mark = band.Find("TapWait");
  if (!mark) return;
  const Vec2 from = text.AnchoredPosition();
  const float textBottom = from.y - text.pivot.y * text.Size().y;
  mark->SetAnchoredPosition({from.x, textBottom - (1 - mark->pivot.y) * mark->Size().y});
}

/// There is no camera button on this platform, so a caption ends where it would speak of it.
std::string WithoutCameraHint(const std::string& text) {
  const bool isEnglish = LocaleManager::NowLanguage() == eLocaleLanguage::EN;
  return text.substr(0, text.find(isEnglish ? "<color=#FFA500>【Camera】" : "<color=#FFA500>【カメラ】"));
}

}  // namespace

void UIManager::SetSystemMessage(const std::string& text, bool isActive, SpritePtr sprite, int fontSize) {
  auto* window = GetUIChild<Image>(eUIKind::Canvas_SystemMessage, kWindowPath);
  Text* label = TextOf(window);
  if (!label) return;
  window->sprite = std::move(sprite);
  label->fontSize = fontSize;
  window->GetNode().SetSize(FillText(*label, text) + Vec2(2 * fontSize));
  if (isActive) OnSystemMessage();
}

void UIManager::SetTelop(const std::string& text, bool isActive, int x, int y, int w, int h, int a, Color color) {
  auto* band = GetUIChild<Image>(eUIKind::Canvas_Telop, kWindowPath);
  Text* label = TextOf(band);
  if (!label) return;
  FillText(*label, WithoutCameraHint(text));
  PlaceTapMarkUnder(label->GetNode(), band->GetNode());
  const Vec2 screen(Util::BASE_DISPLAY_SIZE_W, Util::CalcScreenAspect().ReferenceHeight());
  band->GetNode().SetSize(Vec2(w - x, h - y) / kPercent * screen);
  band->GetNode().SetAnchoredPosition(Vec2(x, y) / kPercent * screen);
  band->color = color.WithAlpha(static_cast<float>(a) / kPercent);
  if (isActive) OnTelop();
}

Text* UIManager::GetCanvasTalkText(int kind) const {
  constexpr std::array paths = {"TalkWindow/Title", "TalkWindow/Message"};
  return IsIndexOf(kind, paths) ? GetUIChild<Text>(eUIKind::Canvas_Talk, paths[kind]) : nullptr;
}

}  // namespace vellmoor
