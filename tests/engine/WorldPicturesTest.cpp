/*
 * Builds small tile maps and animations from resources written on the spot, and checks collision,
 * the pixels shown, error messages and the order of cues. The fixture's sheet gives each tile its
 * own red, so a pixel of a screenshot tells which tile was drawn there. LoadMap writes the map
 * around the given layers and loads a scene with it, replacing the map of the case before.
 */
#include <gmock/gmock.h>

#include "engine/animation/DirectionAnimation.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

/// Eight tiles of 10 pixels whose red is 10 times their TMX id: 1 to 5 an auto-tile, 6 a wall, 7 and 8 an animation.
class WorldPictures : public EngineTest {
 protected:
  // Ids in the tile set count from 0 and those in a map from 1, so id 5 here is the wall, 6, in a
  // layer.
  WorldPictures() {
    WriteResource("set.tsx", R"(<tileset tilewidth="10">
      <tile id="0"><properties><property name="autotile" value="true"/></properties></tile>
      <tile id="5"><properties><property name="collision" value="block"/></properties></tile>
      <tile id="6"><properties><property name="collision" value="pass"/></properties>
        <animation><frame tileid="6" duration="500"/><frame tileid="7" duration="500"/></animation></tile></tileset>)");
    Bitmap sheet(80, 10);
    for (int i = 0; i < 800; ++i) {
      // Four bytes a pixel, red first and alpha last. Pixel 25 of a row lies in column 2, so its
      // red is 30.
      sheet.pixels[4 * i] = (i % 80 / 10 + 1) * 10;
      sheet.pixels[4 * i + 3] = 255;
    }
    sheet.SavePng((resources.path / "set.png").c_str());
  }

  /// A map of 3 × 3 whose top-left corner is at the screen's centre, a texel to a pixel.
  TileMap& LoadMap(const std::string& layers) {
    WriteResource("map.tmx", "<map width='3' height='3'>\n" + layers + "</map>");
    LoadSceneText(
        "nodes: [{name: Map, TileMap: {map: map, tileSet: set}}, {name: Eye, Camera: {orthographicSize: 3.75}}]");
    return *NodeAt("Map").GetComponent<TileMap>();
  }
  static std::string LayerOf(const std::string& name, const std::string& cells) {
    return "<layer name='" + name + "'><data encoding='csv'>" + cells + "</data></layer>";
  }
  // Takes pixels right of and below the map's top-left corner, and divides the red by 10 to get
  // the TMX id.
  int TileShownAt(int x, int y) { return driver.Screenshot().At(667 + x, 375 + y)[0] / 10; }
};

TEST_F(WorldPictures, TheUppermostLayerThatCaresDecidesCollision) {
  TileMap& map = LoadMap(LayerOf("ground", "1,6,6, 6,0,1, 1,1,1") + LayerOf("props", "0,7,1, 0,0,6, 0,0,0") +
                         LayerOf("overlay", "0,0,0, 0,0,0, 6,0,0"));
  std::string types;
  // At 100 pixels to a unit a cell is 0.1 wide, and y falls from row to row: cell 5 is probed at
  // 0.25, -0.15.
  for (int i = 0; i < 9; ++i) types += std::to_string(map.CollisionAt({i % 3 * 0.1f + 0.05f, i / 3 * -0.1f - 0.05f}));
  // In cell 1 the passable 7 overrules the wall below it; in cell 2 tile 1 has no collision
  // property, so the wall still counts. Cell 4 is empty in every layer and blocks, and the
  // overlay's wall in cell 6 gives 4.
  EXPECT_EQ(types, "001111400");
  for (const Vec2& outside : {Vec2(-0.01f, -0.05f), Vec2(0.05f, 0.01f), Vec2(1e30f, -1e30f)})
    EXPECT_EQ(map.CollisionAt(outside), TileMap::kBlocked);
  EXPECT_EQ(map.MinimapSprite()->Size(), Vec2(3 * TileMap::kMinimapCellSize));
}

