// The turn machine in the real scene: the order of things, and the places where a battle could hang or go astray.
#include "battle/ArenaTest.h"
#include "battle/turns/BattleEventerManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/effects/EffectManager.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Tests here bring the real scene into a chosen battle, give commands through the fighter or the
// driver, and then read the game's own state: hit points, counters, gold and what is on screen.
// Where the order of things matters, RecordActions must be called before the round is played,
// because it hears only of actions shown after it is installed.
class BattleTurns : public ArenaTest {
 protected:
  /// From now on, lists each action as it starts to be shown: "side:code".
  void RecordActions() {
    // The closure is mutable so that showing survives from one frame to the next. An action stays
    // up for many frames but is listed only in the first.
    driver.afterFrame = [this, showing = std::string()]() mutable {
      std::string now;
      if (BattleScene::Current() && Battle().TurnState() == BTSH::TURN_TALK_OF) {
        now = fmt::format("{}:{}", Battle().exData[BattleScene::I_PLAYER_KIND],
                          Battle().exData[BattleScene::I_TALK_PREV_ACTION]);
      }
      if (!now.empty() && now != showing) actions.push_back(now);
      // This is stored even when empty. The gap between two actions is what lets the same action,
      // shown twice running, be listed twice.
      showing = now;
    };
  }

  // Expects the offer of recovery to come up, and returns only when its last text has gone, so
  // that the next step does not act on the menu.
  void BuyRevival() { driver.Run("tap-text Recover\ntap-text Yes\nuntil-no-text \"for recovery\""); }

  std::vector<std::string> actions;
};

TEST_F(BattleTurns, RegenerationComesBeforeASidesActionAndPoisonAfterIt) {
  Begin("dummy");
  for (int side : {kParty, kEnemy}) Data().btST[side][GDH::ST_RE] = Data().btST[side][GDH::ST_PO] = 3;
  // The enemy loses its action to this, so that only regeneration and poison move the hit points.
  Data().btST[kEnemy][GDH::ST_PA] = 1;
  RecordActions();
  Round(Guard());
  // Code 4 comes before a side's action and code 8 after it. The list ends with the 4 that opens
  // the party's next turn, so the party has lost to poison and healed again by the time its 200 is
  // checked.
  EXPECT_THAT(actions, ElementsAre("0:5", "0:8", "1:4", "1:3", "1:8", "0:4"));
  EXPECT_EQ(HitPoints(kParty), 200);
  EXPECT_EQ(HitPoints(kEnemy), 950);
}

TEST_F(BattleTurns, ASkippedTurnCostsOnlyTheNextAction) {
  Begin("dummy");
  Battle().SetTurnSkip();
  RecordActions();
  Round(Guard());
  Round(Guard());
  // Without the skip an enemy action would stand between the two of the party. If the skip lasted
  // longer, the 1:10 would be missing.
  EXPECT_THAT(actions, ElementsAre("0:5", "0:5", "1:10"));
}

TEST_F(BattleTurns, AnEnemyPassesOverEmptySlotsAndAttacksWhenAllAreUseless) {
  Begin("caster");  // skill, pass, skill, pass, skill
  Round(Guard());
  Round(Guard());
  EXPECT_EQ(Data().btCount[kEnemy][GDH::BT_COUNT_SK], 2);
  // Two skills in two rounds take slots 0 and 2. The empty slot 1 is passed over without costing a
  // turn, so the counter stands at 3.
  EXPECT_EQ(Battle().exData[BattleScene::I_EN_AC_COUNT], 3);

  Data().TableAction[1] = 42;
  Round(Fighter::Named("Shush"));
  // The skill count must stay where it was, and the attack count alone goes up.
  EXPECT_EQ(Data().btCount[kEnemy][GDH::BT_COUNT_SK], 2);
  EXPECT_EQ(Data().btCount[kEnemy][GDH::BT_COUNT_AT], 1);
}

