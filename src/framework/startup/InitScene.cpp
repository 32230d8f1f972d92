/*
 * Drives the start-up with a two-state turn and a chain of coroutines. The first frame that is not
 * inside a scene change gives the loading overlay a job and moves the turn on, so the job is
 * started once. The job runs its stages strictly one after another and passes their yields to the
 * overlay. A failure reported to Application stops further stepping, which is why the stages can
 * report it and simply carry on to their next yield.
 */
#include "framework/startup/InitScene.h"

#include "battle/turns/BattleEventerManager.h"
#include "engine/core/Application.h"
#include "events/GEvent.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/DontDestoryCreator.h"
#include "framework/input/HardKeyManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/textures/OriginalTexture.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/constants/RH.h"
#include "menus/title/TitleScene.h"
#include "platform/LocalNotification.h"
#include "platform/TavroAdMob.h"

namespace vellmoor {

namespace {

constexpr int kPlannedSteps = 32;
constexpr int kLastPanelGroup = 4;
constexpr int kLastPanelFlag = 125;
/// A scene registers on its first frame, which follows its load by a frame or two.
constexpr int kTitlePatienceFrames = 60;
// Yielded where the job pauses without a fraction to report.
constexpr float kIdle = LoadingManager::NO_FRACTION;

/// The weapons come after the characters, whose number their records depend on.
constexpr DataListName kTables[] = {
    {RH::DATA_LIST, RH::SKILL_DATA},         {RH::DATA_LIST, RH::SKILL_EF_DATA},
    {RH::DATA_LIST, RH::SKILL_FLAG_DATA},    {RH::DATA_LIST, RH::SKILL_EX_TALK_DATA},
    {RH::DATA_LIST, RH::CHARA_DATA},         {RH::DATA_LIST, RH::ITEM_DATA},
    {RH::DATA_LIST, RH::WEAPON_DATA},        {RH::DATA_LIST, RH::ENEMY_DATA},
    {RH::DATA_LIST, RH::EXP_DATA},           {RH::DATA_LIST, RH::CHAPTER_BIG_DATA},
    {RH::DATA_LIST, RH::CHAPTER_SMALL_DATA}, {RH::DATA_LIST, RH::GROW_DATA},
    {RH::DATA_LIST, RH::TIPS_DATA},          {RH::TALK_CAHRA_IMAGE_0, RH::TALK_CHARA_IMAGE_1},
};

// Enemies, backgrounds and state icons are left out, since their lists are filled per floor or per
// battle.
constexpr int kSheets[] = {OTH::IMG_KIND_ITEM, OTH::IMG_KIND_SK_ICON, OTH::IMG_KIND_EMO_ICON, OTH::IMG_KIND_MAP_ICON};

float FinishStep() { return LoadingManager::Instance()->FinishStep(); }

// The manager is created before the step is finished, so the progress yielded by the caller covers
// work already done.
template <class T>
float CreateManager(const char* name) {
  DontDestoryCreator::CreateObject<T>(name, eDontDestoryCreator::Manager, false);
  return FinishStep();
}

// Reads the saved language by itself and so does not depend on LoadSaves, which runs four stages
// later. It has to come before LoadDataList, because the tables with texts depend on the language.
Steps<float> ChooseLanguage() {
  LocaleManager::Instance()->InitSetting();
  LocaleManager::NowSceneAllUpdate(LocaleManager::NowLanguage());
  co_yield FinishStep();
}

}  // namespace

void InitScene::Describe(Fields& fields) { fields("startMapID", startMapID); }

void InitScene::OnCreate() {
  Init();
  InitEx(EX_INT_LEN, EX_FLOAT_LEN, EX_STR_LEN, EX_IS_LEN);
  // Writes exData[0], the one int slot that EX_INT_LEN asks for, so it has to follow InitEx.
  ChangeTurn(ISH::TURN_START);
}

void InitScene::OnFrame() {
  // Once the turn is TURN_LOAD_NOW this returns on every later frame, which keeps a second job
  // from being queued.
  if (IsSceneChange() || exData[I_TURN_STATE] != ISH::TURN_START) return;
  LoadData();
  ChangeTurn(ISH::TURN_LOAD_NOW);
}

void InitScene::LoadData() {
  LoadingManager* overlay = LoadingManager::Instance();
  overlay->InitAction(true, false);
  // The lambda keeps its own reference and map id, because it is run by the overlay after this
  // method has returned.
  overlay->SetAction([scene = Ref(this), map = startMapID] { return ChangeTitleSceneAsync(scene, map); },
                     kPlannedSteps);
  overlay->LoadStart();
}

Steps<float> InitScene::ChangeTitleSceneAsync(Ref<InitScene> scene, int startMapID) {
  // The array order is the order of work. LoadImage uses the OriginalTexture that
  // LoadDontDestoryObject creates, and LoadDataList, the one stage that is a member of the scene,
  // is finished before OpenTitle replaces that scene.
  Steps<float> stages[] = {ChooseLanguage(), LoadDontDestoryObject(), scene->LoadDataList(), LoadImage(), LoadSaves(),
                           OpenTitle()};
  for (Steps<float>& stage : stages) {
    while (!Application::HasFailed() && stage.Next()) co_yield stage.Current();
  }
  OriginalGameData* data = OriginalGameData::Instance();
  // A map id of -1 means that the save holds none. Testing after LoadSaves lets a saved map win
  // over the starting one.
  if (data->UserMapID() == -1) data->SetUserMapID(startMapID);
}

Steps<float> InitScene::LoadDontDestoryObject() {
  co_yield CreateManager<AudioManager>(AudioManager::OBJECT_NAME);
  co_yield CreateManager<OriginalTexture>(OriginalTexture::OBJECT_NAME);
  co_yield CreateManager<BattleEventerManager>("BattleEventerManager");
  co_yield CreateManager<SceneChangeDataHold>("SceneChangeDataHold");
  co_yield CreateManager<TavroAdMob>("TavroAdmobObject");
  co_yield kIdle;
}

Steps<float> InitScene::LoadDataList() {
  HardKeyManager* keys = HardKeyManager::Instance();
  if (!keys->IsCheckHardKeyDevice()) keys->IsProc = false;
  for (const DataListName& list : kTables) {
    // Each table is set and played before the next one is set, so the order of kTables is the
    // order in which the records arrive.
    const int slot = SetEventer(list.file, list.event);
    IsPlayAllEvent();
    // A script rests after its table; one that met a bad record has been ended.
    if (!Evt()->IsEventActive(slot)) Application::Fail(fmt::format("Cannot load {} of Bin/{}", list.event, list.file));
    co_yield FinishStep();
  }
  co_yield kIdle;
}

Steps<float> InitScene::LoadImage() {
  OriginalTexture* textures = OriginalTexture::Instance();
  for (int kind : kSheets) {
    // Fail returns, so this step still yields once; the stage loop then sees HasFailed and does
    // not resume the stage.
    if (!textures->LoadResourceImageData(kind)) Application::Fail("Cannot load Bin/" + textures->GetBinDataName(kind));
    co_yield FinishStep();
  }
  co_yield kIdle;
}

Steps<float> InitScene::LoadSaves() {
  OriginalGameData* data = OriginalGameData::Instance();
  data->SaveDataInit(true);
  co_yield FinishStep();
  // False as the first argument reads the file; SetLocaleLanguage passes true to write it.
  data->SaveGameData(false, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS);
  // Raised after the system data has been read, not before.
  data->SystemSaveDataWriteOK = true;
  co_yield FinishStep();
  data->SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
  co_yield FinishStep();
  // These apply settings, so they wait until the saves are in. PanelBugProc likewise needs the
  // flags and panels just read.
  data->UpdateSysBgm();
  data->UpdateSysSe();
  data->UpdateFpsLow();
  LocalNotification::NotificationOK();
  PanelBugProc();
}

Steps<float> InitScene::OpenTitle() {
  // Takes the gated version, so IsNowSceneChange stays true while the title loads.
  for (auto load = SceneChangeManager::Instance()->ChangeSceneAsync(eSceneName::TitleScene); load.Next();) {
    co_yield load.Current();
  }
  co_yield FinishStep();
  // The load ends before the title has registered, so the registry is asked once per step. A title
  // found on the third try costs two idle yields; after 60 misses the start-up fails.
  for (int frame = 0; frame < kTitlePatienceFrames; ++frame) {
    if (auto* title = SceneManager::Instance()->GetScene<TitleScene>(eSceneKind::Title)) {
      title->LoadAfterInitSetting(true);
      co_yield FinishStep();
      co_return;
    }
    co_yield kIdle;
  }
  Application::Fail("Scenes/TitleScene holds no active TitleScene");
}

void InitScene::PanelBugProc() {
  OriginalGameData* data = OriginalGameData::Instance();
  // Both signs are needed: a save with flag 125 set, or with panel group 4 unsolved, is left as it
  // is.
  if (!GEvent::Instance()->CheckFlag(kLastPanelFlag) && data->GetPanel(kLastPanelGroup)) data->InitPanel();
}

}  // namespace vellmoor
