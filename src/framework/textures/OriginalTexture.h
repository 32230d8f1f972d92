// The game's pictures of items, enemies, backgrounds and icons, by number.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/textures/OTH.h"
#include "framework/textures/TextureManager.h"

namespace vellmoor {

/// A list is empty while its kind (OTH::IMG_KIND_*) is not loaded.
class OriginalTexture : public TextureManager {
 public:
  using Sprites = std::vector<SpritePtr>;

  static constexpr const char* OBJECT_NAME = "TextureManager";

  /// Null for a number outside the list.
  static SpritePtr At(const Sprites& sprites, int index);
  static SpritePtr At(const std::vector<Sprites>& sheets, int sheet, int cell);

  void CreateTextureArray(int kind) override;
  std::string GetBinDataName(int kind) const override;
  bool CreateTexture(int kind) override;
  bool CreateTexture(int kind, std::span<const int> ids) override;
  void DeleteTexture(int kind) override;

  std::vector<Sprites> ItemSprite;
  Sprites EnemySprite;     ///< Only those of the current floor.
  Sprites BattleBgSprite;  ///< Only those of the current floor.
  Sprites StIconSprite;    ///< Only during a battle.
  std::vector<Sprites> SkIconSprite;
  Sprites EmoIconSprite;
  Sprites MapIconSprite;
  /// The members as they last stood on the field, the leader first.
  std::array<SpritePtr, 4> PartySprite;

 private:
  /// The kind's list, or the first sheet of it; null when there is none.
  Sprites* PlacesOf(int kind);
};

}  // namespace vellmoor
