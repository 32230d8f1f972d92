/*
 * Runs the title as a state machine, from the touch prompt through the buttons and questions to
 * the loading of the field. LoadAfterInitSetting must be called before OnFrame does anything; from
 * then on, OnFrame passes each frame to the handler of the state in exData. Declining a question
 * about a new game or quitting leads back to the buttons. Every way into the game ends in
 * LoadData, which stops the state machine and hands ChangeFieldScene to the loading manager.
 */
#include "menus/title/TitleScene.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/BgmList.h"
#include "framework/input/TouchManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"
#include "menus/title/TSH.h"
#include "platform/TavroNews.h"

namespace vellmoor {

using namespace menus;

namespace {

/// The scene loads, the field registers, the map loads.
constexpr int kStartSteps = 3;

bool IsJapanese() { return LocaleManager::NowLanguage() == eLocaleLanguage::JP; }

// The touch prompt and the buttons exclude each other, so both are switched together.
void ShowButtonPage(bool isShown) {
  Ui().SetUIChildActive(eUIKind::CanvasTitle, TSH::BUTTON_SPACE_PATH, isShown);
  Ui().SetUIChildActive(eUIKind::CanvasTitle, TSH::TOUCH_SCREEN_PATH, !isShown);
}

Button& ConfirmButton() { return Part<Button>(Panel(eUIKind::CanvasTitle_NameInput), TSH::NAME_CONFIRM_PATH); }

}  // namespace

void TitleScene::SocialPages::Describe(Fields& fields) {
  fields("japanese", japanese);
  fields("international", international);
}

void TitleScene::Describe(Fields& fields) {
  fields("LoadAfterFadeWait", LoadAfterFadeWait);
  fields("LoadAfterFadeOutTime", LoadAfterFadeOutTime);
  fields("TouchScreenFadeTime", TouchScreenFadeTime);
  fields("TouchScreenCurve", TouchScreenCurve);
  fields("NameField", NameField);
  fields("socialPages", socialPages);
}

void TitleScene::OnCreate() {
  Init();
  // The slot enums index these arrays, so a slot added beyond a length needs that length raised
  // too.
  InitEx(EX_INT_LEN, EX_FLOAT_LEN, EX_STR_LEN, EX_IS_LEN);
}

void TitleScene::OnFirstFrame() {
  OnSceneStart();
  if (!m_tavro_news) {
    m_tavro_news = GetNode().AddComponent<TavroNews>();
    m_tavro_news->Create(IsJapanese() ? "ja" : "en");
  }
  m_tavro_news->Show();
}

void TitleScene::OnDestroy() {
  OnSceneDestroy();
  NewsDestroy();
}

// Clearing the reference makes a second call harmless. That happens in normal play, as
// ChangeFieldScene closes the news before the scene's end calls this again.
void TitleScene::NewsDestroy() {
  if (m_tavro_news) m_tavro_news->RequestDestroy();
  m_tavro_news = nullptr;
}

void TitleScene::LoadAfterInitSetting(bool isInit) {
  if (isInit) AudioManager::Instance()->PlayBgm(BgmList::Instance()->titleBgm);
  // The first flag lets OnFrame start working, and the second makes TurnTop show the prompt before
  // the buttons.
  isEx[IS_INIT_SET] = isEx[IS_TOUCH_SCREEN] = true;
  exDataf[F_TOUCH_SCREEN_FADE_TIME] = Time::Real() + TouchScreenFadeTime;

  const Node& page = Panel(eUIKind::CanvasTitle);
  if (Data().IsInitPlayUser()) {
    // With the user data still in its initial state there is nothing to continue, and New Game
    // moves to height 0.
    Part(page, TSH::CONTINUE_PATH).SetActive(false);
    Part(page, TSH::NEW_GAME_PATH).position.y = 0;
  }
  if (!Data().NewGamePlus()) Part(page, TSH::NEW_GAME_PLUS_PATH).SetActive(false);

  if (isInit) {
    isEx[IS_LOAD_AFTER_FADE_WAIT] = true;
    // The screen is covered at once and stays black until this moment. Set at real second 10, the
    // default wait ends at 10.5, and only then does the fade of LoadAfterFadeOutTime begin.
    exDataf[F_LOAD_AFTER_FADE_WAIT] = Time::Real() + LoadAfterFadeWait;
    Evt()->SetFadeColor(Color::Black());
    Evt()->FadeIn(0);
  }
  ShowButtonPage(false);
  exData[I_TURN_STATE] = TSH::TURN_TOP;
}

void TitleScene::OnFrame() {
  // The order matters: WaitForOpeningFade changes state and must not run before the slots are set.
  // Once loading has begun, no state may handle input any more.
  if (!isEx[IS_INIT_SET] || WaitForOpeningFade() || isEx[IS_LOAD_START]) return;
  OnSceneChangeAfter();
  // No state runs while a change of focus group is pending, so input is not read against the wrong
  // group.
  if (Keys().IsGroupSetWaiting()) return;
  switch (exData[I_TURN_STATE]) {
    case TSH::TURN_TOP: return TurnTop();
    case TSH::TURN_NEW_GAME_CHECK: return TurnNewGameCheck();
    case TSH::TURN_NAME_INPUT: return TurnNameInput();
    case TSH::TURN_NAME_CHECK: return TurnNameCheck();
    case TSH::TURN_NEW_GAME_PLUS: return TurnNewGamePlus();
    case TSH::TURN_EXIT_CHECK: return TurnExitCheck();
  }
}

/// True while the screen stays black.
bool TitleScene::WaitForOpeningFade() {
  if (!isEx[IS_LOAD_AFTER_FADE_WAIT]) return false;
  if (Time::Real() < exDataf[F_LOAD_AFTER_FADE_WAIT]) return true;
  // Cleared so that the fade starts only once. The same frame then goes on to the current state.
  isEx[IS_LOAD_AFTER_FADE_WAIT] = false;
  Evt()->FadeOut(LoadAfterFadeOutTime);
  return false;
}

// --- The prompt and the button page ---

void TitleScene::TurnTouchScreen() {
  // A reference, so moving the end on also updates the slot. The blink time is added to the old
  // end rather than to the present moment, which keeps the rhythm: an end of 11.0 noticed at 11.02
  // becomes 12.0.
  float& blinkEnd = exDataf[F_TOUCH_SCREEN_FADE_TIME];
  if (Time::Real() >= blinkEnd) blinkEnd += TouchScreenFadeTime;
  Part<CanvasGroup>(Panel(eUIKind::CanvasTitle), TSH::TOUCH_SCREEN_PATH).alpha =
      TouchScreenCurve.Evaluate(1 - Progress(blinkEnd - Time::Real(), TouchScreenFadeTime));

  const bool isTouched = TouchManager::Instance()->GetTouch(TouchManager::eTouchState::Clicked);
  // Any click or key opens the buttons, including B, which asks about quitting only once they are
  // shown.
  if (!isTouched && !Keys().GetInputKey(eHardKeyKind::AnyKey) && !PressedB()) return;
  isEx[IS_TOUCH_SCREEN] = false;
  ShowButtonPage(true);
  Keys().SetGroup(eHardKeyButtonKind::Title_Main, TSH::HK_TOP_CONTINUE);
}

void TitleScene::TurnTop() {
  if (isEx[IS_TOUCH_SCREEN]) return TurnTouchScreen();
  MoveFocus(kButtons, 0, 1);
  switch (const eButtonUniquType chosen = ChosenButton(Ui().GetButtonEventUnique())) {
    case eButtonUniquType::Title_Facebook: return OpenSocialPage();
    case eButtonUniquType::Title_NewGame:
    case eButtonUniquType::Title_Continue:
    case eButtonUniquType::Title_NewGamePlus:
      // StartChosenGame takes the choice from this slot, so it must be written first.
      exData[I_INPUT_BUTTON] = static_cast<int>(chosen);
      return StartChosenGame();
    default: break;
  }
  // Reached only when none of the buttons above was chosen, so a button wins over B in the same
  // frame.
  if (!PressedB()) return;
  exData[I_TURN_STATE] = TSH::TURN_EXIT_CHECK;
  Ui().SetUIActive(eUIKind::Canvas_Title_ExitCheck, true);
  Keys().SetGroup(eHardKeyButtonKind::Title_ExitCheck, 0);
}

void TitleScene::OpenSocialPage() {
  // The page is opened one frame after the press, and the language is checked at that time.
  StartTask(Util::DelayMethodFrame(
      1, [this] { Application::OpenUrl(IsJapanese() ? socialPages->japanese : socialPages->international); }));
}

// Continue loads at once and New Game Plus asks once. New Game asks twice when the user data is
// past its initial state, and otherwise goes straight to the name.
void TitleScene::StartChosenGame() {
  const auto chosen = static_cast<eButtonUniquType>(exData[I_INPUT_BUTTON]);
  if (chosen == eButtonUniquType::Title_Continue) {
    LoadData();
  } else if (chosen == eButtonUniquType::Title_NewGamePlus) {
    exData[I_TURN_STATE] = TSH::TURN_NEW_GAME_PLUS;
    Ui().SetUIActive(eUIKind::Canvas_NewGamePlus, true);
    Keys().SetGroup(eHardKeyButtonKind::Title_NewGamePlus, 0);
  } else if (Data().IsInitPlayUser()) {
    InitNameInput();
  } else {
    exData[I_TURN_STATE] = TSH::TURN_NEW_GAME_CHECK;
    // Makes the next round begin with the first question, even if an earlier one was declined at
    // the second.
    isEx[IS_NEW_GAME_CHECK_AGAIN] = false;
    Ui().SetUIActive(eUIKind::CanvasTitle_NewGame_Check, true);
    AskNewGame(LocaleTextNames::TITLE_NEWGAME_CHECK_ID);
  }
}

// --- The questions ---

void TitleScene::BackToTop(eUIKind window, int focus) {
  exData[I_TURN_STATE] = TSH::TURN_TOP;
  Ui().SetUIActive(window, false);
  Keys().SetGroup(eHardKeyButtonKind::Title_Main, focus);
}

void TitleScene::AskNewGame(int textId) {
  SetLabel(Panel(eUIKind::CanvasTitle_NewGame_Check), TSH::NEW_GAME_TEXT_PATH, Localized(textId));
  Keys().SetGroup(eHardKeyButtonKind::Title_NewGameCheck, 0);
}

// Two Yes answers are needed. The first sets the flag and changes the text in the same window, and
// only the second resets the data. No at either question leaves the data untouched.
void TitleScene::TurnNewGameCheck() {
  MoveFocus(kButtons, 1, 0);
  const std::optional<bool> answer = ReadYesNo();
  // An empty result means no answer yet, which is different from an answer of No.
  if (!answer) return;
  if (!*answer) return BackToTop(eUIKind::CanvasTitle_NewGame_Check, TSH::HK_TOP_NEW_GAME);
  if (!isEx[IS_NEW_GAME_CHECK_AGAIN]) {
    isEx[IS_NEW_GAME_CHECK_AGAIN] = true;
    return AskNewGame(LocaleTextNames::TITLE_NEWGAME_CHECK_2_ID);
  }
  Data().StartNewGame();
  InitNameInput();
  Ui().SetUIActive(eUIKind::CanvasTitle_NewGame_Check, false);
}

void TitleScene::TurnNewGamePlus() {
  MoveFocus(kButtons, -1, 0);
  const std::optional<bool> answer = ReadYesNo();
  if (!answer) return;
  if (!*answer) return BackToTop(eUIKind::Canvas_NewGamePlus, TSH::HK_TOP_NEW_GAME_PLUS);
  // The data must be prepared before the loading job uses it. This route does not pass through the
  // name page.
  Data().SaveDataInitOriginal(true);
  LoadData();
}

void TitleScene::TurnExitCheck() {
  MoveFocus(kButtons, -1, 0);
  const std::optional<bool> answer = ReadYesNo();
  if (!answer) return;
  if (!*answer) return BackToTop(eUIKind::Canvas_Title_ExitCheck, TSH::HK_TOP_CONTINUE);
  Application::Quit();
}

// --- The hero's name ---

void TitleScene::InitNameInput() {
  exData[I_TURN_STATE] = TSH::TURN_NAME_INPUT;
  Ui().SetUIActive(eUIKind::CanvasTitle_NameInput, true);
  // Stays off until TurnNameInput has found text in the field.
  ConfirmButton().interactable = false;
}

void TitleScene::TurnNameInput() {
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisU)) NameField->Focus();  // The field lies above Confirm.
  ConfirmButton().interactable = !NameField->GetText().empty();
  // An empty field ends the frame here, so the A key cannot confirm it even though it does not go
  // through the button.
  if (NameField->GetText().empty()) return;
  if (Ui().GetButtonEventUnique() != eButtonUniquType::Title_NameConfirm && !PressedA()) return;

  NameField->Unfocus();  // A gamepad can confirm in the middle of typing, before the name has been cut to length.
  exData[I_TURN_STATE] = TSH::TURN_NAME_CHECK;
  const Node& page = Panel(eUIKind::CanvasTitle_NameInput);
  Part(page, TSH::NAME_CHECK_PATH).SetActive(true);
  SetLabel(page, TSH::NAME_CHECK_TEXT_PATH,
           Localized(LocaleTextNames::TITLE_INPUT_CHECK_ID, "【名前】", NameField->GetText()));
  Keys().SetGroup(eHardKeyButtonKind::Title_NameCheck, 0);
}

