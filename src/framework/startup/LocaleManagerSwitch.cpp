// Choosing, saving and switching the language, which reach into the saves and the master data.
#include "framework/locale/LocaleManager.h"

#include "events/GEvent.h"
#include "framework/scene/LoadingManager.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/constants/RH.h"

namespace vellmoor {

namespace {

// Given in place of a language index, it reloads the texts and leaves the language alone.
constexpr int kKeepLanguage = -1;
/// A data list takes one step for its table and one to finish; anything far longer is not one.
constexpr int kMaxListSteps = 100;

// Each entry is one step on the overlay, and LoadResourceData takes its count from the size of
// this array.
constexpr DataListName kTablesWithTexts[] = {
    {RH::DATA_LIST, RH::CHAPTER_BIG_DATA},
    {RH::DATA_LIST, RH::CHAPTER_SMALL_DATA},
    {RH::DATA_LIST, RH::CHARA_DATA},
    {RH::DATA_LIST, RH::ENEMY_DATA},
    {RH::DATA_LIST, RH::ITEM_DATA},
    {RH::DATA_LIST, RH::SKILL_DATA},
    {RH::DATA_LIST, RH::SKILL_FLAG_DATA},
    {RH::DATA_LIST, RH::SKILL_EX_TALK_DATA},
    {RH::TALK_CAHRA_IMAGE_0, RH::TALK_CHARA_IMAGE_1},
    {RH::DATA_LIST, RH::TIPS_DATA},
};

/// Steps this list's slot alone: the field's resting scripts must not move.
void LoadDataList(GEvent& events, const DataListName& list) {
  // A negative slot means that the script could not be set up. Unlike at start-up, this is logged
  // and the switch goes on with the next table.
  const int slot = events.SetEventer(list.file, list.event);
  if (slot < 0) return Log::Error("Cannot reload {} of Bin/{}", list.event, list.file);
  for (int step = 0; step < kMaxListSteps && events.IsEventActive(slot); ++step) events.Play(slot);
  // A script still active when the steps run out would keep its slot, so it is removed here.
  if (events.IsEventActive(slot)) events.DeleteEventer(slot);
}

}  // namespace

void LocaleManager::InitSetting() {
  OriginalGameData* data = OriginalGameData::Instance();
  int& saved = data->dataLocale[SDH::SD_LOCALE];
  // The marker is put in before the read. If the file supplies no value, the marker survives and
  // the first-run choice below applies. The reference points into dataLocale, so a value that was
  // read shows up in it directly.
  saved = INIT_LOCALE_VALUE;
  data->SaveGameData(false, SDH::FILE_KIND_COMMON, SDH::SD_KIND_LOCALE);

  // Both settings must be on for the device's language to be used; otherwise OtherInitLanguage is
  // the first language.
  const bool followsDevice = LocaleSetting->IsUseDeviceLanguage && LocaleSetting->IsInitPlayUseDeviceLanguage;
  const eLocaleLanguage first = followsDevice ? GetDeviceLocale() : LocaleSetting->OtherInitLanguage;
  // Saves the result as well, so the next start finds a language instead of the marker.
  SetLocaleLanguage(saved == INIT_LOCALE_VALUE ? first : static_cast<eLocaleLanguage>(saved), true, true);
}

void LocaleManager::SetLocaleLanguage(eLocaleLanguage e, bool isChangeRequest, bool isSave) {
  // Set before the request below goes out. The save stores the language that was asked for, while
  // this member and the device call use the one that CheckCanUseLanguage returned.
  m_now_language = CheckCanUseLanguage(e);
  if (isSave) {
    OriginalGameData* data = OriginalGameData::Instance();
    data->dataLocale[SDH::SD_LOCALE] = static_cast<int>(e);
    data->SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_LOCALE);
  }
  if (isChangeRequest) ChangeLocaleRequest();
  ChangeDeviceLocale(m_now_language);
}

void LocaleManager::LoadResourceData(int changeLanguageIndex, std::function<void()> afterCallBack) {
  // Has to agree with the number of FinishStep calls in SwitchLanguage: ten tables, plus one for a
  // change of language and one for a callback. That makes 10 to 12.
  const int stepCount =
      std::size(kTablesWithTexts) + (changeLanguageIndex != kKeepLanguage) + (afterCallBack != nullptr);
  LoadingManager* overlay = LoadingManager::Instance();
  overlay->InitAction(true, false);
  // Captures by value, since the arguments are gone by the time the overlay runs the job.
  overlay->SetAction([=] { return Instance()->SwitchLanguage(changeLanguageIndex, afterCallBack); }, stepCount);
  overlay->LoadStart();
}

Steps<float> LocaleManager::SwitchLanguage(int languageIndex, std::function<void()> afterCallBack) {
  LoadingManager* overlay = LoadingManager::Instance();
  if (languageIndex != kKeepLanguage) {
    // Comes before the tables, so that they are read with the new language in force.
    SetLocaleLanguage(static_cast<eLocaleLanguage>(languageIndex), true, true);
    co_yield overlay->FinishStep();
  }
  for (const DataListName& list : kTablesWithTexts) {
    LoadDataList(*GEvent::Instance(), list);
    co_yield overlay->FinishStep();
  }
  // The character table has just been read afresh, so the hero's name has to be applied again
  // before the scene's texts are updated.
  OriginalGameData::Instance()->ApplyHeroName();
  NowSceneAllUpdate(m_now_language);
  if (!afterCallBack) co_return;
  // Runs last, when the tables and the scene already show the new language.
  afterCallBack();
  co_yield overlay->FinishStep();
}

}  // namespace vellmoor
