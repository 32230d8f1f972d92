// The full-screen pictures behind the title and the menu's pages, on screens of every shape.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/sdl/Folders.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

/// In screen pixels: how far the node falls short of the screen's farthest side, 0 when it covers the screen.
float Shortfall(const std::string& path) {
  const Rect picture = World::Root().Find(path)->WorldRect();
  return std::max({0.f, picture.x, picture.y, Screen::Size().x - picture.XMax(), Screen::Size().y - picture.YMax()});
}

TEST(Backdrops, CoverTheScreenAtEveryShapeAndKeepTheirSizeWhereTheyNearlyDid) {
  const std::tuple<int, int, bool> cases[] = {
      {1334, 750, true}, {1024, 768, true}, {2560, 1080, false}, {3840, 1080, false}, {1280, 1024, false}};
  for (const auto& [width, height, fitsAlready] : cases) {
    Driver driver({.engine = {.width = width, .height = height}});
    StartGame();
    driver.RunFile(ProgramFolder() / "plays/parts/start-game.play");
    // The title is gone by now; its picture is measured again after a restart.
    driver.Run("finish-talk\nuntil-free\ntap-node ItemMenu\nuntil-scene MenuScene\nwait 30");
    EXPECT_EQ(Shortfall("Canvas_Backdrop/Moor"), 0) << width << " x " << height;
    if (fitsAlready) {
      EXPECT_LT(Length(World::Root().Find("Canvas_Backdrop/Moor")->Size() - Vec2(1750, 1000)), 2) << width;
    }
    driver.Restart();
    driver.Run("until-scene TitleScene\nwait 30");
    EXPECT_EQ(Shortfall("CanvasTitle/Background"), 0) << width << " x " << height;
    if (fitsAlready) {
      EXPECT_LT(Length(World::Root().Find("CanvasTitle/Background")->Size() - Vec2(1750, 1000)), 2) << width;
    }
  }
}

}  // namespace
}  // namespace vellmoor
