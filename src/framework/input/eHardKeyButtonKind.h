// The keys of the focus groups.
#pragma once

namespace vellmoor {

enum class eHardKeyButtonKind {
  None = -1,

  // Zero is a real key, which is why None is -1.
  Common_Select = 0,
  Common_Item_List = 850,
  Common_Item_Sel,
  Common_Skill_List = 900,
  Comon_Consume_Top = 950,
  Comon_Consume_ShowOnly,

  Field_Review = 1000,
  Shop_List = 1900,
  Shop_Check_Sel,
  Shop_Confirm,

  Battle_Command = 2000,
  Battle_Escape,
  Battle_Lose,
  Battle_LoseCheck,

  Menu_Top_Sel = 3000,
  // Entries without a number count on from the one above, so Menu_Status_0 to Menu_Status_3 are
  // 3004 to 3007. An entry inserted in the middle shifts the values after it, up to the next
  // explicit number.
  Menu_Top_Button,
  Menu_Rec,
  Menu_Status_Sel,
  Menu_Status_0,
  Menu_Status_1,
  Menu_Status_2,
  Menu_Status_3,
  Menu_Weapn_List,
  Menu_Config_Sel,
  Menu_Config_Button,
  Menu_Config_TitleBack,
  Menu_Config_Help,
  Menu_DConfig_Sel,
  Menu_DConfig_PadSize,
  Menu_DConfig_FpsMode,
  Menu_DConfig_ChangeDir,
  Menu_DConfig_BattleTalk,
  Menu_DConfig_FCM,
  Menu_DConfig_HK,

  Title_Main = 4000,
  Title_NewGameCheck,
  Title_NewGamePlus,
  Title_NameCheck,
  Title_ExitCheck,
  Title_Facebook,
  Title_EulaCheck,
};

}  // namespace vellmoor
