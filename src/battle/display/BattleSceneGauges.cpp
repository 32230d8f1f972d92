// The two hit-point gauges, the pictures of both sides, and the flash of a side that is struck.
#include <algorithm>
#include <cstdlib>

#include "battle/BattleScene.h"
#include "battle/display/EnemyCreator.h"
#include "battle/display/GaugeNumberCreator.h"
#include "battle/rules/RuleMath.h"
#include "debug/DebugController.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

// StartHitPointRun puts this in place of the damage and then overwrites it with the points really
// lost, so the digits do not count through it.
constexpr int kDebugDeathDamage = 99999999;
/// The doubling tint shows a picture as drawn at this brightness.
constexpr float kRestingBrightness = 0.5f;
/// The flash is over halfway through its curve.
constexpr float kFlashEnd = 0.5f;

// The height is kept, so a bar shrinks and grows along one axis.
void SetWidth(Node& node, float width) { node.SetSize({width, node.Size().y}); }

// Invincibility is asked first, so a side with both switches on takes 0. The death switch replaces
// even a damage of 0.
int DebugDamage(const DebugController& debug, int side, int damage) {
  const bool isParty = side == GDH::BT_ST_PLAYER;
  if (isParty ? debug.IsDebugPlayerInvincible : debug.IsDebugEnemyInvincible) return 0;
  return (isParty ? debug.IsDebugPlayerDeath : debug.IsDebugEnemyDeath) ? kDebugDeathDamage : damage;
}

}  // namespace

// Every side other than BT_ST_PLAYER is looked up on the enemy's panel. Both panels must therefore
// use the same paths for the same parts.
Node& BattleScene::GaugePart(int side, const char* path) {
  return PanelNode(side == GDH::BT_ST_PLAYER ? eUIKind::Canvas_Battle_PlayerState : eUIKind::Canvas_Battle_EnemyState,
                   path);
}

void BattleScene::SetUIInit() {
  // The battle-event script has had its first step since the sides were built.
  dt().SetAllBattleDataInit();
  SetBackGround();
  SetPlayerHPImage();
  DrawGauge(GDH::BT_ST_ENEMY);
}

void BattleScene::SetBackGround() {
  ui().GetUIChild<Image>(eUIKind::Canvas_Battle_BackGround, "BackImage")->sprite =
      OriginalTexture::At(OriginalTexture::Instance()->BattleBgSprite, dt().TableBG);
}

void BattleScene::SetPlayerImage() {
  for (int slot = 0; slot < BattleSides::PARTY_SLOTS; ++slot) {
    const SpritePtr& portrait = OriginalTexture::Instance()->PartySprite[slot];
    Node& place = *GetRectPlayer(slot);
    place.GetComponent<Image>()->sprite = portrait;
    // A slot without a portrait is hidden, or it would stand there as an empty frame.
    place.SetActive(portrait != nullptr);
  }
}

void BattleScene::SetEnemyImage() {
  EnemyCreator& creator = *ui().GetUI<EnemyCreator>(eUIKind::Canvas_Battle_Enemy);
  // The count must be set before the loop, because the creator derives the width of a slot and the
  // shift of an even row from it.
  creator.CreateEnemyCount(dt().GetEnemyTableLength());
  for (int id : dt().TableEnemyID) creator.CreateEnemyImage(id, FromPercent(dt().TableScale));
}

void BattleScene::SetPlayerHPImage() { DrawGauge(GDH::BT_ST_PLAYER); }

// Brings the whole gauge in line with the ability table at once, without counting, and takes the
// damage trail away by giving it no width. UpdateHitPointUI ends each run with it, so rounding on
// the way leaves no trace.
void BattleScene::DrawGauge(int side) {
  const auto& ability = dt().btAB[side];
  CreateHPNumber(side, false, ability[GDH::AB_HP]);
  CreateHPNumber(side, true, ability[GDH::AB_HP_MAX]);
  SetHPImage(side, ability[GDH::AB_HP]);
  SetHPDamageImage(side, 0);
}

void BattleScene::CreateHPNumber(int side, bool isMax, int number) {
  GaugePart(side, isMax ? "Group1/HitPointNumberMax" : "Group1/HitPointNumber")
      .GetComponent<GaugeNumberCreator>()
      ->SetNumber(*this, number);
}

void BattleScene::SetHPImage(int side, int value) {
  const float width = dt().GetHPRate(side, value) * GetHPImageSize(side).x;
  // A living side keeps a visible sliver. With a full width of 300 and a minimum of 10, a rate of
  // 0.01 gives 3 and is drawn as 10, while a rate of 0 gives an empty bar.
  SetWidth(GetHPImage(side), width > 0 ? std::max(width, HPGaugeMinWidth) : 0);
}

void BattleScene::SetHPDamageImage(int side, float width) { SetWidth(GetHPDamageImage(side), width); }

