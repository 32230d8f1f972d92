/*
 * Turns game data into the entries of the debug lists. The shared part asks a list for its number
 * of entries; for an entry it sets the button's number to the index and lets the list fill in the
 * text and, where needed, the colour and whether it can be pressed. That number is what the
 * button's handler later acts on. Encounters, fonts and events are collected into members while
 * counting, so CountEntries has to run before Fill uses them.
 */
#include "debug/lists/DebugScroll.h"

#include <fmt/ranges.h>

#include "debug/DebugSupport.h"
#include "debug/buttons/DebugMethodButton.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "field/FieldScene.h"
#include "field/encounters/EncountTable.h"
#include "field/maps/MapData.h"
#include "framework/effects/EffectManager.h"
#include "framework/widgets/ButtonAnimation.h"
#include "gamestate/constants/RH.h"

namespace vellmoor {

using namespace debug_support;

namespace {

constexpr std::string_view kOfferedFonts = "mplus";

void SetPressable(const DebugMethodButton& button, bool isPressable) { button.GetComponent<Button>()->interactable = isPressable; }

// Null outside the field, which leaves the encounter list empty.
const EncountTable* FieldEncounters() {
  const FieldScene* field = FieldScene::Current();
  return field ? field->encParent->GetComponentInChildren<EncountTable>() : nullptr;
}

bool HoldsWholeGame(int slot) {
  // One missing kind is enough for the slot to count as not filled.
  for (int kind = 0; kind < SDH::SD_KIND_ORIGINAL_ALL; ++kind)
    if (!Data().IsCheckSaveData(FileOfSlot(slot), kind)) return false;
  return true;
}

}  // namespace

void DebugScroll::OnFirstFrame() {
  // On its first showing the list was enabled before it could be built.
  ScrollController::OnFirstFrame();
  if (IsActiveAndEnabled()) CreateList(-1);
}

void DebugScroll::SetNodeCreateLength(int /*id*/) {
  listType = eListType::LimitInfinite;
  limitInfiniteNodeLength = CountEntries();
  // An empty list asks for no nodes; otherwise the number is nodeLength, however many entries
  // there are.
  CreateLength = limitInfiniteNodeLength > 0 ? nodeLength : 0;
}

void DebugScroll::SetNodeUnique(int index, Node& entry) {
  if (auto* animation = entry.GetComponent<ButtonAnimation>()) SetDragEvent(*animation);
  auto* button = entry.GetComponent<DebugMethodButton>();
  if (!button) throw DataError(entry.Path() + " is no debug button");
  // Set before Fill, so that a list can put another number in its place, as the flag list does.
  button->SelfNumber = index;
  Fill(index, *button);
}

// Flags

int DebugScrollFlag::CountEntries() { return NovaLib_Event::FLAG_COUNT - 1; }

void DebugScrollFlag::Fill(int index, DebugMethodButton& button) {
  // Flag 0 is not offered: index 0 is flag 1, and the last index, FLAG_COUNT - 2, is flag
  // FLAG_COUNT - 1.
  const int flag = index + 1;
  button.SelfNumber = flag;
  button.SetText(std::to_string(flag));
  button.SetToggle(Events().CheckFlag(flag));
}

// Maps

int DebugScrollMap::CountEntries() {
  const FieldScene* field = FieldScene::Current();
  return field ? field->MapDataSC->GetLoadLength() : 0;
}

void DebugScrollMap::Fill(int index, DebugMethodButton& button) {
  const FieldScene* field = FieldScene::Current();
  // An empty path makes a blank entry that is not lit and cannot be pressed.
  const std::filesystem::path asset = field ? field->MapDataSC->GetMapData(index) : "";
  button.SetText(asset.empty() ? "" : fmt::format("{} : {}", index, asset.filename().string()));
  button.SetToggle(!asset.empty() && index == Data().UserMapID());
  SetPressable(button, !asset.empty());
}

// Encounters

int DebugScrollEncount::CountEntries() {
  // The two lists run in parallel and flatten the table. If key 3 with two rows comes before key 7
  // with one, KeyList holds 3, 3, 7 and TableList 0, 1, 0, so index 1 is the second row of key 3.
  KeyList.clear();
  TableList.clear();
  const EncountTable* table = FieldEncounters();
  if (!table) return 0;
  for (const auto& [key, rows] : table->TableDic) {
    for (int position = 0; position < std::ssize(rows); ++position) {
      KeyList.push_back(key);
      TableList.push_back(position);
    }
  }
  return static_cast<int>(KeyList.size());
}

const EncountRow* DebugScrollEncount::RowOf(int index) const {
  const EncountTable* table = FieldEncounters();
  // The field can change after the lists were built, so key and position are checked against the
  // present table. The pointer returned leads into that table and holds only as long as its rows
  // stay in place.
  if (!table || !MasterTables::HasRow(KeyList, index) || !table->TableDic.contains(KeyList[index])) return nullptr;
  const std::vector<EncountRow>& rows = table->TableDic.at(KeyList[index]);
  return MasterTables::HasRow(rows, TableList[index]) ? &rows[TableList[index]] : nullptr;
}

void DebugScrollEncount::Fill(int index, DebugMethodButton& button) {
  const EncountRow* row = RowOf(index);
  button.SetText(row ? fmt::format("管理番号：{}\n敵番号：{}\n", KeyList[index], fmt::join(row->EnemyID, "・")) : "");
}

// Effects

int DebugScrollEffect::CountEntries() { return EffectManager::Instance()->EffectDataSC->GetLength(); }

void DebugScrollEffect::Fill(int index, DebugMethodButton& button) { button.SetText(std::to_string(index)); }

// Fonts

int DebugScrollFont::CountEntries() {
  // An optional without a value means not read yet, so the fonts are listed once, even if none
  // matches.
  if (!FontList) {
    FontList.emplace();
    for (const std::filesystem::path resource : Resources::List(FONT_PATH, ".yaml"))
      if (const std::string name = resource.filename(); name.find(kOfferedFonts) != name.npos) FontList->push_back(name);
  }
  return static_cast<int>(FontList->size());
}

void DebugScrollFont::Fill(int index, DebugMethodButton& button) {
  button.SetText(FontList->at(index));
  button.SetToggle(index == NowSelectID);
}

// Save slots

int DebugScrollSave::CountEntries() { return DebugController::DEBUG_SAVE_FILE_COUNT; }

void DebugScrollSave::Fill(int index, DebugMethodButton& button) {
  button.SetText(std::to_string(index));
  button.SetToggle(HoldsWholeGame(index));
}

void DebugScrollLoad::Fill(int index, DebugMethodButton& button) {
  DebugScrollSave::Fill(index, button);
  // The toggle just set by the save list's Fill says whether the slot is complete; only then can
  // it be loaded.
  SetPressable(button, button.IsToggle);
}

// Items

int DebugScrollItem::CountEntries() { return Data().GetItemArrayLength(); }

void DebugScrollItem::Fill(int index, DebugMethodButton& button) {
  SetButtonText(index, button.GetNode());
  // The switch has no meaning of its own here, so it is painted as it stands and not set from the
  // count.
  DebugMethodButton::ChangeColor(button);
}

void DebugScrollItem::SetButtonText(int index, Node& entry) const {
  // An item without a row of text leaves the entry's old text in place.
  if (!MasterTables::HasRow(Data().itemStr, index)) return;
  entry.GetComponent<DebugMethodButton>()->SetText(fmt::format("{}：{}\n所持数：{}個", index, Data().itemStr[index][DLDH::IT_STR_NAME], Data().GetItem(index, false)));
}

void DebugScrollItem::RefreshCounts() const {
  // The number on the button says which item a node shows; its place in NodeList need not match.
  for (Node* entry : NodeList) SetButtonText(entry->GetComponent<DebugMethodButton>()->SelfNumber, *entry);
}

// Events

int DebugScrollEvent::CountEntries() {
  // Rebuilt at each count; Fill and DebugMethodButton::SetEvent look the names up by index.
  EventNameList.clear();
  Events().CreateEventNameList(RH::DEBUG, EventNameList);
  return static_cast<int>(EventNameList.size());
}

void DebugScrollEvent::Fill(int index, DebugMethodButton& button) { button.SetText(EventNameList[index]); }

}  // namespace vellmoor
