/*
 * Puts the state icon at position `entry` on the image of its own node, once, at creation. The
 * sheet is shared, so it is loaded only when still empty, and always before the lookup.
 */
#include "menus/menu/HelpStateIcon.h"

#include "engine/scene/Fields.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"
#include "menus/MenuSupport.h"

namespace vellmoor {

void HelpStateIcon::Describe(Fields& fields) { fields("entry", entry); }

void HelpStateIcon::OnCreate() {
  OriginalTexture& textures = *OriginalTexture::Instance();
  // Outside a battle nobody else has loaded the sheet.
  if (textures.StIconSprite.empty()) textures.LoadResourceImageData(OTH::IMG_KIND_ST_ICON);
  menus::SetPicture(GetNode(), ".", OriginalTexture::At(textures.StIconSprite, entry));
}

}  // namespace vellmoor
