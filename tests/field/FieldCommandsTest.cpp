// Compiled scripts (tests/fixtures/games/yard/events/drills.ev) at work on a real field.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Text.h"
#include "events/GMessage.h"
#include "field/YardTest.h"
#include "field/characters/MoveCamera.h"
#include "framework/effects/EffectManager.h"

namespace vellmoor {

namespace {

using namespace field_support;

class FieldCommands : public YardTest {
 protected:
  static void Start(const std::string& event) { ASSERT_GE(Field().SetEventer("ev_drills", event), 0); }
  // Goes from the script's effect index through the event manager's table to the effect's view,
  // since the two number effects separately.
  static Vec2 EffectPlace(int index) {
    return EffectManager::Instance()->GetViewList(Events().EventEffectIndex[index])->viewObject->AnchoredPosition();
  }
};

// An operand that the compiler and the interpreter disagree about shows as a stray or a swallowed command.
TEST_F(FieldCommands, AreReadExactlyAsTheCompilerWritesThem) {
  Start("every_command");
  std::vector<int> commands;
  // Each frame must show a higher command number than the one before, so a repeated command or a
  // step back fails at once. A command that was swallowed leaves the count below short.
  for (driver.Wait(); Events().GetPlayingCount() > 0; driver.Wait()) {
    ASSERT_GT(Events().PrevEventNumber, commands.empty() ? 0 : commands.back());
    commands.push_back(Events().PrevEventNumber);
  }
  EXPECT_EQ(commands.size(), 154u);

  // From here on the values that the commands left behind are checked, which shows that their
  // operands were read in the right order and scale.
  const auto& camera = *Camera::Main()->GetComponent<MoveCamera>();
  EXPECT_FLOAT_EQ(camera.zoom, 2);
  EXPECT_FLOAT_EQ(camera.trakingSetting.lateSpeed, 0.25f);
  EXPECT_FALSE(camera.trakingSetting.isMove);
  EXPECT_EQ(ChipOf(camera.trakingSetting.targetObject->position).y, 3) << "the walker's row";
  EXPECT_LT(Length(GMessage::Instance()->messageSetting.TextClass()->GetNode().Size() - Vec2(600, 96)), 0.01f);
  EXPECT_EQ(Data().UserGold(), 10);
  EXPECT_EQ(Field().mapData->TileSetName(), "TileSets/night");
}

TEST_F(FieldCommands, PlaceEffectsAndWaitForThem) {
  Start("effects");
  driver.Wait(10);
  // After ten frames the script is still playing, because it waits for its effects; until-free
  // then proves that the wait ends.
  EXPECT_EQ(Events().GetPlayingCount(), 1);
  EXPECT_TRUE(Equal(EffectPlace(0), Vec2(ChipCenter({5, 9}))));
  EXPECT_TRUE(Equal(EffectPlace(1), Vec2(ChipCenter({13, 3}))));
  // The third effect is placed by the camera's position and not by a chip.
  EXPECT_TRUE(Equal(EffectPlace(2), Camera::Main()->GetNode().AnchoredPosition()));
  driver.Run("until-free");
}

TEST_F(FieldCommands, HandOutARewardInTheResultsWindow) {
  Start("reward");
  // Right is held for 30 frames while the results window is open, yet the leader must still stand
  // on the start chip 4 7.
  driver.Run("until-text Pebble\npress Right 30\nexpect at 4 7\nfinish-talk\nexpect gold 30");
  EXPECT_EQ(Data().dataChara[0][SDH::SD_CHAR_EXP], 1);
  EXPECT_FALSE(Events().IsPlayerStopEvent || Ui().IsUIActive(eUIKind::Canvas_Battle_Result));
}

TEST_F(FieldCommands, AMenuPressDuringAMapChangeDoesNotBringTheOldMapBack) {
  Start("dusk");
  driver.Wait(5);
  // The old map's number shows that the change has not been carried out yet, so the menu request
  // falls in the middle of it.
  ASSERT_EQ(Data().UserMapID(), kYard);
  Field().isEx[FieldScene::IS_MENU] = true;
  // Leaving the menu loads the field again. It must come up with the shed and the night tiles that
  // the script asked for, not with the yard.
  driver.Run("until-scene MenuScene\nwait 90\npress B\nuntil-scene FieldScene\nuntil-free");
  EXPECT_EQ(Data().UserMapID(), kShed);
  EXPECT_EQ(Field().mapData->TileSetName(), "TileSets/night");
}

TEST_F(FieldCommands, AShopOpenedOverTheItemListStillTakesTheTurn) {
  driver.Run("walk-to 6 9\npress X");
  Start("hawker");
  // The closing walk succeeds only if both the shop and the list below it have given control back.
  driver.Run("until-text \"Roll up!\"\nwait 40\npress A\nwait 10\npress B\nwalk-to 4 7");
}

TEST_F(FieldCommands, ANewcomerTakesThePlaceOfOneWhoLeftInTheSameFrame) {
  Data().AddParty(1);
  // This frame lets the first follower appear. The exchange after it has no frame in between, so
  // the removal and the arrival are handled together.
  driver.Wait();
  Data().DelParty(1);
  Data().AddParty(2);
  driver.Wait(2);
  ASSERT_EQ(Characters().GetSubPlayerLength(), 1);
  // Party numbers count the followers from 0, so the newcomer has to get the number that was just
  // freed.
  EXPECT_EQ(Characters().GetCharCtrlClass(1, 2)->GetPartyNumber(), 0);
}

}  // namespace

}  // namespace vellmoor
