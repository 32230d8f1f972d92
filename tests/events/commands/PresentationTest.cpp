/*
 * Runs scripts that show messages, captions, choices, flashes and sounds, and checks what the
 * player sees and for how long. Most tests start a script, let a number of frames pass, tap or
 * wait, and then look at the screen or the event state. Times are counted in frames, 60 to a
 * second, with some tolerance where a script's end is measured. A few tests call GEvent or
 * GMessage directly to step one part without a script.
 */
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ScriptTest.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/SelectController.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using Presentation = ScriptTest;
using testing::HasSubstr;

GMessage& Window() { return *GMessage::Instance(); }

TEST_F(Presentation, ASystemMessageIgnoresTapsForHalfASecond) {
  Start({EV_SYS_MES_SET, 1, EV_SYS_MES_WAIT}, {"Found it"});
  // A quarter of a second, so the first tap comes too early; the second comes after 35 frames,
  // past the half second.
  driver.Wait(15);
  TapAnywhere();
  driver.Wait(20);
  EXPECT_TRUE(driver.Shows("Found it"));
  EXPECT_TRUE(isHeld);
  TapAnywhere();
  Finish();
  EXPECT_FALSE(driver.Shows("Found it"));
}

TEST_F(Presentation, ACaptionCanTimeOutInsteadOfTakingTaps) {
  Start({EV_TELOP_SET, 1, 0, 0, 100, 20, 50, 0, EV_TELOP_SET_OPTION, -1, 0, EV_TELOP_SET_OPTION, 3, 20, EV_TELOP_WAIT},
        {"Dawn"});
  driver.Wait(60);
  TapAnywhere();
  EXPECT_TRUE(driver.Shows("Dawn"));
  // The tap did not shorten the caption, which runs about 120 frames in all, 60 of them already
  // gone.
  EXPECT_NEAR(Finish(), 60, 6);
}

class CaptionMark : public ScriptTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The screen's size has to be known when the engine is built, so it goes through the constructor
  // and not SetUp.
  CaptionMark() : ScriptTest({.engine = {.width = GetParam().first, .height = GetParam().second}}) {}
};

TEST_P(CaptionMark, StandsJustUnderTheMiddleOfItsText) {
  const auto rect = [](const char* path) {
    return UIManager::Instance()->GetUIChildNode(eUIKind::Canvas_Telop, path)->WorldRect();
  };
  for (const char* text : {"Dawn", "For a hundred years, three beacons%rhave kept the fog away."}) {
    Start({EV_TELOP_SET, 1, 0, 40, 100, 60, 70, 0, EV_TELOP_WAIT}, {text});
    driver.Wait(40);
    ASSERT_TRUE(UIManager::Instance()->GetUIChildNode(eUIKind::Canvas_Telop, "Window/TapWait")->IsActiveInHierarchy());
    const Rect words = rect("Window/Text"), mark = rect("Window/TapWait");
    EXPECT_NEAR(mark.Center().x, words.Center().x, 1) << text;
    // World y grows upwards, so the mark's top edge has to lie between the text's bottom edge and
    // 4 units below it.
    EXPECT_LE(mark.YMax(), words.y + 0.01f) << text;
    EXPECT_GT(mark.YMax(), words.y - 4) << text;
    TapAnywhere();
    Finish();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CaptionMark,
                         testing::Values(std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2560, 1080}));

TEST_F(Presentation, AScenesOwnMessageIsSteppedWithoutAScript) {
  // No eventer is started, so only the stepping after each frame can bring this message to its
  // end.
  Events().SetSystemMessage(false, "Saved", true, 1, GEvent::SYS_MES_SP_DEFAULT, -1);
  UIManager::Instance()->ButtonActionYes(0);
  driver.Press("A");
  EXPECT_FALSE(Events().IsSysMes);
  EXPECT_FALSE(UIManager::Instance()->IsInputYesNo);
}

