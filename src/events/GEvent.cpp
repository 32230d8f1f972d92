/*
 * Hands the game's own commands to their three groups, lays messages out before they reach the
 * window, and fades the field's interface. One fade task runs at a time: FieldUIFadeProc starts
 * it, or, while it runs, only sets IsFieldFadeReverse, which the task looks at in every frame. The
 * interface takes input only after a fade-in that has reached its end.
 */
#include "events/GEvent.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "events/GMessage.h"
#include "events/commands/Speakers.h"
#include "events/message/EnglishLineBreaker.h"
#include "events/script/GEventHeader.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

/// Below this alpha the field's interface counts as gone.
constexpr float kFadedOutAlpha = 0.01f;

void SetUsable(CanvasGroup& group, bool isUsable) { group.interactable = group.blocksTouches = isUsable; }

}  // namespace

void GEvent::GameOriEvent(int nowEvent) {
  using H = GEventHeader;
  // Each range includes its first number and excludes its last. A number outside all three does
  // nothing.
  if (nowEvent >= H::EV_CHAR_RANGE_S && nowEvent < H::EV_CHAR_RANGE_E) PlayEventChara();
  if (nowEvent >= H::EV_GAME_DATA_RANGE_S && nowEvent < H::EV_GAME_DATA_RANGE_E) PlayEventGameData();
  if (nowEvent >= H::EV_DATA_LIST_RANGE_S && nowEvent < H::EV_DATA_LIST_RANGE_E) PlayEventDataList();
}

void GEvent::EntryMessage(const std::string& title, const std::string& message) {
  const bool isEnglish = LocaleManager::NowLanguage() == eLocaleLanguage::EN;
  GMessage::Instance()->SetMessage(title,
                                   isEnglish ? EnglishLineFeedConverter_2(ENGLISH_MES_CONV_TYPE_0, message) : message);
}

std::string GEvent::EnglishLineFeedConverter_2(int /*type*/, const std::string& message) {
  GMessage& window = *GMessage::Instance();
  // The name goes in before the lines are broken, because its width counts towards the line.
  return BreakEnglishLines(markup::WithHeroName(message, Speakers::HeroName()),
                           [&](std::string_view character) { return ToInt(window.GetTextWidth(character)); });
}

CanvasGroup* GEvent::FieldUIGroup() {
  if (!fieldUIGroup) fieldUIGroup = UIManager::Instance()->GetUI<CanvasGroup>(eUIKind::Canvas_Field);
  return fieldUIGroup;
}

// A missing group counts as faded out, so the answer is also true outside the field.
bool GEvent::IsFIeldUIFadeOutCheck() { return !FieldUIGroup() || FieldUIGroup()->alpha < kFadedOutAlpha; }

void GEvent::FieldUIFadeProc(bool fadeIn) {
  if (IsFieldUIFadeCansel) return;
  if (fieldFade.IsRunning()) {
    // The last request wins, also over a reversal that has not begun yet.
    IsFieldFadeReverse = fadeIn != IsFieldFadeIn;
  } else {
    fieldFade = StartTask(FieldUIFade(fadeIn, FIELD_UI_FADE_SPEED));
  }
}

Task GEvent::FieldUIFade(bool fadeIn, float time) {
  IsFieldFadeIn = fadeIn;
  IsFieldFadeReverse = false;
  const Ref<CanvasGroup> group = FieldUIGroup();
  if (!group) co_return;
  // Locked before the first step of a fade-out, while a fade-in unlocks only at its end.
  if (!fadeIn) SetUsable(*group, false);

  const float from = group->alpha;
  const float to = fadeIn ? 1 : 0;
  const float start = Time::Game();
  // A partial fade keeps the speed of a full one: from alpha 0.4 to 1 takes 0.3 * 0.6 = 0.18
  // seconds.
  const float duration = time * std::abs(to - from);
  const auto isCancelled = [&] { return fadeIn && IsFieldUIFadeCansel; };
  while (Time::Game() - start < duration && !IsFieldFadeReverse && !isCancelled()) {
    group->alpha = Lerp(from, to, Progress(Time::Game() - start, duration));
    co_await NextFrame();
    // The group may have gone during the wait, and the next step would write to it.
    if (!group) co_return;
  }

  if (IsFieldFadeReverse) {
    // Starts from the alpha reached so far. As this task awaits it, fieldFade still counts as
    // running, and a further request turns the new fade round too.
    co_await FieldUIFade(!fadeIn, FIELD_UI_FADE_SPEED);
  } else {
    const bool isShown = fadeIn && !isCancelled();
    group->alpha = isShown ? 1 : 0;
    SetUsable(*group, isShown);
  }
}

}  // namespace vellmoor
