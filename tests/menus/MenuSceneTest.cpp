/*
 * Opens the menu of a running game and works its pages through scripted taps, drags and key
 * presses. The checks then look at the game data, the texts on screen, the nodes and the calls
 * made to the platform plugin. Most tests change the data after the menu is open, so they have to
 * make the page read it again before they check it.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FSH.h"
#include "field/FieldScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/pad/VirtualPadController.h"
#include "menus/OutfittedTest.h"

namespace vellmoor {
namespace {

TEST(PlayTime, ShowsHoursMinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"}, {61, "00:01:01"}, {35999, "09:59:59"}, {36000, "10:00:00"}, {359999, "99:59:59"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(MenuScene::FormatPlayTime(seconds), text);
}

class MenuPages : public OutfittedTest {
 protected:
  void SetUp() override { OpenMenu(); }

  // Sends the button's action without touching its node, then lets a frame pass so that the scene
  // can react.
  void Latch(eButtonUniquType button) {
    Ui().ButtonActionUnique(button, 0);
    driver.Wait();
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& shown : driver.VisibleTexts()) texts.push_back(shown.words);
    return texts;
  }
};

TEST_F(MenuPages, RecoverFullyOnlyForFiveItems) {
  // Four items are too few, so the HP stay at 100 and nothing is spent. With six, five are used,
  // one is left and the party is full.
  for (auto [held, hp, left] : {std::tuple{4, 100, 4}, std::tuple{6, 303, 1}}) {
    Data().SetItem(0, held);
    Latch(eButtonUniquType::Menu_Recovary);
    Latch(eButtonUniquType::Menu_Recovary_All);
    EXPECT_EQ(Data().GetPartyHP(), hp);
    EXPECT_EQ(Data().GetItem(0, true), left);
  }
  EXPECT_FALSE(driver.FindTappableText("Recovery ×")) << "nothing is left to recover";
}

TEST_F(MenuPages, TreatAnEmptyEquipmentSlotAsNoBonus) {
  ASSERT_EQ(Data().GetEquipATID(0), ItemNamed("Plain Staff"));  // The first look hands it out.
  // -1 marks an empty slot and names no row of a table, so the page must show dashes and count its
  // bonus as none.
  Data().dataChara[0][SDH::SD_CHAR_EQUIP_AT] = -1;
  driver.Run("tap-text Status\nuntil-text ―――――――― 2\ntap-node Player1/ButtonSpace/ATButton");
  driver.Run("until-text ↑10 5\ntap-text Warding\nuntil-text ↑3 5\nuntil-text ↑8 0");
}

TEST_F(MenuPages, ListAChapterNewestFirstWithGapsForWhatIsNotRevealed) {
  constexpr int kSet = 600, kClear = 601;
  // The third column decides whether an entry is revealed. The unrevealed 12 lies below the
  // revealed 105 and shows as a gap, while 200 lies above everything revealed and is not listed.
  Data().chSData = {{7, 0, kSet, kSet}, {105, 0, kSet, kClear}, {12, 0, kClear, kClear}, {200, 0, kClear, kClear}};
  Data().chSStr = {{"first%rlines"}, {"last"}, {"secret"}, {"future"}};
  // Leaving the chapter and coming back makes the page build its list from the tables set above.
  driver.Run("tap-node NowChapter/Right\ntap-node NowChapter/Left\nwait 2");

  std::vector<std::string> texts;
  std::vector<float> tensAlphas;
  const auto entries = NodeAt("Canvas_Menu_Top/ChapterSpace/ScrollSpace/ScrollView/Viewport/Content").Children();
  for (const Node* entry : entries) {
    texts.push_back(entry->Find<Text>("Text")->text);
    tensAlphas.push_back(entry->Find<Image>("Number_1")->color.a);
  }
  ASSERT_THAT(texts, testing::ElementsAre("last", "・・・", "first\nlines"));
  // The tens digit is hidden by its alpha and shows only for entry 12.
  EXPECT_THAT(tensAlphas, testing::ElementsAre(0, 1, 0));
  EXPECT_NE(entries[0]->Find<Text>("Text")->color, entries[2]->Find<Text>("Text")->color);
}

TEST_F(MenuPages, LeaveTheSettingsAloneWhenOpened) {
  for (int slot : {SDH::SD_SYS_BGM_VOL, SDH::SD_SYS_SE_VOL, SDH::SD_SYS_MAP_ALPHA, SDH::SD_SYS_PAD_ALPHA}) {
    // An uneven value gives away a page that writes rounded slider positions back while it opens.
    Data().dataSys[slot] = 53;
  }
  const auto before = Data().dataSys;
  driver.Run("tap-text Settings\ntap-text \"Detailed Settings\"\npress A\nwait 5\npress B");
  EXPECT_EQ(Data().dataSys, before);
}

TEST_F(MenuPages, ApplySettingsAtOnce) {
  const double period = Time::FramePeriod();
  // Each drag pulls a slider from the right to its left end, which is why the volumes and alphas
  // below are 0.
  driver.Run(R"(tap-text Settings
                tap-text "Detailed Settings"
                drag 850 170 400 170 10
                drag 850 262 400 262 10
                drag 850 354 400 354 10
                drag 850 446 400 446 10
                tap-text XL
                tap-node FpsMode/Choices/A
                wait 2)");
  EXPECT_EQ(AudioManager::Instance()->AudioSetting->bgmVolume, 0);
  EXPECT_EQ(AudioManager::Instance()->AudioSetting->seVolume, 0);
  // The frame period doubles, so the chosen mode runs at half the frame rate.
  EXPECT_DOUBLE_EQ(Time::FramePeriod(), 2 * period);

  driver.Run("press B\npress B\npress B\nuntil-scene FieldScene\nuntil-free");
  const VirtualPadController& pad = *FieldScene::Current()->padCtrl;
  EXPECT_EQ(pad.padSize, 40);
  EXPECT_EQ(pad.padAlpha, 0);
  EXPECT_EQ(Ui().GetUIChild<CanvasGroup>(eUIKind::Canvas_Field, FSH::FIELD_MINIMAP_PATH)->alpha, 0);
}

TEST_F(MenuPages, SaveSettingsOnTheWayToTheTitle) {
  Data().SetSysPadSize(3);
  driver.Run("tap-text Settings\ntap-text \"Return to the Title\"\npress A\nuntil-scene TitleScene\nwait 30");
  // Overwrites the value in memory, so the 3 found after loading can only come from the file.
  Data().SetSysPadSize(0);
  Data().SaveGameData(false, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS);
  EXPECT_EQ(Data().SysPadSize(), 3);
}

TEST_F(MenuPages, OpenOneMailForADoubleTapAndShowWhenTheGameWasBuilt) {
  driver.TapText("Settings");
  // The two taps are one frame apart, and the second must not open another mail. After the wait of
  // 30 frames below, a new tap counts again.
  for (int tap = 0; tap < 2; ++tap) Latch(eButtonUniquType::Menu_Otoiawase);
  EXPECT_EQ(CallsOf("otoiawase"), 1);
  driver.Run("wait 30\ntap-text \"Contact Us\"\ntap-node Version\nwait 2");
  EXPECT_EQ(CallsOf("otoiawase"), 2);
  EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2}\n[0-9:]{8}")));
  driver.Run("tap-text Privacy\nwait 2");
  EXPECT_EQ(CallsOf("showchoiceDialogView"), 1);
}

TEST_F(MenuPages, ChangeEveryTextWithTheLanguageButNotTheHerosName) {
  Data().dataName[0] = "Rowan";
  driver.TapText("Settings");
  driver.Wait(2);
  const std::vector<std::string> english = Texts();
  driver.Run("tap-text Language\ntap-text Japanese\npress A\npress B\ntap-node CheckWindow/Window/Yes");
  driver.Run("until-text 言語\nuntil-no-text Loading");
  for (const std::string& text : Texts()) {
    // The version line reads the same in both languages; every other text must differ from all the
    // English ones.
    if (text.starts_with("Ver ")) continue;
    EXPECT_THAT(english, testing::Not(testing::Contains(text)));
  }
  driver.Run("press B\nuntil-text \"回復 × 2\" 1\ntap-text ステータス\nuntil-text Rowan 5");
}

}  // namespace
}  // namespace vellmoor
