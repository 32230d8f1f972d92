#include "framework/locale/LocaleInterface.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleManager.h"

namespace vellmoor {

int LocaleInterface::GetIndex(eLocaleLanguage e) const {
  switch (e) {
    case eLocaleLanguage::JP: return UseIndexJP;
    case eLocaleLanguage::EN: return UseIndexEN;
    case eLocaleLanguage::CN: return UseIndexCN;
    case eLocaleLanguage::TW: return UseIndexTW;
  }
  return 0;
}

void LocaleInterface::ChangeLocale() { ChangeLocale(LocaleManager::NowLanguage()); }

void LocaleInterface::Describe(Fields& fields) {
  fields("UseIndexJP", UseIndexJP);
  fields("UseIndexEN", UseIndexEN);
  fields("UseIndexCN", UseIndexCN);
  fields("UseIndexTW", UseIndexTW);
}

void LocaleInterface::OnFirstFrame() {
  if (LocaleManager* locale = LocaleManager::Find()) locale->EntryLocaleObject(this);
  ChangeLocale();
}

void LocaleInterface::OnDestroy() {
  if (LocaleManager* locale = LocaleManager::Find()) locale->DestroyLocaleObject(this);
}

void LocaleImage::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocaleSpriteList", LocaleSpriteList);
}

void LocaleImage::ChangeLocale(eLocaleLanguage e) {
  auto* image = GetComponent<Image>();
  const SpritePtr* sprite = Pick(LocaleSpriteList, e);
  if (image && sprite) image->sprite = *sprite;
}

void LocaleText::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocaleTextList", LocaleTextList);
  fields("LocaleFontSizeList", LocaleFontSizeList);
}

void LocaleText::ChangeLocale(eLocaleLanguage e) {
  auto* label = GetComponent<Text>();
  if (!label) return;
  if (const std::string* text = Pick(LocaleTextList, e)) label->text = *text;
  if (const int* fontSize = Pick(LocaleFontSizeList, e)) label->fontSize = *fontSize;
}

void LocaleRectTransform::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocalePositionList", LocalePositionList);
  fields("LocaleSizeList", LocaleSizeList);
}

void LocaleRectTransform::ChangeLocale(eLocaleLanguage e) {
  if (const Vec2* position = Pick(LocalePositionList, e)) GetNode().SetAnchoredPosition(*position);
  if (const Vec2* size = Pick(LocaleSizeList, e)) GetNode().sizeDelta = *size;
}

}  // namespace vellmoor
