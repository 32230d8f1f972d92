// Components that pick a picture, a text or a place for their node from a list, by language.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

/// A list that has no entry for the language leaves its property as it is.
class LocaleInterface : public Component {
 public:
  /// The list index of a language.
  int GetIndex(eLocaleLanguage e) const;
  virtual void ChangeLocale(eLocaleLanguage e) = 0;
  /// Applies the current language.
  void ChangeLocale();

  void Describe(Fields& fields) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  int UseIndexJP = 0;
  int UseIndexEN = 1;
  int UseIndexCN = 2;
  int UseIndexTW = 3;

 protected:
  template <class T>
  const T* Pick(const std::vector<T>& list, eLocaleLanguage e) const {
    const int index = GetIndex(e);
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
  }
  /// Copies over the start of the list, which keeps its length.
  template <class T>
  void Overwrite(std::vector<T>& list, const std::vector<T>& values, bool isAfterChange) {
    std::copy_n(values.begin(), std::min(values.size(), list.size()), list.begin());
    if (isAfterChange) ChangeLocale();
  }
};

class LocaleImage : public LocaleInterface {
 public:
  void SetLocaleSprite(bool isAfterChange, const std::vector<SpritePtr>& values) {
    Overwrite(LocaleSpriteList, values, isAfterChange);
  }
  void ChangeLocale(eLocaleLanguage e) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<SpritePtr> LocaleSpriteList;
};

class LocaleText : public LocaleInterface {
 public:
  void SetLocaleText(bool isAfterChange, const std::vector<std::string>& values) {
    Overwrite(LocaleTextList, values, isAfterChange);
  }
  void SetLocaleFontSize(bool isAfterChange, const std::vector<int>& values) {
    Overwrite(LocaleFontSizeList, values, isAfterChange);
  }
  void ChangeLocale(eLocaleLanguage e) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<std::string> LocaleTextList;
  std::vector<int> LocaleFontSizeList;
};

class LocaleRectTransform : public LocaleInterface {
 public:
  void SetLocalePosition(bool isAfterChange, const std::vector<Vec2>& values) {
    Overwrite(LocalePositionList, values, isAfterChange);
  }
  void SetLocaleSize(bool isAfterChange, const std::vector<Vec2>& values) {
    Overwrite(LocaleSizeList, values, isAfterChange);
  }
  void ChangeLocale(eLocaleLanguage e) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<Vec2> LocalePositionList;
  std::vector<Vec2> LocaleSizeList;
};

}  // namespace vellmoor