TEST_F(Presentation, WhatDoesNotExistIsLoggedAndSkipped) {
  // Each case holds a number that names nothing, or a count out of range. Those that end in a wait
  // would never finish if the wait did not notice that there is nothing to wait for.
  const Code cases[] = {
      {EV_FAD_SET_COLOR, 13},
      {EV_FLASH, 1, 99, 1},
      {EV_TELOP_SET, 1, 1, 1, 1, 1, 1, -1, EV_TELOP_WAIT},
      {EV_CAM_SET_TRAKING, 2, 1},
      {EV_WAIT_EFF_USE_ID, 30},
      Code{EV_SET_EFF_USE_ID, 1, 1, 1}.Byte(0).Byte(1).Words({-1}),
      Code{EV_TALK_POSITION}.Byte(2).Words({1, 1}),
      Code{EV_TALK_DEFAULT_COLOR}.Byte(1).Words({13}),
      Code{EV_TALK_SHADOW_SET, 13, 1, 1}.Byte(1),
      {EV_SEL_SET, 1, 0, 1, EV_SEL_WAIT},
      {EV_SEL_SET_SAME, 11, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, EV_SEL_WAIT},
  };
  for (Code code : cases) {
    // The flag outlasts a script, so it is cleared first; finding it set proves that this script
    // went on past the bad command.
    Events().ms_EV_EF_OFF(600);
    Execute(code.Words({EV_EF_ON, 600}), {"text"});
    EXPECT_NE(driver.log.TakeErrors(), "");
    EXPECT_TRUE(Events().CheckFlag(600)) << testing::PrintToString(code.bytes);
  }
  // A command that was skipped must not leave its effect marked as running.
  EXPECT_FALSE(Events().IsFlash || Events().IsTelop || Events().SelCtrl->IsSame);
}

TEST_F(Presentation, AFlashFadesInHalfItsTime) {
  Execute({EV_FLASH, 2, 0, 10});
  const Image& image = *UIManager::Instance()->GetUI<Image>(eUIKind::Canvas_Flash);
  driver.Wait(14);
  EXPECT_EQ(image.color.WithAlpha(1), Color::Rgb(0xFF0000));
  EXPECT_NEAR(image.color.a, 0.25, 0.02);
  driver.Wait(40);
  // Invisible after 54 frames but still active: the image is switched off only when the whole
  // time, about 60 frames, is over.
  EXPECT_EQ(image.color.a, 0);
  EXPECT_TRUE(image.IsActiveAndEnabled());
  driver.Wait(7);
  EXPECT_FALSE(image.IsActiveAndEnabled());
}

TEST_F(Presentation, SoundCommandsSkipNumbersThatNameNothing) {
  Execute({EV_ALL_DELETE_BGM, EV_LOAD_BGM_MULTI, 3, 9999, 4, -1, EV_PLAY_SE, 7, EV_PLAU_SE_DELAY, 9999, 50});
  const AudioManager& audio = *AudioManager::Instance();
  EXPECT_EQ(audio.BgmDic.Entries().size(), 2u);
  EXPECT_TRUE(audio.BgmDic.ContainsKey("bgm04") && audio.BgmDic.ContainsKey("bgm05"));
  // The delayed 9999 has not replaced the sound asked for before it.
  EXPECT_EQ(audio.NextSeName, "se07");
}

TEST_F(Presentation, TalkHoldsOnlyItsOwnScriptAndCanAdvanceByItself) {
  Write({{EV_ON_MES_WIN, EV_TALK_AUTO_NEXT_TIME, 60, EV_TALK, 1, 2, EV_FINISH}, {EV_WAIT, 20, EV_FINISH}},
        {"Wren", "Hello.%F"});
  Events().SetEventer("test", "a");
  Events().SetEventer("test", "b");
  // Long enough for the second script's wait of 20, but short of the 60 after which the talk
  // advances by itself.
  driver.Wait(55);
  EXPECT_TRUE(Events().IsEventActive(0));
  EXPECT_FALSE(Events().IsEventActive(1));
  EXPECT_TRUE(driver.Shows("Hello."));
  EXPECT_FALSE(isHeld);
  // About 64 frames in all, a little over the time set for advancing.
  EXPECT_NEAR(Finish(), 9, 1);
  EXPECT_FALSE(driver.Shows("Hello.") || driver.Shows("Wren") || Window().TextWindowImage->IsEnabled());
}

TEST_F(Presentation, AStepDelaySlowsTheTyping) {
  Events().talkWaitTime = 0.03f;
  Window().SetMessage("", "abcdefgh");
  driver.Wait(9);
  // Nine frames, 0.15 seconds, bring three letters.
  EXPECT_EQ(Window().ShownText(), "abc");
}

