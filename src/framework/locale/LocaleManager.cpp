/*
 * Works out which language applies and passes it on. The device's language string is reduced to
 * one of four languages, and CheckCanUseLanguage replaces one that is not offered. Components that
 * registered themselves are updated from LocaleList, while LocaleText_New widgets are found by
 * searching the world.
 */
#include "framework/locale/LocaleManager.h"

#include "engine/core/Application.h"
#include "engine/plugins/PluginHost.h"
#include "engine/scene/Fields.h"
#include "framework/locale/LocaleInterface.h"
#include "framework/locale/LocaleText_New.h"

namespace vellmoor {

void LocaleManagerSC::Describe(Fields& fields) {
  fields("IsEnable", IsEnable);
  fields("IsLanguageEnable", IsLanguageEnable);
  fields("IsUseDeviceLanguage", IsUseDeviceLanguage);
  fields("IsInitPlayUseDeviceLanguage", IsInitPlayUseDeviceLanguage);
  fields("OtherInitLanguage", OtherInitLanguage);
}

void LocaleManager::Describe(Fields& fields) { fields("LocaleSetting", LocaleSetting); }

eLocaleLanguage LocaleManager::NowLanguage() {
  const LocaleManager* locale = Find();
  return locale ? locale->m_now_language : eLocaleLanguage::JP;
}

eLocaleLanguage LocaleManager::GetDeviceLocale_Static() {
  const std::string& device = Application::deviceLanguage;
  // Keeps the part before the first separator: "ja_JP" gives "ja", and a string with no separator
  // is kept whole.
  const std::string language = device.substr(0, device.find_first_of("_-."));
  if (language == "ja") return eLocaleLanguage::JP;
  if (language != "zh") return eLocaleLanguage::EN;
  // Only Chinese gets here. The whole string is searched, so "zh-TW" and "zh-Hant" both give TW,
  // and plain "zh" falls through to CN.
  for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
    if (device.find(traditional) != std::string::npos) return eLocaleLanguage::TW;
  }
  return eLocaleLanguage::CN;
}

eLocaleLanguage LocaleManager::CheckCanUseLanguage(eLocaleLanguage e) const {
  if (!LocaleSetting->IsEnable) return eLocaleLanguage::JP;
  const int index = static_cast<int>(e);
  const std::vector<bool>& offered = LocaleSetting->IsLanguageEnable;
  // The index is checked before the list is read, and a list too short for the language counts as
  // not offering it.
  const bool isOffered = eLocaleLanguageExtension::IsDefined(index) && index < std::ssize(offered) && offered[index];
  // English stands in without a look at its own entry in the list.
  return isOffered ? e : eLocaleLanguage::EN;
}

void LocaleManager::ChangeDeviceLocale(eLocaleLanguage e) const {
  if (!LocaleSetting->IsUseDeviceLanguage) return;
  if (const auto plugin = PluginHost::Create(kLocalePlugin)) {
    plugin->Call("SetLocale", {eLocaleLanguageExtension::GetAndroidLanguage(e)});
  }
}

void LocaleManager::EntryLocaleObject(LocaleInterface* object) { LocaleList.emplace_back(object); }

void LocaleManager::DestroyLocaleObject(LocaleInterface* object) { std::erase(LocaleList, object); }

void LocaleManager::ChangeLocaleRequest() const {
  for (LocaleInterface* object : LocaleList) {
    // An entry may be empty, so each is tested before use.
    if (object) object->ChangeLocale(m_now_language);
  }
}

void LocaleManager::NowSceneAllUpdate(eLocaleLanguage e) {
  for (LocaleUIInterface* widget : World::FindComponents<LocaleText_New>(true)) widget->UpdateLocale(e);
}

}  // namespace vellmoor
