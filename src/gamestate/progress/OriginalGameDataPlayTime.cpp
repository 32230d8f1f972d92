/*
 * Counts play time, lets stars recover with it and sets the reminder when the game is left.
 * UpdatePlayTime leaves the newly counted seconds in PlayTimePrevAdd and HRPRecProc takes them
 * from there, so recovery advances only after a play time update.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/FPSManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/util/Util.h"
#include "platform/LocalNotification.h"

namespace vellmoor {

namespace {

constexpr std::int64_t kReminderDelaySeconds = 60;

}  // namespace

void OriginalGameData::UpdatePlayTime() {
  float& seconds = FPSManager::Instance()->Duration;
  // Less than a second stays in the counter and goes on growing until it is worth adding.
  if (seconds < 1) return;
  PlayTimePrevAdd = ToInt(std::exchange(seconds, 0));
  SetUserPlayTime(UserPlayTime() + PlayTimePrevAdd);
}

void OriginalGameData::SetHeroPoint(int stars) {
  dataHRP[SDH::SD_HRP] = std::clamp(stars, GDH::HRP_MIN, GDH::HRP_MAX);
  NotifyStarsChanged();
}

OriginalGameData::StarRecovery OriginalGameData::HRPRecProc() {
  if (HeroPoint() >= GDH::HRP_REC_MAX) return {};
  if (PlayTimePrevAdd <= 0) return {.isRunning = true};
  // Taking the seconds out keeps a second call before the next update from counting them twice.
  HRPRecCount += std::exchange(PlayTimePrevAdd, 0);
  if (HRPRecCount < GDH::HRP_REC_COUNT) return {.isRunning = true};
  // The count starts again from zero, so one call adds at most one recovery, however long the time
  // was.
  HRPRecCount = 0;
  SetHeroPoint(HeroPoint() + GDH::HRP_REC_VALUE);
  return {.isRunning = true, .isAdded = true};
}

void OriginalGameData::CreateLocalNotification() const {
  // The row check also covers the table access below, as the stored small chapter is used as an
  // index.
  if (SysGameClear() || !SysFCM() || !HasRow(chSStr, UserChapterSmall())) return;
  LocalNotification::DeleteNotification();
  // English needs a space where the mark is removed, or the words on both sides would run
  // together.
  const char* lineJoint = LocaleManager::NowLanguage() == eLocaleLanguage::EN ? " " : "";
  const std::string goal = Util::StringReplace(chSStr[UserChapterSmall()][DLDH::CH_S_STR_TEXT], "%r", lineJoint);
  if (goal.empty()) return;
  LocalNotification::SetNotification(LocaleTextNames::GetLocaleText(LocaleTextNames::UTIL_GAME_TITLE_ID), goal,
                                     kReminderDelaySeconds);
}

void OriginalGameData::OnPause() {
  FinishPendingSaves();
  CreateLocalNotification();
}

void OriginalGameData::OnResume() { LocalNotification::Notification_Resume(); }

void OriginalGameData::OnQuit() {
  Log::Info("APPLICATION : QUIT");
  FinishPendingSaves();
  CreateLocalNotification();
}

}  // namespace vellmoor
