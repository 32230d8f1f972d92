#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "events/message/Markup.h"
#include "events/message/MessageReader.h"
#include "events/message/TextSettingClass.h"
#include "framework/core/SingletonComponent.h"
#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

class Image;

/// The message window: shows what its reader has typed on the talk canvas, with the speaker's name and face.
/// GMessage is the one instance.
class NovaLib_Message : public SingletonComponent<NovaLib_Message>, public MessageReader {
 public:
  static constexpr std::string_view MAIN_PLAYER_REPLACE = markup::HERO_PLACEHOLDER;
  static constexpr int TEXT_KIND_TITLE = 0;
  static constexpr int TEXT_KIND_MESSAGE = 1;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Opens a message. The talk canvas must be shown separately.
  void SetMessage(std::string title, const std::string& message);
  /// Writes what has been read to the canvas, or hides the window once the message has closed it.
  void DrawMessage();
  void OnMessageWindow();
  void OffMessageWindow();
  void CleanText(bool isCharaDel) override;

  /// Null for a kind that is neither the title nor the message.
  TextSettingClass* GetTextSettingClass(int kind);
  // These change a setting of the text of that kind, and do nothing for an unknown one.
  void SetPosition(int kind, float x, float y) { Change(kind, &TextSettingClass::SetPosition, x, y); }
  void SetFontSize(int kind, int size) { Change(kind, &TextSettingClass::SetFontSize, size); }
  void SetLineLength(int kind, int length) { Change(kind, &TextSettingClass::SetTextMaxLength, length); }
  void SetLineSpace(int kind, float space) { Change(kind, &TextSettingClass::SetLineSpace, space); }
  void SetAlignment(int kind, Alignment anchor) { Change(kind, &TextSettingClass::SetAlignment, anchor); }
  void SetAlignGeometry(int kind, bool is) { Change(kind, &TextSettingClass::SetAlignGeometry, is); }
  void SetWidthOverMode(int kind, eWidthOverMode mode) { Change(kind, &TextSettingClass::SetWidthOverMode, mode); }
  void SetHeightOverMode(int kind, eHeightOverMode mode) { Change(kind, &TextSettingClass::SetHeightOverMode, mode); }
  void SetDefaultColor(int kind, Color color) { Change(kind, &TextSettingClass::SetDefaultColor, color); }
  /// Also resizes the display tables.
  void SetLineCount(int kind, int count);
  void SetMessageRowMax();
  void ChangeLocaleSetting(eLocaleLanguage language);

  /// As if every character were full-width.
  int GetMessageWidth(std::string_view text) const override;
  /// As drawn: of the shown message, or of another text in its font.
  float GetTextWidth();
  float GetTextWidth(std::string_view text);

  void OnMessageShadow();
  void OffMessageShadow();
  /// With `isAlpha` the shadow is as transparent as the text.
  void SetMessageShadow(Color color, float x, float y, bool isAlpha);

  void TapWaitOn() override;
  void TapWaitOff() override;
  void CharaImageOn();
  void CharaImageOff();
  void TextWindowShow();
  void TextWindowHide();
  void TextWindowSetAlpha(float alpha);

  // For a window that lets the player read back. This game's keeps no history, so its log is always empty.
  virtual void SetBackTalk(int /*backMaxNumber*/, int /*rowNewMax*/ = 0) {}
  virtual void ClearBackTalk() {}
  virtual void SetBackLog(int /*logMaxNumber*/) {}
  virtual void EntryBackLog() {}
  virtual void ClearBackLog(bool /*isMake*/ = false) {}
  virtual int GetBackLogCount() const { return 0; }
  virtual std::optional<std::string> GetBackLog(int /*backNumber*/) const { return std::nullopt; }
  virtual std::optional<std::string> GetBackLogTitle(int /*backNumber*/) const { return std::nullopt; }

  TextSettingClass titleSetting;
  TextSettingClass messageSetting;
  Ref<Image> tapWaitImage;
  Ref<Image> CharaImage;
  Ref<Image> TextWindowImage;

 protected:
  bool IsLineOverfull(int width) override;

 private:
  struct Shadow {
    bool isShown = true;
    Color color = Color::Black().WithAlpha(0.5f);
    Vec2 offset{1, -1};
    bool followsAlpha = true;
  };

  template <class... Values>
  void Change(int kind, void (TextSettingClass::*set)(Values...), Values... values) {
    if (TextSettingClass* setting = GetTextSettingClass(kind)) (setting->*set)(values...);
  }
  /// The message's text, which also does the breaking of Japanese lines.
  Text* HyText() { return messageSetting.TextClass(); }
  void DrawChangedTexts();
  void ApplyShadow();

  Shadow shadow;
  eLocaleLanguage PrevLocale = eLocaleLanguage::JP;
};

}  // namespace vellmoor
