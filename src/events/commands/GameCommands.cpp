// The game commands: game data, the party, the field, shops, spending and saving.
#include "events/GEvent.h"
#include "events/commands/BattleCommands.h"
#include "events/commands/EffectCommands.h"
#include "events/script/GEventHeader.h"
#include "field/FieldScene.h"
#include "framework/fade/FadeController.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {
namespace {

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

/// Without a field the command does nothing; its operands have been read by then.
template <class... Parameters>
void OnField(void (FieldScene::*operation)(Parameters...), std::type_identity_t<Parameters>... arguments) {
  // The parameter types are deduced from the method pointer alone, so an argument such as an
  // enumerator simply converts to what the method takes.
  if (FieldScene* field = FieldScene::Current()) (field->*operation)(arguments...);
}

// All six operands are read whatever the value type, so the script stands at the next command in
// either case. `other` supplies the value for B_TYPE_OTHER, and `value` does for the remaining
// types.
void SetData(GEvent& script) {
  const auto [side, item, number, valueType, value, other] = script.ReadShorts<6>();
  script.GameDataSet(side, item, number, valueType, valueType == GDH::B_TYPE_OTHER ? other : value);
}

// Adding and subtracting share one operand layout; the method pointer picks which of the two runs.
void ShiftData(GEvent& script, void (GEvent::*operation)(int, int, int, int)) {
  const auto [side, item, number, value] = script.ReadShorts<4>();
  (script.*operation)(side, item, number, value);
}

// Multiplying and dividing take three shorts like the others, but their last operand is read as a
// float.
void ScaleData(GEvent& script, void (GEvent::*operation)(int, int, int, float)) {
  const auto [side, item, number] = script.ReadShorts<3>();
  (script.*operation)(side, item, number, script.GetReadEventFloatShort());
}

void ClearData(GEvent& script) {
  const auto [side, item, number] = script.ReadShorts<3>();
  script.GameDataDel(side, item, number);
}

void ReplaceItem(GEvent& script) {
  const auto [oldItem, newItem] = script.ReadShorts<2>();
  Data().ItemReplace(oldItem, newItem);
}

void ChangeMap(GEvent& script) {
  const auto [map, x, y, direction] = script.ReadShorts<4>();
  // The four operands are already consumed here, so a script that runs without a field still
  // continues at its next command.
  if (FieldScene* field = FieldScene::Current()) field->SetMapChange(map, x, y, direction);
}

void StockShop(GEvent& script) {
  std::vector<int> kinds;
  // The first short is the number of kinds that follow: 2, 5, 7 gives the kinds 5 and 7. A count
  // of 0 or less reads nothing more and hands the field an empty list.
  for (int left = script.ReadShort(); left > 0; --left) kinds.push_back(script.ReadShort());
  OnField(&FieldScene::SetShopKind, kinds);
}

void OpenShop(GEvent& script) {
  // The operands are those of EV_SET_SHOP. The kinds have to be set before the shop opens on the
  // next line.
  StockShop(script);
  OnField(&FieldScene::OnShop, FieldScene::SHOP_BUY);
}

void AskForStars(GEvent& script) {
  const auto [actionKind, price] = script.ReadShorts<2>();
  // Passing true for `isEvent` leaves the dialog to the script: GEvent::MainProc runs the dialog
  // itself only while its `IsEvent` is false, so EV_HERO_WAIT has to follow and run it.
  script.SetConsumeUI(true, actionKind, price, GDH::A_HERO_POINT);
}

/// The dialog itself repeats the command until it has its answer.
void WaitForSpending(GEvent& script) {
  if (ConsumeCheckUI* dialog = script.ConsumeUI()) dialog->Proc(script);
}

void AllowPlayUnderFade() {
  if (auto* fade = UIManager::Instance()->GetUI<FadeController>(eUIKind::Canvas_Fade)) fade->IsTouchEnable = true;
}

void ShowFieldUI(GEvent& script) {
  // Cleared first, so that the call below already finds the flag false.
  script.IsFieldUIFadeCansel = false;
  script.FieldUIFadeProc(true);
}

}  // namespace

// Reads the block to jump to, then the seven operands of the test, before it tests anything. When
// the test fails, the script therefore goes on right after the command. An item that GameDataCheck
// does not support counts as a failed test, so it never jumps.
void GEvent::JumpOnGameData() {
  const int block = ReadEvent(1);
  const auto [side, item, number, valueType, value, other, comparison] = ReadShorts<7>();
  if (GameDataCheck(side, item, number, valueType, valueType == GDH::B_TYPE_OTHER ? other : value, comparison)) {
    JumpToBlock(block);
  }
}