TEST_F(BattleTurns, ActionsWithoutAnEffectStillShowTheirNumbersAndEnd) {
  Begin("dummy");
  Data().dataChara[0][SDH::SD_CHAR_EQUIP_AT] = -1;
  Round();
  EXPECT_LT(HitPoints(kEnemy), 1000);

  fighter.Give(Fighter::Named("Shrug"));
  driver.Until("the miss", [] { return Battle().isEx[BattleScene::IS_TALK_MISS]; });
  // This wait is the point of the test: a turn with no effect to wait for must still reach the
  // next command.
  driver.Until("the next command", [] { return Battle().IsAwaitingCommand(); });
}

TEST_F(BattleTurns, AnEvadedHitOfAComboLeavesNoMissForALaterAction) {
  Begin("dummy");
  Data().btAB[kEnemy][GDH::AB_AV] = Data().btAB[kParty][GDH::AB_CO] = 50;
  // A lost turn has no blow of its own, so a miss left over from the combo would show up there.
  Data().btST[kEnemy][GDH::ST_PA] = 1;
  fighter.Give({});
  // Let the commands slide away, and script the draws in the last frame of the wait.
  driver.Until("the blow", [] { return Battle().exDataf[BattleScene::F_RUN_INIT_WAIT_TIME] <= Time::Delta(); });
  // The whole scene draws from the same Random. Scripted any earlier, these values could go to
  // something other than the blow.
  Random::Script({0, 0, 99, 99, 99, 1.0});
  driver.Until("the enemy's lost turn", [] {
    return Battle().TurnState() == BTSH::TURN_ON_EFFECT && Battle().exData[BattleScene::I_PLAYER_KIND] == kEnemy;
  });
  // One hit of 6 from 1000 leaves 994; had both landed, less would be left.
  EXPECT_EQ(HitPoints(kEnemy), 994) << "the second hit alone: 10 * 10 / 20 + 1";
  EXPECT_EQ(Battle().exData[BattleScene::I_BT_NUM_VIEW_ID], -1);
}

TEST_F(BattleTurns, TheDefenderAnswersTheAttackersCriticalHit) {
  Begin("caster");
  fighter.Give(Guard());
  // The steps run one after another, so each line must appear after the one before it, with the
  // answer last.
  driver.Run("until-text \"Behind me!\"\nuntil-text Poke!\nuntil-text \"That one hurt!\"");
}

TEST_F(BattleTurns, ALineStaysForTheMessageTimeThatThePlayerChose) {
  struct Case {
    int setting;
    bool isAuto;
    int frames;
  };
  Begin("dummy");
  // The last case shows that auto battle overrides the setting: 2 gives 120 frames by hand but 30
  // here.
  for (const Case& c : {Case{0, false, 30}, {1, false, 60}, {2, false, 120}, {3, false, 1}, {2, true, 30}}) {
    // The pass before ends in the middle of a round, which has to play out first.
    driver.Run("until-command");
    Data().SetSysTalkTime(c.setting);
    fighter.Give(Guard());
    Battle().isEx[BattleScene::IS_AUTO_BATTLE] = c.isAuto;
    driver.Run("until-text \"Behind me!\"");
    int frames = 0;
    // The limit of 200 ends the count for a line that never goes away, and is far enough from 120
    // to fail the check.
    for (; driver.Shows("Behind me!") && frames < 200; ++frames) driver.Wait();
    EXPECT_NEAR(frames, c.frames, 2) << c.setting;
  }
}

