// The notices after an action: a state laid, an item stolen, a turn lost.
#include <utility>

#include "battle/BattleScene.h"
#include "battle/turns/BattleInput.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "framework/widgets/ShowScaleChangeUI.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using Id = LocaleTextNames;

// Shows queued notices one at a time in the comment panel. AddOnEffWin queues a notice and raises
// IS_ON_EFF_WIN_PREV, and RunNotices, called once a frame, then opens the window, writes the text,
// waits for a press or the timer, closes the window and removes the notice. IS_ON_EFF_WIN_PREV
// asks for an opening, while IS_ON_EFF_WIN_AFTER marks a notice on display.
constexpr eUIKind kPanel = eUIKind::Canvas_Battle_Comment;

/// By BTSH::ON_EFF_KIND_*.
constexpr int kNoticeTexts[] = {
    Id::BTL_STEAL_SUCCESS_ID, Id::BTL_STEAL_FAILED_ID,   Id::BUF_MES_POISON_ID,     Id::BUF_MES_YAKEDO_ID,
    Id::BUF_MES_MOUDOKU_ID,   Id::BUF_MES_SLIP_ID,       Id::BUF_MES_MAHI_ID,       Id::BUF_MES_SLEEP_ID,
    Id::BUF_MES_FREEZ_ID,     Id::BUF_MES_SILENCE_ID,    Id::BUF_MES_WEAK_ID,       Id::BUF_MES_CURSE_ID,
    Id::BUF_MES_REJENE_ID,    Id::BUF_MES_AVOID_ID,      Id::BUF_MES_COMBO_ID,      Id::BUF_MES_CR_ID,
    Id::BUF_MES_BARIA_BUF_ID, Id::BUF_MES_BARIA_ID,      Id::BUF_MES_BIKILT_ID,     Id::BUF_MES_EL_RESIST_ID,
    Id::BUF_MES_EL_MUKOU_ID,  Id::BUF_MES_AT_UP_ID,      Id::BUF_MES_DF_UP_ID,      Id::BUF_MES_CR_UP_ID,
    Id::BUF_MES_COMBO_UP_ID,  Id::BUF_MES_AVOID_UP_ID,   Id::BUF_MES_AT_DOWN_ID,    Id::BUF_MES_DF_DOWN_ID,
    Id::BUF_MES_CR_DOWN_ID,   Id::BUF_MES_COMBO_DOWN_ID, Id::BUF_MES_AVOID_DOWN_ID, Id::BUF_RUN_MOUDOKU_ID,
    Id::BUF_RUN_CURSE_ID,     Id::BUF_RUN_SLIP_ID,       Id::BUF_RUN_MAHI_ID,       Id::BUF_RUN_SLEEP_ID,
    Id::BUF_RUN_FREEZ_ID,     Id::BTL_ESC_FAILED_ID};
// Ties the table's length to the last kind: 38 texts for kinds 0 to 37. A new kind needs its text
// at the same position.
static_assert(std::size(kNoticeTexts) == BTSH::ON_EFF_KIND_ESCAPE_F + 1);

}  // namespace

void BattleScene::AddOnEffWin(int kind, int side) {
  OnEffWindList.push_back({kind, side});
  isEx[IS_ON_EFF_WIN_PREV] = true;
}

// Reads the front of the queue, so the queue must not be empty. A kind outside the table gives an
// empty text.
std::string BattleScene::GetOnEffWinComment() const {
  const Notice& notice = OnEffWindList.front();
  if (!dt().HasRow(kNoticeTexts, notice.kind)) return {};
  const std::string text = Id::GetLocaleText(kNoticeTexts[notice.kind]);
  // Only a successful theft names an item and a count; the other texts, a failed theft included,
  // name a side.
  if (notice.kind == BTSH::ON_EFF_KIND_STEAL_S) {
    const std::string named = Util::StringReplace(text, "【アイテム名】", dt().itemStr[notice.item][DLDH::IT_STR_NAME]);
    return Util::StringReplace(named, "【個数】", std::to_string(notice.count));
  }
  return Util::StringReplace(
      text, "【味方or敵】",
      Id::GetLocaleText(notice.side == GDH::BT_ST_PLAYER ? Id::UTIL_PLAYER_ID : Id::UTIL_ENEMY_ID));
}

/// One frame of showing the first notice in the queue.
void BattleScene::RunNotices() {
  ShowScaleChangeUI& window = *ui().GetUIChild<ShowScaleChangeUI>(kPanel, "Window");
  std::string& message = ui().GetUIChild<Text>(kPanel, "Window/Message")->text;
  // Nothing moves on while the window is opening or closing, so the next notice waits until the
  // last one has closed.
  if (!window.IsEnded) return;

  if (isEx[IS_ON_EFF_WIN_PREV]) {
    isEx[IS_ON_EFF_WIN_PREV] = false;
    isEx[IS_ON_EFF_WIN_AFTER] = true;
    ui().SetUIActive(kPanel, true);
    // The window measures the text as it starts to open, but shows it only when it is open.
    message = GetOnEffWinComment();
    window.SetChangeData(true);
    message.clear();
  } else if (std::exchange(window.IsInitCheckEnded, false)) {
    message = GetOnEffWinComment();
    SetTalkSkipTime();
  } else if (IsCheckTalkSkip() || BattleInput::IsAdvancePressed()) {
    message.clear();
    window.SetChangeData(false);
    OnEffWindList.pop_front();
    isEx[IS_ON_EFF_WIN_AFTER] = false;
    // With two notices queued, closing the first leaves one, so the flag is raised again and a
    // later frame opens the second.
    isEx[IS_ON_EFF_WIN_PREV] = !OnEffWindList.empty();
    if (OnEffWindList.empty()) isEx[IS_STEAL] = isEx[IS_BAD_STATE_DEAD] = false;
  }
}

}  // namespace vellmoor
