/*
 * Resets the saved records and guards how single values enter and leave them. Settings go in as
 * whole percents or table indexes, play time and gold are clamped, and flags are packed 32 to an
 * int. Setters change memory only; the UpdateSys and UpdateFps methods pass a stored setting on to
 * its manager.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

#include "events/GEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/FPSManager.h"
#include "gamestate/save/SaveDefaults.h"

namespace vellmoor {

namespace {

constexpr float kPercent = 100;
constexpr float kChipSize = 0.24f;
constexpr int kBitsPerWord = 32;

int ToPercent(float rate) { return ToInt(rate * kPercent); }
float ToRate(int percent) { return static_cast<float>(percent) / kPercent; }

}  // namespace

void OriginalGameData::SaveDataInit(bool isSysInit) {
  if (isSysInit) {
    SaveDataInitCommon();
    SaveDataInitOriginal(false);
    return;
  }
  // Read first because SaveDataInitOriginal(false) zeroes the stars; they are put back before the
  // write.
  const int stars = HeroPoint();
  SaveDataInitOriginal(false);
  SetHeroPoint(stars);
  SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_HRP);
}

void OriginalGameData::StartNewGame() {
  const bool isDeleted = DeleteSlotExcept(SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_HRP);
  SaveDataInit(false);
  // Must follow SaveDataInit, which clears this mark. If the deletion failed, the old panel record
  // may still be on disk.
  isPanelRecordStale = !isDeleted;
}

void OriginalGameData::SaveDataInitCommon() {
  dataSys = SaveDefaults::SYS;
  SetHeroPoint(0);
}

void OriginalGameData::SaveDataInitOriginal(bool isNewGamePlus) {
  // Copies of the old records are needed because both are overwritten with defaults before a new
  // game plus takes its few slots back.
  const auto earlierUser = std::exchange(dataUser, SaveDefaults::USER);
  const auto earlierCharas = dataChara;
  dataChara.fill(SaveDefaults::CHARA);
  if (isNewGamePlus) {
    for (int slot : {SDH::SD_USER_INIT_PLAY, SDH::SD_USER_PLAY_TIME, SDH::SD_USER_GOLD}) {
      dataUser[slot] = earlierUser[slot];
    }
    for (int chara = 0; chara < SDH::SD_CHAR_ARRAY_LENGTH; ++chara) {
      for (int slot : {SDH::SD_CHAR_LEVEL, SDH::SD_CHAR_EXP}) dataChara[chara][slot] = earlierCharas[chara][slot];
    }
  } else {
    // Only a plain new game clears stars and name; a new game plus keeps them by skipping this
    // branch.
    SetHeroPoint(0);
    dataName.fill({});
  }

  SetNewGamePlus(false);
  GEvent::Instance()->ef.fill(0);
  dataParty = SaveDefaults::PARTY;
  dataItem.fill(0);
  dataTreasure.fill(0);
  dataFieldItem.fill(0);
  dataGate.fill(0);
  InitPanel();
  isPanelRecordStale = isNewGamePlus;
}

float OriginalGameData::SysBgmVol() const { return SysBgmMute() ? 0 : ToRate(dataSys[SDH::SD_SYS_BGM_VOL]); }
void OriginalGameData::SetSysBgmVol(float value) { dataSys[SDH::SD_SYS_BGM_VOL] = ToPercent(value); }

float OriginalGameData::SysSeVol() const { return SysSeMute() ? 0 : ToRate(dataSys[SDH::SD_SYS_SE_VOL]); }
void OriginalGameData::SetSysSeVol(float value) { dataSys[SDH::SD_SYS_SE_VOL] = ToPercent(value); }

float OriginalGameData::SysPadAlpha() const { return ToRate(dataSys[SDH::SD_SYS_PAD_ALPHA]); }
void OriginalGameData::SetSysPadAlpha(float value) { dataSys[SDH::SD_SYS_PAD_ALPHA] = ToPercent(value); }

float OriginalGameData::SysMapAlpha() const { return ToRate(dataSys[SDH::SD_SYS_MAP_ALPHA]); }
void OriginalGameData::SetSysMapAlpha(float value) { dataSys[SDH::SD_SYS_MAP_ALPHA] = ToPercent(value); }

void OriginalGameData::SetSettingIndex(int slot, int index) {
  // The empty table serves only for its length: indexes 0 to 3 pass, which keeps the unchecked
  // lookups in the getters within their tables.
  if (HasRow(SettingTable{}, index)) dataSys[slot] = index;
}

void OriginalGameData::UpdateSysBgm() const {
  if (AudioManager* audio = AudioManager::Find()) audio->ChangeBgmVolume(SysBgmVol());
}

void OriginalGameData::UpdateSysSe() const {
  if (AudioManager* audio = AudioManager::Find()) audio->ChangeSeVolume(SysSeVol());
}

void OriginalGameData::UpdateFpsLow() const {
  if (FPSManager* pacing = FPSManager::Find()) pacing->SetHalfRate(SysFpsLow());
}

void OriginalGameData::SetUserPlayTime(int seconds) {
  dataUser[SDH::SD_USER_PLAY_TIME] = std::clamp(seconds, GDH::PLAY_TIME_MIN, GDH::PLAY_TIME_MAX);
}

void OriginalGameData::SetUserGold(int gold) {
  dataUser[SDH::SD_USER_GOLD] = std::clamp(gold, GDH::GOLD_MIN, GDH::GOLD_MAX);
}

void OriginalGameData::SetUserMapPosition(Vec2 position) {
  SetUseMapX(ToInt(position.x / kChipSize));
  // Rows count downwards while world y grows upwards, hence the minus: position (1.3, -0.8) gives
  // column 5, row 3.
  SetUseMapY(ToInt(position.y / -kChipSize));
}

void OriginalGameData::ApplyHeroName() {
  if (!charStr.empty()) charStr.front()[DLDH::CH_STR_NAME] = dataName.front();
}

bool OriginalGameData::GetBit(std::span<const int> words, int bit) {
  // The sign needs its own test, since -5 / 32 is 0 and would pass as a valid word.
  if (bit < 0 || !HasRow(words, bit / kBitsPerWord)) return false;
  return (words[bit / kBitsPerWord] >> (bit % kBitsPerWord) & 1) != 0;
}

void OriginalGameData::SetBit(std::span<int> words, int bit, bool value) {
  if (bit < 0 || !HasRow(words, bit / kBitsPerWord)) return;
  int& word = words[bit / kBitsPerWord];
  // Bit 37 lies in word 1 at position 5, so its mask is 32 and the word's other flags stay
  // untouched.
  const int mask = 1 << (bit % kBitsPerWord);
  word = value ? word | mask : word & ~mask;
}

}  // namespace vellmoor
