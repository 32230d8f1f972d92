/*
 * Checks that a map's record is read in order from a script's operands, and that tile sets are
 * looked up by group and kind.
 */
#include "events/ScriptTest.h"
#include "field/maps/MapData.h"
#include "field/maps/TileSetData.h"

namespace vellmoor {

namespace {

using MapRecords = ScriptTest;

TEST_F(MapRecords, CanBeReadFromAScript) {
  Code code{EV_NULL, 1, 5, 6, 2, 2, 3, 4};
  // Five flag bytes, then the icon count 1 and that icon's four numbers.
  code.Byte(1).Byte(0).Byte(0).Byte(1).Byte(0).Words({1, 2, -7, 8, 9});
  Start(code, {"Moor", "people", "-1", "arrival"});
  Events().Play(0);
  const MapLoadData map(3, Events());
  EXPECT_EQ(map.data, (std::array{3, 5, 6, 2, -1}));
  EXPECT_THAT(map.strData, testing::ElementsAre("Moor", "people", "-1", "arrival"));
  EXPECT_EQ(map.checkData, (std::array{true, false, false, true, false}));
  EXPECT_THAT(map.iconData, testing::ElementsAre(std::array{2, -7, 8, 9}));
  EXPECT_EQ(Finish(), 1);
}

TEST(TileSets, AreGroupedInThrees) {
  TileSetData sets;
  sets.Create(2, {"a", "b", "c", "d", "e"});
  // Night is second in its group: 1 * 3 + 1 = 4 gives "e". Sepia would be index 5, past the five
  // names, and gives an empty string.
  EXPECT_EQ(sets.GetTileSet(1, eTileSetKind::Night), "e");
  EXPECT_EQ(sets.GetTileSet(1, eTileSetKind::Sepia), "");
  EXPECT_EQ(sets.GetTileSet(2, eTileSetKind::Noon), "");
}

}  // namespace

}  // namespace vellmoor
