/*
 * Draws a scene with one visible picture and others hidden in different ways, and checks which
 * textures still wait for their upload after a frame. The fixture builds the scene and keeps a
 * pointer to each texture in order of creation, which Waiting turns into flags in the same order.
 * The test draws one frame with the screen uncovered and one with it covered, then shows
 * everything and goes through a draw list. Visual::isScreenCovered is static, so TearDown resets
 * it even when a check has failed.
 */
#include <gmock/gmock.h>

#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/library/ImmediateMaterial.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class PicturesAhead : public EngineTest {
 protected:
  PicturesAhead() {
    LoadSceneText(R"(nodes: [{name: C, Canvas: {}, children: [
      {name: Shown, size: 10, Image: {}},
      {name: Inactive, active: false, children: [{name: Picture, size: 10, Image: {}}]},
      {name: Clear, CanvasGroup: {alpha: 0}, children: [{name: Picture, size: 10, Image: {}},
        {name: Label, size: [300, 60], Text: {text: "Qx9#"}}]},
      {name: Disabled, size: 10, Image: {enabled: false}},
      {name: Outside, size: 10, position: [5000, 0], Image: {}},
      {name: Immediate, ImmediateMaterial: {}}]}])");
    for (const char* path : {"Shown", "Inactive/Picture", "Clear/Picture", "Disabled", "Outside"}) {
      Bitmap picture(2, 2);
      picture.pixels.assign(picture.pixels.size(), 200);
      auto texture = std::make_shared<Texture>(std::move(picture), Filter::Nearest);
      // Taken before the move below, which empties the local pointer. From then on the sprite
      // keeps the texture alive.
      textures.push_back(texture.get());
      NodeAt(std::string("C/") + path).GetComponent<Image>()->sprite = Sprite::From(std::move(texture));
    }
    NodeAt("C/Immediate").GetComponent<ImmediateMaterial>()->onDraw.Add([this] { ++immediateDraws; });
  }
  void TearDown() override {
    Visual::isScreenCovered = false;
    EngineTest::TearDown();
  }

  std::vector<bool> Waiting() const {
    std::vector<bool> waiting;
    for (const Texture* texture : textures) waiting.push_back(!texture->waiting.empty());
    return waiting;
  }

  std::vector<Texture*> textures;
  int immediateDraws = 0;
};

TEST_F(PicturesAhead, UploadsWhatIsHiddenOnlyWhileTheScreenIsCovered) {
  const Bitmap uncovered = driver.Screenshot();
  // Only the first, Shown, has been uploaded; the other four still wait.
  EXPECT_THAT(Waiting(), testing::ElementsAre(false, true, true, true, true));
  EXPECT_EQ(immediateDraws, 1);

  Visual::isScreenCovered = true;
  const Bitmap covered = driver.Screenshot();
  EXPECT_THAT(Waiting(), testing::Each(false));
  EXPECT_EQ(covered.pixels, uncovered.pixels);
  EXPECT_EQ(immediateDraws, 2) << "drawn once a frame, for the frame's own list";

  // Once all of it shows, the label's glyphs are uploaded too.
  Visual::isScreenCovered = false;
  NodeAt("C/Inactive").SetActive(true);
  NodeAt("C/Clear").GetComponent<CanvasGroup>()->alpha = 1;
  NodeAt("C/Disabled").GetComponent<Image>()->SetEnabled(true);
  NodeAt("C/Outside").position.x = 100;
  DrawList list;
  Visual::DrawAll(list);
  // Five pictures and a label need more than five commands, so the loop below cannot pass on an
  // empty list.
  EXPECT_GT(list.commands.size(), 5u);
  for (const DrawList::Command& command : list.commands) {
    if (command.texture) {
      EXPECT_TRUE(command.texture->waiting.empty());
    }
  }
}

}  // namespace
}  // namespace vellmoor
