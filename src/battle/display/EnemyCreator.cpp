/*
 * Builds the row of enemy pictures, each with a shadow, from the enemy table. The announced count
 * fixes the slot width, and each new picture takes the next slot and is then handed to the
 * EnemyMoveController on the same node. The running count serves as both name and slot, so it
 * rises last.
 */
#include "battle/display/EnemyCreator.h"

#include <algorithm>

#include "battle/display/EnemyMoveController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/textures/OriginalTexture.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// The enemy table gives its picture corrections in thousandths.
float Thousandths(int value) { return static_cast<float>(value) / 1000; }

}  // namespace

void EnemyCreator::Describe(Fields& fields) {
  fields("enemyTemplate", enemyTemplate);
  fields("EnemyShadowParent", EnemyShadowParent);
}

void EnemyCreator::CreateEnemyImage(int enemyID, float scale) {
  // An even number of enemies has no middle one, so the whole row moves over.
  if (CreateCount == 0 && MaxCreateCount % 2 == 0) GetNode().position.x -= SlotWidth() / 2;

  const auto& enemy = OriginalGameData::Instance()->enemyData[enemyID];
  const SpritePtr picture = OriginalTexture::At(OriginalTexture::Instance()->EnemySprite, enemy[DLDH::EN_IMG]);
  // Without a picture the enemy still takes its slot and number, at size zero.
  const Vec2 size = picture ? picture->Size() * scale : Vec2(0, 0);

  Node& image = *enemyTemplate.Instantiate(&GetNode());
  image.name = std::to_string(CreateCount);
  image.GetComponent<Image>()->sprite = picture;
  image.SetSize(size);
  image.SetAnchoredPosition(GetEnemyPos(CreateCount, image.AnchoredPosition(), Thousandths(enemy[DLDH::EN_Y_COR])));

  Node& shadow = *image.Find(SHADOW_PATH);
  shadow.GetComponent<Image>()->sprite = picture;
  shadow.SetSize({size.x, size.y * Thousandths(enemy[DLDH::EN_SH_Y_SCA])});
  shadow.position.y = Thousandths(enemy[DLDH::EN_SH_Y_POS]);
  // The new parent may have another transform, so the world position is saved and restored to keep
  // the shadow under its picture.
  const Vec3 place = shadow.WorldPosition();
  shadow.SetParent(EnemyShadowParent);
  shadow.SetWorldPosition(place);

  GetComponent<EnemyMoveController>()->AddList(image, &shadow, enemy[DLDH::EN_MOVE]);
  ++CreateCount;
}

Vec2 EnemyCreator::GetEnemyPos(int count, Vec2 position, float yCor) const {
  // Pictures 0 to 4 get the slots 0, 1, -1, 2, -2. With four enemies, the half-slot shift puts
  // them at -0.5, 0.5, -1.5 and 1.5.
  const int slots = count % 2 == 1 ? count / 2 + 1 : -(count / 2);
  return position + Vec2(SlotWidth() * static_cast<float>(slots), yCor);
}

float EnemyCreator::SlotWidth() const {
  // The minimum of 1 prevents a division by zero.
  return Canvas::kReferenceSize.x / static_cast<float>(std::max(MaxCreateCount, 1));
}

}  // namespace vellmoor
