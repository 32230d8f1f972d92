// Owns the current language: chooses it at start-up, saves it, and spreads it to everything that shows text.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/SingletonComponent.h"
#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

class LocaleInterface;

/// The language settings asset.
struct LocaleManagerSC {
  static int GetLocaleLanguageLength() { return eLocaleLanguageExtension::COUNT; }
  void Describe(Fields& fields);

  bool IsEnable = true;                ///< Off: always Japanese.
  std::vector<bool> IsLanguageEnable;  ///< Which languages are offered.
  bool IsUseDeviceLanguage = true;
  bool IsInitPlayUseDeviceLanguage = true;
  eLocaleLanguage OtherInitLanguage = eLocaleLanguage::JP;  ///< The first language when the device's is not used.
};

class LocaleManager : public SingletonComponent<LocaleManager> {
 public:
  static constexpr int INIT_LOCALE_VALUE = -1;
  static constexpr const char* kLocalePlugin = "tavro.novareef.locale_lib.LocaleManager";

  /// The current language; Japanese while there is no manager.
  static eLocaleLanguage NowLanguage();
  /// The device's language, offered or not.
  static eLocaleLanguage GetDeviceLocale_Static();
  /// Gives every LocaleText_New, hidden ones too, its text in that language.
  static void NowSceneAllUpdate(eLocaleLanguage e);

  /// Takes the saved language, or chooses the first one, and saves it.
  void InitSetting();
  /// What is saved is the request, even when another language has to stand in for it.
  void SetLocaleLanguage(eLocaleLanguage e, bool isChangeRequest, bool isSave);
  /// `e` when it is offered, else the language that stands in for it.
  eLocaleLanguage CheckCanUseLanguage(eLocaleLanguage e) const;
  eLocaleLanguage GetDeviceLocale() const { return CheckCanUseLanguage(GetDeviceLocale_Static()); }
  void ChangeDeviceLocale(eLocaleLanguage e) const;
  void ChangeLocaleRequest() const;
  void EntryLocaleObject(LocaleInterface* object);
  void DestroyLocaleObject(LocaleInterface* object);
  /// Behind the loading overlay: switches to that language (-1 keeps it), reloads the tables that hold texts,
  /// and calls back.
  void LoadResourceData(int changeLanguageIndex, std::function<void()> afterCallBack);

  void Describe(Fields& fields) override;

  std::shared_ptr<LocaleManagerSC> LocaleSetting = std::make_shared<LocaleManagerSC>();
  eLocaleLanguage m_now_language = eLocaleLanguage::JP;

 private:
  Steps<float> SwitchLanguage(int languageIndex, std::function<void()> afterCallBack);

  std::vector<Ref<LocaleInterface>> LocaleList;
};

}  // namespace vellmoor
