// The minimap's set-up, and the big map's turn.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/display/MapIcons.h"
#include "field/display/MinimapController.h"
#include "field/maps/MapData.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/textures/OTH.h"

namespace vellmoor {

using namespace field_support;

namespace {

CanvasGroup& MinimapGroup() { return *Ui().GetUIChild<CanvasGroup>(eUIKind::Canvas_Field, FSH::FIELD_MINIMAP_PATH); }
Image& BigMapImage(const char* path) { return *Ui().GetUIChild<Image>(eUIKind::Canvas_BigMap, path); }

}  // namespace

MinimapController* FieldScene::MinimapCtrl() {
  // The controller sits on a child of the group whose alpha SetMiniMap sets, so the path is put
  // together from both parts.
  return Ui().GetUIChild<MinimapController>(eUIKind::Canvas_Field,
                                            std::string(FSH::FIELD_MINIMAP_PATH) + "/" + FSH::MINIMAP_PATH);
}

void FieldScene::SetMiniMap() {
  MinimapCtrl()->Set(mapData->MinimapSprite(), Camera::Main()->GetNode(), *mainPlayer);
  MinimapGroup().alpha = Data().SysMapAlpha();
}

void FieldScene::OpenBigMap() {
  StopParty();
  exData[I_TURN_STATE] = FSH::TURN_BIG_MAP;
  // ChapterUpdate reads this flag to decide whether the big map has to be refreshed too.
  isEx[IS_BIG_MAP] = true;
  Ui().SetUIActive(eUIKind::Canvas_BigMap, true);
  SetChapter(false);
  SetBigMap();
  padCtrl->NonFixedPadHide(false, false);
}

void FieldScene::SetBigMap() {
  // Also called while the map is open, so the icons of the last call go first; otherwise they
  // would pile up.
  for (Node* icon : BigMapIconList) icon->Destroy();
  BigMapIconList.clear();
  Image& picture = BigMapImage(FSH::MINIMAP_PATH);
  picture.sprite = mapData->MinimapSprite();
  // Without a picture there is no size to scale by, so the icons and the layout are skipped.
  if (!picture.sprite) return;

  const Vec2 native = picture.sprite->Size();
  // The smaller ratio makes the picture fit both limits without distortion. A picture of 200 by
  // 100 within 400 by 300 gets min(2, 3) = 2 and becomes 400 by 200.
  const Vec2 size = native * std::min(DefaultMaxSizeW / native.x, DefaultMaxSizeH / native.y);
  Node& mask = *picture.GetNode().Parent();
  picture.GetNode().SetSize(size);
  mask.SetSize(size);
  // The window and its top frame are larger than the picture by MapWindowSize, which leaves room
  // for the border.
  mask.Parent()->SetSize(size + MapWindowSize);
  BigMapImage(FSH::MINIMAP_TOP_FRAME_PATH).GetNode().SetSize(size + MapWindowSize);

  Node& marker = BigMapImage(FSH::MINIMAP_PLAYER_PATH).GetNode();
  // The leader's marker serves as the pattern, so each icon is a copy placed beside it and kept in
  // the list for the next clearing.
  const auto addIcon = [&](Vec3 position, int icon) {
    BigMapIconList.push_back(MapIcons::Copy(marker, MapIcons::Project(*this, position, size), icon));
  };
  if (IsCheckUseGuide()) addIcon(ChipCenter(GuideGoal()), OTH::MAP_ICON_GUIDE);
  for (auto [object, icon] : MapIcons::ClosedObjects(*this)) addIcon(object->position, icon);
  for (const auto& icon : CurrentMap().iconData) {
    // A map icon appears while its flag holds. Its kind is an offset from MAP_ICON_OTHER.
    if (!Events().CheckFlag(icon[MapLoadData::ICON_FLAG])) continue;
    addIcon(ChipCenter({icon[MapLoadData::ICON_X], icon[MapLoadData::ICON_Y]}),
            OTH::MAP_ICON_OTHER + icon[MapLoadData::ICON_KIND]);
  }
  marker.SetAnchoredPosition(MapIcons::Project(*this, mainPlayer->position, size));
  // Moves the marker behind the icons just added in the child order, so that they do not cover it.
  marker.SetSiblingIndex(picture.GetNode().ChildCount());
}

void FieldScene::TurnBigMap() {
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back || Keys().GetInputKey(eHardKeyKind::B)) CloseBigMap();
}

void FieldScene::CloseBigMap() {
  // The turn goes back to the field only if the big map still holds it; a state set by something
  // else in the meantime is kept.
  if (exData[I_TURN_STATE] == FSH::TURN_BIG_MAP) exData[I_TURN_STATE] = FSH::TURN_FIELD;
  isEx[IS_BIG_MAP] = false;
  Ui().SetUIActive(eUIKind::Canvas_BigMap, false);
  ReleaseBigMap();
}

// Drops the big map's hold on the picture. SetBigMap assigns it again at the next opening, and the
// icons stay listed until then.
void FieldScene::ReleaseBigMap() { BigMapImage(FSH::MINIMAP_PATH).sprite = nullptr; }

}  // namespace vellmoor
