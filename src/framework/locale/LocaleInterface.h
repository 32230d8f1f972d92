// Components that pick a picture, a text or a place for their node from a list, by language.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/locale/eLocaleLanguage.h"
#include "framework/util/IsIndexOf.h"

namespace vellmoor {

/// A list that has no entry for the language leaves its property as it is.
class LocaleInterface : public Component {
 public:
  /// The list index of a language.
  int GetIndex(eLocaleLanguage e) const;
  void ChangeLocale(eLocaleLanguage e);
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
  /// Notes which lists the scene has filled. Runs once, before the first language is applied.
  virtual void StartChild() = 0;
  virtual void Apply(eLocaleLanguage e) = 0;

  template <class T>
  void Assign(T& property, const std::vector<T>& list, eLocaleLanguage e) const {
    if (IsIndexOf(GetIndex(e), list)) property = list[GetIndex(e)];
  }
  /// Copies over the start of the list, which keeps its length.
  template <class T>
  void Overwrite(std::vector<T>& list, const std::vector<T>& values, bool isAfterChange) {
    std::copy_n(values.begin(), std::min(values.size(), list.size()), list.begin());
    if (isAfterChange) ChangeLocale();
  }

 private:
  bool IsUseChecked = false;
};

class LocaleImage : public LocaleInterface {
 public:
  void SetLocaleSprite(bool isAfterChange, const std::vector<SpritePtr>& values) {
    Overwrite(LocaleSpriteList, values, isAfterChange);
  }
  void Describe(Fields& fields) override;

 private:
  void StartChild() override;
  void Apply(eLocaleLanguage e) override;

  bool IsSpriteEnable = false;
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
  void Describe(Fields& fields) override;

 private:
  void StartChild() override;
  void Apply(eLocaleLanguage e) override;

  bool IsTextEnable = false, IsFontSizeEnable = false;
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
  void Describe(Fields& fields) override;

 private:
  void StartChild() override;
  void Apply(eLocaleLanguage e) override;

  bool IsPositionEnable = false, IsSizeEnable = false;
  std::vector<Vec2> LocalePositionList;
  std::vector<Vec2> LocaleSizeList;
};

}  // namespace vellmoor
