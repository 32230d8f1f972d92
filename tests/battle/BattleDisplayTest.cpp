// What the battle shows: the enemies' places, the gauges, the numbers, the icons and the results window.
#include "battle/ArenaTest.h"
#include "battle/display/BattleNumberCreator.h"
#include "battle/display/GaugeNumberCreator.h"
#include "battle/display/ResultUIController.h"
#include "battle/display/StateIconCreator.h"
#include "debug/DebugController.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Folders.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class BattleDisplay : public ArenaTest {
 protected:
  static Node& EnemyGauge(const std::string& path) { return Part(eUIKind::Canvas_Battle_EnemyState, "Group1/" + path); }
  // Measured from the middle of the screen and in child order, so the order of creation is checked
  // along with the places.
  static std::vector<float> ChildrenX(const Node& parent) {
    std::vector<float> places;
    for (const Node* child : parent.Children())
      places.push_back(child->WorldPosition().x - Screen::Bounds().Center().x);
    return places;
  }
};

TEST_F(BattleDisplay, EnemiesLineUpAroundTheCentreAndMoveAboutTheirPlaces) {
  driver.Run("event ev_arena crowd\nuntil-scene BattleScene\nwait 60");
  const Node& enemies = Part(eUIKind::Canvas_Battle_Enemy, ".");
  // Four places 333.5 apart, even about the centre. The first two enemies take the inner pair and
  // the next two the outer one.
  const auto places = Pointwise(FloatNear(0.01f), {-166.75f, 166.75f, -500.25f, 500.25f});
  EXPECT_THAT(ChildrenX(enemies), places);
  EXPECT_THAT(ChildrenX(Part(eUIKind::Canvas_Battle_EnemyParent, "EnemyShadow")), places);

  const Vec3 walkerHome = enemies.Child(0)->position, flierHome = enemies.Child(1)->position;
  float walkerReach = 0, flierReach = 0;
  // Sampling one frame at a time catches the furthest point of the motion, which a longer wait
  // could step over.
  for (int frame = 0; frame < 3600; ++frame) {
    driver.Wait();
    walkerReach = std::max(walkerReach, Length(enemies.Child(0)->position - walkerHome));
    flierReach = std::max(flierReach, Length(enemies.Child(1)->position - flierHome));
  }
  EXPECT_NEAR(walkerReach, 7, 2.01);
  EXPECT_NEAR(flierReach, 21, 5.01);
}

// Derived from EngineTest because ArenaTest fixes its own options, so the test has to enter the
// arena itself.
class NarrowBattle : public EngineTest {
 protected:
  NarrowBattle() : EngineTest({.engine = {.width = 1000}, .game = "arena"}) {}
};

TEST_F(NarrowBattle, EffectsShrinkWithTheEnemies) {
  StartGame();
  RunPlay("parts/enter-arena.play");
  driver.Run("event ev_arena slime\nuntil-command");
  // The window is 1000 wide, yet the camera still covers 1334 pixels' worth of the scene.
  EXPECT_NEAR(Camera::Main()->VisibleRect().width * kPixelsPerUnit, 1334, 1);
}

TEST_F(BattleDisplay, DamageDropsTheBarAtOnceWhileTheDigitsCountDown) {
  Begin("dummy");
  // The skill takes 30, which leaves the 1 that the next wait looks for.
  Data().btAB[kEnemy][GDH::AB_HP] = 31;
  fighter.Give(Fighter::Named("Spark"));
  driver.Until("the blow", [] { return HitPoints(kEnemy) == 1; });
  const GaugeNumberCreator& digits = *EnemyGauge("HitPointNumber").GetComponent<GaugeNumberCreator>();
  const Node& trail = EnemyGauge("BarBack/BarRect/BarFront/BarDamage");
  driver.Wait(18);  // Half of the scene's damageTime.
  EXPECT_EQ(EnemyGauge("BarBack/BarRect/BarFront").Size().x, 3) << "a living side always shows some bar";
  // Halfway from 31 to 1.
  EXPECT_NEAR(digits.NumberValue, 16, 1);
  // Half of the 30 lost points is still to run off: 15 points on a bar of 1000 are 0.015 of its
  // width.
  EXPECT_NEAR(trail.Size().x, EnemyGauge("BarBack/BarRect").Size().x * 0.015f, 0.5f);
  // 40 frames in all, past the 36 of the whole countdown.
  driver.Wait(22);
  EXPECT_EQ(digits.NumberValue, 1);
  EXPECT_EQ(digits.GetNode().ChildCount(), 1);
  EXPECT_EQ(trail.Size().x, 0);
}