TEST_F(Presentation, TheHerosNameIsNeverMarkup) {
  // Looks like a rich-text tag followed by message codes, all of which have to come out as plain
  // letters.
  OriginalGameData::Instance()->dataName[0] = "<b>%c%w";
  Execute({EV_ON_MES_WIN, EV_TALK, 1, 2}, {"Sir ■しゅじんこう■", "I am ■しゅじんこう■!"});
  // As a speaker the hero is shown by name alone, without the "Sir " written around it.
  EXPECT_EQ(StripMarkup(Window().titleSetting.TextClass()->text), "<b>%c%w");
  EXPECT_TRUE(driver.Shows("I am <b>%c%w!"));
  EXPECT_EQ(Window().CharaImage->color.a, 1);
}

TEST_F(Presentation, TheWindowCanBeGivenMoreLines) {
  Execute(Code{EV_TALK_LINE_COUNT}.Byte(1).Words({5}));
  Window().SetMessage("", "1%r2%r3%r4%r5%r6");
  driver.Wait(10);
  // Six lines in a window of five: the first has scrolled out.
  EXPECT_EQ(Window().ShownText(), "23456");
}

TEST_F(Presentation, AligningByGeometryPutsTheGlyphsOnTheEdge) {
  Execute({EV_ON_MES_WIN, EV_TALK, 1, 2}, {"", "___"});
  const Text& text = *Window().messageSetting.TextClass();
  // Noted before the alignment changes, to measure how far the same text moves.
  const float lineTop = text.TextRect().YMax();
  Execute(Code{EV_TALK_ALIGN_GEOMETORY}.Byte(1).Byte(1));
  // Underscores lie just below the baseline, so that is how far the line has to rise.
  EXPECT_NEAR(text.TextRect().YMax() - lineTop, text.Layout().lines[0].baseline, 5);
}

TEST_F(Presentation, AChoiceFollowsItsFlags) {
  Start({EV_SEL_SET_FLAG, 3, 1, 1, 0, 600, 2, -600, 0, 3, 600, 0, EV_SEL_WAIT_TIME, 25, EV_SEL_WAIT},
        {"Locked", "Open", "Hidden"});
  driver.Wait(5);
  EXPECT_TRUE(driver.Shows("Locked"));
  // The flags leave three states: shown but not selectable, open, and absent.
  EXPECT_FALSE(driver.FindTappableText("Locked") || driver.Shows("Hidden"));
  // Nobody taps, so the time of 25, about 150 frames, runs out and the only open choice, index 1,
  // is taken.
  EXPECT_NEAR(Finish(), 148, 3);
  EXPECT_EQ(Events().jumpNumber, 1);

  Start({EV_SEL_SET_SAME, 2, 0, 1, 2, EV_SEL_WAIT}, {"First", "Second"});
  driver.TapText("First");
  Finish();
  EXPECT_EQ(Events().jumpNumber, 1);
}

TEST_F(Presentation, TheFieldsInterfaceFadesTurnsRoundAndCancels) {
  WriteResource("Scenes/Panel.yaml", "nodes: [{name: Field, use: Panel, with: {kind: Canvas_Field}}]");
  LoadScene("Panel");
  const CanvasGroup& group = *Events().FieldUIGroup();
  Events().FieldUIFadeProc(false);
  // Touches are refused at once, before a frame of the fade has passed.
  EXPECT_FALSE(group.interactable);
  driver.Wait(6);
  // A whole fade takes 18 frames, so 6 of them take off a third.
  EXPECT_NEAR(group.alpha, 0.67, 0.01);
  Events().FieldUIFadeProc(true);
  // Turning round starts from the present alpha: 6 frames lead back to 1, where a fade from 0
  // would need 18.
  driver.Wait(8);
  EXPECT_TRUE(group.alpha == 1 && group.interactable && group.blocksTouches);

  Events().FieldUIFadeProc(false);
  driver.Wait(20);
  Events().FieldUIFadeProc(true);
  driver.Wait(6);
  // Cancels the fade-in a third of the way; the interface then has to end faded out and closed to
  // touches, not stay half visible.
  Events().IsFieldUIFadeCansel = true;
  driver.Wait(20);
  EXPECT_TRUE(Events().IsFIeldUIFadeOutCheck());
  EXPECT_FALSE(group.interactable || group.blocksTouches);
}

}  // namespace
}  // namespace vellmoor
