/*
 * Maps a language to its strings by using the enum value as an array index, so every list must
 * keep the order JP, EN, CN, TW.
 */
#include "framework/locale/eLocaleLanguage.h"

#include <array>

namespace vellmoor {

namespace {

// Checks the index before using it: EN is 1 and picks "_en", while a cast value of 7 gives the
// empty string.
std::string Pick(eLocaleLanguage e, const std::array<const char*, eLocaleLanguageExtension::COUNT>& texts) {
  const int index = static_cast<int>(e);
  return eLocaleLanguageExtension::IsDefined(index) ? texts[index] : "";
}

}  // namespace

std::string eLocaleLanguageExtension::GetEventName(eLocaleLanguage e) { return Pick(e, {"_jp", "_en", "_cn", "_tw"}); }

std::string eLocaleLanguageExtension::GetAndroidLanguage(eLocaleLanguage e) {
  return Pick(e, {"ja", "en", "zh_CN", "zh_TW"});
}

std::string eLocaleLanguageExtension::GetName(eLocaleLanguage e) { return Pick(e, {"日本語", "英語", "簡体", "繁体"}); }

std::string eLocaleLanguageExtension::GetNameNowLanguage(eLocaleLanguage e, eLocaleLanguage getLanguage) {
  if (e == eLocaleLanguage::JP) return Pick(getLanguage, {"日本語", "英語", "簡体字", "繁体字"});
  if (e == eLocaleLanguage::EN) return Pick(getLanguage, {"Japanese", "English", "簡体字", "繁体字"});
  return {};
}

}  // namespace vellmoor
