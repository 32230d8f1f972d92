// The battle rules without a scene: scripted draws against values worked by hand.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/battle/BattleObserver.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using Columns = std::initializer_list<std::pair<int, int>>;

constexpr int kParty = GDH::BT_ST_PLAYER;
constexpr int kEnemy = GDH::BT_ST_ENEMY;
// A percentage roll that always succeeds, and one that fails unless the chance is 100.
constexpr double kHit = 0, kFail = 99;

// Writes each call down as a short text, so that a test can compare what was announced and in
// which order. The flag of SetSteal is not kept: a failed theft shows as item -1 and count -1.
struct Recorder : BattleObserver {
  void SetMissShow(int side) override { heard.push_back(fmt::format("miss {}", side)); }
  void SetSteal(bool, int item, int count) override { heard.push_back(fmt::format("steal {} x{}", item, count)); }
  void AddStateIcon(int side, int kind, int turn) override {
    heard.push_back(fmt::format("add {} {} {}", side, kind, turn));
  }
  void OverrideStateIcon(int side, int kind, int turn) override {
    heard.push_back(fmt::format("renew {} {} {}", side, kind, turn));
  }
  void RemoveStateIcon(int side, int kind) override { heard.push_back(fmt::format("remove {} {}", side, kind)); }
  std::vector<std::string> heard;
};

/// Both sides start with 1000 hit points, attack 100 and defence 50, and nothing else.
class BattleRules : public EngineTest {
 protected:
  BattleRules() {
    // A party of one; -1 marks an empty place.
    data.dataParty = {0, -1, -1, -1};
    data.itemData.resize(4);
    data.itemStr = {{"Tonic"}, {"Cake"}, {"Pearl"}, {"Pole"}};
    for (auto& item : data.itemData) item[DLDH::IT_USE_LEN] = 99;
    data.battleObserver = &scene;
    Restart();
  }

  void TearDown() override {
    // A draw left over means that a rule rolled less often than the test says.
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0u);
    EngineTest::TearDown();
  }

  void Restart() {
    // Assigns the base part alone, which clears the battle's values but keeps the skills, items
    // and enemies that a test has added.
    static_cast<BattleSides&>(data) = {};
    // Current and highest hit points, attack and defence. The remaining columns become 0.
    for (auto& side : data.btAB) side = {1000, 1000, 100, 50};
    scene.heard.clear();
  }

  /// A new skill with one effect row for each list; a row aims at the other side and does only what it names.
  int Skill(std::initializer_list<Columns> rows) {
    auto& skill = data.skillData.emplace_back();
    // -1 in a column means that there is no effect row or condition there.
    skill.fill(-1);
    // Runs parallel to skillData and is read with the same index, so both must grow together.
    data.isSkill.emplace_back();
    int column = DLDH::SK_EF_0;
    for (const Columns& changes : rows) {
      skill[column++] = static_cast<int>(data.skillEfData.size());
      auto& row = data.skillEfData.emplace_back();
      // The defaults follow the table's column order: aimed at the other side, with no damage,
      // element, state or buff. The pairs given by the caller then overwrite single columns.
      row = {0, GDH::TA_EN,   GDH::SK_EF_CA_NO, GDH::AB_AT, 0, GDH::EL_NONE, 100, 0, GDH::ST_NONE, 100, GDH::ST_NONE,
             0, GDH::BF_NONE, GDH::ST_NONE};
      for (auto [index, value] : changes) row[index] = value;
    }
    return static_cast<int>(data.skillData.size()) - 1;
  }

  // Runs one skill from scripted draws to its committed result. CalcSkillDamage leaves state and
  // buff changes pending, and the save at the end applies them. The draws are counted in between,
  // so the calculation alone must use up exactly those given.
  SkillOutcome Use(int side, int skill, std::vector<double> draws = {}) {
    Random::Script(std::move(draws));
    const SkillOutcome outcome = data.CalcSkillDamage(side, skill, 0);
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0u);
    data.UpdateBattleDataTurnSave();
    return outcome;
  }

  /// A skill under a condition, in the first slot of the hero and of the enemy.
  int ConditionalSkill(Columns condition, bool countsAnew = false) {
    const int skill = Skill({});
    // The skill refers to its condition by the index of the row added next.
    data.skillData[skill][DLDH::SK_FLG] = static_cast<int>(data.skillFlagData.size());
    auto& row = data.skillFlagData.emplace_back();
    // Unless the caller says otherwise, a condition asks whether a plain number is at least the
    // given value.
    row[DLDH::SK_FLG_B_TYPE] = GDH::B_TYPE_VAL;
    row[DLDH::SK_FLG_C_TYPE] = GDH::C_BIG_EQUAL;
    for (auto [index, value] : condition) row[index] = value;
    data.isSkillFlag.push_back({countsAnew});
    // Writing one value sets the other columns of a slot to 0, so counts of earlier uses are gone
    // as well. This lets a test call the helper repeatedly.
    for (auto& slot : data.btSK_PL[0]) slot = {-1};
    data.btSK_PL[0][0] = data.btSK_EN[0] = {skill};
    return skill;
  }

  // The new row starts as zeros, and its index serves as the enemy's id.
  int Enemy(Columns columns) {
    auto& enemy = data.enemyData.emplace_back();
    for (auto [index, value] : columns) enemy[index] = value;
    return static_cast<int>(data.enemyData.size()) - 1;
  }

  /// From the party's phase round to its next.
  void PassCycle() {
    // The enemy's states pass first. Tests that must look between the two halves make these calls
    // themselves.
    data.UpdateState(kEnemy);
    data.UpdateState(kParty);
  }

  Recorder scene;
  OriginalGameData& data = *Node::Create("Data")->AddComponent<OriginalGameData>();
};

