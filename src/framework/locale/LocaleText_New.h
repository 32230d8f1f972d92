// A text that shows one of the fixed interface texts in the current language.
#pragma once

#include "engine/ui/Text.h"
#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

/// A widget that a language switch finds wherever it is, shown or hidden.
class LocaleUIInterface {
 public:
  /// In the current language.
  virtual void UpdateLocale() = 0;
  virtual void UpdateLocale(eLocaleLanguage e) = 0;

 protected:
  ~LocaleUIInterface() = default;
};

/// In a scene file: `LocaleText_New: {textID: MENU_HELP_ID, fontSize: 28}`.
class LocaleText_New : public Text, public LocaleUIInterface {
 public:
  static constexpr int NO_TEXT = -1;

  void UpdateLocale() override;
  void UpdateLocale(eLocaleLanguage e) override;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  int m_textID = NO_TEXT;  ///< With NO_TEXT the text is left as it is.
};

}  // namespace vellmoor
