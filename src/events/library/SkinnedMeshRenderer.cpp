#include "events/library/SkinnedMeshRenderer.h"

namespace vellmoor {

void SkinnedMeshRenderer::Draw(DrawList& list, const Placement& placement) {
  if (!sharedMesh) return;
  const Affine& toScreen = placement.toScreen;
  const Color color = sharedMesh->color.WithAlpha(sharedMesh->color.a * placement.alpha);
  for (const auto& [a, b, c] : sharedMesh->triangles)
    list.Add({nullptr, {}, {toScreen(a), toScreen(b), toScreen(c), toScreen(c)}, color, Blend::Alpha});
}

}  // namespace vellmoor