// ---- Setting up

TEST_F(BattleRules, AGroupSumsItsStrengthAndAveragesItsChances) {
  EncountRow row;
  for (int critical : {10, 20, 31}) {
    row.EnemyID.push_back(Enemy({{DLDH::EN_HP, 40},
                                 {DLDH::EN_AT, 7},
                                 {DLDH::EN_CR, critical},
                                 {DLDH::EN_RS_PO, 30},
                                 {DLDH::EN_SK_1, Skill({})}}));
  }
  row.Element = 13;
  // Five slots, read across the three lists. Users count from 0 but skills from 1, so user 1 with
  // skill 2 means the second enemy's EN_SK_1. The second slot only attacks and therefore gets no
  // skill.
  row.EnemyAction = {GDH::EN_AC_SK, GDH::EN_AC_AT, GDH::EN_AC_GU_SK, GDH::EN_AC_SK, GDH::EN_AC_SK};
  row.EnemySkillID = {2, 2, 2, 6, 2};
  row.EnemySkillUse = {1, 1, 2, 0, 77};
  ASSERT_TRUE(data.SetTableData(row));
  data.SetAllBattleDataInit();

  // Hit points 3 * 40 and attack 3 * 7 are sums. The critical chance is 61 / 3, cut to 20. Element
  // 13 becomes the bit 1 << 13, which is 8192, and the poison resistance is summed to 90.
  EXPECT_THAT(std::span(data.btAB[kEnemy]).first(10), ElementsAre(120, 120, 21, 0, 20, 0, 0, 8192, 0, 90));
  std::vector<int> skills;
  for (const auto& slot : data.btSK_EN) skills.push_back(slot[GDH::BT_SK_ID]);
  EXPECT_THAT(skills, ElementsAre(1, -1, 2, -1, -1)) << "the last two name a sixth skill and an unknown user";
}

TEST_F(BattleRules, ThePartyAveragesItsChancesAndKnowsTheSkillsOfItsLevels) {
  data.dataParty = {0, 1, -1, -1};
  data.charData.resize(2);
  data.charSkill.resize(2);
  data.growType = GDH::GROW_TYPE_C;
  // After the first column come pairs of a gain per level and a value at level 1: at level 5 the
  // hit points are 50 + 4 * 10 = 90, the attack 10 + 4 * 2 = 18.
  data.growData = {{{0, 10, 50, 2, 10, 1, 5}}};
  data.itemData[3][DLDH::IT_KIND] = GDH::IT_KIND_AT;
  data.weaponData = {{0, GDH::AB_CR, 15, GDH::AB_CO, 5}};
  // Level 5 with item 3 in hand, which is the weapon that adds 15 to critical and 5 to combo.
  data.dataChara[0] = {5, 0, 3, -1, 1, 1};
  data.dataChara[1] = {2, 0, -1, -1, 1, 1};
  // The current hit points come from the saved game, while the maximum of 150 is worked out anew.
  data.dataUser[SDH::SD_USER_HP] = 100;
  // The first skill needs level 6 and the second level 5, so a hero of level 5 knows only the
  // second.
  data.charSkill[0][0] = {Skill({}), 6};
  data.charSkill[0][1] = {Skill({}), 5};
  data.SetAllBattleDataInit();

  // Hit points 90 + 60, attack 18 + 12, defence 9 + 6; critical 15 / 2, combo (15 + 10) / 2, grade (5 + 2) / 2.
  EXPECT_THAT(std::span(data.btAB[kParty]).first(9), ElementsAre(100, 150, 30, 15, 7, 12, 0, 0, 3));
  EXPECT_EQ(data.btSK_PL[0][0][GDH::BT_SK_ID], -1);
  EXPECT_EQ(data.btSK_PL[0][1][GDH::BT_SK_ID], 1);
  data.dataParty = {0, 1, 2, 3};
  data.SetBattlePartyLength();
  EXPECT_EQ(data.BattlePartyLength, 4);
}

