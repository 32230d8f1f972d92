/*
 * Turns the characters typed in each frame into one line of text and shows it through a label.
 * Focus starts the platform's text editing and Unfocus stops it. In between, OnFrame feeds the
 * typed codes to SetText, and OnLateFrame then brings the label, placeholder and caret up to date.
 * Repeated calls of Focus or Unfocus do nothing, so onEndEdit is raised once for each editing.
 */
#include "engine/ui/TextInput.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/Encoding.h"
#include "engine/ui/Image.h"

namespace vellmoor {

void TextInput::SetText(std::string newText) {
  if (characterLimit > 0) newText = Utf8::Left(newText, characterLimit);
  // The member is replaced before the signal goes out, and listeners get the parameter. One that
  // calls SetText again therefore does not change the string it is reading.
  if (std::exchange(text, newText) != newText) onValueChanged(newText);
}

void TextInput::Focus() {
  if (std::exchange(focused, true)) return;
  focusFrame = Time::Frame();
  Input::StartTextEditing(GetNode().WorldRect());
}

void TextInput::Unfocus() {
  if (!std::exchange(focused, false)) return;
  Input::StopTextEditing();
  onEndEdit(std::string(text));
}

void TextInput::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("text", text);
  fields("label", label);
  fields("placeholder", placeholder);
  fields("characterLimit", characterLimit);
}

void TextInput::OnFrame() {
  // A press of A that gave the focus would otherwise end the editing in the same frame.
  if (!focused || Time::Frame() == focusFrame) return;
  for (const char32_t code : Utf8::Decode(Input::Typed())) {
    if (code == Input::kEnter) return Unfocus();
    if (code == Input::kBackspace) SetText(Utf8::Left(text, Utf8::Length(text) - 1));
    if (code >= U' ') SetText(text + Utf8::Encode(code));
  }
  const auto touches = Input::Touches();
  const bool touchedElsewhere = !touches.empty() && touches.front().phase == TouchPhase::Began &&
                                !GetNode().WorldRect().Contains(touches.front().position);
  // A gamepad cannot type, so its buttons must be able to leave the field.
  if (touchedElsewhere || Input::WasPressed("A") || Input::WasPressed("B") || Input::WasPressed("Back")) Unfocus();
}

void TextInput::OnLateFrame() {
  Widget::OnLateFrame();
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (!label) return;
  label->richText = false;
  label->text = focused ? text + Input::Composition() : text;

  if (!caret) {
    caret = Node::Create("Caret", &label->GetNode());
    auto* bar = caret->AddComponent<Image>();
    bar->color = label->color;
    bar->takesTouches = false;
  }
  constexpr int kBlinkFrames = 30;
  constexpr float kCaretWidth = 3;
  // Measured after the label has its new text, so that the caret stands behind this frame's last
  // glyph.
  const Rect written = label->TextRect();
  caret->sizeDelta = {kCaretWidth, label->fontSize};
  caret->SetLocalPosition({written.XMax() + kCaretWidth, written.Center().y});
  // Shown for frames 0 to 29 after the focus and hidden for 30 to 59: at frame 45, 45 / 30 % 2 is
  // 1.
  caret->SetActive(focused && (Time::Frame() - focusFrame) / kBlinkFrames % 2 == 0);
}

void TextInput::OnDisable() {
  Widget::OnDisable();
  Unfocus();
}

void TextInput::OnPointer(PointerPhase phase, PointerEvent& event) {
  Widget::OnPointer(phase, event);
  if (phase == PointerPhase::Click && IsInteractable()) Focus();
}

}  // namespace vellmoor
