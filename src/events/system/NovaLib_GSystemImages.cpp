// The system library's image packs, and the sprites made from them.
#include <algorithm>

#include "engine/core/Log.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {
namespace {

// Guards the indexing of packs in the methods below: 0 up to RESDEV_MAX - 1 passes, and a negative
// slot fails like one past the end.
bool IsSlot(int slot) { return slot >= 0 && slot < NovaLib_GSystem::RESDEV_MAX; }

// A type other than PIVOT_CENTER puts the pivot at (0, 0).
Vec2 PivotOf(int type) { return type == NovaLib_GSystem::PIVOT_CENTER ? Vec2(0.5f, 0.5f) : Vec2(0, 0); }

/// Empty, and so no picture, when the range is not within the buffer.
ByteView PictureIn(ByteView buffer, int start, int size) {
  // The reader reports a range that does not fit by throwing FormatError; catching it here gives
  // the callers an empty view instead of an exception.
  try {
    return ByteReader(buffer, start).Take(size);
  } catch (const FormatError&) {
    return {};
  }
}

}  // namespace

bool NovaLib_GSystem::LoadResourceData(int slot, std::string_view name) {
  // A name that yields no buffer ends the call before SetPack, so the slot keeps the pack it had.
  const std::optional<Bytes> file = GetLoadResourceBuffer(name);
  return file && SetPack(slot, *file, ImagePack::Parse, name);
}

bool NovaLib_GSystem::LoadResourceData_2(int slot, std::string_view name) {
  const std::optional<Bytes> file = GetLoadResourceBuffer(name);
  return file && SetPack(slot, *file, ImagePack::ParseNamed, name);
}

bool NovaLib_GSystem::SetResourceData(int slot, ByteView file) {
  // There is no file name here, so this text stands in for it in SetPack's log lines.
  return SetPack(slot, file, ImagePack::Parse, "in memory");
}

bool NovaLib_GSystem::SetResourceData_2(int slot, ByteView file) {
  return SetPack(slot, file, ImagePack::ParseNamed, "in memory");
}

bool NovaLib_GSystem::SetPack(int slot, ByteView file, PackParser parse, std::string_view name) {
  if (!IsSlot(slot)) {
    Log::Error("Image pack {}: there is no slot {}", name, slot);
    return false;
  }
  // The slot is emptied before the parse, so a file that fails to parse leaves no old pictures
  // behind; only the names stay.
  ResFree(slot);
  try {
    ImagePack pack = parse(file);
    // A pack that brings no names takes over the slot's earlier ones, so GetResouceDataNumber goes
    // on working after unnamed pictures replace named ones.
    if (pack.resourceName.empty()) pack.resourceName = std::move(packs[slot].resourceName);
    packs[slot] = std::move(pack);
    return true;
  } catch (const FormatError& error) {
    Log::Error("Image pack {}: {}", name, error.what());
    return false;
  }
}

void NovaLib_GSystem::ResFree(int slot) {
  // The new pack is built in full, names moved in, before it is assigned over the old one; that is
  // how the names outlive the pictures.
  if (IsSlot(slot)) packs[slot] = ImagePack{.resourceName = std::move(packs[slot].resourceName)};
}

int NovaLib_GSystem::GetResouceDataNumber(int slot, std::string_view name) const {
  if (!IsSlot(slot)) return -1;
  const auto& names = packs[slot].resourceName;
  // The position in the list is the number: in {"a", "b"}, "b" gives 1. Of duplicate names the
  // first one wins.
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::optional<Bytes> NovaLib_GSystem::GetResourceDataBuffer(int slot, int index) const {
  const std::optional<ByteView> picture = IsSlot(slot) ? packs[slot].Picture(index) : std::nullopt;
  if (!picture) return std::nullopt;
  // The bytes are copied, so the result stays usable after the slot is freed or refilled.
  return Bytes(picture->begin(), picture->end());
}

// Logs a miss, which GetResourceDataBuffer leaves to its caller as a plain none.
std::optional<ByteView> NovaLib_GSystem::FindPicture(int slot, int index) const {
  const std::optional<ByteView> picture = IsSlot(slot) ? packs[slot].Picture(index) : std::nullopt;
  if (!picture) Log::Error("The image pack in slot {} has no entry {}", slot, index);
  return picture;
}

TexturePtr NovaLib_GSystem::Decode(ByteView picture) const {
  TexturePtr texture = Texture::Decode(picture, loadFilterMode);
  if (!texture) Log::Error("A packed picture of {} bytes is neither PNG nor JPEG", picture.size());
  return texture;
}

SpritePtr NovaLib_GSystem::CreateResSprite(int slot, int index) const {
  const std::optional<ByteView> picture = FindPicture(slot, index);
  return picture ? CreateSprite(*picture, PIVOT_CENTER) : nullptr;
}

SpritePtr NovaLib_GSystem::CreateSprite(ByteView buffer, int start, int size) const {
  return CreateSprite(PictureIn(buffer, start, size), PIVOT_CENTER);
}

SpritePtr NovaLib_GSystem::CreateSprite(ByteView picture, int type) const {
  return Sprite::From(Decode(picture), PivotOf(type));
}

bool NovaLib_GSystem::CreateResSpriteSlice(int slot, int index, std::span<SpritePtr> sprites, int arrayStart, int width,
                                           int height) const {
  const std::optional<ByteView> picture = FindPicture(slot, index);
  return picture && CreateSpriteSlice(*picture, PIVOT_CENTER, sprites, arrayStart, width, height);
}

bool NovaLib_GSystem::CreateSpriteSlice(ByteView buffer, int start, int size, std::span<SpritePtr> sprites,
                                        int arrayStart, int width, int height) const {
  return CreateSpriteSlice(PictureIn(buffer, start, size), PIVOT_CENTER, sprites, arrayStart, width, height);
}

bool NovaLib_GSystem::CreateSpriteSlice(ByteView picture, int type, std::span<SpritePtr> sprites, int arrayStart,
                                        int width, int height) const {
  // Zero sizes would divide by zero below, and a negative start would index in front of the span.
  if (width <= 0 || height <= 0 || arrayStart < 0) {
    Log::Error("Cannot cut cells of {} x {} into the places from {} on", width, height, arrayStart);
    return false;
  }
  const TexturePtr texture = Decode(picture);
  if (!texture) return false;
  // A picture narrower than one cell, say 30 against 48, divides to 0; the floor of 1 keeps the
  // modulo and the division in the loop valid.
  const int columns = std::max(texture->Width() / width, 1);
  // Incomplete columns and rows at the edges are dropped. A 100 x 64 picture in 32 x 32 cells has
  // 3 columns and 2 rows, so 6 cells; with 8 places and arrayStart 4 only 4 are cut. A start at or
  // past the span's end gives 0 or less, and the loop does not run.
  const int cells = std::min(columns * (texture->Height() / height), static_cast<int>(sprites.size()) - arrayStart);
  const Vec2 cellSize(width, height);
  for (int cell = 0; cell < cells; ++cell) {
    // Cells are numbered row by row: with 3 columns of 32 x 32, cell 4 is column 1 of row 1, at
    // (32, 32).
    const Vec2 corner = Vec2(cell % columns, cell / columns) * cellSize;
    sprites[arrayStart + cell] = Sprite::From(texture, Rect::Between(corner, corner + cellSize), PivotOf(type));
  }
  // True as soon as one cell was cut, even if the span was too short for the rest.
  return cells > 0;
}

}  // namespace vellmoor
