/*
 * Checks the rules by which the game state changes during play, on the small tables of
 * GameDataTest. The aliases all name that one fixture and only sort the tests into groups. A test
 * sets up tables, levels or flags directly through the shared data object, then calls the game's
 * own methods and compares what they work out. Within a test the state carries on from one check
 * to the next, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/FPSManager.h"
#include "framework/locale/LocaleManager.h"
#include "gamestate/GameDataTest.h"
#include "platform/LocalNotification.h"

namespace vellmoor {
namespace {

using Store = GameDataTest;
using Growth = GameDataTest;
using Items = GameDataTest;
using Party = GameDataTest;
using Chapters = GameDataTest;

TEST_F(Store, HoldsValuesWithinTheirLimits) {
  data->SetSysBgmVol(0.57f);
  EXPECT_FLOAT_EQ(data->SysBgmVol(), 0.57f);
  data->SetSysBgmMute(true);
  EXPECT_EQ(data->SysBgmVol(), 0);
  data->SetSysPadSize(4);
  EXPECT_EQ(data->GetSysPadSize(), 20);
  data->SetUserGold(1'200'000);
  EXPECT_EQ(data->UserGold(), 999'999);
  data->SetHeroPoint(-3);
  EXPECT_EQ(data->HeroPoint(), 0);
  // Map rows grow downwards, so a negative y gives a positive row.
  data->SetUserMapPosition({0.36f, -0.60f});
  EXPECT_EQ(std::pair(data->UseMapX(), data->UseMapY()), std::pair(1, 2));

  for (int outside : {-1, 32}) data->SetPanelOn(outside);
  EXPECT_EQ(data->dataPanel[0], 0);
  data->SetGateOn(639);
  EXPECT_TRUE(data->GetGate(639));
  EXPECT_FALSE(data->GetGate(638) || data->GetGate(640));
}

TEST_F(Store, TheLowFrameRateOptionHalvesEitherKindOfPacing) {
  FPSManager& pacing = *FPSManager::Instance();
  data->SetSysFpsLow(true);
  data->UpdateFpsLow();
  EXPECT_EQ(Time::syncCount, 2);
  pacing.frameRateSyncType = FPSManager::eSyncType::NonSync;
  data->UpdateFpsLow();
  // The second call shows that the rate is not halved again: it has to stay at 15.
  data->UpdateFpsLow();
  EXPECT_EQ(Time::targetFrameRate, 15);
}

TEST_F(Store, StarsComeBackByTheMinuteUpToThirty) {
  const auto play = [this](float seconds) {
    FPSManager::Instance()->Duration = seconds;
    data->UpdatePlayTime();
    return data->HRPRecProc();
  };
  // One star short of the limit. The minute fills up over three calls and brings the thirtieth
  // star; after that recovery stops, and the seconds beyond the minute are not kept.
  data->SetHeroPoint(29);
  EXPECT_FALSE(play(50.7f).isAdded);
  EXPECT_FALSE(play(0.9f).isAdded);
  EXPECT_TRUE(play(25).isAdded);
  EXPECT_FALSE(play(60).isRunning);
  EXPECT_EQ(data->HeroPoint(), 30);
  EXPECT_EQ(data->HRPRecCount, 0);
  // Each call adds whole seconds only: 50 + 0 + 25 + 60 = 135, where summing the fractions too
  // would give 136.
  EXPECT_EQ(data->UserPlayTime(), 135);
}

TEST_F(Store, APauseSchedulesAReminderOfTheGoalAndAResumeCancelsIt) {
  LocalNotification::NotificationOK();
  data->chSStr = {{"Find%rOrla"}};
  const auto pauseAndResume = [this] {
    driver.pluginCalls.clear();
    driver.GetEngine().Pause();
    driver.GetEngine().Resume();
    return driver.pluginCalls;
  };
  EXPECT_EQ(pauseAndResume().size(), 1u) << "no goal yet: only the resume's cancellation";

  data->SetUserChapterSmall(0);
  using Texts = std::vector<std::string>;
  // The `%r` in the goal becomes a space in English and vanishes in Japanese.
  for (auto [language, goal] : {std::pair(eLocaleLanguage::EN, "Find Orla"), {eLocaleLanguage::JP, "FindOrla"}}) {
    LocaleManager::Instance()->m_now_language = language;
    const auto calls = pauseAndResume();
    // The pause cancels the old reminder and sets a new one, and the resume cancels that.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method + calls[1].method + calls[2].method, "almOffalmOnalmOff");
    EXPECT_EQ(calls[1].arguments,
              (PluginArguments{PluginActivity(), Texts{"Vellmoor"}, Texts{goal}, std::vector<std::int64_t>{60'000}}));
  }
  data->SetSysGameClear(true);
  EXPECT_EQ(pauseAndResume().size(), 1u);
}

TEST_F(Growth, FollowsTheTablesType) {
  const auto hpAt = [this](int level) {
    data->dataChara[1][SDH::SD_CHAR_LEVEL] = level;
    return data->CalcHP(1);
  };
  EXPECT_EQ(hpAt(1), 80);
  EXPECT_EQ(hpAt(10), 188);
  data->growType = GDH::GROW_TYPE_A;
  // Each row covers a range of levels and gives the gain per level: 10 HP for levels 1 to 9, then
  // 6. Level 12 has 90 + 3 * 6 = 108. The last row goes on past its end at 20, so level 30 has 90
  // + 21 * 6 = 216.
  data->growData = {{{1, 9, 10, 2, 1}, {10, 20, 6, 3, 1}}};
  for (auto [level, hp] : {std::pair(1, 10), {9, 90}, {12, 108}, {30, 216}}) EXPECT_EQ(hpAt(level), hp) << level;
  // Still at level 30, where the loop above left the character.
  EXPECT_EQ(data->CalcAT(1), 9 * 2 + 21 * 3);
  data->growType = GDH::GROW_TYPE_B;
  EXPECT_EQ(hpAt(1), -1);
}

TEST_F(Growth, ExperienceRaisesLevelsUntilTheCapOrTheTablesEnd) {
  struct Case {
    std::vector<int> needs;
    int level, amount, newLevel, newExp;
  };
  // The need at index level - 1 is the price of the next level: 35 pays 10 and 20 and leaves 5 at
  // level 3. At level 99 full hundreds are still taken off, so 250 leaves 50. A need of 0, or the
  // end of the table, stops the climb and the rest is kept.
  const Case cases[] = {
      {{10, 20, 40}, 1, 35, 3, 5},
      {std::vector(99, 100), 99, 250, 99, 50},
      {{10, 0, 40}, 1, 500, 2, 490},
      {{10}, 1, 500, 2, 490},
  };
  for (const Case& each : cases) {
    data->expData = each.needs;
    data->dataChara[1] = {each.level, 0};
    data->AddExp(1, each.amount);
    EXPECT_EQ(data->GetLevel(1), each.newLevel);
    EXPECT_EQ(data->dataChara[1][SDH::SD_CHAR_EXP], each.newExp);
  }
}

TEST_F(Items, InitialEquipmentIsHandedOutOnceAndCountedAsHeld) {
  // The first call hands out the POLE, 10 + 5 = 15; a second one must not hand out another.
  EXPECT_EQ(data->CalcAT(0), 15);
  EXPECT_EQ(data->CalcAT(0), 15);
  EXPECT_EQ(data->GetItem(POLE, true), 1);
  EXPECT_EQ(data->GetItem(POLE, false), 0);
  data->AddItem(POLE, 50);
  // The limit of nine includes the one that is worn, which leaves eight to spare. Taking away 50
  // empties the spares but not the hand.
  EXPECT_EQ(data->GetItem(POLE, false), 8);
  data->AddItem(POLE, -50);
  EXPECT_EQ(data->GetItem(POLE, false), 0);
  data->dataChara[0][SDH::SD_CHAR_EQUIP_DF] = COAT;
  EXPECT_EQ(data->CalcHP(0), 100);
}

TEST_F(Items, ReplacingFollowsWhatIsWorn) {
  // Called for its effect: it hands out the starting POLE, so that the next line makes two.
  data->GetEquipATID(0);
  data->AddItem(POLE, 1);
  data->ItemReplace(POLE, POLE);
  // A TONIC cannot be worn, so this changes nothing; the SPADE below replaces both the worn POLE
  // and the spare.
  data->ItemReplace(POLE, TONIC);
  EXPECT_EQ(data->GetItem(POLE, true), 2);
  data->ItemReplace(POLE, SPADE);
  EXPECT_EQ(data->GetEquipATID(0), SPADE);
  EXPECT_EQ(data->GetItem(SPADE, true), 2);
  EXPECT_EQ(data->GetItem(POLE, true), 0);
}

TEST_F(Party, SharesOnePoolThatFollowsItsMembers) {
  // The second 1 is a duplicate and 9 has no row in charData, so neither joins.
  for (int chara : {1, 1, 3, 9}) data->AddParty(chara);
  EXPECT_EQ(data->dataParty, (std::array<std::int16_t, 4>{0, 1, 3, -1}));
  EXPECT_EQ(data->GetPartyHP(), 240);
  data->SetPartyHp(200);
  data->DelParty(1);
  EXPECT_EQ(data->dataParty, (std::array<std::int16_t, 4>{0, 3, -1, -1}));
  // The pool is cut to the new limit of 2 * 80, not lowered by the share of the one who left.
  EXPECT_EQ(data->GetPartyHP(), 160);
}

TEST_F(Chapters, FollowTheFlags) {
  // The last column is the flag that completes a goal. Among the open goals of a chapter the
  // lowest first column wins, whatever the row: first row 1 with its 2, then row 0 with its 4.
  data->chSData = {{4, 1, 0, 14}, {2, 1, 0, 12}, {7, 1, 0, 17}, {0, 0, 0, 10}};
  events->ms_EV_EF_ON(10);
  EXPECT_EQ(data->GetNowChapter(), 1);
  EXPECT_EQ(data->GetChapterNowChild(1), 1);
  EXPECT_EQ(data->GetChapterNowChild(0), -1);
  events->ms_EV_EF_ON(12);
  EXPECT_EQ(data->GetChapterNowChild(1), 0);
  // One of three goals, rounded down.
  EXPECT_EQ(data->GetChapterProgress(1), 33);
  EXPECT_EQ(data->GetChapterProgress(2), 0);
  // With every chapter's flag set, the last chapter stays the current one.
  for (int flag : {20, 30}) events->ms_EV_EF_ON(flag);
  EXPECT_EQ(data->GetNowChapter(), 2);
  data->chBData.clear();
  EXPECT_EQ(data->GetNowChapter(), 0);
}

TEST_F(Chapters, ATipForTheSituationBeatsTheGeneralOnes) {
  EXPECT_FALSE(data->IsCheckTipsShow(GDH::TIPS_KIND_RESULT));
  data->tipsData = {{GDH::TIPS_KIND_ALL}, {GDH::TIPS_KIND_RESULT}, {GDH::TIPS_KIND_LOSE}, {GDH::TIPS_KIND_ALL}};
  // Tip 1 waits for flag 15, and until then the general tip 0 stands in; a flag of 0 asks for
  // nothing.
  data->tipsFlag = {{0}, {15}, {0}, {}};
  EXPECT_EQ(data->GetShowTips(GDH::TIPS_KIND_RESULT), 0);
  events->ms_EV_EF_ON(15);
  EXPECT_EQ(data->GetShowTips(GDH::TIPS_KIND_RESULT), 1);
  Random::Script({1});
  EXPECT_EQ(data->GetShowTips(GDH::TIPS_KIND_LOSE), 2);
}

}  // namespace
}  // namespace vellmoor
