/*
 * Resolves a text ID from the scene fields, then fills the inherited text for the current language
 * on creation or for a given one on request.
 */
#include "framework/locale/LocaleText_New.h"

#include "engine/scene/Fields.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"

namespace vellmoor {

void LocaleText_New::Describe(Fields& fields) {
  Text::Describe(fields);
  const Value* id = fields.Take("textID");
  if (!id) return;
  // A known name wins; anything else is read as a plain number.
  if (const std::optional<int> named = LocaleTextNames::FindId(id->text)) {
    m_textID = *named;
  } else {
    fields.Read(*id, m_textID);
  }
}

void LocaleText_New::OnCreate() {
  Text::OnCreate();
  UpdateLocale();
}

void LocaleText_New::UpdateLocale() { UpdateLocale(LocaleManager::NowLanguage()); }

void LocaleText_New::UpdateLocale(eLocaleLanguage e) {
  if (m_textID != NO_TEXT) text = LocaleTextNames::GetLocaleText(m_textID, e);
}

}  // namespace vellmoor
