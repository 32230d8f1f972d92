// Walks every map on paper: whatever stands on it, and every goal of the story, must be within the party's reach.
#include <algorithm>

#include "common/Content.h"
#include "engine/tilemap/TileMap.h"
#include "support/EngineTest.h"
#include "tables/Tables.h"

namespace vellmoor {
namespace {

using Chip = std::pair<int, int>;
using Chips = std::set<Chip>;

// The four neighbours, without diagonals and without the chip itself.
Chips Around(Chip chip) {
  const auto [x, y] = chip;
  return {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
}

// Numbers the chips row by row: for an area 2 wide and 2 high at (3, 5), i = 3 gives (3 + 1, 5 +
// 1) = (4, 6).
Chips ChipsOf(const pack::Area& area) {
  Chips chips;
  for (int i = 0; i < area.width * area.height; ++i) chips.emplace(area.x + i % area.width, area.y + i / area.width);
  return chips;
}

bool Meet(const Chips& some, const Chips& others) {
  return std::ranges::any_of(some, [&](Chip chip) { return others.contains(chip); });
}

// A row without an `at` stands in the area called `fallback`; people pass their own name for it.
Chips At(const pack::MapSource& map, const pack::Record& row, const std::string& fallback = "") {
  return ChipsOf(map.FindArea(row.Get("at", fallback)));
}

class Reachability : public EngineTest {
 protected:
  Reachability() {
    content.maps = pack::MapSource::LoadAll(content.sources);
    pack::DeclareNames(content);
  }

  /// Where the leader can stand, coming from the map's start. People and chests are in the way, and exits lead off.
  Chips Walkable(const pack::MapSource& map, Chips blocked = {}) {
    auto* terrain = Node::Create("Terrain")->AddComponent<TileMap>();
    EXPECT_TRUE(terrain->Load("Maps/" + map.name.text, "TileSets/noon"));
    // Someone with a `shown_if` may be absent, so only people who are solid and shown without
    // condition block the way.
    for (const auto& [name, row] : map.characters) {
      if (pack::ToBool(row.Get("solid", "yes")) && !row.Has("shown_if")) blocked.merge(At(map, row, name.text));
    }
    for (const auto& chest : map.description.Children("chests")) blocked.merge(At(map, chest));
    Chips exits;
    for (const auto& exit : map.description.Children("exits")) exits.merge(At(map, exit));

    Chips reached;
    // Begins at one chip of the start area, the first in the set's order: smallest x, then
    // smallest y.
    std::vector<Chip> open = {*ChipsOf(map.FindArea(map.description.Get("start"))).begin()};
    while (!open.empty()) {
      const Chip chip = open.back();
      open.pop_back();
      if (blocked.contains(chip) || (terrain->CollisionAtCell(chip.first, chip.second) & TileMap::kBlocked)) continue;
      // A chip can be queued by several neighbours, and the failed insertion drops the repeats. An
      // exit counts as reached, but the walk does not go on through it.
      if (!reached.insert(chip).second || exits.contains(chip)) continue;
      std::ranges::copy(Around(chip), std::back_inserter(open));
    }
    return reached;
  }

  pack::Content content{{VELLMOOR_CONTENT}};
};

TEST_F(Reachability, EverythingOnAMapCanBeWalkedUpTo) {
  for (const pack::MapSource& map : content.maps) {
    const Chips walkable = Walkable(map);
    Chips touchable;
    // Holds the neighbours of walkable chips, blocked ones included, so a person or chest can be
    // reached from the side without being stepped on.
    for (const Chip& chip : walkable) touchable.merge(Around(chip));
    const auto expectIn = [&](const Chips& reach, const pack::Record& row, const std::string& fallback = "") {
      EXPECT_TRUE(Meet(At(map, row, fallback), reach)) << row.Where().ToString();
    };
    for (const auto& [name, row] : map.characters) expectIn(touchable, row, name.text);
    for (const auto& chest : map.description.Children("chests")) expectIn(touchable, chest);
    // These have to be stood upon, so being next to them is not enough.
    for (const char* column : {"exits", "pickups", "gates", "puzzles"}) {
      for (const auto& row : map.description.Children(column)) expectIn(walkable, row);
    }
    for (const auto& trigger : map.description.Children("triggers")) {
      // A trigger without an `at` has no place to check. One that fires on entering must be
      // walkable; for the others it is enough to stand beside them.
      if (trigger.Has("at")) expectIn(trigger.Get("on").text == "enter" ? walkable : touchable, trigger);
    }
  }
}

TEST_F(Reachability, ExitsLeadToOpenGroundAndJoinAllMaps) {
  std::set<int> visited;
  // Follows the exits from one map to the next; whatever is never visited shows up in the count at
  // the end.
  std::vector<const pack::MapSource*> open = {&content.FindMap({"emberwick", {}})};
  while (!open.empty()) {
    const pack::MapSource* map = open.back();
    open.pop_back();
    // Exits lead back and forth, so without this check the walk would go round in circles.
    if (!visited.insert(map->id).second) continue;
    for (const auto& exit : map->description.Children("exits")) {
      const pack::Place to = content.FindPlace(exit.Get("to"), map);
      const pack::MapSource& next = *open.emplace_back(&content.maps[to.map]);
      SCOPED_TRACE(exit.Where().ToString());
      // Arrival must be on ground that connects with the next map's own start, and clear of its
      // exits, as those lead off the map again.
      EXPECT_TRUE(Meet(ChipsOf(to.area), Walkable(next)));
      for (const auto& back : next.description.Children("exits")) EXPECT_FALSE(Meet(ChipsOf(to.area), At(next, back)));
    }
  }
  EXPECT_EQ(visited.size(), content.maps.size());
}

TEST_F(Reachability, NoGateCanBeWalkedAround) {
  for (const pack::MapSource& map : content.maps) {
    for (const auto& gate : map.description.Children("gates")) {
      // Closing a one-chip gate must cost more than that chip. If 100 chips are walkable, a gate
      // in the middle of a room leaves 99, and 99 + 1 < 100 fails; 98 or fewer shows that
      // something lay behind it.
      EXPECT_LT(Walkable(map, At(map, gate)).size() + 1, Walkable(map).size()) << gate.Where().ToString();
    }
  }
}

TEST_F(Reachability, TheGuideCanLeadToEveryGoal) {
  for (const pack::NamedRecord& chapter : content.sources.GetTable("chapters")) {
    for (const auto& goal : chapter.columns.Children("goals")) {
      SCOPED_TRACE(goal.Where().ToString());
      const pack::Place place = content.FindPlace(goal.Get("at"), nullptr);
      // A copy, so that clearing its people leaves the shared content as it was. Chests still
      // block the way.
      pack::MapSource deserted = content.maps[place.map];
      deserted.characters.clear();  // the guide sees only terrain, and a goal is often a person
      EXPECT_TRUE(Meet(ChipsOf(place.area), Walkable(deserted)));
    }
  }
}

}  // namespace
}  // namespace vellmoor
