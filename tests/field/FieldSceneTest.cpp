/*
 * Plays the yard game through its field scene and checks what the player sees and can still do
 * after map changes, battles, menus, scripts and a restart. Tests mix lines of input for the
 * driver with direct changes to the save data or the scene, and each starts from the fixture's new
 * game, with the opening talk finished. Those that need unusual map records alter a copy of the
 * map data and put it in place before the action that reads it.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "field/YardTest.h"
#include "field/characters/SubPlayerController.h"
#include "field/display/MinimapController.h"
#include "field/encounters/EncountData.h"
#include "field/maps/MapData.h"
#include "framework/audio/AudioManager.h"
#include "framework/pad/VirtualPadController.h"

namespace vellmoor {

namespace {

using namespace field_support;
using testing::HasSubstr;
using TheField = YardTest;

TEST_F(TheField, FallsBackFromABadSavedPlace) {
  // A place too far right gives up both coordinates: (500, 3) becomes the start chip (4, 7). A
  // negative column is replaced alone, so (-1, 3) keeps its row and becomes (4, 3).
  const struct {
    int map;
    Chip saved;
    int loadedMap;
    Chip loaded;
  } cases[] = {{77, {9, 9}, kYard, kStart},
               {kShed, {500, 3}, kShed, kStart},
               {kShed, {16, 1}, kShed, kStart},
               {kShed, {-1, 3}, kShed, {kStart.x, 3}}};
  for (auto [map, saved, loadedMap, loaded] : cases) {
    Data().SetUserMapID(map);
    Data().SetUseMapX(saved.x);
    Data().SetUseMapY(saved.y);
    // A tile set that does not exist is saved along with each place, and the field must come up
    // with the noon tiles instead.
    Data().SetUserTileSet(static_cast<eTileSetKind>(8));
    Data().SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
    RunPlay("parts/continue.play");
    EXPECT_EQ(Data().UserMapID(), loadedMap);
    EXPECT_EQ(Field().PlayerChip(), loaded);
    EXPECT_EQ(Field().mapData->TileSetName(), "TileSets/noon");
  }
}

TEST_F(TheField, RefusesAnUnknownMapOrTileSet) {
  Field().SetMapChange(77, 1, 1, 0);
  EXPECT_THAT(driver.log.TakeErrors(), HasSubstr("no map 77"));
  Field().TileSetChange(static_cast<eTileSetKind>(3));
  EXPECT_THAT(driver.log.TakeErrors(), HasSubstr("no tile set 3"));
  // A refused change must leave the field usable, so the villager still has to answer.
  driver.Run("use villager\nuntil-text \"Fine weather\"");
}

TEST_F(TheField, LoadsAMapWholeWhenAnotherScriptWasTalking) {
  driver.Run("use villager\nuntil-text \"Fine weather\"");
  // The change comes while the villager's script holds the message window. The old text must
  // vanish, and the same villager must be able to talk again afterwards.
  Field().SetMapChange(kYard);
  driver.Run("until-free\nuntil-no-text \"Fine weather\" 1\nuse villager\nuntil-text \"Fine weather\"");
}

TEST_F(TheField, SurvivesAMapWithoutTilesOrWithAStrayEventer) {
  // The field's map data is replaced by an altered copy instead of being edited in place.
  auto maps = std::make_shared<MapData>(*Field().MapDataSC);
  maps->LoadData[kYard].data[MapLoadData::TILE_DATA] = -1;
  maps->LoadData[kYard].strData[MapLoadData::CHARA_LABEL] = "-1";
  Field().MapDataSC = maps;
  Field().SetMapChange(kYard);
  driver.Wait(200);
  // Opening the map and drawing a frame run the code that would otherwise count on tiles being
  // there.
  driver.Press("L");
  driver.Screenshot();
  const std::string errors = driver.log.TakeErrors();
  EXPECT_THAT(errors, HasSubstr("has no tiles"));
  EXPECT_THAT(errors, HasSubstr("whom map 2 lacks"));
  EXPECT_GT(Field().eventerParent->ChildCount(), 0) << "the records after the stray ones still load";
}

TEST_F(TheField, ComesBackFromABattleAsItWas) {
  Field().TileSetChange(eTileSetKind::Night);
  Data().AddParty(1);
  Characters().SetCharacterPosition(0, 0, 19, 10);
  const auto characters = Characters().CtrlNon.size();
  // With the counter at 0, the next step, from column 19 to 20, starts the battle. Afterwards the
  // counter must have been drawn anew, at 20 or more.
  Characters().CtrlEncounter.at(0)->EncRndData = 0;
  driver.Run("press Right 6\nuntil-scene BattleScene\nfinish-talk\nexpect at 20 10\nexpect followers 1");
  EXPECT_EQ(Field().mapData->TileSetName(), "TileSets/night");
  EXPECT_GE(Characters().CtrlNon.size(), characters);
  EXPECT_GE(Characters().CtrlEncounter.at(0)->EncRndData, 20);
  // The same chip has to come back from the save data, not just from the scene that was left.
  RunPlay("parts/continue.play");
  driver.Run("expect at 20 10");
}

TEST_F(TheField, GivesThePadBackAfterAScriptClosedTheItemList) {
  // X opens the item list, and the script then closes it without any press by the player.
  driver.Run("walk-to 6 9\npress X\nevent ev_yard interruption\nwait 5");
  EXPECT_FALSE(Ui().IsUIActive(eUIKind::Canvas_List_Item));
  player.FinishTalk();
  player.usesPad = true;  // Beside a keyboard, as a mouse is.
  player.WalkTo(kStart);
}

TEST_F(TheField, ShowsTheFixedPadAtOnceWhenChosenDuringADragOrItsFadeOut) {
  VirtualPadController& pad = *Field().padCtrl;
  const CanvasGroup& canvas = *pad.GetNode().GetComponentInParent<CanvasGroup>();
  Data().SetSysPadAlpha(0.7f);
  // Read back rather than taken as 0.7f, so that the exact comparisons below use the value as the
  // game holds it.
  const float stored = Data().SysPadAlpha();
  // The lowest opacity among the pad's parts; a single part that is still fading is enough to fail
  // the test.
  const auto faintestPart = [&] {
    float alpha = 1;
    for (auto part : BasePad::kParts)
      alpha = std::min(alpha, pad.GetPadPartsObject(part)->GetComponent<Image>()->color.a);
    return alpha;
  };
  constexpr Vec2 from{700, 400}, to{760, 400};

  // Frames between the release and the switch, of the nine that the fade-out lasts; -1 switches during the drag.
  for (int sinceRelease : {1, 4, 8, -1}) {
    // Each round goes back to the other kind of pad first, then drags it 60 units to the right.
    Field().ChangePad(false);
    Input::FeedTouch({0, from, TouchPhase::Began});
    driver.Wait();
    Input::FeedTouch({0, to, TouchPhase::Moved});
    driver.Wait();
    if (sinceRelease > 0) {
      Input::FeedTouch({0, to, TouchPhase::Ended});
      driver.Wait(sinceRelease);
      ASSERT_TRUE(pad.padOption.isRunFade) << sinceRelease;
    }
    Field().ChangePad(true);
    // Twenty frames outlast the nine of the fade-out, so a fade that kept running after the switch
    // would be caught.
    for (int frame = 1; frame <= 20; ++frame) {
      driver.Wait();
      ASSERT_TRUE(pad.IsActive()) << sinceRelease << ", then " << frame;
      ASSERT_EQ(canvas.alpha, stored) << sinceRelease << ", then " << frame;
      ASSERT_EQ(faintestPart(), stored) << sinceRelease << ", then " << frame;
    }
  }
}

TEST_F(TheField, KeepsTheMinimapsMarkerOnTheLeader) {
  const MinimapController& minimap = *Field().MinimapCtrl();
  // Two chips far apart also reveal a wrong scale, which a single one could hide.
  for (Chip chip : {Chip{1, 1}, Chip{15, 12}}) {
    player.WalkTo(chip);
    const Rect picture = minimap.SelfImage->GetNode().WorldRect();
    const Vec2 share = (Vec2(minimap.PlayerImage->GetNode().WorldPosition()) - picture.Min()) / picture.Size();
    // A chip's centre lies half a chip in: chip 1 should be found 1.5 chips from the left. Rows
    // count downward while world y grows upward, hence 1 - share.y below.
    EXPECT_NEAR(share.x * Field().mapData->Width(), chip.x + 0.5f, 0.1f);
    EXPECT_NEAR((1 - share.y) * Field().mapData->Height(), chip.y + 0.5f, 0.1f);
  }
}

TEST_F(TheField, DrawsNothingForAMapIconThatTheSheetLacks) {
  auto maps = std::make_shared<MapData>(*Field().MapDataSC);
  // Icon 99 lies beyond the sheet. Its node may exist, but its image must have no sprite.
  maps->LoadData[kYard].iconData = {{99, 0, 1, 1}, {0, kSolved, 2, 2}};
  Field().MapDataSC = maps;
  driver.Press("L");
  const Node& last = *Field().BigMapIconList.back();
  EXPECT_EQ(last.GetComponent<Image>()->sprite, nullptr);
}

TEST_F(TheField, KeepsItsButtonsSilentAndDeadWhileAScriptRuns) {
  std::string& heard = AudioManager::Instance()->NextSeName;
  driver.Run("event ev_yard idle");
  // The script's own sounds are cleared away, so that whatever is heard next comes from the tap.
  heard.clear();
  driver.TapNode("GuideButton");
  EXPECT_EQ(heard, "");
  driver.Run("until-free\nexpect arrows 0");
  driver.TapNode("GuideButton");
  EXPECT_NE(heard, "");
}

TEST_F(TheField, AddsAStarAMinuteUntilThereAreThirty) {
  // One below the limit, so a single star both tests the timer and stops it. The 3800 frames are a
  // little more than a minute at sixty a second.
  Data().SetHeroPoint(29);
  driver.Run("until-text \"★ + 1\" 3800\nwait 2");
  EXPECT_TRUE(driver.Shows("30"));
  const Image& hand = *NodeAt("CanvasField/TimerIcon/SecondIcon").GetComponent<Image>();
  EXPECT_EQ(hand.color, Field().TimerDisableColor);
  // The notice has to go away again and not stay on the screen.
  driver.Run("until-no-text \"★ + 1\" 50");
}

TEST_F(TheField, RecordsTheClearAndLeadsThroughTheRatingPromptToTheTitle) {
  // Different fates await the two values: the stars are carried into the new game, while the gold
  // starts again from 0.
  Data().SetHeroPoint(12);
  Data().SetUserGold(500);
  driver.Run("event ev_yard ending\nwait 10");
  // Counted before the press, so that earlier plugin calls do not matter.
  const auto calls = driver.pluginCalls.size();
  driver.Press("A");
  EXPECT_EQ(driver.pluginCalls.size(), calls + 1) << "Yes opens the store, and the prompt stays";
  driver.Run(
      "press Left\npress A\nuntil-text \"Return to the Title?\" 1\ntap-text Cancel\npress Left\npress A\npress A");
  // The restart makes the checks below read what was written to the save data, not what was left
  // in memory.
  driver.Run("until-scene TitleScene 200\nrestart\nuntil-scene TitleScene\nwait 5");
  EXPECT_TRUE(Data().SysGameClear() && Data().NewGamePlus());
  EXPECT_EQ(Data().HeroPoint(), 12);
  EXPECT_EQ(Data().UserGold(), 0);
}

}  // namespace

}  // namespace vellmoor
