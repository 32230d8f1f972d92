// What the saved records hold before anything has been played.
#pragma once

#include <array>
#include <cstdint>

#include "gamestate/constants/SDH.h"

namespace vellmoor {

// Builds the starting records at compile time as arrays indexed by the SDH constants. Each lambda
// starts from an array of zeros and sets only the slots that must differ, so a slot not named here
// begins at 0.
struct SaveDefaults {
  static constexpr int NONE = -1;

  static constexpr auto SYS = [] {
    std::array<int, SDH::SD_SYS_DATA_SIZE> sys{};
    sys[SDH::SD_SYS_INIT_PLAY] = 1;
    sys[SDH::SD_SYS_BGM_VOL] = 70;
    sys[SDH::SD_SYS_SE_VOL] = 70;
    sys[SDH::SD_SYS_PAD_ALPHA] = 50;
    sys[SDH::SD_SYS_MAP_ALPHA] = 100;
    sys[SDH::SD_SYS_PAD_SIZE] = 1;
    sys[SDH::SD_SYS_DIR_TIME] = 3;
    sys[SDH::SD_SYS_TALK_TIME] = 1;
    sys[SDH::SD_SYS_FCM] = 1;
    return sys;
  }();

  static constexpr auto USER = [] {
    std::array<int, SDH::SD_USER_DATA_SIZE> user{};
    user[SDH::SD_USER_INIT_PLAY] = 1;
    user[SDH::SD_USER_CHAPTER] = 1;
    // Rows of the master tables count from 0, so 0 could already name a real item; -1 can never be
    // a row.
    for (int slot : {SDH::SD_USER_HP, SDH::SD_USER_SELECT_ITEM, SDH::SD_USER_MAP_ID, SDH::SD_USER_MAP_X,
                     SDH::SD_USER_MAP_Y, SDH::SD_USER_CHAPTER_S}) {
      user[slot] = NONE;
    }
    return user;
  }();

  static constexpr auto CHARA = [] {
    std::array<int, SDH::SD_CHAR_DATA_SIZE> chara{};
    // The level and both equipment slots start at -1; the remaining slots of a character start at
    // 0.
    for (int slot : {SDH::SD_CHAR_LEVEL, SDH::SD_CHAR_EQUIP_AT, SDH::SD_CHAR_EQUIP_DF}) chara[slot] = NONE;
    return chara;
  }();

  /// The hero alone.
  static constexpr std::array<std::int16_t, SDH::SD_PARTY_DATA_SIZE> PARTY = {0, NONE, NONE, NONE};
};

}  // namespace vellmoor
