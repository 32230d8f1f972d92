/*
 * Fixes the command numbers that AdventureEvent::GameEvent sorts into two adjoining ranges: 500 to
 * 799 for PlayEventTalk and 800 to 899 for PlayEventSelect. Scripts carry these numbers in their
 * bytes, so changing one changes the meaning of existing scripts.
 */
#pragma once

namespace vellmoor {

/// Numbers of the talk and choice commands of event scripts.
/// A range runs from its _S up to, but not including, its _E.
struct AdventureEventHeader {
  // Talk
  static constexpr int EV_TALK_RANGE_S = 500;
  // Equal to EV_SELECT_RANGE_S, so the ranges neither overlap nor leave a gap; moving one bound
  // means moving the other.
  static constexpr int EV_TALK_RANGE_E = 800;
  // Shares 500 with the range start, which is a bound and not a command of its own.
  static constexpr int EV_TALK_POSITION = 500;
  static constexpr int EV_TALK_FONT_SIZE = 501;
  static constexpr int EV_TALK_LINE_LENGTH = 502;
  static constexpr int EV_TALK_LINE_COUNT = 503;
  static constexpr int EV_TALK_LINE_SPACE = 504;
  static constexpr int EV_TALK_ALIGNMENT = 505;
  static constexpr int EV_TALK_ALIGN_GEOMETORY = 506;
  static constexpr int EV_TALK_WIDTH_OVER_MODE = 507;
  static constexpr int EV_TALK_HEIGHT_OVER_MODE = 508;
  static constexpr int EV_TALK_DEFAULT_COLOR = 509;
  static constexpr int EV_TALK_SPEED_WAIT = 510;
  static constexpr int EV_TALK_SPEED = 511;
  static constexpr int EV_TALK_AUTO_NEXT_TIME = 512;
  static constexpr int EV_TALK_SE = 513;
  static constexpr int EV_ON_MES_WIN = 514;
  static constexpr int EV_OFF_MES_WIN = 515;
  static constexpr int EV_CLEAR_MES_WIN = 516;
  static constexpr int EV_TALK_SHADOW_ON = 517;
  static constexpr int EV_TALK_SHADOW_OFF = 518;
  static constexpr int EV_TALK_SHADOW_SET = 519;
  static constexpr int EV_TALK_UI_ON = 520;
  static constexpr int EV_TALK_UI_OFF = 521;
  static constexpr int EV_MES_WIN_SHAKE = 522;
  static constexpr int EV_MES_WIN_SHOW = 523;
  static constexpr int EV_MES_WIN_HIDE = 524;
  // Numbers 526 to 799 are unassigned here but still go to PlayEventTalk.
  static constexpr int EV_MES_WIN_ALPHA = 525;

  // Choices
  static constexpr int EV_SELECT_RANGE_S = 800;
  // From 900 on, GameEvent passes the number to GameOriEvent.
  static constexpr int EV_SELECT_RANGE_E = 900;
  static constexpr int EV_SEL_SET = 800;
  static constexpr int EV_SEL_WAIT = 801;
  static constexpr int EV_SEL_INIT_DEFAULT = 802;
  static constexpr int EV_SEL_SET_DEFAULT = 803;
  static constexpr int EV_SEL_WAIT_TIME = 804;
  static constexpr int EV_SEL_SET_FLAG = 805;
  static constexpr int EV_SEL_SET_SAME = 806;
  static constexpr int EV_QUS_SET = 807;
};

}  // namespace vellmoor
