/*
 * Works the debug overlay by tapping its buttons and moving its sliders, then checks its labels
 * against the state of the controller, the game data and the field. Most tests enter the yard
 * first and then go from page to page with Open and Tap. Debug().PathNow names the page on show,
 * and the helpers for closing, for list entries and for labels all start from it, so they are only
 * right for the page that is open. Slide and At take a full path instead and also reach pages that
 * are not open.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "battle/BattleScene.h"
#include "debug/DebugSupport.h"
#include "debug/buttons/DebugMethodButton.h"
#include "debug/lists/DebugScroll.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/encounters/EncountData.h"
#include "field/maps/MapData.h"
#include "framework/effects/EffectManager.h"
#include "framework/pad/VirtualPadController.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using namespace debug_support;
using testing::ElementsAre;

/// The real overlay over a game in the test yard.
class DebugMenu : public EngineTest {
 protected:
  DebugMenu() : EngineTest({.engine = {.debugMenu = true}, .game = "yard"}) {}

  void EnterYard() {
    StartGame();
    driver.Run("include parts/start-game.play\nuntil-free");
  }
  /// Opens the overlay afresh, and taps those buttons.
  void Open(std::initializer_list<const char*> buttons) {
    // The button that opens the overlay sits on the Off page, so an open overlay has to be closed
    // first or the tap below would wait in vain.
    if (Debug().IsDebugProc) Close();
    driver.TapNode("Off/Debug");
    Tap(buttons);
  }
  // TapNode waits until its button can be reached, so no pause is needed where one tap brings up
  // the page of the next.
  void Tap(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) driver.TapNode(button);
  }
  void Close() { driver.TapNode(Debug().PathNow + "/Close"); }

  template <class T>
  static T& At(const std::string& path) {
    // The path starts below the overlay's root object. A wrong one throws with its name instead of
    // leading to a null reference.
    T* found = Debug().DebugObject->Find<T>(path);
    return found ? *found : throw std::runtime_error("the overlay has no " + path);
  }
  // The node that holds the entries of the open page's list; each entry is named by its index,
  // from 0.
  static Node& List() { return *Debug().GetChild(Debug().PathNow); }
  static DebugMethodButton& Entry(int index) { return *List().Find<DebugMethodButton>(std::to_string(index)); }
  // Goes through the whole list, and an entry without a label counts as an empty string, so an
  // index here matches an entry's only where each has one text.
  static std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const Text* text : List().GetComponentsInChildren<Text>()) labels.push_back(text->text);
    return labels;
  }
  /// Returns what its label then says.
  static std::string Slide(const std::string& path, float value) {
    // Sets the value directly rather than by a drag, so the page need not be on show.
    At<Slider>(path + "/Slider").SetValue(value);
    return At<Text>(path + "/Value").text;
  }
};

TEST_F(DebugMenu, SwitchesSetTheirValueLabelAndColour) {
  struct Switch {
    const char *page, *button, *onLabel;
    // A pointer to the member lets one loop read a different flag for each row.
    bool DebugController::*value;
  };
  using D = DebugController;
  // The label does not always say On for a set flag: with the Collision flag true, it reads Off.
  const Switch switches[] = {
      {"GoField", "Collision", "プレイヤー衝突判定 Off", &D::IsDebugMainPlayerColl},
      {"GoField", "NoEncounters", "エンカウントなし", &D::IsDebugEncountCansel},
      {"GoBattle", "PartyInvincible", "味方無敵 On", &D::IsDebugPlayerInvincible},
      {"GoBattle", "EnemyInvincible", "敵無敵 On", &D::IsDebugEnemyInvincible},
      {"GoBattle", "PartyDeath", "味方一撃死 On", &D::IsDebugPlayerDeath},
      {"GoBattle", "EnemyDeath", "敵一撃死 On", &D::IsDebugEnemyDeath},
      {"GoBattle", "EffectSpeed", "BattleSpeed エフェクト反映 On", &D::IsDebugBattleSpeedEffect},
      {"GoBattle", "DamageSpeed", "BattleSpeed ダメージ数値反映 On", &D::IsDebugBattleSpeedDamage},
      {"GoBattle", "Calculation", "Calculation view", &D::IsDebugViewState}};
  EnterYard();
  for (const Switch& one : switches) {
    Open({one.page});
    auto& button = At<DebugMethodButton>(Debug().PathNow + "/Buttons/" + one.button);
    // Read before the first tap, so each switch has to start off. The second tap must then bring
    // this very label back.
    const std::string offLabel = button.SelfText()->text;
    for (const bool isOn : {true, false}) {
      Tap({one.button});
      EXPECT_EQ(Debug().*one.value, isOn) << one.button;
      EXPECT_EQ(button.SelfText()->text, isOn ? one.onLabel : offLabel);
      EXPECT_EQ(button.GetComponent<Graphic>()->color, D::GetButtonColor(isOn));
    }
  }

  Open({"AutoSkip", "FpsMode", "DebugButton"});
  EXPECT_TRUE(Debug().IsDebugMessageAutoSkip);
  EXPECT_EQ(Time::syncCount, 2);
  // The button is all but invisible now, yet the next Open still has to be able to tap it.
  EXPECT_FLOAT_EQ(At<Graphic>("Off/Debug").color.a, 0.01f);

  Open({"GoBattle", "GoEnemyAction", "Action2", "Action4", "Action2"});
  // The label is one above the stored value, so 3 is shown as 4. Tapping the chosen action again
  // puts back -1, for none.
  EXPECT_EQ(Debug().DebugSetEnemyAction, 3);
  driver.TapText("敵アクション指定：4");
  EXPECT_EQ(Debug().DebugSetEnemyAction, -1);
}

TEST_F(DebugMenu, SlidersShowAndSetTheirValues) {
  EnterYard();
  const FieldScene& field = *FieldScene::Current();
  // Taken before any slider moves, as the zoom is checked against the height at the start.
  const float viewHeight = Camera::Main()->orthographicSize;
  EXPECT_EQ(Slide("Field/Sliders/Zoom", 1.28f), "1.28");
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 2 * viewHeight);
  // The label drops the fraction while the value keeps it. Further down, 3.9 is cut to 3 in both.
  EXPECT_EQ(Slide("Field/Sliders/TurnBack", 33.5f), "33 %");
  EXPECT_EQ(CharacterManager::Instance()->moveChangeDirDis, 33.5f);
  EXPECT_EQ(Slide("Field/Sliders/Slide", 3.9f), "3 回");
  EXPECT_EQ(CharacterManager::Instance()->frontCollCheckAround, 3);
  Slide("Field/Sliders/Speed", 3);
  // One slider sets the speed and both of its bounds, and the vectors compare the three at once.
  const auto& move = *field.mainPlayer->GetComponent<CharacterMoveCustom>();
  EXPECT_EQ(Vec3(move.speed, move.speedMin, move.speedMax), Vec3(3));

  // Screen distance for one unit of the pad's own distance. Moving the slider to 5 should give
  // five times that, within 2 to allow for rounding.
  const float threshold = field.padCtrl->padActionDistanceScreen / field.padCtrl->moveActionDistance;
  Slide("Pad/Sliders/Threshold", 5);
  EXPECT_NEAR(field.padCtrl->padActionDistanceScreen, 5 * threshold, 2);

  // Holds the addresses of the targets, so that each is read after its slider has moved.
  const std::tuple<const char*, float, const char*, const float*> plain[] = {
      {"Field/Sliders/Chip", 0.0005f, "0.0005000", &Debug().DebugMapAdd},
      {"Battle/Sliders/Wait", 0.5f, "0.50 倍", &Debug().DebugBattleWaitRate},
      {"Battle/Sliders/Speed", 2, "2.00 倍", &Debug().DebugBattleSpeed},
      {"Battle/Sliders/Exp", 3, "3.00 倍", &Debug().DebugGetExpRate},
      {"Battle/Sliders/Gold", 4, "4.00 倍", &Debug().DebugGetGoldRate},
      {"Pad/Sliders/Edge", 70, "70", &field.padCtrl->drawRectRange},
      {"Pad/Sliders/FadeIn", 0.25f, "0.250 秒", &field.padCtrl->padOption.fadeInTime},
      {"Pad/Sliders/FadeOut", 0.75f, "0.750 秒", &field.padCtrl->padOption.fadeOutTime}};
  for (const auto& [path, value, label, target] : plain) {
    EXPECT_EQ(Slide(path, value), label);
    EXPECT_EQ(*target, value) << path;
  }

  // The yard's zone has the high rate, whose most steps stay 30.
  EXPECT_EQ(Slide("Enc/Sliders/HighMin", 60.7f), "60 歩");
  EncountData& zone = *CharacterManager::Instance()->CtrlEncounter.front();
  // Draws the number of steps anew. With the fewest at 60 and the most at 30 there is no room for
  // chance, so the result is certain to be 60.
  zone.SetRndData();
  EXPECT_EQ(zone.EncRndData, 60);
}

TEST_F(DebugMenu, OnTheTitleWhatNeedsTheFieldDoesNothing) {
  BootToTitle();
  for (const std::string path : {"Field/Sliders/Zoom", "Field/Sliders/Lag", "Field/Sliders/Speed",
                                 "Field/Sliders/TurnBack", "Field/Sliders/Slide", "Pad/Sliders/Threshold",
                                 "Pad/Sliders/Edge", "Pad/Sliders/FadeIn", "Pad/Sliders/FadeOut"}) {
    // With no field to act on, a slider must leave its label as it was.
    const std::string before = At<Text>(path + "/Value").text;
    EXPECT_EQ(Slide(path, 0.9f), before) << path;
  }
  for (const char* page : {"GoMap", "GoEnc"}) {
    Open({"GoField", page});
    EXPECT_EQ(List().ChildCount(), 0) << page;
  }
  Open({"GoEvent", "Content/0"});
  // In the yard, choosing an event goes back to the On page; here the tap leaves the list open.
  EXPECT_EQ(Debug().PathNow, "Event");
}

TEST_F(DebugMenu, CanStillBeClosedWhenKeysStartTheGameBeneathIt) {
  EnterYard();
  // Saves to the first slot and loads it again, which sends the game to the title while the
  // overlay stays open.
  Open({"GoSave", "Content/0", "Save/Back", "GoLoad", "Content/0"});
  // The keys reach the title beneath the overlay, so the field is back before Close is tapped.
  driver.Run("until-scene TitleScene\nwait 150\npress A\npress A\nuntil-scene FieldScene");
  Close();
  driver.Run("until-free");
}

TEST_F(DebugMenu, TheFlagListScrollsToItsLastFlag) {
  EnterYard();
  Open({"GoFlag"});
  EXPECT_EQ(Labels().front(), "1");
  for (int drag = 0; drag < 14; ++drag) driver.Drag({600, 100}, {600, 600}, 4);
  // The drags are short and quick, so the list may still be gliding; a tap on a moving entry could
  // miss.
  driver.Wait(120);
  EXPECT_FALSE(driver.Shows("640"));
  // A text that matches exactly is preferred to one that only contains the number.
  driver.TapText("639");
  EXPECT_TRUE(Events().CheckFlag(639));

  // Entries count from 0 and flags from 1, so flag 40 is entry 39. It is set beforehand to show
  // that a tap also clears a flag.
  Events().ms_EV_EF_ON(40);
  Open({"GoFlag", "Content/39"});
  EXPECT_FALSE(Events().CheckFlag(40));
}

TEST_F(DebugMenu, ChangesLevelsItemsTimeAndStars) {
  EnterYard();
  // A stored level of -1 makes the initial level count, so one step up from 7 gives 8. Member 0
  // goes down by ten and stops at 1.
  Data().dataChara[1][SDH::SD_CHAR_LEVEL] = -1;
  Data().charData[1][DLDH::CH_INIT_LV] = 7;
  const int gold = Data().UserGold(), stars = Data().HeroPoint();
  Open({"GoData", "Member1/Up", "Member0/Down10", "MoreHour", "MoreStars10"});
  EXPECT_EQ(std::pair(Data().GetLevel(0), Data().GetLevel(1)), std::pair(1, 8));
  EXPECT_TRUE(driver.Shows("名前：" + Data().charStr[1][DLDH::CH_STR_NAME] + "\nLevel : 8"));
  EXPECT_EQ(std::tuple(Data().UserPlayTime() / 3600, Data().UserGold(), Data().HeroPoint()),
            std::tuple(1, gold, stars + 10));

  const auto records = Data().dataChara;
  // Called directly, with numbers that no tap would deliver: each must leave the records exactly
  // as they were.
  for (const int outside : {-11, 9 * 256, 1 << 20}) {
    auto& button = At<DebugMethodButton>("Data/Levels/Member0/Up");
    button.SelfNumber = outside;
    button.ChangeCharaLevel();
  }
  EXPECT_EQ(Data().dataChara, records);

  Data().SetItem(0, 0);
  Data().SetItem(1, 5);
  // Plus10 and Minus1 choose the amount, which then goes to one entry or to every one. Item 0 goes
  // from 0 to 10 and then 9, item 1 from 5 to 4.
  Open({"GoItem", "Plus10", "Content/0", "Minus1", "Every"});
  EXPECT_EQ(std::pair(Data().GetItem(0, true), Data().GetItem(1, true)), std::pair(9, 4));
  EXPECT_EQ(Labels().front(), "0：" + Data().itemStr[0][DLDH::IT_STR_NAME] + "\n所持数：9個");
}

TEST_F(DebugMenu, ASlotLightsOnlyOnceWrittenAndLoadsBackToTheTitle) {
  EnterYard();
  driver.Run("walk-to 5 7");
  Data().SetUserGold(321);
  // Nothing can be created below /dev/null, as it is not a folder, so the save fails. The exchange
  // keeps the real path for later.
  const std::filesystem::path saves = std::exchange(SaveFolder::path, "/dev/null/saves");
  Open({"GoSave", "Content/3"});
  EXPECT_FALSE(Entry(3).IsToggle);
  // Discards what the failed save logged; otherwise the next script line would fail because of it.
  driver.log.TakeErrors();
  SaveFolder::path = saves;
  Tap({"Content/3", "Content/4"});
  EXPECT_TRUE(Entry(3).IsToggle);

  // Removes just one part of slot 4, which must be enough to make it impossible to load.
  Data().DeleteSaveData(FileOfSlot(4), SDH::SD_KIND_PANEL, false);
  // Differs from the saved 321, so the gold at the end can only have come from the slot.
  Data().SetUserGold(0);
  Close();
  // Leaves a talk open, to show that loading ends it and does not carry it over to the title.
  driver.Run("event ev_debug sample_talk\nuntil-text \"The quick\"");
  Open({"GoLoad"});
  EXPECT_FALSE(driver.FindTappableNode("Content/4"));
  Tap({"Content/3", "Load/Back"});
  Close();
  driver.Run("until-scene TitleScene\nwait 150");
  EXPECT_FALSE(driver.Shows("The quick"));
  driver.Run("tap 667 600\ntap-text Continue\nuntil-free\nexpect gold 321\nexpect at 5 7");
}

TEST_F(DebugMenu, ChangesTheMapEvenInTheMiddleOfATalk) {
  EnterYard();
  // Changes a copy and swaps it in, so the map table that the field was given stays untouched.
  auto maps = std::make_shared<MapData>(*FieldScene::Current()->MapDataSC);
  // A map without tile data gets an empty label and cannot be tapped.
  maps->LoadData[1].data[MapLoadData::TILE_DATA] = -1;
  FieldScene::Current()->MapDataSC = maps;
  Open({"GoEvent"});
  driver.TapText("sample_talk");
  // The overlay goes back to its On page once the event is chosen, and has to be closed before the
  // talk is read.
  EXPECT_EQ(Debug().PathNow, "On");
  Close();
  driver.Run("until-text \"The quick\"");

  Open({"GoField", "GoMap"});
  EXPECT_EQ(Labels()[1], "");
  EXPECT_FALSE(driver.FindTappableNode("Content/1"));
  EXPECT_EQ(Labels()[2], "2 : yard");
  EXPECT_TRUE(Entry(2).IsToggle);
  Tap({"Content/10"});
  Entry(0).ChangeMap();  // A second change would pull the characters from under the first.
  Close();
  driver.Run("until-free\nexpect map 10");
  EXPECT_FALSE(driver.Shows("The quick"));
}

TEST_F(DebugMenu, ForcesAnEncounterAndLaysStatesOnTheChosenSides) {
  EnterYard();
  Open({"GoField", "GoEnc"});
  ASSERT_EQ(Labels().size(), 3u);
  // Copied before the tap, since the overlay is closed by the time the battle's enemies are
  // compared with it.
  const std::vector<int> enemies = List().GetComponent<DebugScrollEncount>()->RowOf(1)->EnemyID;
  EXPECT_THAT(Labels()[1], testing::EndsWith(fmt::format("\n敵番号：{}\n", enemies.front())));
  Tap({"Content/1"});
  Close();
  driver.Run("until-command");
  EXPECT_EQ(Data().TableEnemyID, enemies);

  Open({"GoBattle", "Buttons/Critical", "GoState", "Poison", "Sides/Enemy", "Venom", "DefenceDown", "Sides/Party",
        "DefenceUp"});
  EXPECT_TRUE(Data().nextCritical);
  // No side is chosen when Poison is tapped, so it does not reach the enemy. Venom and the lowered
  // defence go to the enemy alone. Choosing the party adds it to the enemy, so the raised defence
  // goes to both: 0 + 3 = 3 for the party, and back to 0 for the enemy.
  EXPECT_THAT(Data().btBF, ElementsAre(ElementsAre(0, 3, 0, 0, 0), ElementsAre(0, 0, 0, 0, 0)));
  const auto states = Data().btST;
  EXPECT_EQ(std::tuple(states[1][GDH::ST_PO], states[1][GDH::ST_VE], states[0][GDH::ST_VE]), std::tuple(0, 1, 0));

  const auto buffs = Data().btBF;
  auto& button = At<DebugMethodButton>("State/States/Poison");
  // Numbers that stand for no state or buff here; StateOn must leave both tables as they were.
  for (const int ignored : {-1, 17, 18, 29, 40}) {
    button.SelfNumber = ignored;
    button.StateOn();
  }
  EXPECT_TRUE(Data().btST == states && Data().btBF == buffs);
}

TEST_F(DebugMenu, PlaysAnEffectInTheMiddleOfTheView) {
  EnterYard();
  Open({"GoEffect", "Content/8"});
  const EffectManager::EffectViewClass& view = EffectManager::Instance()->viewList.back();
  // The effect has to be playing already, not queued behind something else.
  EXPECT_TRUE(view.isView && !view.isWaiting);
  // Compares x and y only, as the effect may lie at another depth than the view.
  EXPECT_TRUE(Equal(Vec2(view.viewObject->WorldPosition()), Camera::Main()->VisibleRect().Center()));
}

TEST_F(DebugMenu, AFontChangesHiddenTextsToo) {
  // A second font, which the list must not offer: each label there has to contain mplus.
  WriteResource("Fonts/other.yaml", "regular: serif");
  BootToTitle();
  const Text& hidden = At<Text>("Flag/Title");
  // Measured before the change, as a new font shows in the width. The Flag page is not open in
  // this test, so the text stays hidden throughout.
  const float width = hidden.PreferredWidth();
  Open({"GoBeta"});
  EXPECT_THAT(Labels(), testing::Each(testing::HasSubstr("mplus")));
  driver.TapText("mplus-1-code");
  EXPECT_NE(hidden.PreferredWidth(), width);
}

}  // namespace
}  // namespace vellmoor
