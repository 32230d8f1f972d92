/*
 * Tells the save code what each record holds: its size, the kinds that make up a whole file, which
 * fields its bytes go to and which values are acceptable. Saving and loading share DataReadWrite.
 * After a load, RepairRecord replaces values that the game could not work with, such as indexes
 * outside their tables. OnSaveLoadDone then settles the flags that depend on a whole slot having
 * been saved or loaded.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>
#include <numeric>

#include "events/GEvent.h"
#include "framework/locale/eLocaleLanguage.h"
#include "gamestate/save/SaveDefaults.h"

namespace vellmoor {

namespace {

constexpr int kNone = SaveDefaults::NONE;
constexpr int kPercentMax = 100;
/// Far above anything a game reaches, and low enough that adding a reward cannot overflow.
constexpr int kExpMax = 1'000'000'000;

// Indexed by record kind: 60 bytes for the settings and 4 for the language.
constexpr std::array<int, SDH::SD_KIND_COMMON_ALL> kCommonSizes = {
    SDH::SD_SYS_DATA_SIZE * SDH::SIZE_INT,
    SDH::SD_LOCALE_DATA_SIZE* SDH::SIZE_INT,
};

// Indexed by record kind, so the entries must follow the order of the SD_KIND constants. An entry
// left out at the end would become 0, a size that SaveGameData refuses for a single record. The
// characters take 10 * 6 * 4 = 240 bytes.
constexpr std::array<int, SDH::SD_KIND_ORIGINAL_ALL> kSlotSizes = {
    SDH::SD_USER_DATA_SIZE * SDH::SIZE_INT,      SDH::SD_FLAG_DATA_SIZE* SDH::SIZE_INT,
    SDH::SD_PARTY_DATA_SIZE* SDH::SIZE_SHORT,    SDH::SD_CHAR_ARRAY_LENGTH* SDH::SD_CHAR_DATA_SIZE* SDH::SIZE_INT,
    SDH::SD_ITEM_DATA_SIZE* SDH::SIZE_SHORT,     SDH::SD_NAME_RECORD_BYTES,
    SDH::SD_TREASURE_DATA_SIZE* SDH::SIZE_INT,   SDH::SD_FIELD_ITEM_DATA_SIZE* SDH::SIZE_INT,
    SDH::SD_GATE_DATA_SIZE* SDH::SIZE_INT,       SDH::SD_HRP_DATA_SIZE* SDH::SIZE_INT,
    SDH::SD_GAME_CLEAR_DATA_SIZE* SDH::SIZE_INT, SDH::SD_PANEL_DATA_SIZE* SDH::SIZE_INT,
};

bool IsSlot(int file) { return file >= SDH::FILE_KIND_ORIGINAL; }

// Both bounds are allowed. A value outside them goes back to the default and not to the nearest
// bound, so a volume of 150 does not become 100.
template <class Record>
void KeepWithin(Record& record, const Record& defaults, int slot, std::ptrdiff_t min, std::ptrdiff_t max) {
  if (record[slot] < min || record[slot] > max) record[slot] = defaults[slot];
}

}  // namespace

// A kind that stands for a whole file has no size of its own and gives -1, as an unknown kind
// does.
int OriginalGameData::GetSaveDataSize(int file, int kind) const {
  if (file == SDH::FILE_KIND_COMMON && HasRow(kCommonSizes, kind)) return kCommonSizes[kind];
  if (IsSlot(file) && HasRow(kSlotSizes, kind)) return kSlotSizes[kind];
  return -1;
}

// An empty list means that the kind is a single record, which SaveGameData then handles by itself.
std::vector<int> OriginalGameData::AllSaveLoad(bool isSave, int file, int kind) const {
  if (file == SDH::FILE_KIND_COMMON && kind == SDH::SD_KIND_COMMON_ALL) return {SDH::SD_KIND_SYS, SDH::SD_KIND_LOCALE};
  if (!IsSlot(file) || kind != SDH::SD_KIND_ORIGINAL_ALL) return {};
  std::vector<int> kinds(SDH::SD_KIND_ORIGINAL_ALL);
  std::iota(kinds.begin(), kinds.end(), 0);
  // Automatic saves not called by an event leave the panel record as it is on disk. It is still
  // written while marked stale: an event's save sets that mark and a completed save of the whole
  // slot clears it, so if the event's save fails, the next one makes up for it.
  if (isSave && IsAutoSaveProc && IsPanelSaveCancel && !isPanelRecordStale) std::erase(kinds, SDH::SD_KIND_PANEL);
  return kinds;
}

// The settings can be locked against writing. Other records of the common file are still saved.
bool OriginalGameData::CanWrite(int file, int kind) const {
  return SystemSaveDataWriteOK || file != SDH::FILE_KIND_COMMON || kind != SDH::SD_KIND_SYS;
}

void OriginalGameData::OnSaveLoadDone(bool isSave, int file, int kind) {
  if (!IsSlot(file) || kind != SDH::SD_KIND_ORIGINAL_ALL) return;
  if (file == SDH::FILE_KIND_ORIGINAL) isPanelRecordStale = false;
  // The script that switched saving off belongs to the game just dropped, and will never switch it on again.
  if (!isSave) IsEventAutoSaveSkip = false;
}

// The record itself knows whether it is being saved or loaded, so one list of fields serves both
// directions and the two layouts cannot drift apart. Changing the order or length of a field here
// changes the format of existing saves.
void OriginalGameData::DataReadWrite(int file, int kind, SaveRecord& record) {
  if (file == SDH::FILE_KIND_COMMON) {
    if (kind == SDH::SD_KIND_SYS) record.SaveDataWriteReadInt(dataSys);
    if (kind == SDH::SD_KIND_LOCALE) record.SaveDataWriteReadInt(dataLocale);
    return;
  }
  switch (kind) {
    case SDH::SD_KIND_USER: return record.SaveDataWriteReadInt(dataUser);
    case SDH::SD_KIND_FLAG: return record.SaveDataWriteReadInt(GEvent::Instance()->ef);
    case SDH::SD_KIND_PARTY: return record.SaveDataWriteReadShort(dataParty);
    case SDH::SD_KIND_CHAR:
      // The characters follow one another in a single record, 24 bytes each.
      for (CharaRecord& chara : dataChara) record.SaveDataWriteReadInt(chara);
      return;
    case SDH::SD_KIND_ITEM: return record.SaveDataWriteReadShort(dataItem);
    case SDH::SD_KIND_NAME: return record.SaveDataWriteReadString(dataName);
    case SDH::SD_KIND_TREASURE: return record.SaveDataWriteReadInt(dataTreasure);
    case SDH::SD_KIND_FIELD_ITEM: return record.SaveDataWriteReadInt(dataFieldItem);
    case SDH::SD_KIND_GATE: return record.SaveDataWriteReadInt(dataGate);
    case SDH::SD_KIND_HRP: return record.SaveDataWriteReadInt(dataHRP);
    case SDH::SD_KIND_GAME_CLEAR: return record.SaveDataWriteReadInt(dataGameClear);
    case SDH::SD_KIND_PANEL: return record.SaveDataWriteReadInt(dataPanel);
  }
}

// Kinds without a case, such as flags, treasures and gates, are kept as they were read.
void OriginalGameData::RepairRecord(int file, int kind) {
  if (file == SDH::FILE_KIND_COMMON) {
    if (kind == SDH::SD_KIND_SYS) RepairSettings();
    int& language = dataLocale[SDH::SD_LOCALE];
    if (kind == SDH::SD_KIND_LOCALE && !eLocaleLanguageExtension::IsDefined(language)) language = kNone;
    return;
  }
  switch (kind) {
    case SDH::SD_KIND_USER: return RepairUser();
    case SDH::SD_KIND_PARTY: return RepairParty();
    case SDH::SD_KIND_CHAR:
      for (CharaRecord& chara : dataChara) RepairChara(chara);
      return;
    case SDH::SD_KIND_ITEM:
      // SetItem holds a count within its item's limit.
      for (int item = 0; item < SDH::SD_ITEM_DATA_SIZE; ++item) SetItem(item, dataItem[item]);
      return;
    case SDH::SD_KIND_HRP: return SetHeroPoint(HeroPoint());
  }
}

void OriginalGameData::RepairSettings() {
  for (int slot : {SDH::SD_SYS_BGM_VOL, SDH::SD_SYS_SE_VOL, SDH::SD_SYS_PAD_ALPHA, SDH::SD_SYS_MAP_ALPHA}) {
    KeepWithin(dataSys, SaveDefaults::SYS, slot, 0, kPercentMax);
  }
  // These are positions in a SettingTable, so the highest valid value is one below its length.
  for (int slot : {SDH::SD_SYS_PAD_SIZE, SDH::SD_SYS_DIR_TIME, SDH::SD_SYS_TALK_TIME}) {
    KeepWithin(dataSys, SaveDefaults::SYS, slot, 0, std::ssize(SettingTable{}) - 1);
  }
}

// The map and the position on it are checked by the field, which knows the maps.
void OriginalGameData::RepairUser() {
  const auto& defaults = SaveDefaults::USER;
  SetUserPlayTime(UserPlayTime());
  SetUserGold(UserGold());
  // -1 must survive, since GetPartyHP reads it as full. Lower values become -1 too, and values
  // that are too high are cut there.
  if (dataUser[SDH::SD_USER_HP] < kNone) dataUser[SDH::SD_USER_HP] = kNone;
  if (!IsItem(UserSelectItem())) SetUserSelectItem(kNone);
  KeepWithin(dataUser, defaults, SDH::SE_USER_TILE_SET, 0, static_cast<int>(eTileSetKind::Sepia));
  // Chapters count from 1, so the number of chapters is itself valid. The small chapter below is a
  // row and ends one earlier; with an empty table no row fits and the default is used.
  KeepWithin(dataUser, defaults, SDH::SD_USER_CHAPTER, 1, std::ssize(chBData));
  KeepWithin(dataUser, defaults, SDH::SD_USER_CHAPTER_S, 0, std::ssize(chSData) - 1);
}

// Rebuilds the party without gaps, unknown ids or repeats, in the order found: 3, 3, -1, 5 becomes
// 3, 5, -1, -1. A party left with nobody is replaced by the default one.
void OriginalGameData::RepairParty() {
  const auto found = dataParty;
  dataParty.fill(kNone);
  int count = 0;
  for (std::int16_t chara : found) {
    if (IsChara(chara) && std::ranges::count(dataParty, chara) == 0) dataParty[count++] = chara;
  }
  if (count == 0) dataParty = SaveDefaults::PARTY;
}

void OriginalGameData::RepairChara(CharaRecord& chara) const {
  KeepWithin(chara, SaveDefaults::CHARA, SDH::SD_CHAR_LEVEL, 1, SDH::SD_CHAR_LEVEL_MAX);
  KeepWithin(chara, SaveDefaults::CHARA, SDH::SD_CHAR_EXP, 0, kExpMax);
  const auto repairEquipment = [&](int slot, int handOutMark) {
    if (chara[slot] == kNone || IsCheckItemWeapon(chara[slot])) return;
    chara[slot] = kNone;
    // Clearing the mark as well makes GetEquipID hand out the starting item at the next lookup.
    // With the mark left at 1 the slot would stay empty.
    chara[handOutMark] = 0;
  };
  repairEquipment(SDH::SD_CHAR_EQUIP_AT, SDH::SD_CHAR_EQUIP_INIT_AT);
  repairEquipment(SDH::SD_CHAR_EQUIP_DF, SDH::SD_CHAR_EQUIP_INIT_DF);
}

}  // namespace vellmoor