TEST_F(BattleDisplay, NumbersWaitForTheirReleaseAndAreReused) {
  Begin("dummy");
  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_BATTLE);  // No cue is to release them.
  auto& numbers = Part<BattleNumberCreator>(eUIKind::Canvas_Battle_Damage, "View");
  // A negative number is refused and takes no slot: the next one still gets 0.
  EXPECT_EQ(numbers.CreateNumber(Battle(), -5, BTSH::NORMAL_NUM, 0, {0, 0}), -1);
  EXPECT_EQ(numbers.CreateNumber(Battle(), 120, BTSH::HEAL_NUM, 0, {0, 0}), 0);
  EXPECT_EQ(numbers.CreateNumber(Battle(), 7, BTSH::NORMAL_NUM, 2, {0, 0}), 1);
  const Node& first = *numbers.GetNode().Child(0);
  const float step = numbers.MotionCtrl[0].MarginX;
  // Child 0 is the rightmost digit, so child 1 of 120 is the 2, whose sprite is checked next.
  EXPECT_THAT(ChildrenX(first), Pointwise(FloatNear(0.01f), {step, 0.0f, -step}));
  EXPECT_EQ(first.Child(1)->GetComponent<Image>()->sprite, Battle().HealNumSprite[2]);

  // Without a release the numbers stay on view, however long the wait.
  driver.Wait(200);
  EXPECT_TRUE(numbers.IsView(0));
  numbers.PlayWaitingAllAnimation();
  driver.Until("the first to end", [&] { return !numbers.IsView(0); });
  EXPECT_TRUE(numbers.IsView(1)) << "a third hit starts later";
  // Slot 0 is free again and is handed out before a new one, while slot 1 is still in use.
  EXPECT_EQ(numbers.CreateNumber(Battle(), 9, BTSH::NORMAL_NUM, 0, {0, 0}), 0);
}

TEST_F(BattleDisplay, IconsKeepInStepWithTheStatesAndSqueezeIntoTheirRow) {
  Begin("dummy");
  StateIconCreator& icons = *EnemyGauge("BarBack/StateArea").GetComponent<StateIconCreator>();
  fighter.Give(Fighter::Named("Spark"));
  driver.Run("until-text burn\nuntil-text \"Enemy: \"\nuntil-text Thud.\nuntil-command");
  // A state at 0 still stands, with its icon, while the command is awaited. The round given after
  // that clears the row.
  for (int turns : {2, 1, 0}) {
    EXPECT_EQ(Data().btST[kEnemy][GDH::ST_BU], turns);
    EXPECT_EQ(icons.GetStateNowTurn(GDH::ST_BU), turns);
    EXPECT_EQ(icons.GetStateNowTurn(GDH::ICON_KIND_BF + GDH::BF_AT), turns);
    Round(Guard());
  }
  EXPECT_EQ(icons.GetNode().ChildCount(), 0);

  for (int state = 0; state < 10; ++state) icons.AddState(Battle(), state, 1);
  // Ten icons are squeezed to 40 apart, so the tenth is at 9 * 40. The two that remain later
  // return to the full step of 48.
  EXPECT_EQ(icons.GetNode().Child(9)->position.x, 360);
  icons.CancelSkip();
  // The first update brings the counts from 1 to 0, and the second removes what has run out.
  icons.UpdateState(Battle());
  icons.UpdateState(Battle());
  driver.Wait();
  ASSERT_EQ(icons.GetNode().ChildCount(), 2) << "venom and the curse stay, at 0";
  EXPECT_EQ(icons.GetNode().Child(1)->position.x, 48);
}

TEST(BattleIcons, AFullRowAndItsDigitsStayClearOfTheScreensEdgesAtEveryShape) {
  constexpr float kClearance = 8;
  for (const auto& [width, height] : {std::pair{1334, 750}, {1024, 768}, {2560, 1080}, {1000, 750}, {3500, 1500}}) {
    // The size is fixed when a driver is built, so each shape gets its own, which is gone before
    // the next one starts.
    Driver driver({.engine = {.width = width, .height = height}, .game = "arena"});
    StartGame();
    driver.RunFile(ProgramFolder() / "plays/parts/enter-arena.play");
    driver.Run("event ev_arena dummy\nuntil-command");
    const Rect screen = Screen::Bounds();
    for (const eUIKind panel : {eUIKind::Canvas_Battle_PlayerState, eUIKind::Canvas_Battle_EnemyState}) {
      Node& row = *UIManager::Instance()->GetUIChild<Node>(panel, "Group1/BarBack/StateArea");
      for (int state = 0; state < 8; ++state)
        row.GetComponent<StateIconCreator>()->AddState(*BattleScene::Current(), state, 3);
      driver.Wait();
      for (Image* picture : row.GetComponentsInChildren<Image>()) {
        const Rect rect = picture->GetNode().WorldRect();
        // The smallest of the four margins must hold. The search below the row finds the digits'
        // pictures as well as the icons.
        EXPECT_GE(std::min({rect.x, rect.y, screen.XMax() - rect.XMax(), screen.YMax() - rect.YMax()}), kClearance)
            << width << " x " << height << ", " << picture->GetNode().Path();
      }
    }
  }
}

