// Where effects reach into the rest of the game: what their cues set off, and the debug menu's battle speed.
#include <charconv>

#include "battle/BattleScene.h"
#include "debug/DebugController.h"
#include "engine/animation/SpriteAnimation.h"
#include "events/GEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {

namespace {

/// Nothing for a text that is not a whole number.
std::optional<int> KindOf(const AnimationCue& cue) {
  if (!cue.text) return EffectManager::USER_DATA_KIND_SE;
  int kind = 0;
  const char* end = cue.text->data() + cue.text->size();
  const auto [stop, error] = std::from_chars(cue.text->data(), end, kind);
  // Both tests are needed: "3x" parses as 3 but stops before the end, and a text without digits is
  // an error.
  return error == std::errc() && stop == end ? std::optional(kind) : std::nullopt;
}

void ReleaseDamageNumbers() {
  if (auto* battle = SceneManager::Instance()->GetScene<BattleScene>(eSceneKind::Battle)) battle->ViewDamageNumber();
}

void ShakeBattle(int level, float time) {
  UIManager* ui = UIManager::Instance();
  const std::pair<eUIKind, const char*> pictures[] = {{eUIKind::Canvas_Battle_BackGround, "BackImage"},
                                                      {eUIKind::Canvas_Battle_EnemyParent, "EnemyImage"},
                                                      {eUIKind::Canvas_Battle_EnemyParent, "EnemyShadow"}};
  std::vector<Node*> nodes;
  // A picture that the UI does not give is left out, and the others still shake.
  for (const auto& [panel, path] : pictures)
    if (Node* node = ui->GetUIChild<Node>(panel, path)) nodes.push_back(node);
  ui->ShakeNodes(nodes, level, time);
}

}  // namespace

float EffectManager::BattleSpeedFactor() {
  const DebugController* debug = DebugController::Instance();
  // A factor of 1 leaves the row's speed as it is, so battle effects differ only while the debug
  // switch is on.
  return debug->IsDebugBattleSpeedEffect ? debug->DebugBattleSpeed : 1;
}

// Bound to each effect by CreateAnimation. The cue's text picks the kind, and its number is read
// to suit: a sound, a shake level or a colour. A kind without a case does nothing.
void EffectManager::GetUserData(SpriteAnimation& root, const AnimationCue& cue) {
  EffectViewClass* view = ViewOf(root);
  const std::optional<int> kind = KindOf(cue);
  // A cue from an animation that no longer holds its slot is dropped, as is one whose text is not
  // a number.
  if (!view || !kind) return;
  const int value = cue.number.value_or(0);
  switch (*kind) {
    case USER_DATA_KIND_SE: AudioManager::Instance()->PlaySe(static_cast<eSeName>(value)); break;
    case USER_DATA_KIND_DAMAGE:
      if (view->IsBattle) ReleaseDamageNumbers();
      break;
    case USER_DATA_KIND_SHAKE:
      if (view->IsBattle) ShakeBattle(value, EffectShakeTime);
      break;
    case USER_DATA_KIND_FLASH:
      GEvent::Instance()->FlashSet(Color::Rgb(value), Color::Clear(), EffectFlashTime, true);
      break;
    // Lets a waiting script go on at this key frame, without waiting for PlayEnd.
    case USER_DATA_KIND_EVENT_WAIT: view->IsEventWait = false; break;
  }
}

}  // namespace vellmoor
