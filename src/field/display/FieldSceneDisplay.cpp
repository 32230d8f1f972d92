// The fixed display: star timer, menu and item buttons, and the chapter banner.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/display/WorldSpaceUI.h"
#include "framework/audio/SeList.h"
#include "framework/flash/ButtonFlashManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/util/Util.h"
#include "framework/widgets/ScrollText.h"

namespace vellmoor {

using namespace field_support;

namespace {

constexpr int kRising = 1, kFalling = -1;
// Stored in F_MENU_BUTTON_FAD when no fade is running; otherwise that slot holds the game time at
// which the fade ends.
constexpr float kNoFade = -1;
constexpr float kClockwiseTurn = -360;
constexpr int kNoItem = -1;

template <class T>
T* FieldWidget(const std::string& path) {
  return Ui().GetUIChild<T>(eUIKind::Canvas_Field, path);
}

Text* StarCountText() { return FieldWidget<Text>(FSH::STAR_COUNT_PATH); }
Image* ItemButtonImage() { return FieldWidget<Image>(FSH::ITEM_BUTOTN_PATH); }
CanvasGroup* ChapterGroupMin() { return FieldWidget<CanvasGroup>(FSH::FIELD_CHAPTER_PATH); }

// The parts of a chapter banner, of which the field and the big map have one each.
Text& ChapterText(const Node& banner) { return *banner.Find<Text>(FSH::CHAPTER_TEXT_PATH); }
Node& ChapterRect(const Node& banner) { return *banner.Find(FSH::CHAPTER_GAUGE_PATH); }
ScrollText& ChapterScroll(const Node& banner) { return *banner.Find<ScrollText>(FSH::CHAPTER_SCROLL_TEXT_PATH); }

/// The small chapter's text on one line.
std::string GoalLine(int row) {
  // A row that the table lacks gives an empty line, so the banner is cleared rather than left with
  // its old text.
  if (!MasterTables::HasRow(Data().chSStr, row)) return {};
  const bool isEnglish = LocaleManager::NowLanguage() == eLocaleLanguage::EN;
  // The mark %r becomes a space in English, where words need one between them, and vanishes in the
  // other languages.
  return Util::StringReplace(Data().chSStr[row][DLDH::CH_S_STR_TEXT], "%r", isEnglish ? " " : "");
}

}  // namespace

WorldSpaceUI* FieldScene::GetItemText() {
  return Ui().GetUIChild<WorldSpaceUI>(eUIKind::Canvas_WorldSpace, FSH::WORLD_GET_ITEM_PATH);
}

void FieldScene::TimerSet() {
  FieldWidget<Image>(FSH::STAR_TIMER_PATH)->GetNode().SetActive(true);
  // Passing true makes a stopped timer take on its disabled look even though it was not running
  // the frame before.
  TimerProc(true);
  SetStartCountText();
}

void FieldScene::SetStartCountText() {
  if (Text* count = StarCountText()) count->text = std::to_string(Data().HeroPoint());
}

void FieldScene::TimerProc(bool isInit) {
  // Both images are looked up on the first call. The rotate and colour helpers use them unchecked,
  // so this has to run before them.
  if (!StarTimerImage) {
    StarTimerImage = FieldWidget<Image>(FSH::STAR_TIMER_PATH);
    StarSecondImage = FieldWidget<Image>(FSH::STAR_SECOND_PATH);
  }
  const auto [isRunning, isAdded] = Data().HRPRecProc();
  if (isRunning) {
    if (isEx[IS_TIMER_FLASH]) TimerFlashProc();
    // The hand turns by the share of the count that has passed: a quarter of HRP_REC_COUNT gives
    // -90 degrees. The cast keeps the fraction from being cut to a whole number.
    StarTimerSecondRotate(static_cast<float>(Data().HRPRecCount) / GDH::HRP_REC_COUNT * kClockwiseTurn);
    // On the frame in which the timer starts to run, the default colour replaces the disabled one.
    // On later frames the colour is left to the flash.
    if (!isEx[IS_HRP_PROC_PREV]) StarTimerChangeColor(TimerDefaultColor);
  } else if (isInit || isEx[IS_HRP_PROC_PREV]) {
    StarTimerSecondRotate(0);
    StarTimerChangeColor(TimerDisableColor);
  }
  isEx[IS_HRP_PROC_PREV] = isRunning;

  if (!isAdded) return;
  // The message and the sound are for a timer that can be seen. The flash below is started either
  // way.
  if (StarTimerImage->GetNode().IsActiveInHierarchy()) {
    GetItemText()->SetText(FSH::STAR_TIMER_GET_TEXT + std::to_string(GDH::HRP_REC_VALUE));
    SeList::Play(&SeList::getSe);
  }
  StartTimerFlash(kRising);
}

void FieldScene::StartTimerFlash(int sign) {
  isEx[IS_TIMER_FLASH] = true;
  exData[I_TIMER_FLASH_SIGN] = sign;
  // The flash is timed in real time, while the menu button's fade runs on game time.
  exDataf[F_TIMER_FLASH_TIME] = Time::Real() + TimerFlashSpeed;
}

void FieldScene::TimerFlashProc() {
  // The time left shrinks towards zero, so t grows from 0 to 1. With a quarter of TimerFlashSpeed
  // left, t is 0.75.
  const float t = 1 - Progress(exDataf[F_TIMER_FLASH_TIME] - Time::Real(), TimerFlashSpeed);
  const bool isRising = exData[I_TIMER_FLASH_SIGN] == kRising;
  StarTimerChangeColor(Lerp(TimerDefaultColor, TimerFlashMaxColor, isRising ? t : 1 - t));
  // The colour is set before this test, so the last frame of each half still paints its end colour
  // and the falling half finishes on the default.
  if (Time::Real() < exDataf[F_TIMER_FLASH_TIME]) return;
  // A flash is two halves of equal length: the rising one starts the falling one, and the falling
  // one ends the flash.
  if (isRising) {
    StartTimerFlash(kFalling);
  } else {
    isEx[IS_TIMER_FLASH] = false;
  }
}

void FieldScene::StarTimerSecondRotate(float angle) { StarSecondImage->GetNode().rotation = angle; }

void FieldScene::StarTimerChangeColor(Color color) { StarTimerImage->color = StarSecondImage->color = color; }

/// The button dims while a script plays, and pulses again only a while after the last one has ended.
void FieldScene::MenuButtonSetState(bool isActive) {
  if (!MenuButton) MenuButton = FieldWidget<Button>(FSH::MENU_BUTTON_PATH);
  float& fadeEnd = exDataf[F_MENU_BUTTON_FAD];
  // The button's own state tells whether this is a change. Repeated calls with the same value
  // start nothing new and just carry the running fade on.
  if (MenuButton->interactable != isActive) {
    MenuButtonSetInteractable(isActive);
    // The pulse stops at once when the button dims, but comes back only when the fade-in below is
    // complete.
    if (!isActive) MenuButtonSetFlash(false);
    fadeEnd = Time::Game() + MenuButtonFadeSpeed;
  }
  if (fadeEnd == kNoFade) return;

  // The elapsed share of the fade. With a quarter of the time left it is 0.75, which puts alpha
  // three quarters of the way up to 1 when brightening, and a quarter of the way up from
  // MenuButtonFadeMin when dimming.
  const float done = Progress(MenuButtonFadeSpeed - (fadeEnd - Time::Game()), MenuButtonFadeSpeed);
  MenuButtonSetColor(Lerp(MenuButtonFadeMin, 1, isActive ? done : 1 - done));
  if (done < 1) return;
  // Clearing the end time makes later calls return early, so the pulse is switched on once for
  // each completed fade-in.
  fadeEnd = kNoFade;
  if (isActive) MenuButtonSetFlash(true);
}

void FieldScene::MenuButtonSetColor(float alpha) { MenuButton->disabledColor.a = alpha; }
void FieldScene::MenuButtonSetFlash(bool isOn) { ButtonFlashManager::Instance()->SetFlashEnable(MenuButton, isOn); }
void FieldScene::MenuButtonSetInteractable(bool isOn) { MenuButton->interactable = isOn; }

void FieldScene::SetItemButton() {
  // A selected item of which none is left is deselected first, so the button falls back to the
  // empty picture. Testing for kNoItem first keeps it from being looked up as an item.
  if (Data().UserSelectItem() != kNoItem && Data().GetItem(Data().UserSelectItem(), false) <= 0)
    Data().SetUserSelectItem(kNoItem);
  const int item = Data().UserSelectItem();
  ItemButtonImage()->sprite = item == kNoItem ? ItemSpriteNonSelect : ItemPicture(item);
}

void FieldScene::SetChapter(bool isMin) {
  const int chapter = Data().GetNowChapter();
  const int goal = Data().GetChapterNowChild(chapter);
  // Remembers what the banner shows; IsCehckUpdateChapter compares these two with the current
  // progress.
  exData[I_CHAPTER_B_ID] = chapter;
  exData[I_CHAPTER_S_ID] = goal;
  // Chapters count from 0 in the progress data but from 1 in the user data and on the banner, so
  // chapter 0 is stored and shown as 1.
  Data().SetUserChapter(chapter + 1);
  Data().SetUserChapterSmall(goal);

  CanvasGroup* group = isMin ? ChapterGroupMin() : Ui().GetUI<CanvasGroup>(eUIKind::Canvas_BigMap);
  if (isMin) group->alpha = Data().SysMapAlpha();
  const Node& banner = group->GetNode();
  ChapterText(banner).text = Util::StringReplace(LocaleTextNames::GetLocaleText(LocaleTextNames::UTIL_CHAPTER_ID),
                                                 "【数値】", std::to_string(chapter + 1));
  Node& bar = ChapterRect(banner);
  // Progress is a percentage of the parent's width: 40 in a parent 200 wide makes a bar of 80. The
  // height stays as it was.
  bar.SetSize({Data().GetChapterProgress(chapter) / 100.f * bar.Parent()->Size().x, bar.Size().y});
  ChapterScroll(banner).SetText(GoalLine(goal));
}

bool FieldScene::IsCehckUpdateChapter() const {
  const int chapter = Data().GetNowChapter();
  // A stored -1 means that no chapter has been shown yet, which also calls for an update.
  return exData[I_CHAPTER_B_ID] == -1 || exData[I_CHAPTER_B_ID] != chapter ||
         exData[I_CHAPTER_S_ID] != Data().GetChapterNowChild(chapter);
}

void FieldScene::ChapterUpdate(bool isAutoSave) {
  SetChapter(true);
  // An open big map has its own banner and icons, so both are rebuilt along with the small banner.
  if (isEx[IS_BIG_MAP]) {
    SetChapter(false);
    SetBigMap();
  }
  if (isEx[IS_GUIDE]) {
    DeleteGuide();
    RunCreateGuide(false);
  }
  // Saving comes last, after SetChapter has written the new chapter and goal into the user data.
  if (isAutoSave) Data().ProcAutoSave(GDH::AT_SAVE_CHAPTER_END);
}

}  // namespace vellmoor