TEST_F(BattleRules, AGroupWithoutRealEnemiesIsRefused) {
  EncountRow row;
  EXPECT_FALSE(data.SetTableData(row));
  // No enemy has this id, so the group is as empty as the one before.
  row.EnemyID = {5};
  EXPECT_FALSE(data.SetTableData(row));
  EXPECT_NE(driver.log.TakeErrors(), "");

  // The highest hit points are 0 too, and the rate must come out as 0 instead of dividing by it.
  data.btAB[kEnemy] = {};
  EXPECT_EQ(data.GetHPRate(kEnemy), 0);
  EXPECT_EQ(data.GetCalcCritical(kParty, 0), 0);
}

TEST_F(BattleRules, ARevivalLiftsOnlyWhatHarms) {
  // The damage exceeds what is left, and the hit points stop at 0.
  data.UpdateHitPoint(kParty, 5000, true);
  EXPECT_EQ(data.btAB[kParty][GDH::AB_HP], 0);
  // One harmful and one helpful entry of each sort: states here, then buffs and resistances, where
  // the sign tells them apart.
  data.btST[kParty][GDH::ST_PO] = data.btST[kParty][GDH::ST_RE] = 2;
  data.btBF[kParty] = {3, -2};
  data.btSK_RS[kParty] = {-20, 20};
  data.RevivalDataReset();

  EXPECT_EQ(data.btAB[kParty][GDH::AB_HP], 1000);
  // Poison is icon 0. Icons of buffs start at 19, after those of the states, so the defence debuff
  // is 20.
  EXPECT_THAT(scene.heard, ElementsAre("remove 0 0", "remove 0 20"));
  EXPECT_TRUE(data.HasState(kParty, GDH::ST_RE));
  EXPECT_THAT(data.btBF[kParty], ElementsAre(3, 0, 0, 0, 0));
  EXPECT_THAT(std::span(data.btSK_RS[kParty]).first(2), ElementsAre(0, 20));
}

// ---- Blows

TEST_F(BattleRules, AHitDrawsComboEvasionCriticalAndSpreadInThatOrder) {
  struct Case {
    int hit;
    std::vector<double> draws;
    int damage;
    bool isCombo;
  };
  // A roll succeeds when the draw is below the chance. With equal grades combo has 10, evasion is
  // set to 20 and critical to 30, so 10, 20 and 30 just fail while 9, 19 and 29 succeed. The last
  // draw is a factor, and fractions are cut: 201 * 0.9 gives 180. An evaded hit has damage -1 and
  // draws nothing more.
  const Case cases[] = {
      {0, {10, 20, 30, 0.9}, 180, false},        // (100 * 100 / 50 + 1) * 0.9; each roll just fails
      {0, {9, 20, 30, 1.1}, 221, true},          //
      {0, {kFail, kFail, 29, 1.0}, 451, false},  // 150 * 150 / 50 + 1
      {1, {4, kFail, kFail, 1.0}, 51, true},     // half the attack, half the combo chance
      {1, {5, kFail, kFail, 1.0}, 51, false},
      {2, {kHit, kFail, kFail, 1.0}, 9, false},  // a fifth of the attack; the draw is made although nothing can follow
      {0, {kHit, 19}, -1, true},                 // an evaded hit may still be followed
  };
  data.btAB[kParty][GDH::AB_CR] = 30;
  data.btAB[kEnemy][GDH::AB_AV] = 20;
  for (const Case& c : cases) {
    Random::Script(c.draws);
    const AttackHit blow = data.GetCalcAttackDamage(kParty, c.hit);
    EXPECT_EQ(blow.damage, c.damage);
    EXPECT_EQ(blow.isCombo, c.isCombo) << c.damage;
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0u) << c.damage;
  }
  EXPECT_THAT(scene.heard, ElementsAre("miss 1"));
  // Nothing is restarted between the cases, so these counts cover all seven. The evasion is
  // credited to the side that avoided the blow.
  EXPECT_EQ(data.btCount[kParty][GDH::BT_COUNT_AT], 4);
  EXPECT_EQ(data.btCount[kParty][GDH::BT_COUNT_CO], 2);
  EXPECT_EQ(data.btCount[kEnemy][GDH::BT_COUNT_AV], 1);
}

