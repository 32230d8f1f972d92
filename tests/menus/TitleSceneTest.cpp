/*
 * Walks through the title screen from a fresh start or from a saved game and checks what each path
 * leaves behind: the name, the save slot, the carried gold, the quit request and the news calls.
 * Tests that need a save first play an outfitting script, store the result and restart the driver,
 * so that the title reads it back as a new run would.
 */
#include "engine/core/Application.h"
#include "engine/ui/TextInput.h"
#include "menus/OutfittedTest.h"
#include "platform/TavroNews.h"

namespace vellmoor {
namespace {

class Title : public OutfittedTest {
 protected:
  void ShowButtons() { driver.Run("until-text \"TOUCH THE SCREEN\"\nwait 120\npress A"); }
  void Launch() {
    BootToTitle();
    ShowButtons();
  }
  /// Leaves a saved game, with the ending reached or not, and starts again.
  void SaveAndRestart(bool isCleared) {
    BootToTitle();
    RunPlay("parts/outfit.play");
    // Set before saving, so that the mark is part of the saved game that the restarted title
    // finds.
    Data().SetNewGamePlus(isCleared);
    ASSERT_TRUE(Data().SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL));
    driver.Restart();
    ShowButtons();
  }
};

// The text is cleaned when the field loses the focus: percent sign, tab and emoji go, and five
// characters stay. Two emoji before Rowan cost it no letters, and a name with nothing left becomes
// Albus.
TEST_F(Title, CleansTheNameAsItIsTyped) {
  Launch();
  driver.TapText("New Game");
  auto& field = *NodeAt("CanvasTitle_NameInput/Window/NameField").GetComponent<TextInput>();
  const std::pair<const char*, const char*> cases[] = {
      {"A%b\tc", "Abc"}, {"あいうえおかき", "あいうえお"}, {"😀😀Rowan", "Rowan"}, {"😀", "Albus"}, {"", "Albus"}};
  for (auto [typed, kept] : cases) {
    field.Focus();
    field.SetText(typed);
    field.Unfocus();
    EXPECT_EQ(field.GetText(), kept);
  }
  // The default name comes only with the loss of focus, so an empty field still being edited must
  // not offer Confirm.
  field.Focus();
  field.SetText("");
  driver.Wait(2);
  EXPECT_FALSE(driver.FindTappableText("Confirm"));
}

TEST_F(Title, DeletesTheSlotOnlyAtTheSecondYesAndKeepsTheStars) {
  SaveAndRestart(false);
  EXPECT_FALSE(driver.Shows("Start with Data"));
  driver.Run("tap-text \"New Game\"\ntap-text Yes\nwait 2");
  EXPECT_TRUE(Data().IsCheckSaveData(SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_USER));
  driver.Run("tap-text Yes\nwait 2");
  // The bound doubles as the "all kinds" value passed to SaveGameData; the single kinds lie below
  // it.
  for (int kind = 0; kind < SDH::SD_KIND_ORIGINAL_ALL; ++kind) {
    EXPECT_EQ(Data().IsCheckSaveData(SDH::FILE_KIND_ORIGINAL, kind), kind == SDH::SD_KIND_HRP) << kind;
  }
  EXPECT_EQ(Data().HeroPoint(), 3);
}

TEST_F(Title, CarriesGoldButNotItemsIntoANewGamePlus) {
  SaveAndRestart(true);
  driver.Run("press Up\npress A\npress Left\npress A\nuntil-no-text \"following data\" 1");
  driver.Run("press A\npress A\nuntil-scene FieldScene\nuntil-flag 600\nuntil-free");
  EXPECT_EQ(Data().UserGold(), 2 * 1234);  // The storeroom has fitted the party out a second time.
  // A staff carried over would come on top of the one handed out again.
  EXPECT_EQ(Data().GetItem(ItemNamed("Staff 1"), true), 1);
  EXPECT_FALSE(Data().NewGamePlus());
}

TEST_F(Title, OpensTheSocialPageAndQuits) {
  Launch();
  driver.Run("tap-node Social\nwait 3");
  EXPECT_EQ(driver.pluginCalls.back().arguments, PluginArguments{std::string("https://social.example.org/vellmoor")});
  driver.Press("B");
  EXPECT_FALSE(Application::IsQuitRequested());
  driver.Press("A");
  EXPECT_TRUE(Application::IsQuitRequested());
}

// The title shows the news once, the first pause hides it, the second adds nothing and the resume
// shows it again. Starting the game hides it a second time, after which a pause and resume change
// neither count.
TEST_F(Title, ShowsTheNewsUntilTheGameStarts) {
  PluginHost::Register(TavroNews::PLUGIN_CLASS, [](const PluginCall&) { return PluginValue(); });
  Launch();
  driver.Run("pause\npause\nresume");
  EXPECT_EQ(CallsOf("adv_view"), 2);
  driver.Run("press A\npress A\npress A\nuntil-scene FieldScene\npause\nresume");
  EXPECT_EQ(CallsOf("adv_view"), 2);
  EXPECT_EQ(CallsOf("adv_view_off"), 2);
}

}  // namespace
}  // namespace vellmoor
