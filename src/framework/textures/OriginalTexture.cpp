/*
 * Keeps the pictures in one list per kind and fills them from an image pack. The pack table gives
 * each kind its name, its number of places and, for sheets, its cell size. CreateTextureArray must
 * come first: it sizes the list with nulls, and the filling methods take the places from that
 * size. DeleteTexture empties the list again, after which At answers null for its numbers.
 */
#include "framework/textures/OriginalTexture.h"

#include <algorithm>

#include "events/system/NovaLib_GSystem.h"
#include "framework/util/IsIndexOf.h"

namespace vellmoor {

namespace {

struct Pack {
  const char* name;
  int places;
  /// With a cell size, the pack holds one picture that is cut into cells; without, one picture for each place.
  int cellWidth = 0;
  int cellHeight = 0;
};

/// By kind.
constexpr Pack kPacks[] = {
    {OTH::IMG_FILE_NAME_ITEM, OTH::IMG_COUNT_ITEM_0, OTH::IMG_SIZE_W_ITEM, OTH::IMG_SIZE_H_ITEM},
    {OTH::IMG_FILE_NAME_ENEMY, OTH::IMG_COUNT_ENEMY},
    {OTH::IMG_FILE_NAME_BT_BG, OTH::IMG_COUNT_BT_BG},
    {OTH::IMG_FILE_NAME_ST_ICON, OTH::IMG_COUNT_ST_ICON, OTH::IMG_SIZE_W_ST_ICON, OTH::IMG_SIZE_H_ST_ICON},
    {OTH::IMG_FILE_NAME_SK_ICON, OTH::IMG_COUNT_SK_ICON_0, OTH::IMG_SIZE_W_SK_ICON, OTH::IMG_SIZE_H_SK_ICON},
    {OTH::IMG_FILE_NAME_EMO_ICON, OTH::IMG_COUNT_EMO_ICON},
    {OTH::IMG_FILE_NAME_MAP_ICON, OTH::IMG_COUNT_MAP_ICON},
};

// No kind is passed: the entry comes from whatever pack stands under IMG_RES_DATA_NUMBER, so the
// right one has to be there first.
SpritePtr PictureOf(int entry) {
  return NovaLib_GSystem::Instance()->CreateResSprite(TextureManager::IMG_RES_DATA_NUMBER, entry);
}

}  // namespace

SpritePtr OriginalTexture::At(const Sprites& sprites, int index) {
  return IsIndexOf(index, sprites) ? sprites[index] : nullptr;
}

SpritePtr OriginalTexture::At(const std::vector<Sprites>& sheets, int sheet, int cell) {
  // The sheet is checked before it is indexed and the cell after it, so a bad number in either
  // place gives null.
  return IsIndexOf(sheet, sheets) ? At(sheets[sheet], cell) : nullptr;
}

// Items and skill icons are lists of sheets, and the first sheet stands for the kind, which
// suffices while their sheet counts are 1. The pointer leads into the vector, so it must not be
// kept across a resize or clear of the sheets.
OriginalTexture::Sprites* OriginalTexture::PlacesOf(int kind) {
  switch (kind) {
    case OTH::IMG_KIND_ITEM: return ItemSprite.empty() ? nullptr : &ItemSprite.front();
    case OTH::IMG_KIND_ENEMY: return &EnemySprite;
    case OTH::IMG_KIND_BT_BG: return &BattleBgSprite;
    case OTH::IMG_KIND_ST_ICON: return &StIconSprite;
    case OTH::IMG_KIND_SK_ICON: return SkIconSprite.empty() ? nullptr : &SkIconSprite.front();
    case OTH::IMG_KIND_EMO_ICON: return &EmoIconSprite;
    case OTH::IMG_KIND_MAP_ICON: return &MapIconSprite;
    default: return nullptr;
  }
}

std::string OriginalTexture::GetBinDataName(int kind) const { return IsIndexOf(kind, kPacks) ? kPacks[kind].name : ""; }

void OriginalTexture::CreateTextureArray(int kind) {
  // The sheets have to exist before PlacesOf is asked, as it returns null for an empty list. Items
  // thus get one sheet of 31 null places. A kind that PlacesOf knows is also a valid row of
  // kPacks.
  if (kind == OTH::IMG_KIND_ITEM) ItemSprite.resize(OTH::IMG_COUNT_ITEM);
  if (kind == OTH::IMG_KIND_SK_ICON) SkIconSprite.resize(OTH::IMG_COUNT_SK_ICON);
  if (Sprites* places = PlacesOf(kind)) places->assign(kPacks[kind].places, nullptr);
}

void OriginalTexture::DeleteTexture(int kind) {
  // The reverse order of creation: once the outer list is cleared, PlacesOf no longer finds the
  // sheet.
  if (Sprites* places = PlacesOf(kind)) places->clear();
  if (kind == OTH::IMG_KIND_ITEM) ItemSprite.clear();
  if (kind == OTH::IMG_KIND_SK_ICON) SkIconSprite.clear();
}

bool OriginalTexture::CreateTexture(int kind) {
  Sprites* places = PlacesOf(kind);
  if (!places) return false;
  const Pack& pack = kPacks[kind];
  if (pack.cellWidth > 0) {
    NovaLib_GSystem::Instance()->CreateResSpriteSlice(IMG_RES_DATA_NUMBER, 0, *places, 0, pack.cellWidth,
                                                      pack.cellHeight);
  } else {
    // The entry number in the pack equals the place in the list, and so the id used to look the
    // picture up.
    for (int entry = 0; entry < std::ssize(*places); ++entry) (*places)[entry] = PictureOf(entry);
  }
  // One place left null makes the whole call false, though the pictures that did load stay in the
  // list.
  return std::ranges::count(*places, SpritePtr()) == 0;
}

bool OriginalTexture::CreateTexture(int kind, std::span<const int> ids) {
  // The other kinds are not loaded by id, so there is nothing to do and nothing to fail.
  if (kind != OTH::IMG_KIND_ENEMY && kind != OTH::IMG_KIND_BT_BG) return true;
  Sprites& places = *PlacesOf(kind);
  for (int id : ids) {
    if (IsIndexOf(id, places)) places[id] = PictureOf(id);
  }
  // An id outside the list is skipped above but fails here, because At gives null for it: enemy
  // 292 is one past the end. No ids at all counts as success, and places that were not asked for
  // keep what they held.
  return std::ranges::all_of(ids, [&](int id) { return At(places, id) != nullptr; });
}

}  // namespace vellmoor
