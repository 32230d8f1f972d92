#include "gamestate/OriginalGameData.h"

#include "engine/storage/Resources.h"
#include "events/GEvent.h"
#include "events/system/SaveStore.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SaveIconController.h"

namespace vellmoor {

namespace {

/// Seconds of the notice's minimum display time that count as already spent, as for the field's own notices.
constexpr float kNoticeHeadStart = 0.3f;
constexpr int kDefaultFontSize = -1;

}  // namespace

void OriginalGameData::AutoSaveInit() {
  IsAutoSaveTiming.fill(true);
  IsAutoSaveProc = false;
  IsAutoSaveNowEventSkip = false;
  // What an earlier game of this process was refused is no news to this one.
  toldRefusalRun = SaveStore::RecentRefusals().run;
}

bool OriginalGameData::CanAutoSave(int timing) const {
  if (!IsAutoSave || IsAutoSaveProc || IsEventAutoSaveSkip) return false;
  if (timing != GDH::AT_SAVE_ANY && !(HasRow(IsAutoSaveTiming, timing) && IsAutoSaveTiming[timing])) return false;
  return timing == GDH::AT_SAVE_EVENT_CALL || !IsAutoSaveNowEventSkip;
}

void OriginalGameData::ProcAutoSave(int timing, int file, int kind, bool showIcon) {
  if (!CanAutoSave(timing)) {
    if (file == SDH::FILE_KIND_COMMON && kind == SDH::SD_KIND_SYS) isSettingsSaveOwed = true;
    return;
  }
  if (file == SDH::FILE_KIND_ORIGINAL && (kind == SDH::SD_KIND_ORIGINAL_ALL || kind == SDH::SD_KIND_USER)) {
    MainPlayerPositionSave();
  }
  IsPanelSaveCancel = timing != GDH::AT_SAVE_EVENT_CALL;
  if (!IsPanelSaveCancel) isPanelRecordStale = true;
  StartAutoSave({file, kind});
  if (showIcon && SaveIconCtrl()) SaveIconCtrl()->AnimationSet();
}

void OriginalGameData::ProcAutoSaveSystem() {
  isSettingsSaveOwed = !IsAutoSave || IsAutoSaveProc || IsEventAutoSaveSkip;
  if (!isSettingsSaveOwed) StartAutoSave({SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS});
}

void OriginalGameData::StartAutoSave(SaveRequest request) {
  IsAutoSaveProc = true;
  pendingSave = request;
  StartTask(AsyncSaveGameData(true, request.file, request.kind, [this] { IsAutoSaveProc = false; }));
}

void OriginalGameData::OnFrame() {
  if (IsAutoSave && !IsAutoSaveProc && !IsEventAutoSaveSkip) WriteOwedSettings();
  TellOfRefusedSaves();
}

void OriginalGameData::TellOfRefusedSaves() {
  const SaveStore::Refusals& refusals = SaveStore::RecentRefusals();
  if (!refusals.isOngoing || refusals.run == toldRefusalRun || !IsFieldFree()) return;
  toldRefusalRun = refusals.run;
  const int text = SaveFolder::path.empty() ? LocaleTextNames::SAVE_NO_FOLDER_ID : LocaleTextNames::SAVE_FAILED_ID;
  GEvent::Instance()->SetSystemMessage(false, LocaleTextNames::GetLocaleText(text), true, kNoticeHeadStart,
                                       GEvent::SYS_MES_SP_DEFAULT, kDefaultFontSize);
}

// Written at once: as a pending save it could in turn cost the game slot its moment.
void OriginalGameData::WriteOwedSettings() {
  if (std::exchange(isSettingsSaveOwed, false)) SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS);
}

// The next frame, in which the pending save would be written, may never come.
void OriginalGameData::FinishPendingSaves() {
  if (IsAutoSaveProc) SaveGameData(true, pendingSave.file, pendingSave.kind);
  if (IsAutoSave) WriteOwedSettings();
}

SaveIconController* OriginalGameData::SaveIconCtrl() {
  if (!saveIcon) saveIcon = UIManager::Instance()->GetUI<SaveIconController>(eUIKind::Canvas_SaveIcon);
  return saveIcon.Get();
}

}  // namespace vellmoor
