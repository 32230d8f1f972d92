/*
 * Lets a component follow the current language. On its first frame a component registers with
 * LocaleManager and applies the language; later changes arrive through ChangeLocale, which runs
 * StartChild once and then the subclass's Apply. Each Apply picks its list entry through GetIndex
 * and skips lists that were empty at that first call.
 */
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

void LocaleInterface::ChangeLocale(eLocaleLanguage e) {
  // The flag is set before the call, so StartChild runs once, whether the first change comes from
  // OnFirstFrame, the manager or a setter.
  if (!std::exchange(IsUseChecked, true)) StartChild();
  Apply(e);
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
  // Works without a manager too, since NowLanguage then gives Japanese.
  ChangeLocale();
}

void LocaleInterface::OnDestroy() {
  if (LocaleManager* locale = LocaleManager::Find()) locale->DestroyLocaleObject(this);
}

void LocaleImage::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocaleSpriteList", LocaleSpriteList);
}

// Noting this once is enough for the setter, because Overwrite never changes the list's length.
void LocaleImage::StartChild() { IsSpriteEnable = !LocaleSpriteList.empty(); }

void LocaleImage::Apply(eLocaleLanguage e) {
  auto* image = GetComponent<Image>();
  if (image && IsSpriteEnable) Assign(image->sprite, LocaleSpriteList, e);
}

void LocaleText::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocaleTextList", LocaleTextList);
  fields("LocaleFontSizeList", LocaleFontSizeList);
}

void LocaleText::StartChild() {
  IsTextEnable = !LocaleTextList.empty();
  IsFontSizeEnable = !LocaleFontSizeList.empty();
}

void LocaleText::Apply(eLocaleLanguage e) {
  auto* label = GetComponent<Text>();
  if (!label) return;
  if (IsTextEnable) Assign(label->text, LocaleTextList, e);
  if (IsFontSizeEnable) Assign(label->fontSize, LocaleFontSizeList, e);
}

void LocaleRectTransform::Describe(Fields& fields) {
  LocaleInterface::Describe(fields);
  fields("LocalePositionList", LocalePositionList);
  fields("LocaleSizeList", LocaleSizeList);
}

void LocaleRectTransform::StartChild() {
  IsPositionEnable = !LocalePositionList.empty();
  IsSizeEnable = !LocaleSizeList.empty();
}

void LocaleRectTransform::Apply(eLocaleLanguage e) {
  // The position goes through a getter and a setter, so it is changed in a local copy. With no
  // entry for the language, such as index 3 in a list of two, the same position is written back.
  Vec2 position = GetNode().AnchoredPosition();
  if (IsPositionEnable) Assign(position, LocalePositionList, e);
  GetNode().SetAnchoredPosition(position);
  if (IsSizeEnable) Assign(GetNode().sizeDelta, LocaleSizeList, e);
}

}  // namespace vellmoor
