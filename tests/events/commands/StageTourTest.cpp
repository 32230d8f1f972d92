// A compiled script shows one of everything. With VELLMOOR_SCREENSHOTS set to a folder, each scene is saved there.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ScriptTest.h"
#include "events/system/NovaLib_GSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/fade/FadeController.h"
#include "framework/widgets/SaveIconController.h"
#include "framework/widgets/SelectController.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

// One test run per value. usesKeys does double duty: it turns off touchOnly in the engine set-up
// and decides whether steps are made by key presses or by taps, so both stay in agreement.
struct Player {
  const char* language;
  int screenWidth;
  bool usesKeys;
  const char* colouredWords;
  const char* secondChoice;
  const char* notice;
  const char* caption;
};

// GoogleTest picks this up through PrintToString, and Reach builds file names from it, for example
// en_1334_talk.png. Two players with equal language and width would overwrite each other's
// pictures.
void PrintTo(const Player& player, std::ostream* out) { *out << player.language << '_' << player.screenWidth; }

SaveIconController& SaveIcon() { return *UIManager::Instance()->GetUI<SaveIconController>(eUIKind::Canvas_SaveIcon); }

class StageTour : public ScriptTest, public testing::WithParamInterface<Player> {
 protected:
  StageTour()
      : ScriptTest({.engine = {.width = GetParam().screenWidth, .deviceLanguage = GetParam().language},
                    .touchOnly = !GetParam().usesKeys}) {}

  void Advance() { GetParam().usesKeys ? driver.Press("A") : TapAnywhere(); }

  // Waits for the condition, then lets settleFrames more frames pass so that opening animations
  // are further along before the picture is taken. The scene name serves both as the label of the
  // wait and as part of the file name. Without the environment variable it is a plain wait.
  void Reach(const std::string& scene, const std::function<bool()>& isThere, int settleFrames = 0) {
    driver.Until(scene, isThere);
    driver.Wait(settleFrames);
    if (const char* folder = std::getenv("VELLMOOR_SCREENSHOTS")) {
      driver.Screenshot().SavePng(
          fmt::format("{}/{}_{}.png", folder, testing::PrintToString(GetParam()), scene).c_str());
    }
  }

  void HearTheTalk() {
    GMessage& window = *GMessage::Instance();
    Reach("talk", [&] { return window.IsMessageWaiting(); });
    Text& text = *window.messageSetting.TextClass();
    EXPECT_THAT(text.text, testing::HasSubstr(fmt::format("<color=#FFA500>{}</color>", GetParam().colouredWords)));
    EXPECT_TRUE(window.CharaImage->sprite && window.CharaImage->color.a == 1);
    EXPECT_TRUE(window.tapWaitImage->IsActiveAndEnabled());
    // Nine pages is an upper bound: a script that does not reach its choice ends the loop instead
    // of hanging it. Normally the loop stops as soon as the choice is open.
    for (int page = 0; page < 9 && !Events().SelCtrl->IsProc; ++page) {
      const Rect frame = window.TextWindowImage->GetNode().WorldRect();
      // TextRect is local to the text's node, so it is brought into world space before being
      // compared with the window frame.
      const Rect glyphs = text.GetNode().LocalToWorld()(text.TextRect());
      EXPECT_TRUE(glyphs.x > frame.x && glyphs.XMax() < frame.XMax());
      Advance();
      // The last page is followed by the choice and not by another waiting message, so either one
      // ends the wait.
      driver.Until("the next page", [&] { return window.IsMessageWaiting() || Events().SelCtrl->IsProc; });
    }
  }

  void PickTheSecondChoice() {
    Reach(
        "choice", [] { return Events().SelCtrl->IsProc; }, 30);
    EXPECT_FALSE(GMessage::Instance()->tapWaitImage->IsActiveAndEnabled());
    if (GetParam().usesKeys) {
      driver.Press("Left");
      driver.Press("A");
    } else {
      driver.TapText(GetParam().secondChoice);
    }
  }
};

TEST_P(StageTour, ShowsAndPlaysEverything) {
  OriginalGameData::Instance()->dataName[0] = "Robin";
  // SetEventer returns the slot taken, which is 0 for the first script. A failed load gives -1,
  // and the scenes below could then not be reached.
  ASSERT_EQ(Events().SetEventer("ev_stage", "tour"), 0);
  HearTheTalk();
  PickTheSecondChoice();

  Reach(
      "notice", [&] { return driver.Shows(GetParam().notice); }, 40);
  EXPECT_TRUE(Events().CheckFlag(502));
  Advance();

  Reach(
      "caption", [&] { return driver.Shows(GetParam().caption); }, 40);
  EXPECT_EQ(UIManager::Instance()->GetUI<FadeController>(eUIKind::Canvas_Fade)->FadeRane, 1);
  Advance();

  Reach(
      "flash", [] { return Events().IsFlash; }, 3);
  Reach(
      "effect", [] { return EffectManager::Instance()->GetViewList(Events().EventEffectIndex[0]) != nullptr; }, 15);
  EXPECT_EQ(AudioManager::Instance()->NowBgmName, "bgm02");
  // The save must still be absent here. Otherwise the same question after the save scene would
  // prove nothing about this run.
  EXPECT_FALSE(NovaLib_GSystem::IsCheckDataFile("SD_ORIGINAL_1_1"));

  Reach(
      "save", [] { return SaveIcon().IsAnimationPlay; }, 15);
  EXPECT_TRUE(NovaLib_GSystem::IsCheckDataFile("SD_ORIGINAL_1_1"));
  Finish();
}

// Both languages are played with touch and with keys, on widths from 1000 to 1750. The texts must
// match what the script shows in that language, since they are searched for on screen.
INSTANTIATE_TEST_SUITE_P(
    Players, StageTour,
    testing::Values(Player{"en", 1334, false, "first beacon", "Through the fen", "Honey Cake", "The Dark Beacon"},
                    Player{"en", 1750, true, "first beacon", "Through the fen", "Honey Cake", "The Dark Beacon"},
                    Player{"ja", 1334, true, "最初のかがり火", "沼地をぬける", "はちみつケーキ", "消えたかがり火"},
                    Player{"ja", 1000, false, "最初のかがり火", "沼地をぬける", "はちみつケーキ", "消えたかがり火"}));

}  // namespace
}  // namespace vellmoor
