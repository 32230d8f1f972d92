// A text that shows one of the fixed interface texts in the current language.
#pragma once

#include "engine/ui/Text.h"
#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

/// In a scene file: `LocaleText_New: {textID: MENU_HELP_ID, fontSize: 28}`.
class LocaleText_New : public Text {
 public:
  static constexpr int NO_TEXT = -1;

  void UpdateLocale();
  void UpdateLocale(eLocaleLanguage e);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  int m_textID = NO_TEXT;  ///< With NO_TEXT the text is left as it is.
};

}  // namespace vellmoor