TEST_F(BattleRules, StatesAndBuffsScaleABlow) {
  // The plain blow is 100 * 100 / 50 + 1 = 201, and each case changes one thing about it.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { data.btBF[kParty][GDH::BF_AT] = 1; }, 289},    // 120 * 120 / 50 + 1
      {[&] { data.btBF[kParty][GDH::BF_AT] = -1; }, 129},   // 80 * 80 / 50 + 1
      {[&] { data.btBF[kEnemy][GDH::BF_DF] = 1; }, 167},    // 100 * 100 / 60 + 1
      {[&] { data.btST[kParty][GDH::ST_WE] = 1; }, 51},     // 50 * 50 / 50 + 1
      {[&] { data.btST[kEnemy][GDH::ST_WE] = 1; }, 401},    // 100 * 100 / 25 + 1
      {[&] { data.SetGuard(kEnemy); }, 101},                // 100 * 100 / 100 + 1
      {[&] { data.btST[kParty][GDH::ST_TW] = 1; }, 402},    // twice
      {[&] { data.btST[kEnemy][GDH::ST_BA] = 1; }, 100},    // half
      {[&] { data.btST[kParty][GDH::ST_CO] = 1; }, 451},    // critical
      {[&] { data.btAB[kEnemy][GDH::AB_DF] = 0; }, 10001},  // no defence counts as 1
  };
  for (const auto& [prepare, damage] : cases) {
    Restart();
    prepare();
    // The three rolls fail and the spread is 1, so the change alone explains the result. The
    // critical case succeeds against a draw of 99, so that state makes the critical certain.
    Random::Script({kFail, kFail, kFail, 1.0});
    EXPECT_EQ(data.GetCalcAttackDamage(kParty, 0).damage, damage);
  }
}

TEST_F(BattleRules, OnlyThePartyGainsFromItsGradeAndFromWounds) {
  data.btAB[kEnemy][GDH::AB_GR] = 6;
  // What counts is the distance to the enemy's grade of 6: four above gives 30, up to three either
  // way 10, and four below nothing.
  for (auto [grade, combo] : {std::pair{10, 30}, {9, 10}, {3, 10}, {2, 0}}) {
    data.btAB[kParty][GDH::AB_GR] = grade;
    EXPECT_EQ(data.GetCalcCombo(kParty, 0), combo) << grade;
  }
  EXPECT_EQ(data.GetCalcCombo(kEnemy, 0), 0);

  // Both sides are down to a tenth, but the party alone gains 50 from it. Added to 70 that would
  // be 120, which is held at 100.
  data.btAB[kEnemy][GDH::AB_HP] = data.btAB[kParty][GDH::AB_HP] = 100;
  EXPECT_EQ(data.GetCalcCritical(kParty, 0), 50);
  EXPECT_EQ(data.GetCalcCritical(kParty, 70), 100);
  data.nextCritical = true;
  // The enemy is asked first, to show that its blow neither profits from the promised critical nor
  // uses it up. The party's next question gets 10000 and clears it, and the one after is back at
  // 50.
  EXPECT_EQ(data.GetCalcCritical(kEnemy, 0), 0);
  EXPECT_EQ(data.GetCalcCritical(kParty, 0), 10000);
  EXPECT_EQ(data.GetCalcCritical(kParty, 0), 50);
}

// ---- Skills

TEST_F(BattleRules, ASkillAddsUpItsRowsForEachSide) {
  // The enemy loses a fixed 100 and 30 percent of 1000, together 400. The user pays 7 percent, 70,
  // and regains 15 percent, 150. A sum that no row touches stays -1. Guarding halves the 400.
  const int skill =
      Skill({{{DLDH::SK_EF_CA, GDH::SK_EF_CA_DA_VA}, {DLDH::SK_EF_DA, 100}, {DLDH::SK_EF_SE_DA, 7}},
             {{DLDH::SK_EF_CA, GDH::SK_EF_CA_DA_RA}, {DLDH::SK_EF_DA, 30}},
             {{DLDH::SK_EF_CA, GDH::SK_EF_CA_RE_RA}, {DLDH::SK_EF_DA, 15}, {DLDH::SK_EF_TA, GDH::TA_SE}}});
  const SkillOutcome outcome = Use(kParty, skill);
  EXPECT_THAT((std::array{outcome.selfDamage, outcome.selfRecovery, outcome.enemyDamage, outcome.enemyRecovery}),
              ElementsAre(70, 150, 400, -1));
  data.SetGuard(kEnemy);
  EXPECT_EQ(Use(kParty, skill).enemyDamage, 200);
}

TEST_F(BattleRules, AStrikeKindFixesWhoStrikesWhoeverUsesIt) {
  // A weak enemy makes it visible in the result whose attack was used.
  data.btAB[kEnemy][GDH::AB_AT] = 10;
  data.nextCritical = true;
  const int partyStrike = Skill({{{DLDH::SK_EF_CA, GDH::SK_EF_CA_AT}, {DLDH::SK_EF_DA, 200}}});
  const int enemyStrike = Skill({{{DLDH::SK_EF_CA, GDH::SK_EF_CA_DF}, {DLDH::SK_EF_DA, 200}}});
  // The promised critical applies despite the failed roll: 150 * 150 / 50 = 450, doubled by the
  // 200 percent, plus 1. A strike draws for critical and spread only. The enemy's own strike below
  // gives 10 * 10 / 50 = 2, doubled, plus 1.
  EXPECT_EQ(Use(kEnemy, partyStrike, {kFail, 1.0}).enemyDamage, 901);
  EXPECT_FALSE(data.nextCritical);
  EXPECT_EQ(Use(kEnemy, enemyStrike, {kFail, 1.0}).enemyDamage, 5);
}

