// Plays the whole story as a sensible player, who neither grinds nor spends stars, and measures its battles.
#include <gmock/gmock.h>

#include <iostream>

#include "app/Game.h"
#include "battle/BattleScene.h"
#include "drive/Fighter.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "events/GMessage.h"
#include "gamestate/OriginalGameData.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kParty = GDH::BT_ST_PLAYER;
constexpr int kEnemy = GDH::BT_ST_ENEMY;
// The best of these tries is kept, and the boss has to win them all.
constexpr int kRecklessTries = 3;
// The driver neither reads nor thinks, so a person's time for both is added to its own.
constexpr double kWordsReadPerMinute = 250;
constexpr double kCommandsPerMinute = 30;

OriginalGameData& Data() { return *OriginalGameData::Instance(); }
// Rounds down, so 150 of 200 gives 75, but a side with 3 of 1000 left shows 0 while still alive.
int Percent(int side) { return 100 * Data().btAB[side][GDH::AB_HP] / Data().btAB[side][GDH::AB_HP_MAX]; }

// The figures of one fight. For an ordinary enemy leastLeftByAttacking keeps its 100, as nobody
// tries only attacking there.
struct Battle {
  std::string enemy;
  bool isBoss = false;
  int level = 0;
  int rounds = 0;
  int firstHp = 0;  ///< The party's, in percent, like the next.
  int lowestHp = 100;
  int leastLeftByAttacking = 100;  ///< The boss's HP in percent, after the best try at only attacking.
};

// Each fight step of the play script goes through FightAndMeasure, which adds one Battle to the
// list. Watch runs after every frame: it fills in the Battle that watched points to, if there is
// one, and counts the words of messages all the time. The test judges the sums once the story is
// over.
class Balance : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  Balance() : EngineTest({.engine = {.seed = static_cast<std::uint32_t>(GetParam())}}) {
    driver.AddStep("fight", [this](Driver&, const StepArguments&) { FightAndMeasure(); });
    driver.AddStep("report", [](Driver&, const StepArguments&) {});
    driver.afterFrame = [this] { Watch(); };
  }

  void FightAndMeasure() {
    // The enemy and the hit points are read only when the battle is ready for a command.
    Fighter(driver).AwaitCommand();
    Battle battle{Data().enemyStr[Data().TableEnemyID[0]][DLDH::EN_STR_NAME], Data().IsTableBoss, Data().GetLevel(0)};
    battle.firstHp = Percent(kParty);
    for (int tries = 0; battle.isBoss && tries < kRecklessTries; ++tries) {
      battle.leastLeftByAttacking = std::min(battle.leastLeftByAttacking, LoseByOnlyAttacking(battle.enemy));
    }
    // Set only for the real fight, so the reckless tries before it change neither rounds nor
    // lowestHp.
    watched = &battle;
    Fighter(driver).Fight();
    watched = nullptr;
    std::cout << fmt::format(
        "{:<16} level {:>2}  {:>2} rounds  HP from {:>3}% down to {:>3}%{}\n", battle.enemy, battle.level,
        battle.rounds, battle.firstHp, battle.lowestHp,
        battle.isBoss ? fmt::format("  (attacking alone leaves it {}%)", battle.leastLeftByAttacking) : "");
    battles.push_back(battle);
  }

  /// Returns what the boss had left. The retry puts everything back, and the try is not counted as play.
  int LoseByOnlyAttacking(const std::string& boss) {
    const double start = Time::Real();
    const int wordsBefore = wordsRead;
    Fighter fighter(driver);
    while (fighter.AwaitCommand()) fighter.Give({Fighter::Command::Kind::Attack});
    // A fallen boss leaves nothing to retry, so the run stops here with the boss's name.
    if (!Data().IsDead(kParty)) throw StepFailure(boss + " fell to a party that only attacked");
    // Read before the retry, which fills the boss up again.
    const int left = Percent(kEnemy);
    fighter.Retry();
    // The restart counts as lost time too, and the next try or the real fight begins at a command.
    fighter.AwaitCommand();
    secondsLost += Time::Real() - start;
    wordsRead = wordsBefore;
    return left;
  }

  void Watch() {
    if (watched && BattleScene::Current()) {
      watched->lowestHp = std::min(watched->lowestHp, Percent(kParty));
      // The enemy's finished turns plus the round under way: after three turns, this is the
      // fourth.
      watched->rounds = Data().btCount[kEnemy][GDH::BT_COUNT_TURN] + 1;
    }
    if (const Text* page = GMessage::Find() ? GMessage::Instance()->messageSetting.TextClass() : nullptr) {
      // Words are counted as spaces plus one: two spaces make three words.
      const int shown = page->text.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(page->text, ' '));
      // Only growth counts, as a page may fill up bit by bit: going from 3 words to 5 adds 2, and
      // a page that empties adds nothing.
      wordsRead += std::max(shown - std::exchange(wordsShown, shown), 0);
    }
  }

  std::vector<Battle> battles;
  Battle* watched = nullptr;
  double secondsLost = 0;
  int wordsShown = 0;
  int wordsRead = 0;
};

TEST_P(Balance, SenseWinsAndRecklessnessLosesInOneSitting) {
  StartGame();
  RunPlay("full-game.play");

  int bosses = 0, ordinaryRounds = 0, allRounds = 0;
  for (const Battle& battle : battles) {
    SCOPED_TRACE(battle.enemy);
    allRounds += battle.rounds;
    if (battle.isBoss) {
      ++bosses;
      EXPECT_THAT(battle.rounds, AllOf(Ge(7), Le(25)));
      EXPECT_LT(battle.lowestHp, 70) << "it was never a threat";
    } else {
      ordinaryRounds += battle.rounds;
      EXPECT_LE(battle.rounds, 9);
    }
  }
  const int ordinary = static_cast<int>(battles.size()) - bosses;
  const double meanRounds = static_cast<double>(ordinaryRounds) / ordinary;
  const double driven = (Time::Real() - secondsLost) / 60;
  // For example, 5000 words add 20 minutes and 150 rounds add 5.
  const double minutes = driven + wordsRead / kWordsReadPerMinute + allRounds / kCommandsPerMinute;
  std::cout << fmt::format("{} ordinary fights of {:.1f} rounds; {} words; {:.0f} minutes, {:.0f} at a person's pace\n",
                           ordinary, meanRounds, wordsRead, driven, minutes);
  // Also shows that the story was played far enough to meet them all.
  EXPECT_EQ(bosses, 3);
  EXPECT_THAT(meanRounds, AllOf(Ge(2), Le(4)));
  EXPECT_THAT(minutes, AllOf(Ge(30), Le(45)));
}

// Seeds 1 to 3, each a whole game.
INSTANTIATE_TEST_SUITE_P(Seeds, Balance, testing::Range(1, 4));

}  // namespace
}  // namespace vellmoor
