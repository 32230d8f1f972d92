// A floor drawn in letters, whose characters are driven as the field drives them.
#pragma once

#include "engine/scene/Template.h"
#include "events/ScriptTest.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/Directions.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/SubPlayerController.h"
#include "field/maps/MapUnits.h"
#include "field/objects/NonPlayerController.h"

namespace vellmoor {

// GoogleTest finds this by the argument's namespace and prints chips as coordinates in failure
// messages, not as raw bytes.
inline void PrintTo(const Chip& chip, std::ostream* out) { *out << "(" << chip.x << ", " << chip.y << ")"; }

// Build comes first, since the other helpers need its characters. Push sets a direction that stays
// until the next Push. Walk lets go half a step early, so three chips take 3 * 12 - 6 = 30 frames,
// and the step under way ends during Rest without another one beginning.
class FloorTest : public ScriptTest {
 protected:
  // Tests also write these kinds, and the directions below, into scripts as operands, so the
  // values must agree with what the commands expect.
  static constexpr int kLeader = 0, kFollower = 1, kVillager = 2;
  static constexpr int kUp = 0, kDown = 1, kRight = 2, kLeft = 3, kFree = -1;
  /// The frames that the leader needs for a chip.
  static constexpr int kStep = 12;

  /// '#' is a wall, '@' the leader with its followers (numbered from 1), and a digit a villager of that number.
  void Build(const std::vector<std::string>& rows, int followers = 0) {
    // The map and scene files must exist before the scene is loaded. Rows must not be empty and
    // must be equally long, because the first gives the map's width.
    WriteMap(rows);
    WriteResource("Scenes/Floor.yaml", R"(
nodes:
  - {name: CharacterManager, CharacterManager: {}}
  - {name: Map, TileMap: {map: floor, tileSet: floor}}
  - {name: Camera, use: FieldCamera}
  - {name: Stepper, FloorStepper: {}})");
    // The scene names this component, so it has to be registered before loading.
    ComponentRegistry::Add<FloorStepper>();
    // A test may build several floors, and characters of the last one must not stay in the
    // manager.
    if (CharacterManager::Instance()) Characters().DataClear();
    LoadScene("Floor");
    for (int y = 0; y < std::ssize(rows); ++y)
      for (int x = 0; x < std::ssize(rows[y]); ++x) Populate(rows[y][x], ChipCenter({x, y}), followers);
    driver.Wait(2);
  }

  static CharacterManager& Characters() { return *CharacterManager::Instance(); }
  static MainPlayerController& Leader() { return *Characters().CtrlMain; }
  // Dereferences the result unchecked, so the character must exist.
  static BaseCharacterController& Who(int kind, int number) { return *Characters().GetCharCtrlClass(kind, number); }
  /// The chip on whose centre the character stands; (-1, -1) between chips.
  static Chip Where(int kind = kLeader, int number = 0) {
    const Vec3 position = Who(kind, number).Position();
    // Compares with the nearest chip centre, and so tells a finished step from one still under
    // way.
    return Length(position - SnapToChip(position)) < 0.001f ? ChipOf(position) : Chip{-1, -1};
  }

  void Push(Vec3 direction, int frames) {
    Characters().SetMainPlayerMoveDirection(Vec2(direction));
    driver.Wait(frames);
  }
  /// Lets go, and waits for everybody to stand.
  void Rest() { Push({}, 3 * kStep); }
  /// Holds the direction into the last of that many steps.
  void Walk(Vec3 direction, int chips) { Push(direction, chips * kStep - kStep / 2); }

 private:
  // Drives the characters in place of the field scene: movement in the fixed step, and in each
  // frame the update for either a running script or free play.
  class FloorStepper : public Component {
    void OnFixedStep() override { Characters().DoFixedUpdate(); }
    void OnFrame() override {
      Events().GetPlayingCount() > 0 ? Characters().DoUpdateEventNow() : Characters().DoUpdate();
    }
  };

  void WriteMap(const std::vector<std::string>& rows) {
    std::string cells;
    // Letters and digits become plain floor like '.', since their characters are placed
    // separately.
    for (const std::string& row : rows)
      for (const char cell : row) cells += cell == '#' ? "2," : "1,";
    // Drops the comma after the last cell.
    cells.pop_back();
    WriteResource("floor.tmx",
                  fmt::format("<map width='{}' height='{}'><layer><data encoding='csv'>{}</data></layer></map>",
                              rows[0].size(), rows.size(), cells));
    // Tile ids in the set count from 0 but cells in the map from 1, so cell value 2 means tile 1,
    // the one that blocks.
    WriteResource(
        "floor.tsx",
        R"(<tileset tilewidth="24"><tile id="1"><properties><property name="collision" value="block"/></properties></tile></tileset>)");
    // Two tiles of 24 pixels side by side, one for each cell value.
    Bitmap(48, 24).SavePng((resources.path / "floor.png").c_str());
  }

  static void Populate(char cell, Vec3 place, int followers) {
    if (cell == '@') {
      Template::Named("Leader").Instantiate(nullptr, place);
      // All followers start on the leader's chip and file out as it walks. Ids count from 1 and
      // party numbers from 0, so id 3 gets place 2.
      for (int id = followers; id > 0; --id) {
        auto* follower = Template::Named("Follower").Instantiate(nullptr, place)->GetComponent<SubPlayerController>();
        follower->charaNumber = follower->CharaDataListID = id;
        follower->partyNumber = id - 1;
      }
    } else if (std::isdigit(cell)) {
      Node* villager = Template::Named("MapCharacter").Instantiate(nullptr, place);
      villager->GetComponent<NonPlayerController>()->charaNumber = cell - '0';
      // The villager gets its mover here, so that commands can walk it; a test may take it away
      // again.
      villager->AddComponent<BaseCharacterMove>()->speed = 1.2f;
    }
  }
};

}  // namespace vellmoor
