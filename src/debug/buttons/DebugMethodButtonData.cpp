/*
 * Saves and loads slots, and changes play time, points, levels, items and the font while the game
 * runs. The small handlers write straight into shared data and then update the text or colour that
 * shows the result. Loading is the long path: it reads the slot, takes down what belongs to the
 * running game, and starts a coroutine that brings up the title scene and continues from there.
 */
#include <algorithm>

#include "debug/DebugSupport.h"
#include "debug/buttons/DebugMethodButton.h"
#include "debug/buttons/ScriptWindows.h"
#include "debug/lists/DebugScroll.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "field/characters/CharacterManager.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "menus/title/TitleScene.h"

namespace vellmoor {

using namespace debug_support;

namespace {

constexpr int kEveryItem = -1;

TitleScene* Title() { return SceneManager::Instance()->GetScene<TitleScene>(eSceneKind::Title); }

}  // namespace

void DebugMethodButton::SaveButton() {
  if (!IsGameAtRest()) return;
  Data().MainPlayerPositionSave();
  // A failed save leaves the button's colour as it was.
  if (Data().SaveGameData(true, FileOfSlot(SelfNumber), SDH::SD_KIND_ORIGINAL_ALL)) SetToggle(true);
}

void DebugMethodButton::LoadButton() {
  if (!IsGameAtRest()) return;
  Data().SaveGameData(false, FileOfSlot(SelfNumber), SDH::SD_KIND_ORIGINAL_ALL);
  // With the title scene up, reading the slot is the whole job; the teardown and the scene change
  // below are skipped.
  if (Title()) return;
  Events().DeleteAllEventer();
  CloseScriptWindows();
  for (const eUIKind list : {eUIKind::Canvas_List_Item, eUIKind::Canvas_Battle_Skill})
    UIManager::Instance()->SetUIActive(list, false);
  AudioManager::Instance()->StopBgm();
  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_ALL);
  SceneChangeDataHold::Instance()->AllDataClear();
  if (CharacterManager* characters = CharacterManager::Instance()) characters->DataClear();
  // Not on this button, which goes when its page is left.
  Debug().StartTask(LoadButtonBackTitle());
}

Task DebugMethodButton::LoadButtonBackTitle() {
  for (auto load = SceneChangeManager::Instance()->ChangeSceneAsync(eSceneName::TitleScene); load.Next();)
    co_await NextFrame();
  LoadingManager::Instance()->FinishStep();
  // Waits at least one frame, and then for as long as the title scene cannot be found.
  do {
    co_await NextFrame();
  } while (!Title());
  LoadingManager::Instance()->FinishStep();
  co_await NextFrame();
  Title()->LoadAfterInitSetting(true);
}

void DebugMethodButton::AddGold() { Data().SetUserPlayTime(Data().UserPlayTime() + SelfNumber); }

void DebugMethodButton::AddHeroPoint() { Data().SetHeroPoint(Data().HeroPoint() + SelfNumber); }

void DebugMethodButton::ChangeCharaLevel() {
  constexpr int kChangeBias = 10, kChangeBits = 8, kChangeMask = (1 << kChangeBits) - 1;
  // The bias keeps a negative change from borrowing from the character. For character 1 and a
  // change of -5 the number is 251: plus 10 it is 261, which splits into 1 and 5, and 5 less 10 is
  // -5 again.
  const int packed = SelfNumber + kChangeBias;
  const int chara = packed >> kChangeBits, change = (packed & kChangeMask) - kChangeBias;
  OriginalGameData& data = Data();
  if (!data.HasRow(data.charStr, chara) || !data.HasRow(data.dataChara, chara)) return;

  const int level = std::clamp(data.GetLevel(chara) + change, 1, SDH::SD_CHAR_LEVEL_MAX);
  data.dataChara[chara][SDH::SD_CHAR_LEVEL] = level;
  if (auto* readOut = GetNode().Find<Text>("../Text"))
    readOut->text = fmt::format("名前：{}\nLevel : {}", data.charStr[chara][DLDH::CH_STR_NAME], level);
}

void DebugMethodButton::ItemButton() {
  OnToggle();
  // ItemPlus and ItemMinus set this amount; a negative one takes items away.
  const int amount = Debug().DebugItemLength;
  if (SelfNumber == kEveryItem) {
    for (int item = 0; item < Data().GetItemArrayLength(); ++item) Data().AddItem(item, amount);
    // This button stands beside the list and not in it, so the list is searched for below their
    // common parent.
    if (auto* list = GetNode().Parent()->GetComponentInChildren<DebugScrollItem>()) list->RefreshCounts();
  } else if (auto* list = ParentList<DebugScrollItem>()) {
    Data().AddItem(SelfNumber, amount);
    list->SetButtonText(SelfNumber, GetNode());
  }
}

void DebugMethodButton::SetFontButton() {
  auto* list = ParentList<DebugScrollFont>();
  // Stores the new choice and compares the old one in one step: pressing the chosen font again
  // loads nothing.
  if (!list || std::exchange(list->NowSelectID, SelfNumber) == SelfNumber) return;
  SetToggle(true);
  // The label is the file name that DebugScrollFont::Fill put there, so it completes the path.
  const FontId font = Font::Load(fmt::format("{}/{}", DebugScrollFont::FONT_PATH, SelfText()->text));
  for (Text* text : World::FindComponents<Text>(true)) text->font = font;
}

}  // namespace vellmoor