// The commands that are not listed have neither operands nor an effect.
void GEvent::PlayEventGameData() {
  using H = GEventHeader;
  // Each branch reads its own operands. One that read too few or too many would leave the script
  // in the middle of a command, and everything after it would be misread.
  switch (PrevEventNumber) {
    case H::EV_GD_SET: return SetData(*this);
    case H::EV_GD_CHECK: return JumpOnGameData();
    case H::EV_GD_ADD: return ShiftData(*this, &GEvent::GameDataAdd);
    case H::EV_GD_SUB: return ShiftData(*this, &GEvent::GameDataSub);
    case H::EV_GD_MUL: return ScaleData(*this, &GEvent::GameDataMul);
    case H::EV_GD_DIV: return ScaleData(*this, &GEvent::GameDataDiv);
    case H::EV_GD_DEL: return ClearData(*this);
    case H::EV_ITEM_REPLACE: return ReplaceItem(*this);
    case H::EV_ADD_PARTY: return Data().AddParty(ReadShort());
    case H::EV_DEL_PARTY: return Data().DelParty(ReadShort());
    // Opens the spending dialog; EV_HERO_WAIT then keeps the script waiting for the answer, so the
    // two belong together in this order.
    case H::EV_HERO_SET: return AskForStars(*this);
    case H::EV_HERO_WAIT: return WaitForSpending(*this);

    case H::EV_AUTO_SAVE_DISABLE: return Data().AutoSaveEventSkipOn();
    case H::EV_AUTO_SAVE_ENABLE: Data().IsEventAutoSaveSkip = false; return;
    case H::EV_RUN_AUTO_SAVE: return Data().ProcAutoSave(GDH::AT_SAVE_EVENT_CALL);

    case H::EV_CHANGE_MAP: return ChangeMap(*this);
    case H::EV_SET_SHOP: return StockShop(*this);
    case H::EV_ON_SHOP_BUY: return OpenShop(*this);
    case H::EV_ON_SHOP_SELL: return OnField(&FieldScene::OnShop, FieldScene::SHOP_SELL);
    // This command and the next differ only in the flag they pass on.
    case H::EV_CHAPTER_UPDATE: return OnField(&FieldScene::ChapterUpdate, true);
    case H::EV_CHAPTER_UPDATE_NO_SAVE: return OnField(&FieldScene::ChapterUpdate, false);
    case H::EV_GO_TO_TITLE: return OnField(&FieldScene::SceneChangeTitle);
    case H::EV_MINIMAP_INIT: return OnField(&FieldScene::SetMiniMap);
    // Goes to the game data and so works without a field, whereas EV_CHANGE_TILE_SET below acts on
    // the current field only.
    case H::EV_SET_TILE_SET: return Data().SetUserTileSet(eTileSetKind{ReadShort()});
    case H::EV_CHANGE_TILE_SET: return OnField(&FieldScene::TileSetChange, eTileSetKind{ReadShort()});
    case H::EV_MAP_MAIN_EVENT_END: return OnField(&FieldScene::SetMapMainEventEnd, true);

    case H::EV_FADE_TOUCH_ENABLE: return AllowPlayUnderFade();
    case H::EV_FIELD_UI_SHOW: return ShowFieldUI(*this);
    case H::EV_UI_INPUT_DISABLE: return UIManager::Instance()->EventSystemDisable();
    case H::EV_UI_INPUT_ENABLE: return UIManager::Instance()->EventSystemEnable();

    case H::EV_SET_EFFECT: return effect_commands::PlayAtChip(*this);
    case H::EV_SET_EFF_USE_ID: return effect_commands::CreateAtChip(*this);
    case H::EV_SET_EFF_USE_ID_C: return effect_commands::CreateAtCharacter(*this);
    case H::EV_PLAY_EFF_USE_ID: return effect_commands::Play(*this);
    case H::EV_WAIT_EFF_USE_ID: return effect_commands::Wait(*this);
    case H::EV_DEL_EFF_USE_ID: return effect_commands::Delete(*this);
    case H::EV_EFF_SET_TRAKING: return effect_commands::FollowCamera(*this);
    case H::EV_EFF_DEL_TRAKING: return effect_commands::StopFollowing(*this);
    case H::EV_EFF_SET_CAMERA_USE_ID: return effect_commands::MoveToViewCenter(*this);

    case H::EV_SET_BT_EV: return battle_commands::LoadEvents(*this);
    case H::EV_BT_SK: return battle_commands::SetEventSkill(*this);
    case H::EV_SET_BT_TALK_PLAYER: return battle_commands::LoadPartyBanter(*this);
    case H::EV_SET_BT_TALK_ENEMY: return battle_commands::LoadEnemyBanter(*this);
    case H::EV_BT_OF_TALK: return battle_commands::SetAttackerLines(*this);
    case H::EV_BT_DF_TALK: return battle_commands::SetDefenderLines(*this);
    case H::EV_ON_RESULT_WINDOW: return battle_commands::OpenResults(*this);
    case H::EV_RESULT_WAIT: return battle_commands::WaitForResults(*this);
  }
}

}  // namespace vellmoor
