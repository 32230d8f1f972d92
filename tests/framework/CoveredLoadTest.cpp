/*
 * Boots to the title while drawing each frame of the covered loading, then walks the whole node
 * tree to check that no picture, hidden ones included, still has pixels waiting for the renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/Visual.h"
#include "engine/ui/Image.h"
#include "framework/scene/LoadingManager.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class CoveredLoad : public EngineTest {};

/// The pictures with an area, and the paths of those whose pixels still wait for the renderer.
void FindWaiting(const Node& node, const std::string& path, int& pictures, std::vector<std::string>& waiting) {
  const auto* image = node.GetComponent<Image>();
  if (image && image->sprite && node.Size().x > 0 && node.Size().y > 0) {
    ++pictures;
    if (!image->sprite->texture->waiting.empty()) waiting.push_back(path);
  }
  for (const auto& child : node.OwnedChildren()) FindWaiting(*child, path + "/" + child->name, pictures, waiting);
}

TEST_F(CoveredLoad, UploadsTheTitlesHiddenPicturesUnderTheOverlay) {
  bool wasCovered = false;
  driver.afterFrame = [&] {
    const LoadingManager* overlay = LoadingManager::Find();
    // The hook runs from the first frame, when there may be no overlay yet, so it uses `Find` and
    // accepts null.
    if (!overlay || !overlay->IsNowLoading) return;
    wasCovered |= Visual::isScreenCovered;
    driver.Screenshot();
  };
  BootToTitle();
  driver.Until("the end of loading", [] { return !LoadingManager::Instance()->IsNowLoading; });
  // The hook writes to a local of this test and must not outlast the loading it observes.
  driver.afterFrame = nullptr;
  EXPECT_TRUE(wasCovered);
  EXPECT_FALSE(Visual::isScreenCovered);

  int pictures = 0;
  std::vector<std::string> waiting;
  FindWaiting(World::Root(), "", pictures, waiting);
  // Guards the next check, which would also pass if the walk had found no pictures.
  EXPECT_GT(pictures, 100);
  EXPECT_EQ(waiting, std::vector<std::string>());
}

}  // namespace
}  // namespace vellmoor