void TitleScene::TurnNameCheck() {
  MoveFocus(kButtons, 1, 0);
  const std::optional<bool> answer = ReadYesNo();
  if (!answer) return;
  if (*answer) {
    // Stored before loading starts, since the job applies the hero's name once the field exists.
    Data().dataName[0] = NameField->GetText();
    LoadData();
  } else {
    // Only the inner window closes. The page behind it stays open with the typed name in its
    // field.
    Ui().SetUIChildActive(eUIKind::CanvasTitle_NameInput, TSH::NAME_CHECK_PATH, false);
    exData[I_TURN_STATE] = TSH::TURN_NAME_INPUT;
    if (Keys().IsCheckEnable()) NameField->Focus();  // Whoever declines the name wants to type another.
  }
}

// --- Starting the game ---

void TitleScene::LoadData() {
  // Set first, so OnFrame handles no further input and a second press cannot start another load.
  isEx[IS_LOAD_START] = true;
  LoadingManager& loading = *LoadingManager::Instance();
  loading.InitAction(true, false);
  // The job holds a checked reference instead of a plain pointer, because the title is destroyed
  // while the job is still running.
  loading.SetAction([title = Ref<TitleScene>(this)] { return ChangeFieldScene(title); }, kStartSteps);
  loading.LoadStart();
}