TEST_F(BattleRules, ElementsStrengthenResistAndNullify) {
  // Each call adds another skill. The odd 101 shows how fractions are cut: 150 percent of it is
  // 151.5 and counts as 151.
  const auto bolt = [&](int element) {
    return Skill({{{DLDH::SK_EF_CA, GDH::SK_EF_CA_DA_VA},
                   {DLDH::SK_EF_DA, 101},
                   {DLDH::SK_EF_EL, element},
                   {DLDH::SK_EF_EL_DA, 150}}});
  };
  data.btAB[kEnemy][GDH::AB_EL] = 1 << GDH::EL_PLANT;
  EXPECT_EQ(Use(kParty, bolt(GDH::EL_ICE)).enemyDamage, 101);
  EXPECT_FALSE(data.IsAttackElement);
  EXPECT_EQ(Use(kParty, bolt(GDH::EL_PLANT)).enemyDamage, 151);
  EXPECT_TRUE(data.IsAttackElement);

  data.btST[kEnemy][GDH::ST_EL_RS] = 1 << GDH::EL_PLANT;
  data.btST[kEnemy][GDH::ST_EL_UN] = 1 << GDH::EL_ICE | 1 << GDH::EL_FIRE;
  // The resistance halves the strengthened damage, so 75 remain and not 50.
  EXPECT_EQ(Use(kParty, bolt(GDH::EL_PLANT)).enemyDamage, 75);
  EXPECT_EQ(Use(kParty, bolt(GDH::EL_ICE)).enemyDamage, 0);
  PassCycle();
  // Ice met a bolt and is gone after the cycle, while fire was not tried and stays. The resistance
  // stays even though it was used.
  EXPECT_EQ(data.btST[kEnemy][GDH::ST_EL_UN], 1 << GDH::EL_FIRE);
  EXPECT_EQ(data.btST[kEnemy][GDH::ST_EL_RS], 1 << GDH::EL_PLANT);

  data.btST[kEnemy][GDH::ST_SLE] = data.btST[kEnemy][GDH::ST_FR] = 1;
  // Two states that invite a physical hit still double it just once, and the hit wakes the
  // sleeper.
  EXPECT_EQ(Use(kParty, bolt(GDH::EL_PHYSICS)).enemyDamage, 202);
  EXPECT_FALSE(data.IsCheckSleep(kEnemy));
}

TEST_F(BattleRules, ASkillMissesWhenEvadedOrWhenItOnlyTriedStatesInVain) {
  const Columns sleep = {{DLDH::SK_EF_ST, GDH::ST_SLE}};
  Use(kParty, Skill({sleep, {{DLDH::SK_EF_BF, GDH::DBF_AT}}}), {kFail});
  // The debuff landed, so the failed sleep is not announced as a miss. A debuff's turns are
  // negative.
  EXPECT_THAT(scene.heard, ElementsAre("add 1 19 -3"));

  Restart();
  const int lullaby = Skill({sleep});
  // The skill did reach its target, so isHit stays true, but a miss is shown because its one state
  // failed.
  EXPECT_TRUE(Use(kParty, lullaby, {kFail}).isHit);
  data.isSkill[lullaby][DLDH::SK_IS_AV] = true;
  data.btST[kEnemy][GDH::ST_VI] = 1;
  EXPECT_FALSE(Use(kParty, lullaby, {kFail}).isHit);
  // An unknown skill counts as a miss and draws nothing.
  Use(kParty, 999);
  EXPECT_THAT(scene.heard, ElementsAre("miss 1", "miss 1", "miss 1"));
}

TEST_F(BattleRules, TheFirstItemIsStolenOnceAndTheSecondForEver) {
  const int steal = Skill({{{DLDH::SK_EF_SP, GDH::SK_SP_STEAL}}});
  ASSERT_TRUE(data.SetTableData({.EnemyID = {Enemy({})},
                                 .StealItemID_0 = 2,
                                 .StealItemCount_0 = 1,
                                 .StealItemRate_0 = 40,
                                 .StealItemID_1 = 1,
                                 .StealItemCount_1 = 3,
                                 .StealItemRate_1 = 10,
                                 .FileName = "",
                                 .EvName = ""}));
  // At a rate of 40 a draw of 40 fails and 39 succeeds. The first item is then gone: a draw of 10
  // would still win it, but now meets the second item's rate of 10 and fails. The two nines each
  // bring three more.
  for (double draw : {40, 39, 10, 9, 9}) Use(kParty, steal, {draw});
  EXPECT_THAT(scene.heard, ElementsAre("steal -1 x-1", "steal 2 x1", "steal -1 x-1", "steal 1 x3", "steal 1 x3"));
  EXPECT_THAT(std::span(data.dataItem).first(3), ElementsAre(0, 6, 1));

  // Going back to before the battle returns the loot and makes the first item available again.
  data.BattlePrevData();
  EXPECT_THAT(std::span(data.dataItem).first(3), ElementsAre(0, 0, 0));
  EXPECT_EQ(data.TableStealID_0, 2);
}

