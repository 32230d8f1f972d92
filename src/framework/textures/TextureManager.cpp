/*
 * Builds a kind's sprites from its image pack; both loads share one sequence and differ only in
 * the build step, which is skipped when the pack does not load.
 */
#include "framework/textures/TextureManager.h"

#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {

template <class Build>
bool TextureManager::LoadWith(int kind, Build build) {
  const std::string pack = GetBinDataName(kind);
  if (pack.empty()) return false;
  CreateTextureArray(kind);
  NovaLib_GSystem* library = NovaLib_GSystem::Instance();
  const bool isBuilt = library->LoadResourceData(IMG_RES_DATA_NUMBER, pack) && build();
  // Runs after a failed build too, because the next load uses the same slot.
  library->ResFree(IMG_RES_DATA_NUMBER);
  if (!isBuilt) Log::Error("{}{}: the pack is missing, or lacks a picture", NovaLib_GSystem::BIN_PATH, pack);
  return isBuilt;
}

bool TextureManager::LoadResourceImageData(int kind) {
  return LoadWith(kind, [&] { return CreateTexture(kind); });
}

bool TextureManager::LoadResourceImageData(int kind, std::span<const int> ids) {
  return LoadWith(kind, [&] { return CreateTexture(kind, ids); });
}

}  // namespace vellmoor
