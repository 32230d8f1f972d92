// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "menus/CoverParent.h"
#include "menus/lists/CustomScrollView.h"
#include "menus/lists/ScrollItemList.h"
#include "menus/lists/ScrollShopList.h"
#include "menus/lists/ScrollSkillList.h"
#include "menus/lists/ScrollWeaponList.h"
#include "menus/menu/HelpStateIcon.h"
#include "menus/menu/MenuScene.h"
#include "menus/menu/MenuSliderMethod.h"
#include "menus/spending/ConsumeCheckUI.h"
#include "menus/title/InputFieldController.h"
#include "menus/title/TitleScene.h"

namespace vellmoor {

// Registers the menu components through two template calls that take the types at compile time. A
// new component that a scene is to create has to be included above and added to one of the lists.
// Register the types before loading a scene that uses them.
void RegisterMenusComponents() {
  ComponentRegistry::Add<CustomScrollView, ScrollItemList, ScrollShopList, ScrollSkillList, ScrollWeaponList>();
  ComponentRegistry::Add<ConsumeCheckUI, TitleScene, InputFieldController, MenuScene, MenuSliderMethod,
                         HelpStateIcon, CoverParent>();
}

}  // namespace vellmoor