// ---- States and buffs

TEST_F(BattleRules, ResistanceAndPresentStatesDecideWhetherAStateLands) {
  struct Case {
    int state, resistance, present, draw;
    bool lands;
  };
  // At a chance of 60 a draw of 59 lands and 60 does not; a resistance of 50 moves that limit to
  // 20. A present state can block a new one even at a draw of 0. The helpful ST_RE ignores both
  // the resistance and the poison.
  const Case cases[] = {
      {GDH::ST_PO, 0, -1, 59, true},         {GDH::ST_PO, 0, -1, 60, false},
      {GDH::ST_PO, 50, -1, 19, true},        {GDH::ST_PO, 50, -1, 20, false},
      {GDH::ST_PO, 0, GDH::ST_CU, 0, false}, {GDH::ST_SLE, 0, GDH::ST_PA, 0, false},
      {GDH::ST_SI, 0, GDH::ST_PA, 0, true},  {GDH::ST_RE, 500, GDH::ST_PO, 59, true},
      {GDH::ST_RE, 0, -1, 60, false},
  };
  for (const Case& c : cases) {
    Restart();
    data.btAB[kEnemy][GDH::AB_RS_PO] = c.resistance;
    if (c.present >= 0) data.btST[kEnemy][c.present] = 1;
    // The draw is scripted in the blocked cases too: the roll is made even when nothing can land.
    Use(kParty, Skill({{{DLDH::SK_EF_ST, c.state}, {DLDH::SK_EF_ST_RA, 60}}}), {static_cast<double>(c.draw)});
    EXPECT_EQ(data.HasState(kEnemy, c.state), c.lands) << "case " << &c - cases;
  }
}

TEST_F(BattleRules, AStatusBarrierStopsAWholeActionAndIsUsedUp) {
  // Three turns are left, yet one action ends the barrier. All ten states would land on these
  // draws, so an empty table shows that it stopped each of them.
  data.btST[kEnemy][GDH::ST_BA_AB] = 3;
  Use(kParty, Skill({{{DLDH::SK_EF_ST, GDH::ST_ALL_AB}}}), std::vector(10, kHit));
  EXPECT_THAT(data.btST[kEnemy], testing::Each(0));
}

TEST_F(BattleRules, RegenerationCoversThePartysNextFourPhases) {
  Use(kParty, Skill({{{DLDH::SK_EF_ST, GDH::ST_RE}, {DLDH::SK_EF_TA, GDH::TA_SE}}}), {kFail});
  int phases = 0;
  // Counts the cycles after which the state still stands; the fifth one removes it.
  for (PassCycle(); data.HasState(kParty, GDH::ST_RE); PassCycle()) ++phases;
  EXPECT_EQ(phases, 4);
  // A twentieth of the 1000 hit points.
  EXPECT_EQ(data.GetRegenValue(kParty), 50);
}

TEST_F(BattleRules, DamagingStatesHurtForThreeTurnsOrEndInACollapse) {
  // The damage to expect in each turn, where -1 means none. Burning ends after three turns, while
  // the other two end in a blow for all 1000 hit points.
  const std::pair<int, std::vector<int>> cases[] = {
      {GDH::ST_BU, {50, 50, 50, -1}}, {GDH::ST_VE, {300, 300, 1000}}, {GDH::ST_CU, {-1, -1, 1000}}};
  for (const auto& [state, damages] : cases) {
    Restart();
    Use(kParty, Skill({{{DLDH::SK_EF_ST, state}}}), {kHit});
    EXPECT_THAT(scene.heard, ElementsAre(fmt::format("add 1 {} {}", state, state == GDH::ST_BU ? 3 : 2)));
    for (int damage : damages) {
      // The damage belongs between the two halves of a cycle, after the enemy's update. It is
      // asked for twice in a turn, so the question must not change anything.
      data.UpdateState(kEnemy);
      EXPECT_EQ(data.GetCalcBadStateDamage(kEnemy).damage, damage) << state;
      EXPECT_EQ(data.GetCalcBadStateDamage(kEnemy).isCollapse, damage == 1000) << state;
      data.UpdateState(kParty);
    }
  }
}

TEST_F(BattleRules, ABuffIsRenewedByItselfAndCancelledByItsDebuff) {
  const int up = Skill({{{DLDH::SK_EF_BF, GDH::BF_DF}}});
  Use(kParty, up);
  PassCycle();
  EXPECT_EQ(data.btBF[kEnemy][GDH::BF_DF], 2);
  // The buff is down to 2 and goes back to 3, not up to 5. The scene hears of a renewal, so the
  // icon already there is kept.
  Use(kParty, up);
  EXPECT_EQ(data.btBF[kEnemy][GDH::BF_DF], 3);
  EXPECT_THAT(scene.heard, ElementsAre("add 1 20 3", "renew 1 20 3"));
  Use(kParty, Skill({{{DLDH::SK_EF_BF, GDH::DBF_ALL}}}));
  // Where the buff stood the debuff only cancels it to 0; the other four columns take the full
  // three turns.
  EXPECT_THAT(data.btBF[kEnemy], ElementsAre(-3, 0, -3, -3, -3));
}

