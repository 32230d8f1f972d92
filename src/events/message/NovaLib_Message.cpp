/*
 * Shows in the scene what the reader has read. `OnCreate` sizes the line tables from the settings;
 * `SetMessage` then fills in the hero's name and starts the reading, and repeated calls of
 * `DrawMessage` copy changed text out, or take the window down once `IsDraw` has fallen. The
 * overrides of `MessageReader` supply widths from the font size and switch the tap marker. Absent
 * texts and images are passed over.
 */
#include "events/message/NovaLib_Message.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/commands/Speakers.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

void Write(TextSettingClass& setting, std::string value) {
  if (Text* text = setting.TextClass()) text->text = std::move(value);
}

}  // namespace

void NovaLib_Message::Describe(Fields& fields) {
  fields("titleSetting", titleSetting);
  fields("messageSetting", messageSetting);
  fields("keyWaitFrame", keyWaitFrame);
  fields("tapWaitImage", tapWaitImage);
  fields("CharaImage", CharaImage);
  fields("TextWindowImage", TextWindowImage);
}

void NovaLib_Message::OnCreate() {
  CheckInstance();
  titleSetting.textKind = TEXT_KIND_TITLE;
  messageSetting.textKind = TEXT_KIND_MESSAGE;
  SetMessageRowMax();
  TapWaitOff();
}

void NovaLib_Message::SetMessage(std::string title, const std::string& message) {
  if (const eLocaleLanguage language = LocaleManager::NowLanguage(); language != PrevLocale) {
    PrevLocale = language;
    ChangeLocaleSetting(language);
  }
  const std::string heroName = Speakers::HeroName();
  // A match anywhere makes the name the whole title. Titles are not read for tags, so a "%" in the
  // name stays single.
  if (title.find(MAIN_PLAYER_REPLACE) != std::string::npos) title = heroName;
  StartReading(std::move(title), markup::WithHeroName(message, heroName));
  // This must follow `StartReading`, which sets the title that chooses the face and hides the old
  // face while clearing.
  CharaImageOn();
  TextWindowShow();
  ApplyShadow();
}

void NovaLib_Message::DrawMessage() {
  if (IsDraw) {
    IsDrawPrev = true;
    DrawChangedTexts();
  } else if (IsDrawPrev) {
    // Clearing the flag makes the take-down happen once per message.
    IsDrawPrev = false;
    CleanText(false);
    TextWindowHide();
    TapWaitOff();
    CharaImageOff();
  }
}

void NovaLib_Message::DrawChangedTexts() {
  if (StrTitle != PrevStrTitle) {
    PrevStrTitle = StrTitle;
    // The hero's name is shown letter for letter, while other titles may carry rich-text tags.
    Write(titleSetting, StrTitle == Speakers::HeroName() ? markup::Literal(StrTitle) : StrTitle);
  }
  if (std::string shown = ShownText(); shown != PrevStrMessage) {
    PrevStrMessage = std::move(shown);
    Write(messageSetting, MarkedUpText());
  }
}

void NovaLib_Message::OnMessageWindow() {
  UIManager::Instance()->SetUIActive(eUIKind::Canvas_Talk, true);
  CleanText(true);
}

void NovaLib_Message::OffMessageWindow() { UIManager::Instance()->SetUIActive(eUIKind::Canvas_Talk, false); }

void NovaLib_Message::CleanText(bool isCharaDel) {
  Write(titleSetting, "");
  Write(messageSetting, "");
  if (isCharaDel) CharaImageOff();
}

TextSettingClass* NovaLib_Message::GetTextSettingClass(int kind) {
  if (kind == TEXT_KIND_TITLE) return &titleSetting;
  return kind == TEXT_KIND_MESSAGE ? &messageSetting : nullptr;
}

void NovaLib_Message::SetLineCount(int kind, int count) {
  Change(kind, &TextSettingClass::SetLineCount, count);
  // Resizing also empties the page being read, so it is limited to the message text.
  if (kind == TEXT_KIND_MESSAGE) SetMessageRowMax();
}

