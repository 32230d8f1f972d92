#include "engine/render/Glyphs.h"
#include "events/library/SkinnedMeshRenderer.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {

void NovaLib_GSystem::allInit(float frameRate) {
  InitTouches();
  fps = frameRate;
  isGrayScale = FPScheckFlag = false;
}

std::string NovaLib_GSystem::addSpace(std::string text, int width) const {
  const int ownCount = static_cast<int>(GetEncodingBytes(text).size());
  const int bytes = Ask<int>("returnShiftJisBytes", {text}).value_or(ownCount);
  if (width > bytes) text.append(width - bytes, ' ');
  return text;
}

void NovaLib_GSystem::ReleaseResouce() { StartTask(DropGlyphs()); }

Task NovaLib_GSystem::DropGlyphs() {
  co_await EndOfFrame();  // The frame's draw list points at them.
  Glyphs::Clear();
  ++collectionCount;
}

void NovaLib_GSystem::MeshChange(Node* object, std::shared_ptr<const Mesh> mesh) {
  if (auto* renderer = object ? object->GetComponent<SkinnedMeshRenderer>() : nullptr) renderer->sharedMesh = std::move(mesh);
}

}  // namespace vellmoor