TEST_F(BattleRules, ACommittedChangeIsNotAppliedAgainAfterARevival) {
  Use(kEnemy,
      Skill({{{DLDH::SK_EF_ST, GDH::ST_PO},
              {DLDH::SK_EF_BF, GDH::DBF_AT},
              {DLDH::SK_EF_RS, GDH::ST_BU},
              {DLDH::SK_EF_RS_VA, -30}}}),
      {kHit});
  EXPECT_EQ(data.btSK_RS[kParty][GDH::ST_BU], -30);
  data.RevivalDataReset();
  // The second save has nothing new to apply. If the first had left its changes pending, the
  // poison, the debuff and the lowered resistance would come back here.
  data.UpdateBattleDataTurnSave();
  EXPECT_THAT(data.btST[kParty], testing::Each(0));
  EXPECT_THAT(data.btBF[kParty], testing::Each(0));
  EXPECT_THAT(data.btSK_RS[kParty], testing::Each(0));
}

TEST_F(BattleRules, AnElementStateCuredAndLaidAgainHoldsOnlyTheNewElement) {
  data.btST[kEnemy][GDH::ST_EL_RS] = 1 << GDH::EL_FIRE;
  // Both rows belong to one action, so the cure and the new state are committed together. The fire
  // bit must go before plant is set, or the two would be merged.
  Use(kParty,
      Skill({{{DLDH::SK_EF_RE, GDH::ST_EL_RS}}, {{DLDH::SK_EF_ST, GDH::ST_EL_RS}, {DLDH::SK_EF_EL, GDH::EL_PLANT}}}),
      {kHit});
  EXPECT_EQ(data.btST[kEnemy][GDH::ST_EL_RS], 1 << GDH::EL_PLANT);
}

// ---- Conditions and limits

TEST_F(BattleRules, AConditionComparesOneValueOfEitherSide) {
  struct Case {
    int target, kind, bType, value, comparison;
    bool holds;
  };
  data.btAB[kParty][GDH::AB_HP] = 300;
  data.btAB[kEnemy][GDH::AB_EL] = 1 << GDH::EL_BIRD;
  data.btST[kEnemy][GDH::ST_SLE] = 1;
  data.btBF[kParty][GDH::BF_CR] = -1;
  data.btCount[kParty][GDH::BT_COUNT_IT] = 2;
  data.SetGuard(kEnemy);
  data.SetUserGold(50);
  constexpr int own = GDH::TA_SE, foe = GDH::TA_EN, number = GDH::B_TYPE_VAL, named = GDH::B_TYPE_OTHER;
  // The party has 300 of 1000 hit points, exactly 30 percent, which separates "at most" from "less
  // than". Sleep answers to its own name and to any bad state, and a negative buff never counts as
  // a buff. The last two rows ask the same question about 50 gold: without a target the condition
  // holds whatever the values are.
  const Case cases[] = {
      {own, GDH::A_AB_HP, GDH::B_TYPE_RATE, 30, GDH::C_SMALL_EQUAL, true},
      {own, GDH::A_AB_HP, GDH::B_TYPE_RATE, 30, GDH::C_SMALL, false},
      {foe, GDH::A_AB_HP, named, 0, GDH::C_EQUAL, true},
      {own, GDH::A_AB_DF, number, 50, GDH::C_NOT_EQUAL, false},
      {foe, GDH::A_AB_EL, named, GDH::B_EL_BIRD, GDH::C_EQUAL, true},
      {foe, GDH::A_AB_EL, named, GDH::B_EL_HEBI, GDH::C_EQUAL, false},
      {foe, GDH::A_ST, named, GDH::B_ST_SLE, GDH::C_EQUAL, true},
      {foe, GDH::A_ST, named, GDH::B_ST_BA_ANY, GDH::C_EQUAL, true},
      {foe, GDH::A_ST, named, GDH::B_ST_SU_ANY, GDH::C_EQUAL, false},
      {own, GDH::A_BF, named, GDH::B_DBF_CR, GDH::C_EQUAL, true},
      {own, GDH::A_BF, named, GDH::B_BF_ANY, GDH::C_EQUAL, false},
      {foe, GDH::A_RUN_ACTION, named, GDH::B_AC_GU, GDH::C_EQUAL, true},
      {own, GDH::A_IT_COUNT, number, 2, GDH::C_BIG_EQUAL, true},
      {foe, GDH::A_IT_COUNT, number, 0, GDH::C_EQUAL, true},
      {own, GDH::A_GOLD, number, 50, GDH::C_BIG, false},
      {GDH::TA_NONE, GDH::A_GOLD, number, 50, GDH::C_BIG, true},
  };
  for (const Case& c : cases) {
    // Asked from the party's side, so "own" reads the party and "foe" the enemy.
    EXPECT_EQ(data.IsCheckGameData(kParty, c.target, c.kind, 0, c.bType, c.value, c.comparison, true, 0, false),
              c.holds)
        << "case " << &c - cases;
  }
}