void NovaLib_Message::SetMessageRowMax() { SetDisplayLineCount(messageSetting.lineCount); }

void NovaLib_Message::ChangeLocaleSetting(eLocaleLanguage language) {
  // English gets its line breaks beforehand, so the text object must not wrap it again.
  if (language == eLocaleLanguage::EN) messageSetting.SetWidthOverMode(eWidthOverMode::Overflow);
  if (language == eLocaleLanguage::JP) messageSetting.SetWidthOverMode(eWidthOverMode::Wrap);
}

int NovaLib_Message::GetMessageWidth(std::string_view text) const {
  // Each character counts as a full font square: 12 at size 30 make 360, even if some are
  // narrower.
  return ToInt(static_cast<float>(markup::CountChars(text)) * static_cast<float>(messageSetting.fontSize));
}

bool NovaLib_Message::IsLineOverfull(int width) {
  // A line exactly as wide as the rectangle still fits: with a width of 360, 360 passes and 390
  // breaks.
  return PrevLocale == eLocaleLanguage::JP && messageSetting.DrawRectSize().x < static_cast<float>(width);
}

float NovaLib_Message::GetTextWidth() {
  const Text* text = HyText();
  return text ? text->PreferredWidth() : 0;
}

float NovaLib_Message::GetTextWidth(std::string_view other) {
  const Text* text = HyText();
  return text ? text->WidthOf(other) : 0;
}

void NovaLib_Message::OnMessageShadow() {
  shadow.isShown = true;
  ApplyShadow();
}

void NovaLib_Message::OffMessageShadow() {
  shadow.isShown = false;
  ApplyShadow();
}

void NovaLib_Message::SetMessageShadow(Color color, float x, float y, bool isAlpha) {
  shadow = {shadow.isShown, color, {x, y}, isAlpha};
  ApplyShadow();
}

void NovaLib_Message::ApplyShadow() {
  Text* text = HyText();
  if (!text) return;
  // A text fades its shadow with itself; one that must not follow makes up for that here.
  const float alpha = shadow.followsAlpha || text->color.a <= 0 ? shadow.color.a : shadow.color.a / text->color.a;
  // With shadow alpha 0.4 and text alpha 0.8, 0.5 is stored, which the text fades back to 0.4. At
  // text alpha 0 the division is left out. A later change of the text's alpha needs another call.
  text->shadowColor = shadow.color.WithAlpha(shadow.isShown ? alpha : 0);
  text->shadowOffset = shadow.offset;
}

void NovaLib_Message::TapWaitOn() {
  // Without the base call `IsEnd` would stay false, and `EndStep` would not put the marker out
  // again.
  MessageReader::TapWaitOn();
  if (tapWaitImage) tapWaitImage->GetNode().SetActive(true);
}

void NovaLib_Message::TapWaitOff() {
  MessageReader::TapWaitOff();
  if (tapWaitImage) tapWaitImage->GetNode().SetActive(false);
}

void NovaLib_Message::CharaImageOn() {
  SpritePtr face = Speakers::Face(StrTitle);
  if (!face || !CharaImage) return CharaImageOff();
  CharaImage->sprite = std::move(face);
  // `CharaImageOff` only makes the image transparent, so full alpha has to be restored.
  CharaImage->color = Color::White();
}

void NovaLib_Message::CharaImageOff() {
  if (CharaImage) CharaImage->color = Color::White().WithAlpha(0);
}

void NovaLib_Message::TextWindowShow() {
  if (TextWindowImage) TextWindowImage->SetEnabled(true);
}

void NovaLib_Message::TextWindowHide() {
  if (TextWindowImage) TextWindowImage->SetEnabled(false);
}

void NovaLib_Message::TextWindowSetAlpha(float alpha) {
  if (TextWindowImage) TextWindowImage->color.a = alpha;
}

}  // namespace vellmoor
