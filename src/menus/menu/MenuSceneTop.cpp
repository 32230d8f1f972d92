// The menu's top page: the party, its purse and the play time, and the way to the other pages.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

const Node& Page() { return Panel(eUIKind::Canvas_Menu_Top); }
const Node& PartyRow() { return Part(Page(), "PlayerSpace/PlayerImage"); }

}  // namespace

void MenuScene::UIPlayerSpaceSetting() {
  ShowPartyPortraits(PartyRow());
  for (int slot = 0; slot < SDH::SD_PARTY_DATA_SIZE; ++slot) {
    // Slots without a member get an empty text, or the level from an earlier drawing would remain.
    SetLabel(PartyRow(), fmt::format("Player{}/Level", slot + 1),
             slot < Data().BattlePartyLength ? GetLevelText(Data().dataParty[slot]) : "");
  }
  UIPlayerSpaceSettingHP();
  SetLabel(PartyRow(), "StatusSpace/UseGold", Data().UserGold());
  // No real time or star count equals -1, so both calls below are forced to write their labels.
  exData[I_PREV_PLAY_TIME] = exData[I_PREV_STAR] = -1;
  SetPlayTime();
  SetStar();
  SetPicture(Page(), "ButtonSpace/RecovaryButton/Icon", GetRecovaryItemSprite());
}

void MenuScene::UIPlayerSpaceSettingHP() {
  ShowPartyHp(PartyRow(), "StatusSpace/HitPoint", "StatusSpace/HpFrame/HpBack/HpMask/HpFront");
}

// Shared by the top page and the recovery window, which differ only in where the label and the
// gauge lie.
void MenuScene::ShowPartyHp(const Node& page, const char* labelPath, const char* gaugePath) {
  const int hp = Data().GetPartyHP(), maximum = Data().GetPartyMaxHP();
  SetLabel(page, labelPath, fmt::format("{} / {}", hp, maximum));
  SetGauge(Part(page, gaugePath), hp, maximum);
}

std::string MenuScene::GetLevelText(int character) {
  return MSH::LEVEL_TEXT + std::to_string(Data().GetLevel(character));
}

// 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and a rest of 5, so 01:02:05. The hours are not
// wrapped: from 100 on they just take a third digit.
std::string MenuScene::FormatPlayTime(int seconds) {
  constexpr int kMinute = 60, kHour = 3600;
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

void MenuScene::SetPlayTime() {
  Data().UpdatePlayTime();
  const int seconds = Data().UserPlayTime();
  // Runs every turn, but the text is formatted only when the second has changed. The exchange
  // stores the new value and compares the old one in a single step.
  if (std::exchange(exData[I_PREV_PLAY_TIME], seconds) != seconds) PlayTimeText->text = FormatPlayTime(seconds);
}

void MenuScene::SetStar() {
  const int stars = Data().HeroPoint();
  if (std::exchange(exData[I_PREV_STAR], stars) != stars) SetLabel(PartyRow(), "StatusSpace/UseStar", stars);
}

// The recovery button is switched on here without a look at the hit points, so a caller that
// enables the page must call SetRecovaryItemCount afterwards.
void MenuScene::UITopButtonState(bool isUse) {
  for (const char* path :
       {"BackButton", "ButtonSpace/RecovaryButton", "ButtonSpace/StatusButton", "ButtonSpace/ConfigButton",
        "ChapterSpace/TextSpace/NowChapter/Left", "ChapterSpace/TextSpace/NowChapter/Right"}) {
    Part<Button>(Page(), path).interactable = isUse;
  }
}

// The focus has two levels, the area of the page and the button within it. Both are set, since
// TurnTop reads the button keys only outside the left area.
void MenuScene::FocusTopButton(int index) {
  Keys().SetGroup(eHardKeyButtonKind::Menu_Top_Sel, MSH::HK_TOP_SEL_RIGHT);
  Keys().SetGroup(eHardKeyButtonKind::Menu_Top_Button, index);
}

void MenuScene::SwitchTopArea() {
  const int before = Keys().GetGroupImageNumber();
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisR)) {
    Keys().MoveGroup(-1, kImages, true);
  } else if (Keys().GetInputAxis(eHardKeyKind::L_AxisL)) {
    Keys().MoveGroup(1, kImages, true);
  }
  // Without a change of area the button focus has to stay where it is.
  if (Keys().GetGroupImageNumber() == before) return;
  if (before == MSH::HK_TOP_SEL_LEFT) {
    // Coming from the left area, the focus starts at the recovery button. Going the other way, the
    // button focus is cleared, because the chapters read keys of their own.
    Keys().SetGroup(eHardKeyButtonKind::Menu_Top_Button, MSH::HK_TOP_BUTTON_REC);
  } else {
    Keys().InitGroupButton();
  }
}

// The tapped button is the starting point and keys may replace it, with B ahead of everything
// else. The time and the stars are refreshed first, so they stay current even on turns that end
// early.
void MenuScene::TurnTop() {
  eButtonUniquType chosen = Ui().GetButtonEventUnique();
  SetPlayTime();
  SetStar();
  if (PressedB()) {
    chosen = eButtonUniquType::Back;
  } else if (Keys().IsCheckEnable()) {
    SwitchTopArea();
    if (Keys().GetGroupImageNumber() == MSH::HK_TOP_SEL_LEFT) {
      // The chapter keys have used up this turn, so a tap made at the same moment is dropped.
      if (ReadChapterKeys()) return;
    } else {
      MoveFocus(kButtons, 0, 1);
      chosen = ChosenButton(chosen);
    }
  }

  switch (chosen) {
    // Only raises a flag; the page itself does not leave the menu here.
    case eButtonUniquType::Back: isEx[IS_CHANGE_FIELD] = true; break;
    case eButtonUniquType::Menu_Recovary: return ChangeTopToRecovary();
    case eButtonUniquType::Menu_Status: return ChangeTopToStatus();
    case eButtonUniquType::Menu_Config: return ChangeTopToConfig();
    case eButtonUniquType::Menu_Chapter_Left: return UIChapterDataSetting(exData[I_NOW_CH] - 1);
    case eButtonUniquType::Menu_Chapter_Right: return UIChapterDataSetting(exData[I_NOW_CH] + 1);
    default: break;
  }
}

}  // namespace vellmoor
