/*
 * Supplies the map displays with their icons: it gathers the unopened chests and gates below the
 * field's npcParent, converts world positions to places on a picture, and clones a pattern node
 * for each icon. Callers chain the three steps and keep the returned nodes, which they must
 * destroy themselves.
 */
#include "field/display/MapIcons.h"

#include "engine/tilemap/TileMap.h"
#include "engine/ui/Image.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/objects/GateController.h"
#include "field/objects/TreasureController.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor {

using namespace field_support;

std::vector<MapIcons::Marked> MapIcons::ClosedObjects(const FieldScene& field) {
  std::vector<Marked> marked;
  for (auto* chest : field.npcParent->GetComponentsInChildren<TreasureController>()) {
    if (chest->IsCheckOpenTreasure()) continue;
    marked.push_back(
        {&chest->GetNode(), chest->IsCheckTreasureHero() ? OTH::MAP_ICON_TREASURE_H : OTH::MAP_ICON_TREASURE});
  }
  for (auto* gate : field.npcParent->GetComponentsInChildren<GateController>()) {
    if (!gate->IsCheckOpenGate()) marked.push_back({&gate->GetNode(), OTH::MAP_ICON_GATE});
  }
  return marked;
}

Vec2 MapIcons::Project(const FieldScene& field, Vec3 position, Vec2 pictureSize) {
  const TileMap& map = *field.mapData;
  // A missing map gives the zero point, before its size is used as a divisor.
  if (!map.HasMap()) return {};
  // The position as a share of the map's whole extent, scaled to the picture: a quarter of the way
  // across lands at 50 on a picture 200 wide.
  return Vec2(position) / (map.CellSize() * Vec2(map.Width(), map.Height())) * pictureSize;
}

Node* MapIcons::Copy(const Node& pattern, Vec2 position, int icon) {
  Node* copy = Template::Of(pattern).Instantiate(pattern.Parent(), Vec3(position, 0));
  copy->name = "Icon";
  copy->GetComponent<Image>()->sprite = OriginalTexture::At(Textures().MapIconSprite, icon);
  // The pattern may be hidden, and its copy would be too.
  copy->SetActive(true);
  return copy;
}

}  // namespace vellmoor
