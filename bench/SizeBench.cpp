// A frame must not cost more because a map or a list is large.
#include <benchmark/benchmark.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Measures.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "menus/lists/ScrollController.h"

namespace vellmoor {
namespace {

/// The ratio of the median frames under two sizes, which take turns so that both see the same machine.
double LargeToSmall(Driver& driver, int large, int small, const std::function<void(int)>& setSize,
                    const std::function<void(int)>& beforeFrame = [](int) {}) {
  // Even turns run the small size and odd turns the large one, which gives each size 5 turns of 60
  // frames, 300 in all.
  constexpr int kTurns = 10, kFrames = 60;
  std::vector<Cost> frames[2];
  for (int turn = 0; turn < kTurns; ++turn) {
    // Changing the size happens outside the timed span, so the cost of building a map or a list
    // does not enter the ratio.
    setSize(turn % 2 ? large : small);
    for (int frame = 0; frame < kFrames; ++frame) {
      beforeFrame(frame);
      // The clock starts after beforeFrame and covers both the driver's wait and the drawing.
      const Cost start = Cost::Now();
      driver.Wait();
      DrawFrame();
      frames[turn % 2].push_back(Cost::Now() - start);
    }
  }
  return Median(frames[1]).wall / Median(frames[0]).wall;
}

/// A square map that repeats the top-left 30 × 30 cells of the village.
void WriteMap(int side, const std::filesystem::path& file) {
  constexpr int kPatch = 30;
  pugi::xml_document document;
  document.load_file(Resources::Find("Maps/emberwick", ".tmx").value().c_str());
  pugi::xml_node map = document.child("map");
  const int width = map.attribute("width").as_int();
  // The old width was read above because the cells are still laid out in rows of that width.
  map.attribute("width") = map.attribute("height") = side;
  for (pugi::xml_node layer : map.children("layer")) {
    std::istringstream csv(layer.child_value("data"));
    std::vector<std::string> cells;
    for (std::string cell; std::getline(csv, cell, ',');) cells.push_back(cell);
    std::string repeated;
    // The row i / side and the column i % side both wrap at 30. With side 200, i = 6235 is row 31,
    // column 35, and so takes the source cell at row 1, column 5. A patch that reaches past the
    // source cells makes at() throw.
    for (int i = 0; i < side * side; ++i) repeated += cells.at(i / side % kPatch * width + i % side % kPatch) + ",";
    layer.child("data").text() = repeated.c_str();
  }
  document.save_file(file.c_str());
}

void MapSize(benchmark::State& state) {
  const TemporaryFolder maps;
  Driver driver;
  StartGame();
  // The script has to reach the field first, since setSize uses FieldScene::Current() without a
  // check.
  driver.Run("include new-game.play");
  // setSize loads each map by its bare name, so the folder it writes to must be among the resource
  // folders by then.
  Resources::folders.push_back(maps.path);
  const auto setSize = [&maps](int side) {
    WriteMap(side, maps.path / fmt::format("{}.tmx", side));
    FieldScene::Current()->mapData->Load(std::to_string(side), "TileSets/noon");
    FieldScene::Current()->SetMiniMap();
  };
  for (auto _ : state) Report::Add("Field frame, 200 x 200 against 30 x 30", LargeToSmall(driver, 200, 30, setSize), 1.2, "x");
}
// One iteration is enough, as LargeToSmall repeats the frames itself; each further one would add
// another row to the report.
BENCHMARK(MapSize)->Iterations(1)->Unit(benchmark::kSecond);

class NumberList : public ScrollController {
  void SetNodeCreateLength(int count) override { SetEntryCount(count); }
  void SetNodeUnique(int index, Node& entry) override {
    entry.GetComponentInChildren<Text>()->text = fmt::format("Entry {}", index);
    BindButton(entry, index, index);
  }
};

void ListSize(benchmark::State& state) {
  const TemporaryFolder scenes;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before LoadNow reads it.
  std::ofstream(scenes.path / "List.yaml") << R"(nodes:
    - {Canvas: {}, children: [{use: ScrollList, children: [{name: Content,
       NumberList: {node: TextButton, scrollDirection: Vertical, cellSize: [520, 76]}}]}]})";
  Driver driver;
  // The scene above names NumberList, so the type must be registered before that scene is loaded.
  ComponentRegistry::Add<NumberList>();
  StartGame();
  driver.Run("until-scene TitleScene\nwait 120");
  Resources::folders.push_back(scenes.path);
  Scenes::LoadNow("List");
  driver.Wait();
  NumberList& list = *World::FindComponent<NumberList>();
  const auto setSize = [&](int count) {
    list.RemoveList();
    driver.Wait();
    list.CreateList(count);
  };
  // Moves the content by 5 a frame, from 0 to 295 at frame 59, and starts over each turn, so both
  // sizes scroll along the same path.
  const auto scroll = [&list](int frame) { list.GetNode().position.y = frame * 5.f; };
  for (auto _ : state) Report::Add("Scrolling list frame, 255 against 10 entries", LargeToSmall(driver, 255, 10, setSize, scroll), 1.2, "x");
}
BENCHMARK(ListSize)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vellmoor