TEST_F(BattleRules, ThePartysCountStartsAnewAfterAUseButNotTheEnemys) {
  const int skill = ConditionalSkill({{DLDH::SK_FLG_A_TYPE, GDH::A_AT_COUNT}, {DLDH::SK_FLG_B_VA, 3}}, true);
  std::string seen;
  // The skill needs 3 attacks. It is new at 3 and is used there, which moves the start of the
  // count, so 4 and 5 fall short and 6 is new again. At 7 it is merely still ready.
  for (int attacks = 2; attacks <= 7; ++attacks) {
    data.btCount[kParty][GDH::BT_COUNT_AT] = attacks;
    const SkillReadiness readiness = data.IsCheckPlayerUseSkill(0);
    seen += readiness.isNew ? 'N' : readiness.isReady ? 'r' : '-';
    if (attacks == 3) data.SkillUseCheckReset(0, skill);
  }
  EXPECT_EQ(seen, "-N--Nr");
  data.btCount[kEnemy][GDH::BT_COUNT_AT] = 3;
  // For the enemy the plain total of 3 is enough.
  EXPECT_TRUE(data.IsCheckEnemyUseSkill(0));
}

TEST_F(BattleRules, LimitsCountUsesCoolDownsAndTurns) {
  struct Case {
    int limit, amount;
    const char* turns;  ///< Whether the skill can be used in each; it is whenever it can.
  };
  // Two uses in all; one use and then ready again three turns later; two turns from the first
  // moment the condition held.
  for (const Case& c :
       {Case{GDH::SK_LIMIT_COUNT, 2, "uu---"}, {GDH::SK_LIMIT_CT, 3, "u--u-"}, {GDH::SK_LIMIT_TURN, 2, "uu---"}}) {
    const int skill = ConditionalSkill({{DLDH::SK_FLG_A_TYPE, GDH::A_GOLD},
                                        {DLDH::SK_FLG_B_VA, 1},
                                        {DLDH::SK_FLG_LIMIT, c.limit},
                                        {DLDH::SK_FLG_LIMIT_VA, c.amount}});
    // The skill sits in a slot of each side with its own counters, so the party's uses do not
    // shorten the enemy's.
    for (int side : {kParty, kEnemy}) {
      std::string turns;
      data.SetUserGold(1);
      while (turns.size() < 5) {
        turns += data.IsCheckSkillData(side, 0, skill) ? 'u' : '-';
        if (turns.back() == 'u') data.UpdateBattleSkillData(side, 0, skill);
        // With no gold the condition fails from the second turn on, so the second 'u' can come
        // only from the turns still running.
        if (c.limit == GDH::SK_LIMIT_TURN) data.SetUserGold(0);
        data.UpdateBattleSkillDataCT(side);
        data.UpdateBattleSkillDataUseTurn(side);
      }
      EXPECT_EQ(turns, c.turns) << "limit " << c.limit << ", side " << side;
    }
  }
}

// ---- Rewards

TEST_F(BattleRules, DropsOfOneItemShareALine) {
  const auto dropping = [&](int item, int count) {
    return Enemy({{DLDH::EN_DROP_ID, item},
                  {DLDH::EN_DROP_NUM, count},
                  {DLDH::EN_DROP_RATE, 50},
                  {DLDH::EN_GOLD, 3},
                  {DLDH::EN_EXP, 7}});
  };
  data.TableEnemyID = {dropping(1, 1), dropping(-1, 1), dropping(2, 1), dropping(0, 1), dropping(1, 2)};
  // Four draws for five enemies, since the one without an item does not roll. At a rate of 50 the
  // draw of 49 wins the first cake and 50 loses the pearl. The tonic and two more cakes follow.
  Random::Script({49, 50, 0, 0});
  const ResultItemLines lines = data.GetResultItem();
  // The lines keep the order in which the items first dropped, and the later cakes join the first:
  // 1 + 2.
  EXPECT_EQ(lines.names, "Cake\nTonic");
  EXPECT_EQ(lines.counts, "×3\n×1");
  EXPECT_THAT(std::span(data.dataItem).first(3), ElementsAre(1, 3, 0));
  // All five enemies pay 3 gold and 7 experience, whether or not they dropped anything.
  EXPECT_EQ(data.GetResultGold(), 15);
  EXPECT_EQ(data.GetResultEXP(), 35);
}

}  // namespace
}  // namespace vellmoor
