/*
 * Gives each script command the number by which the interpreter picks its handler. The control
 * commands fill the low numbers, and PlayEventControl switches on them one by one. The
 * presentation commands sit in blocks with gaps for growth, so a command can be assigned to its
 * group by a range test alone. Scripts refer to commands by these numbers, so changing a value
 * would make existing scripts run something else.
 */
#pragma once

namespace vellmoor {

/// Numbers of the control and presentation commands of event scripts.
/// A range runs from its _S up to, but not including, its _E.
struct NovaLib_EventHeader {
  // Control
  static constexpr int EV_NULL = 0;
  static constexpr int EV_FINISH = 1;
  // Operands: one byte for the block, then a short for the flag test. EV_CALL_BLOCK has the same
  // layout.
  static constexpr int EV_JUMP = 2;
  static constexpr int EV_CALL_BLOCK = 3;
  static constexpr int EV_BACK_BLOCK = 4;
  // Operands: a short count, then one byte per branch with its block number.
  static constexpr int EV_CHECK_NUMBER = 5;
  // Operands: the text numbers of the file and the eventer, then a short. EV_CHANGE_EVENT and
  // EV_START_SUB_EVENT are laid out alike.
  static constexpr int EV_START_EVENT = 6;
  static constexpr int EV_CHANGE_EVENT = 7;
  static constexpr int EV_START_SUB_EVENT = 8;
  // Operand: a short number of frames, whereas EV_WAIT_TIME takes a short that is scaled to
  // seconds.
  static constexpr int EV_WAIT = 9;
  static constexpr int EV_WAIT_TIME = 10;
  static constexpr int EV_EF_ON = 11;
  static constexpr int EV_EF_OFF = 12;
  static constexpr int EV_TALK = 13;
  static constexpr int EV_NON_INPUT_ON = 14;
  static constexpr int EV_NON_INPUT_OFF = 15;
  // One past the last control command, 15. A new control command would take 16 and push this to
  // 17.
  static constexpr int EV_BASE_EVENT_LENGTH = 16;

  // Music
  static constexpr int EV_BGM_RANGE_S = 100;
  // The end is exclusive, so 199 still belongs to music and 200 is already the first sound effect.
  static constexpr int EV_BGM_RANGE_E = 200;
  static constexpr int EV_PLAY_BGM = 100;
  static constexpr int EV_PLAY_BGM_FADE = 101;
  static constexpr int EV_VOLUME_BGM = 102;
  static constexpr int EV_MUTE_ON_BGM = 103;
  static constexpr int EV_MUTE_OFF_BGM = 104;
  static constexpr int EV_STOP_BGM = 105;
  static constexpr int EV_STOP_BGM_FADE = 106;
  static constexpr int EV_LOAD_BGM = 107;
  static constexpr int EV_LOAD_BGM_MULTI = 108;
  static constexpr int EV_SET_LOAD_BGM_COUNT = 109;
  static constexpr int EV_DELETE_BGM = 110;
  static constexpr int EV_ALL_DELETE_BGM = 111;

  // Sound effects
  static constexpr int EV_SE_RANGE_S = 200;
  static constexpr int EV_SE_RANGE_E = 300;
  static constexpr int EV_PLAY_SE = 200;
  static constexpr int EV_PLAU_SE_DELAY = 201;
  static constexpr int EV_VOLUME_SE = 202;
  static constexpr int EV_MUTE_ON_SE = 203;
  static constexpr int EV_MUTE_OFF_SE = 204;
  static constexpr int EV_LOAD_SE = 205;
  static constexpr int EV_LOAD_SE_MULTI = 206;
  static constexpr int EV_SE_LOAD_SE_COUNT = 207;
  static constexpr int EV_DELETE_SE = 208;
  static constexpr int EV_ALL_DELETE_SE = 209;

  // System message
  static constexpr int EV_SYS_MES_RANGE_S = 300;
  // This block has only 50 numbers, 300 to 349; 350 opens the screen fades.
  static constexpr int EV_SYS_MES_RANGE_E = 350;
  static constexpr int EV_SYS_MES_SET = 300;
  static constexpr int EV_SYS_MES_WAIT = 301;
  static constexpr int EV_SYS_MES_SET_OPTION = 302;

  // Screen fade
  static constexpr int EV_FAD_RANGE_S = 350;
  static constexpr int EV_FAD_RANGE_E = 400;
  static constexpr int EV_FAD_IN = 350;
  static constexpr int EV_FAD_OUT = 351;
  static constexpr int EV_FAD_SET_COLOR = 352;
  static constexpr int EV_FAD_SET_MASK = 353;
  static constexpr int EV_FAD_SET_ALPHA = 354;

  // Camera
  static constexpr int EV_CAM_RANGE_S = 400;
  static constexpr int EV_CAM_RANGE_E = 500;
  static constexpr int EV_CAM_SET_ZOOM = 400;
  static constexpr int EV_CAM_ZOOM_FAD = 401;
  static constexpr int EV_CAM_ROTATION = 402;
  static constexpr int EV_CAM_SET_TRAKING = 403;
  static constexpr int EV_CAM_TRAKING_ON = 404;
  static constexpr int EV_CAM_TRAKING_OFF = 405;
  static constexpr int EV_CAM_TRAKING_LATE = 406;

  // Caption
  static constexpr int EV_TELOP_RANGE_S = 900;
  // Captions own 900 to 949. The numbers from 500 to 899 belong to no range in this list.
  static constexpr int EV_TELOP_RANGE_E = 950;
  static constexpr int EV_TELOP_SET = 900;
  static constexpr int EV_TELOP_WAIT = 901;
  static constexpr int EV_TELOP_SET_OPTION = 902;

  // Screen flash
  static constexpr int EV_FLASH_RANGE_S = 950;
  static constexpr int EV_FLASH_RANGE_E = 1000;
  static constexpr int EV_FLASH = 950;
};

}  // namespace vellmoor