TEST_F(BattleTurns, AScriptedLineOfAnUnknownSpeakerHasNoNameOrPicture) {
  driver.Run("event ev_arena boss\nuntil-text \"Who wades\"");
  // Three ways to be unknown: an id that no member has, a negative id, and a side that is neither
  // party nor enemy. All are handed over while an earlier line is up, and must then appear in this
  // order.
  Battle().BattleEventDataSetATTalk(kParty, 999, "A stranger.");
  Battle().BattleEventDataSetATTalk(kEnemy, -1, "A shadow.");
  Battle().BattleEventDataSetATTalk(7, 0, "The wind.");
  for (const std::string line : {"A stranger.", "A shadow.", "The wind."}) {
    driver.Until(line, [&] { return driver.Shows(line); });
    EXPECT_EQ(Part<Text>(eUIKind::Canvas_Battle_Talk, "Window/Name").text, "");
    EXPECT_EQ(Part<Image>(eUIKind::Canvas_Battle_Talk, "Window/Icon").sprite, nullptr);
  }
}

TEST_F(BattleTurns, AnOrderIsPreparedOnceAndAlwaysEnds) {
  constexpr int kWren = 2;
  Data().AddParty(kWren);
  driver.Run("event ev_arena orders\nuntil-text Three.");
  // Pictures go by place in the party, not by character: number 2 joined second, so hers is at
  // index 1.
  EXPECT_EQ(Part<Image>(eUIKind::Canvas_Battle_Talk, "Window/Icon").sprite,
            OriginalTexture::Instance()->PartySprite[1]);
  // An order prepared twice would leave two views waiting.
  EXPECT_EQ(std::ranges::count_if(EffectManager::Instance()->viewList,
                                  [](const auto& view) { return view.isView && view.isWaiting; }),
            1);

  RecordActions();
  driver.Until("the first command", [] { return Battle().IsAwaitingCommand(); });
  EXPECT_THAT(actions, ElementsAre("1:29")) << "the party keeps its turn";
  EXPECT_FALSE(Battle().isEx[BattleScene::IS_PREV_EV]);
  EXPECT_EQ(HitPoints(kParty), 290);
  EXPECT_EQ(Data().btCount[kEnemy][GDH::BT_COUNT_SK], 0) << "an ordered skill is free";
}