// Everything before the first yield runs in one go: input, news and music are shut down, and data
// still in its initial state gets its initial settings. After that, the inner loads pass their
// progress through. NowProcCount must rise exactly kStartSteps times: to 1 when the scene is
// loaded, 2 when the field has registered and 3 when the map is done.
Steps<float> TitleScene::ChangeFieldScene(Ref<TitleScene> title) {
  LoadingManager& loading = *LoadingManager::Instance();
  Keys().InitGroup();
  // The reference may already be empty, as nothing here keeps the title alive.
  if (title) title->NewsDestroy();
  AudioManager::Instance()->StopBgm();
  Ui().EventSystemDisable();
  if (Data().IsInitPlaySystem()) Data().SaveDataCommonInitSetting();
  if (Data().IsInitPlayUser()) Data().SaveDataOriginalInitSetting();

  for (auto load = SceneChangeManager::Instance()->ChangeSceneAsync(eSceneName::FieldScene); load.Next();) {
    co_yield load.Current();
  }
  ++loading.NowProcCount;
  co_yield LoadingManager::NO_FRACTION;

  while (!FieldScene::Current()) co_yield LoadingManager::NO_FRACTION;
  ++loading.NowProcCount;
  co_yield LoadingManager::NO_FRACTION;

  // Needs the name from the title's name page and runs before the map loads. Games that were
  // continued pass through here too.
  Data().ApplyHeroName();
  for (auto load = FieldScene::Current()->LoadingMapData(Data().UserMapID(), true); load.Next();) {
    co_yield load.Current();
  }
  ++loading.NowProcCount;
}

}  // namespace vellmoor