TEST_F(WorldPictures, PicksEdgesByQuarterAndAnimatesTiles) {
  LoadMap(LayerOf("ground", "1,1,7, 1,6,6, 6,6,1"));
  // Each 5-pixel quarter looks at its own neighbours. At 7, 7 only the diagonal one differs,
  // giving 4; at 12, 7 the one below differs, giving 3; at 7, 12 the one to the right, giving 2;
  // at 17, 7 both, giving 1. At 2, 2 the map's edge counts as the same tile, giving 5.
  const std::pair<Vec2, int> quarters[] = {{{2, 2}, 5},  {{7, 7}, 4},  {{12, 7}, 3},
                                           {{7, 12}, 2}, {{17, 7}, 1}, {{25, 5}, 7}};
  for (const auto& [at, tile] : quarters) EXPECT_EQ(TileShownAt(at.x, at.y), tile) << at.x << "," << at.y;
  // Thirty frames are the 500 ms of the animation's first tile.
  driver.Wait(30);
  EXPECT_EQ(TileShownAt(25, 5), 8);
}

TEST_F(WorldPictures, LeavesNoSeamsAtAnyZoom) {
  LoadMap(LayerOf("ground", "6,6,6, 6,6,6, 6,6,6"));
  for (const float size : {0.0713f, 0.0777f, 0.06f}) {
    // The shift is 7.5 pixels at each zoom, since size spans half the height, 375 pixels. The view
    // stays inside the map, so no background can show.
    NodeAt("Eye").position = {0.15f + size / 50, -0.15f, 0};
    Camera::Main()->orthographicSize = size;
    const Bitmap shot = driver.Screenshot();
    // The diagonal crosses upright and level cell borders in one pass.
    for (int i = 0; i < shot.height; ++i) ASSERT_EQ(shot.At(i * shot.width / shot.height, i)[0], 60) << size;
  }
}

TEST_F(WorldPictures, ReportsABrokenMapWithItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {LayerOf("a", "1,1"), "map.tmx:2: the layer has 2 CSV cells, not 9"},
      {LayerOf("a", "1,1,1,1,1,1,1,1,9"), "map.tmx:2: the tile set has no tile 9"},
      {"<layer>", "map.tmx:2: Start-end tags mismatch"}};
  for (const auto& [layers, message] : cases) {
    EXPECT_FALSE(LoadMap(layers).HasMap());
    EXPECT_EQ(driver.log.TakeErrors(), message);
  }
}

TEST_F(WorldPictures, WalksThroughASetsSequence) {
  WriteResource("set.yaml", "{cell: [10, 2], frames: 3, facings: 4, sequence: [1, 0, 1, 2], fps: 6}");
  LoadSceneText("nodes: [{name: A, SpriteRenderer: {}, DirectionAnimation: {set: set, animationIndex: 1}}]");
  auto& animation = *NodeAt("A").GetComponent<DirectionAnimation>();
  // Animation 1 starts at column 3, and the sequence's first entry adds 1: 4 * 10 = 40.
  EXPECT_EQ(animation.renderer->sprite->source.Min(), Vec2(40, 0));
  animation.SetDirection({-1, 0.5f});
  driver.Wait(12);
  // At 6 fps a step lasts 10 frames, so after 12 the second entry, 0, shows: column 3, in the
  // second row of cells, 2 pixels down.
  EXPECT_EQ(animation.renderer->sprite->source.Min(), Vec2(30, 2));
  EXPECT_EQ(animation.set->GetSprite(2, 0), nullptr);
}

TEST_F(WorldPictures, AnEffectFiresEveryCueAtAnySpeedAndEndsOnce) {
  WriteResource("puff.yaml",
                "animations: [{frames: 6, cues: [{frame: 0, text: a}, {frame: 2, text: b}, {frame: 9, text: c}]}]");
  // The cue at frame 9 lies beyond the 6 frames and still fires, at the end of a pass. Speed 50
  // jumps over frames without losing their cues, and a ping-pong repeats them backwards.
  const std::pair<const char*, const char*> cases[] = {
      {"speed: 1", "abc."}, {"speed: 50, playCount: 2", "abcabc."}, {"pingPong: true", "abccba."}};
  for (const auto& [setting, expected] : cases) {
    LoadSceneText(std::string("nodes: [{name: A, SpriteAnimation: {data: puff, playOnFirstFrame: false, ") + setting +
                  "}}]");
    const Ref<SpriteAnimation> effect = NodeAt("A").GetComponent<SpriteAnimation>();
    std::string heard;
    effect->onCue = [&heard](SpriteAnimation&, const AnimationCue& cue) { heard += *cue.text; };
    // The comma appends the full stop first and then returns false; the effect is gone afterwards,
    // as the last check shows.
    effect->onEnd = [&heard](SpriteAnimation&) { return heard += ".", false; };
    effect->Play();
    driver.Wait(30);
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(effect);
  }
}

}  // namespace
}  // namespace vellmoor