TEST_F(BattleDisplay, TheReadoutShowsTheDebugBuffThatReplacedADebuff) {
  Begin("dummy");
  // A change waits in checkBF until the turn's save commits it. Without that save no debuff would
  // stand for the buff to replace.
  Data().checkBF[kParty][GDH::BF_AT] = GDH::DBF_TURN;
  Data().UpdateBattleDataTurnSave();
  Battle().HRP_AddBuff();
  Battle().HRP_NextCritical();
  DebugController::Instance()->IsDebugViewState = true;
  // The buff adds a fifth: 20 becomes 24.
  driver.Run("until-text \"HP：200 / 200\" 31\nuntil-text \"AT：20 (24)\" 0");
  EXPECT_EQ(Part(eUIKind::Canvas_Battle_PlayerState, "Group1/BarBack/StateArea").ChildCount(), 1);
  // Working out a real blow clears this flag, so the readout must not go the same way.
  EXPECT_TRUE(Data().nextCritical) << "looking does not use it up";
}

class Results : public ArenaTest {
 protected:
  /// The frames that the fill took.
  int Grant(int gold, int exp) {
    ResultUIController& window = *ResultUIController::Find();
    window.InitSetting(false, gold, exp, "", "", false);
    int frames = 0;
    // ProcExpUI answers true once the fill is complete. The bound turns a fill that never ends
    // into a wrong count instead of a hang.
    for (; !window.ProcExpUI() && frames < 1000; ++frames) driver.Wait();
    return frames;
  }
  static std::pair<int, int> LevelAndExp(int member) {
    return {Data().GetLevel(member), Data().dataChara[member][SDH::SD_CHAR_EXP]};
  }
};

TEST_F(Results, EveryMemberGetsAllTheExperienceUpToTheCap) {
  Data().AddParty(1);
  Data().AddParty(2);
  Data().dataChara[1][SDH::SD_CHAR_LEVEL] = 99;
  Data().dataChara[2][SDH::SD_CHAR_LEVEL] = 97;
  Data().SetUserGold(999990);
  // 1 + 123 * 10 is 1231 after 124 frames. The next call pays the last 3 and ends the loop before
  // another frame is counted.
  EXPECT_EQ(Grant(25, 1234), 124) << "one point in the first frame, and then ten in each";
  EXPECT_EQ(LevelAndExp(0), std::pair(25, 34));
  EXPECT_EQ(LevelAndExp(1), std::pair(99, 0));
  // This member climbs from 97 to the cap of 99, and what is left over is dropped.
  EXPECT_EQ(LevelAndExp(2), std::pair(99, 0));
  // The purse stops at its limit, although the window still shows the full 25.
  EXPECT_EQ(Data().UserGold(), 999999);
  EXPECT_TRUE(driver.Shows("25 G"));
  EXPECT_TRUE(driver.Shows("1234 EXP"));
}

TEST_F(Results, AMemberWithoutAPortraitStillGainsAfterABattle) {
  Begin("slime");
  // Removed after the battle has begun, so that the results meet the null sprite.
  OriginalTexture::Instance()->PartySprite[0] = nullptr;
  driver.Run("fight\nuntil-free\nexpect level 2");
}

TEST_F(Results, TheJingleStartsAtFullVolumeAfterTheBattleMusicStopped) {
  Begin("slime");
  while (fighter.AwaitCommand()) fighter.Give({});
  // Stops as soon as the window opens, while the jingle is still the current music.
  driver.Until("the results", [] { return UIManager::Instance()->IsUIActive(eUIKind::Canvas_Battle_Result); });
  const AudioManager& audio = *AudioManager::Instance();
  EXPECT_EQ(audio.NowBgmName, "jingle01");
  EXPECT_FALSE(audio.IsFadeInNow);
  EXPECT_EQ(audio.BgmSource.Volume(), audio.AudioSetting->bgmVolume);
}

TEST_F(Results, TheEndOfTheExperienceTableIsALevelCap) {
  // Two entries allow two steps, from level 1 to 3. They use 20 points, and the other 480 vanish.
  Data().expData = {10, 10};
  Grant(0, 500);
  EXPECT_EQ(LevelAndExp(0), std::pair(3, 0));
}

}  // namespace
}  // namespace vellmoor
