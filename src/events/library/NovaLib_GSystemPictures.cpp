#include "events/library/NovaLib_Image.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {

NovaLib_GSystem::ImagePtr NovaLib_GSystem::createImage(ByteView buffer, int start, int size, int /*kind*/) const {
  if (start < 0 || size < 0 || size > std::ssize(buffer) - start) return nullptr;
  TexturePtr texture = Texture::Decode(buffer.subspan(start, size), loadFilterMode);
  return texture ? std::make_unique<NovaLib_Image>(std::move(texture)) : nullptr;
}

NovaLib_GSystem::ImagePtr NovaLib_GSystem::createResImage(int slot, int entry) const {
  const std::optional<ByteView> picture = FindPicture(slot, entry);
  return picture ? createImage(*picture, 0, static_cast<int>(picture->size())) : nullptr;
}

NovaLib_GSystem::ImagePtr NovaLib_GSystem::createResIDImage(std::string_view name) const {
  return std::make_unique<NovaLib_Image>(createRes2DIDImage(name));
}

TexturePtr NovaLib_GSystem::createRes2DIDImage(std::string_view name) const {
  return Texture::Load(std::string(TEXTURE_PATH).append(name), loadFilterMode);
}

NovaLib_GSystem::ImagePtr NovaLib_GSystem::createPalPatImage(int paletteSlot, int paletteEntry, int patternSlot,
                                                             int patternEntry) {
  const std::optional<ByteView> palette = FindPicture(paletteSlot, paletteEntry),
                                pattern = FindPicture(patternSlot, patternEntry);
  if (!palette || !pattern || palette->empty() || palette->front() > pattern->size()) return nullptr;
  Bytes& picture = exBuffer.front();
  picture.assign(pattern->begin(), pattern->end());
  picture.insert(picture.begin() + palette->front(), palette->begin() + 1, palette->end());
  return createImage(picture, 0, static_cast<int>(picture.size()));
}

void NovaLib_GSystem::freeImage(NovaLib_Image* image) {
  if (image) image->release();
}

}  // namespace vellmoor