TEST_F(BattleTurns, ABattlesEventsAllLoadInOneStep) {
  const auto& events = BattleEventerManager::Instance()->eventList;
  driver.Run("event ev_arena orders");
  // The size is read as soon as the list is no longer empty, so loading spread over several steps
  // would show 1 or 2 here.
  driver.Until("the first event", [&] { return !events.empty(); });
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(BattleTurns, AScanThatWasBrokenOffSkipsNoEventOfTheNextTiming) {
  Begin("orders");
  // Gold marks which events have run. It must grow from 1 to 2 over the round, though the scan
  // before it was broken off.
  EXPECT_EQ(Data().UserGold(), 1);
  Round(Guard());
  EXPECT_TRUE(Data().IsCheckSleep(kEnemy));
  EXPECT_EQ(Data().UserGold(), 2);
}

TEST_F(BattleTurns, ARevivalAfterADeadlyOrderGoesOnAsNormal) {
  driver.Run("event ev_arena supplies\nwait 5\nevent ev_arena doom");
  BuyRevival();
  driver.Until("a command", [] { return Battle().IsAwaitingCommand(); });
  EXPECT_EQ(Data().UserGold(), 2) << "the events before the party's action start from the first again";
  RecordActions();
  Round();
  // Poison that outlived the revival would add a 0:8 after the party's action.
  EXPECT_THAT(actions, ElementsAre("0:5", "1:10"));
  EXPECT_EQ(HitPoints(kParty), 200) << "the poison of the deadly blow is gone for good";
}

TEST_F(BattleTurns, WhenBothSidesFallTheBattleIsLostButARevivalWinsIt) {
  driver.Run("event ev_arena supplies\nwait 5");
  Begin("dummy");
  // One command fells both sides. The offer of recovery shows that the battle counted as lost;
  // with the party up again and the enemy still down, EXP must follow.
  fighter.Give(Fighter::Named("Last Blast"));
  BuyRevival();
  driver.Run("until-text EXP");
  EXPECT_EQ(Data().HeroPoint(), 4);
}

TEST_F(BattleTurns, AnEscapeSucceedsOnADrawBelowEighty) {
  Begin("dummy");
  // The two draws pin the limit from both sides. The failure comes first because a success ends
  // the battle.
  for (auto [draw, text] : {std::pair{80, "You couldn't escape!"}, {79, "You escaped!"}}) {
    driver.Run("until-command\ntap-text Escape\nuntil-text \"from the enemy\"\nwait 2");
    // The enemy's twitching draws too, so it is held still.
    Part(eUIKind::Canvas_Battle_Enemy, ".").SetActive(false);
    Random::Script({static_cast<double>(draw)});
    driver.TapText("Yes");
    EXPECT_TRUE(driver.Shows(text));
    Part(eUIKind::Canvas_Battle_Enemy, ".").SetActive(true);
  }
  const int hitPoints = HitPoints(kParty);
  EXPECT_LT(hitPoints, 200) << "the failure cost a turn";
  fighter.Fight();
  // What the failed try cost is carried out of the battle.
  EXPECT_EQ(Data().GetPartyHP(), hitPoints);
}

TEST_F(BattleTurns, TheFieldComesBackAsItWas) {
  // Walking off first makes the place worth comparing, since the party no longer stands where the
  // event put it.
  driver.Run("event ev_arena company\nwait 10\npress Up 30\nwait 30");
  const auto place = FieldScene::Current()->PlayerChip();
  Begin("slime");
  Data().btAB[kParty][GDH::AB_HP] = 123;
  Data().btAB[kEnemy][GDH::AB_HP] = 1;
  driver.Run("fight\nuntil-free\nexpect followers 3\nexpect hp 123");
  EXPECT_EQ(FieldScene::Current()->PlayerChip(), place);
  EXPECT_TRUE(OriginalTexture::Instance()->StIconSprite.empty());
}

TEST_F(BattleTurns, GivingUpAScriptedBattleEndsItsScript) {
  driver.Run("event ev_arena saved\nwait 10");
  Begin("ogre");
  fighter.Give({});
  driver.Run("tap-node DefeatChoices/Title\ntap-node Check/Window/Yes\nuntil-scene TitleScene\nwait 60");
  EXPECT_FALSE(SceneChangeDataHold::Instance()->IsBattleAfterFadeIn) << "or a later battle would end covered";
  // Loading the game and waiting gives a script that was still alive the time to set its flag.
  driver.Run("wait 120\npress A\ntap-text Continue\nuntil-free\nwait 30");
  EXPECT_FALSE(GEvent::Instance()->CheckFlag(511)) << "the script went on as after a victory";
}

TEST_F(BattleTurns, ARetryRestoresItemsAndFlagsButNotStars) {
  driver.Run("event ev_arena supplies\nwait 5");
  Begin("ogre");
  const auto bag = Data().dataItem;
  // Set after the battle began, so a retry has to take it back.
  GEvent::Instance()->ms_EV_EF_ON(505);
  driver.Run("tap-text Critical\ntap-text Yes\nuntil-no-text \"next attack\"\nbattle-use Broth\nuntil-text Retry");
  // Proves that the Broth was really used; otherwise the comparison after the retry would show
  // nothing.
  EXPECT_NE(Data().dataItem, bag);

  driver.Run("tap-text Retry\ntap-text Restart\nuntil-no-text Retry\nuntil-command");
  EXPECT_EQ(Data().dataItem, bag);
  EXPECT_FALSE(GEvent::Instance()->CheckFlag(505));
  EXPECT_EQ(HitPoints(kParty), 200);
  // The star spent on the critical hit stays spent, even though the hit itself is gone.
  EXPECT_EQ(Data().HeroPoint(), 4);
  EXPECT_FALSE(Data().nextCritical);
}

}  // namespace
}  // namespace vellmoor
