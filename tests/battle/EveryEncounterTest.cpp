// No battle can hang: every group of the game's encounter tables is fought with random commands, to an end.
#include <numeric>

#include "battle/BattleScene.h"
#include "debug/DebugController.h"
#include "drive/Fighter.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "events/GEvent.h"
#include "field/encounters/EncountTable.h"
#include "framework/effects/EffectManager.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/constants/RH.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using Kind = Fighter::Command::Kind;

/// Random commands may heal for ever, so after this many the next blow decides.
constexpr int kRandomRounds = 12;

// Fights each group of the encounter tables in turn, with a random party and random commands. The
// test rolls with driver.dice and the game with Random; both are seeded with the parameter, so a
// failure can be repeated by running its seed. The battles of one seed follow each other in one
// running game, so FightAtRandom first clears away what the last one left.
class EveryEncounter : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  // Gives 0 to count - 1. The count must not be 0, which is why RandomCommand checks for an empty
  // list first.
  int Roll(int count) { return static_cast<int>(driver.dice() % count); }

  /// The rows of every key, with their pictures loaded.
  static std::vector<EncountRow> ReadAllRows() {
    GEvent& events = *GEvent::Instance();
    events.playingNumber = events.SetEventer(RH::DATA_LIST, "ENCOUNT_TABLE_DATA");
    events.ReadShort();  // The command that introduces the list.
    std::vector<int> keys(256);
    std::iota(keys.begin(), keys.end(), 0);
    EncountTable table;
    table.EntryTableData(events, keys);
    events.DeleteAllEventer();
    table.LoadImage();
    OriginalTexture::Instance()->LoadResourceImageData(OTH::IMG_KIND_ST_ICON);

    std::vector<EncountRow> rows;
    // The rows are copied out because the table ends with this function.
    for (const auto& [key, group] : table.TableDic) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
  }

  /// One to four members, of about the enemies' grade, with one of every item.
  void Muster(const EncountRow& row) {
    // Starts from a fresh save, so that nothing of the battle before carries over. It comes first,
    // as the lines below fill in the party.
    data().SaveDataInitOriginal(false);
    const int members = 1 + Roll(4);
    for (int member = 0; member < 4; ++member) {
      data().dataParty[member] = static_cast<std::int16_t>(member < members ? member : -1);
      // Grade 10 gives levels 11 to 16. The cap of 98 before adding 1 keeps the level at 99 or
      // below.
      data().dataChara[member][SDH::SD_CHAR_LEVEL] =
          std::min(data().enemyData[row.EnemyID[0]][DLDH::EN_GR] + Roll(6), 98) + 1;
      OriginalTexture::Instance()->PartySprite[member] = member < members ? Sprite::Load("ui/icon_party") : nullptr;
    }
    for (int item = 0; item < data().GetItemArrayLength(); ++item) data().SetItem(item, 1);
    data().SetBattlePartyLength();
  }

  Fighter::Command RandomCommand() {
    std::vector<Fighter::Command> skills, items;
    // A silenced party collects no skills at all, so a choice of skills then falls back to the
    // default command.
    for (int slot = 0; slot < data().BattlePartyLength && !data().IsCheckSilence(GDH::BT_ST_PLAYER); ++slot) {
      for (const auto& skill : data().btSK_PL[slot]) {
        if (skill[GDH::BT_SK_USE] == 1) skills.push_back({Kind::Skill, skill[GDH::BT_SK_ID], slot});
      }
    }
    for (int item = 0; item < data().GetItemArrayLength(); ++item) {
      if (data().GetItem(item, false) > 0 && data().isItem[item][DLDH::IT_IS_USE_BT])
        items.push_back({Kind::Item, item});
    }
    // Skills stand here twice, so they are picked two times in five and the other kinds once each.
    const std::vector<Fighter::Command> choices[] = {{{Kind::Attack}}, {{Kind::Guard}}, skills, skills, items};
    const auto& chosen = choices[Roll(std::size(choices))];
    return chosen.empty() ? Fighter::Command{} : chosen[Roll(static_cast<int>(chosen.size()))];
  }

  void FightAtRandom(const EncountRow& row) {
    // A failed assertion leaves only this function, so the caller has to check for it.
    ASSERT_TRUE(data().SetTableData(row));
    Muster(row);
    GEvent::Instance()->DeleteAllEventer();
    EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_ALL);
    UIManager::Instance()->SetUIActive(eUIKind::Canvas_Battle_Result, false);
    GEvent::Instance()->FadeOut(0);
    DebugController& debug = *DebugController::Instance();
    // Battles run at a rate of 0 or 1 by chance, as a hang may depend on the timing.
    debug.DebugBattleWaitRate = static_cast<float>(Roll(2));
    LoadScene("BattleScene");

    Fighter fighter(driver);
    // The comma sets the flag before each wait. It is off up to round 12, which also clears it
    // after the last battle, and on from round 13.
    for (int round = 0; debug.IsDebugEnemyDeath = round > kRandomRounds, fighter.AwaitCommand(); ++round) {
      // Reaching round 24 counts as a hang, since the flag has then been on for many rounds.
      ASSERT_LT(round, 2 * kRandomRounds);
      fighter.Give(round < kRandomRounds ? RandomCommand() : Fighter::Command{});
    }
    EXPECT_TRUE(data().IsDead(GDH::BT_ST_PLAYER) || data().IsDead(GDH::BT_ST_ENEMY));
  }

  static OriginalGameData& data() { return *OriginalGameData::Instance(); }
};

TEST_P(EveryEncounter, ReachesAnEndUnderRandomCommands) {
  BootToTitle();
  driver.Wait(300);
  Random::Seed(GetParam());
  driver.dice.seed(GetParam());
  const std::vector<EncountRow> rows = ReadAllRows();
  // An empty table would let the loop pass without a single fight.
  ASSERT_GE(rows.size(), 10u);
  for (const EncountRow& row : rows) {
    SCOPED_TRACE("against " + data().enemyStr[row.EnemyID[0]][DLDH::EN_STR_NAME]);
    ASSERT_NO_FATAL_FAILURE(FightAtRandom(row));
  }
}

// The end is exclusive: seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, EveryEncounter, testing::Range(1, 7));

}  // namespace
}  // namespace vellmoor