// Applies the change to the rules' data before anything is animated. On entry the amount slot
// holds the requested change, and on return the change that took place.
void BattleScene::StartHitPointRun(int side, bool isDamage, HitPointRun run) {
  int& amount = exData[run.amountSlot];
  if (isDamage) {
    amount = DebugDamage(debug(), side, amount);
    FlashImageSet(side);
  }
  // A reference, not a copy: it reads the old value here and the new one after UpdateHitPoint.
  const int& hitPoints = dt().btAB[side][GDH::AB_HP];
  exData[run.prevSlot] = hitPoints;
  dt().UpdateHitPoint(side, amount, isDamage);
  // If 50 damage takes a side from 30 to 0, the slot becomes 30, and the digits and the trail
  // cover those 30 points.
  amount = std::abs(exData[run.prevSlot] - hitPoints);
  // With no change the run counts as finished, so UpdateHitPointUI redraws the gauge and returns
  // true in the same call.
  exDataf[run.progressSlot] = amount == 0 ? 1 : 0;
  if (isDamage && amount != 0) {
    exDataf[F_PREV_HP_IMAGE_W] = GetHPImage(side).Size().x;
    SetHPImage(side, hitPoints);
  }
}

/// Damage drops the bar at once and lets a trail shrink after it; recovery grows the bar. The digits count along.
bool BattleScene::UpdateHitPointUI(int side, bool isInit, bool isDamage, HitPointRun run) {
  // The caller passes isInit in the first call of a run only; a second time would apply the change
  // again.
  if (isInit) StartHitPointRun(side, isDamage, run);
  float& progress = exDataf[run.progressSlot];
  // Checked before time advances, so the last step stays on screen for a frame and the next call
  // settles the gauge.
  if (progress >= 1) {
    DrawGauge(side);
    return true;
  }

  progress += Progress(Time::Delta(), damageTime);
  const float share = Clamp01(progress);
  const int change = exData[run.amountSlot];
  // With a change of 40 from 100 and a share of 0.25, the step is 10 and damage shows 90. The
  // minimum of 1 makes the digits move from the first frame.
  const int step = std::max(Scaled(change, share), 1);
  const int shown = std::clamp(exData[run.prevSlot] + (isDamage ? -step : step), 0, dt().btAB[side][GDH::AB_HP_MAX]);
  if (isDamage) {
    SetHPDamageImage(side, (1 - share) * GetHPImageSize(side).x * dt().GetHPDamageRate(side, change));
  } else {
    SetHPImage(side, shown);
  }
  CreateHPNumber(side, false, shown);
  return false;
}

// Appends to both lists, so it must run once, after the enemies' pictures have been made. Empty
// party slots are left out.
void BattleScene::FlashImageInit() {
  FlashImageSetColor(kRestingBrightness);
  for (int slot = 0; slot < BattleSides::PARTY_SLOTS; ++slot) {
    if (dt().dataParty[slot] >= 0) FlashImagePlayer.push_back(GetRectPlayer(slot)->GetComponent<Image>());
  }
  for (const Node* enemy : PanelNode(eUIKind::Canvas_Battle_Enemy, ".").Children())
    FlashImageEnemy.push_back(enemy->GetComponent<Image>());
}

void BattleScene::FlashImageSet(int side) {
  FlashImageEnd();  // Or the side that was flashing would stay bright.
  isEx[IS_FLASH_IMAGE_PROC] = true;
  // Set after FlashImageEnd, which still needs the old kind to know whose pictures to restore.
  exData[I_FLASH_IMAGE_KIND] = side;
  exDataf[F_FLASH_IMAGE_TIME] = 0;
}

void BattleScene::FlashImageProc() {
  if (!isEx[IS_FLASH_IMAGE_PROC]) return;
  float& time = exDataf[F_FLASH_IMAGE_TIME];
  // Time is a share of FlashTime, so the flash lasts about half of FlashTime. The test precedes
  // the step, which lets the last brightness be seen for a frame.
  if (time > kFlashEnd) return FlashImageEnd();
  time += Progress(Time::Delta(), FlashTime);
  FlashImageSetColor(FlashCurve.Evaluate(Clamp01(time)));
  FlashImageProcColor();
}

// Does nothing when no flash is running, so it can be called at any moment. The resting colour has
// to be set before it is painted on the pictures.
void BattleScene::FlashImageEnd() {
  if (!isEx[IS_FLASH_IMAGE_PROC]) return;
  isEx[IS_FLASH_IMAGE_PROC] = false;
  FlashImageSetColor(kRestingBrightness);
  FlashImageProcColor();
}

void BattleScene::FlashImageProcColor() {
  for (Image* image : exData[I_FLASH_IMAGE_KIND] == GDH::BT_ST_ENEMY ? FlashImageEnemy : FlashImagePlayer)
    image->color = FlashColor;
}

}  // namespace vellmoor
