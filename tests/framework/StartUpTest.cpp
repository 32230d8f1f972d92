/*
 * Starts the whole program as a player would and checks what the title scene is given: tables,
 * picture sheets, saved settings and the language. Many tests boot, change something and boot
 * again, so whatever holds after the restart must come from storage. Others damage a resource
 * before the start, or offer more languages than the usual settings do. A few language tests need
 * no boot and load single nodes from text.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "events/GEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/locale/LocaleInterface.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/LocaleText_New.h"
#include "framework/scene/LoadingManager.h"
#include "framework/textures/OriginalTexture.h"
#include "gamestate/OriginalGameData.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using enum eLocaleLanguage;

class StartUp : public EngineTest {
 protected:
  void FinishLoading() {
    // Reaching the title scene is not enough, because the overlay may still be working through its
    // steps.
    driver.Until("the end of loading", [] { return !LoadingManager::Instance()->IsNowLoading; });
  }
  void Boot() {
    BootToTitle();
    FinishLoading();
  }
  void Reboot() {
    driver.Restart();
    driver.Run("until-scene TitleScene");
    FinishLoading();
  }
  // Looks the data up at each call, so a test that reboots does not go on with a reference from
  // the earlier run.
  static OriginalGameData& Data() { return *OriginalGameData::Instance(); }
};

TEST_F(StartUp, ShowsEachLogoForASecond) {
  StartGame();
  std::map<std::string, int> framesShown;
  while (Scenes::CurrentName() == "LogoScene") {
    // Adds 1 for each frame in which the logo's node is active; both logos are counted side by
    // side.
    for (const char* logo : {"Publisher", "Developer"}) framesShown[logo] += NodeAt("Logos").Find(logo)->IsActiveSelf();
    // Two logos of 60 frames make about 120, so 200 ends the loop if the scene never changes.
    ASSERT_LT(framesShown["Publisher"] + framesShown["Developer"], 200);
    driver.Wait();
  }
  EXPECT_NEAR(framesShown["Publisher"], 60, 2);
  EXPECT_NEAR(framesShown["Developer"], 60, 2);
}

TEST_F(StartUp, AFirstRunReachesTheTitleWithEveryTableAndSheet) {
  Boot();
  const OriginalGameData& data = Data();
  // The count of finished steps depends on the whole start-up sequence, so adding or removing a
  // loading step changes this number.
  EXPECT_EQ(LoadingManager::Instance()->NowProcCount, 29);
  EXPECT_EQ(data.UserMapID(), 2);
  EXPECT_EQ(data.expData.size(), 99u);
  for (std::size_t rows :
       {data.skillData.size(), data.skillEfData.size(), data.skillFlagData.size(), data.charData.size(),
        data.itemData.size(), data.weaponData.size(), data.enemyData.size(), data.chBData.size(), data.chSData.size(),
        data.growData.size(), data.tipsStr.size(), data.talkCharaImageDic.size()}) {
    EXPECT_GT(rows, 0u);
  }
  // The last picture of the first item sheet stands for the sheet as a whole.
  EXPECT_TRUE(OriginalTexture::At(OriginalTexture::Instance()->ItemSprite, 0, OTH::IMG_COUNT_ITEM_0 - 1));
  EXPECT_EQ(AudioManager::Instance()->NowBgmName, "bgm01");
}

TEST_F(StartUp, ALaterRunAppliesWhatWasSaved) {
  Boot();
  // Both rounds save the same panel, volume and map; only story flag 125 differs. After the
  // restart the panel is kept with the flag and cleared without it.
  for (bool hasStoryFlag : {true, false}) {
    Data().SetSysBgmVol(0.25f);
    Data().SetUserMapID(3);
    Data().SetPanelOn(4);
    hasStoryFlag ? GEvent::Instance()->ms_EV_EF_ON(125) : GEvent::Instance()->ms_EV_EF_OFF(125);
    Data().SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS);
    Data().SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
    Reboot();
    // Nothing here sets the volume after the restart, so it must have been read from the save and
    // passed on to the audio manager.
    EXPECT_EQ(AudioManager::Instance()->AudioSetting->bgmVolume, 0.25f);
    EXPECT_EQ(Data().UserMapID(), 3);
    EXPECT_EQ(Data().GetPanel(4), hasStoryFlag);
  }
}

class BrokenData : public StartUp, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BrokenData, EndsTheProgramNamingTheResource) {
  // The damaged resource has to be in place before the start, since the tables are read while the
  // program loads.
  const auto [file, contents] = GetParam();
  WriteResource(file, contents);
  StartGame();
  // Allows ten seconds of frames at most and stops at the failure.
  for (int frame = 0; frame < 600 && !Application::HasFailed(); ++frame)
    driver.GetEngine().Update(1 / 60.0), driver.GetEngine().EndFrame();
  EXPECT_TRUE(Application::HasFailed());
  // The log must hold the bare file name, such as TitleScene for Scenes/TitleScene.yaml.
  EXPECT_NE(driver.log.TakeErrors().find(std::filesystem::path(file).stem()), std::string::npos);
  // A failed start must not leave a system save behind.
  EXPECT_FALSE(Data().IsCheckSaveData(SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS));
}

// The last two cases name the same scene, once as broken YAML and once as valid YAML without
// nodes. Paths hold characters that test names do not allow, and this one occurs twice, so the
// cases are named by index.
INSTANTIATE_TEST_SUITE_P(, BrokenData,
                         testing::Values(std::pair("Bin/ev_data", "junk"), std::pair("Bin/img_item", "junk"),
                                         std::pair("Scenes/TitleScene.yaml", "nodes: ["),
                                         std::pair("Scenes/TitleScene.yaml", "nodes: []")),
                         [](const auto& each) { return std::to_string(each.index); });

TEST_F(StartUp, AFloorKeepsOnlyThePicturesItListed) {
  Boot();
  OriginalTexture& textures = *OriginalTexture::Instance();
  EXPECT_TRUE(textures.LoadResourceImageData(OTH::IMG_KIND_ENEMY, std::array{5, 17}));
  // The number 292 is refused and logged, but the list goes on and 3 is loaded. Pictures 5 and 17
  // from the earlier list are dropped, which leaves exactly one filled place.
  EXPECT_FALSE(textures.LoadResourceImageData(OTH::IMG_KIND_ENEMY, std::array{292, 3, -1}));
  EXPECT_NE(driver.log.TakeErrors(), "");
  EXPECT_TRUE(textures.EnemySprite.at(3));
  EXPECT_EQ(std::ranges::count(textures.EnemySprite, SpritePtr()), OTH::IMG_COUNT_ENEMY - 1);
}

using Language = StartUp;

TEST_F(Language, ComesFromTheDeviceOrFallsBackToEnglish) {
  // The whole language code counts: "jam" begins like "ja" but falls back to English. Chinese
  // without a region is taken as simplified.
  for (auto [device, language] :
       {std::pair("ja_JP", JP), {"zh", CN}, {"zh_CN", CN}, {"zh_TW", TW}, {"ko", EN}, {"jam", EN}}) {
    Application::deviceLanguage = device;
    EXPECT_EQ(LocaleManager::GetDeviceLocale_Static(), language) << device;
  }
  Boot();
  LocaleManager::Instance()->SetLocaleLanguage(TW, true, true);
  Reboot();
  // A saved language that is not offered plays as English, but the stored choice stays as it was.
  EXPECT_EQ(LocaleManager::NowLanguage(), EN);
  EXPECT_EQ(Data().dataLocale[0], static_cast<int>(TW));
}

TEST_F(Language, ASwitchChangesTablesAndHiddenTextsButNotTheHerosName) {
  Boot();
  Node* hidden = Node::Create("Hidden");
  auto* label = hidden->AddComponent<LocaleText_New>();
  label->m_textID = LocaleTextNames::BTL_CMD_ATTACK_ID;
  // Inactive before the switch, so the label shows that hidden texts are reached too.
  hidden->SetActive(false);
  // The name the player gave must win over the one in the newly loaded character table.
  Data().dataName[0] = "Pip";
  const std::string englishItem = Data().itemStr[0][DLDH::IT_STR_NAME];
  PluginHost::Register("tavro.novareef.locale_lib.LocaleManager", [](const PluginCall& call) -> PluginValue {
    // The platform service fails on purpose: the error has to end up in the log while the switch
    // carries on to its callback.
    if (call.method == "SetLocale") throw std::runtime_error("no locale service");
    return {};
  });

  int callbacks = 0;
  LocaleManager::Instance()->LoadResourceData(static_cast<int>(JP), [&] { ++callbacks; });
  FinishLoading();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(LoadingManager::Instance()->NowProcCount, 12);
  EXPECT_EQ(LoadingManager::Instance()->ProcCount, 12);
  EXPECT_EQ(label->text, "攻撃");
  EXPECT_NE(Data().itemStr[0][DLDH::IT_STR_NAME], englishItem);
  EXPECT_EQ(Data().charStr[0][DLDH::CH_STR_NAME], "Pip");
  EXPECT_TRUE(driver.log.Contains("no locale service"));
  // The language must also have been saved, since the restart finds JP without being told.
  Reboot();
  EXPECT_EQ(LocaleManager::NowLanguage(), JP);
}

TEST_F(Language, ChineseIsPlayedAndChosenInTheMenuOnceOfferedWithItsTables) {
  // The Japanese tables stand in for the simplified ones, and the English for the traditional.
  for (const std::string& table : Resources::List("Bin", "")) {
    for (const auto& [model, chinese] : {std::pair("_jp", "_cn"), {"_en", "_tw"}}) {
      if (!table.ends_with(model)) continue;
      // Replaces the part after the last underscore, so ev_str_chests_en, for example, is copied
      // to ev_str_chests_tw.
      WriteResource(table.substr(0, table.rfind('_')) + chinese, *Resources::ReadText(table, ""));
    }
  }
  // The first entry turns Japanese off, which is why the menu below must not list it.
  WriteResource("Assets/locale.yaml", "IsLanguageEnable: [false, true, true, true]");
  Application::deviceLanguage = "zh_CN";
  PluginHost::Register("tavro.novareef.locale_lib.LocaleManager", [](const PluginCall&) { return PluginValue(); });
  BootToTitle();
  RunPlay("new-game.play");
  EXPECT_EQ(LocaleManager::NowLanguage(), CN);
  // A copy, because the switch overwrites the table. The two Chinese tables have different
  // sources, so the names must differ afterwards.
  const std::string simplifiedItem = Data().itemStr[0][DLDH::IT_STR_NAME];

  driver.Run(R"(
tap-node ItemMenu
tap-text "Settings"
tap-text "Language"
until-text "简体中文"
until-no-text "Japanese" 0
tap-text "繁體中文"
until-text "Change to Traditional Chinese?"
tap-node CheckWindow/Window/Yes
until-no-text "简体中文"
)");
  EXPECT_EQ(LocaleManager::NowLanguage(), TW);
  EXPECT_NE(Data().itemStr[0][DLDH::IT_STR_NAME], simplifiedItem);
  // The device service must hear of the new language exactly once.
  EXPECT_EQ(std::ranges::count(driver.pluginCalls, PluginArguments{"zh_TW"}, &PluginCall::arguments), 1);
}

TEST_F(Language, AListWithoutTheLanguageLeavesItsPropertyAlone) {
  LoadSceneText(
      "nodes: [{name: Label, Text: {}, LocaleText: {LocaleTextList: [あ, a], LocaleFontSizeList: [1, 2, 3]}}]");
  const Text& text = *NodeAt("Label").GetComponent<Text>();
  // CN reads the third entry. The text list has only two, so the text keeps its Japanese value,
  // while the font size takes its third value, 3.
  NodeAt("Label").GetComponent<LocaleInterface>()->ChangeLocale(CN);
  EXPECT_EQ(text.text, "あ");
  EXPECT_EQ(text.fontSize, 3);
}

TEST_F(Language, PicturesAndPlacesFollowASwitchThroughTheirOwnIndices) {
  LoadSceneText(R"(
nodes:
  - {name: Locale, LocaleManager: {LocaleSetting: locale}}
  - name: Sign
    size: [9, 9]
    Image: {}
    LocaleImage: {LocaleSpriteList: [pad/up, pad/down]}
    LocaleRectTransform: {LocalePositionList: [[1, 1], [2, 2]], UseIndexJP: 1, UseIndexEN: 0}
)");
  Node& sign = NodeAt("Sign");
  const SpritePtr japanese = sign.GetComponent<Image>()->sprite;
  EXPECT_EQ(sign.AnchoredPosition(), Vec2(2, 2));
  LocaleManager::Instance()->SetLocaleLanguage(EN, true, false);
  EXPECT_NE(sign.GetComponent<Image>()->sprite, japanese);
  EXPECT_EQ(sign.AnchoredPosition(), Vec2(1, 1));
  // Changing the picture must not resize the node to fit it.
  EXPECT_EQ(sign.Size(), Vec2(9, 9));
}

TEST(InterfaceTexts, HaveTheSameTokensInBothLanguages) {
  const auto tokensOf = [](const std::string& text) {
    // A set, because word order differs between the languages: the tokens must match, not their
    // sequence or number.
    std::set<std::string> tokens;
    for (auto at = text.find("【"); at != std::string::npos; at = text.find("【", at + 1))
      tokens.insert(text.substr(at, text.find("】", at) - at));
    return tokens;
  };
  // The range begins below zero, so an id without a text is covered as well; it must be empty in
  // both languages.
  for (int id = -1; id <= 400; ++id) {
    const std::string& japanese = LocaleTextNames::GetLocaleText(id, JP);
    const std::string& english = LocaleTextNames::GetLocaleText(id, EN);
    EXPECT_EQ(japanese.empty(), english.empty()) << id;
    EXPECT_EQ(tokensOf(japanese), tokensOf(english)) << id;
    EXPECT_EQ(LocaleTextNames::GetLocaleText(id, TW), english) << id;
  }
}

}  // namespace
}  // namespace vellmoor
