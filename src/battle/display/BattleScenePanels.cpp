// The status icons, the sliding panels, and where things are on the battle's screen.
#include <algorithm>
#include <cstdlib>

#include "battle/BattleScene.h"
#include "battle/display/BattleNumberCreator.h"
#include "battle/display/StateIconCreator.h"
#include "debug/DebugController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

constexpr eUIKind kCommands = eUIKind::Canvas_Battle_Command;
/// How far the command groups slide out of the way of an action.
constexpr float kSlideDistance = 400;

// A buff and its debuff share one kind and differ in the sign of the turn count. A negative turn
// moves the notice on by BF_MAX_LENGTH, into the debuffs' block; kinds below ICON_KIND_BF ignore
// the sign.
int NoticeOfIcon(int kind, int turn) {
  const bool isDebuff = kind >= GDH::ICON_KIND_BF && turn < 0;
  return BTSH::ON_EFF_KIND_PO + kind + (isDebuff ? GDH::BF_MAX_LENGTH : 0);
}

/// True once the value stands at the target.
bool Approach(float& value, float target, float step) {
  // The value is held at the target instead of passing it, which makes the exact comparison below
  // reliable: 0.9 with a step of 0.2 towards 1 becomes 1, not 1.1.
  value = value < target ? std::min(value + step, target) : std::max(value - step, target);
  return value == target;
}

Vec2 PointAboveFoot(const Node& node, float anchorX, float anchorY) {
  const Rect rect = node.WorldRect();
  return {rect.Center().x + rect.width * anchorX, rect.y + rect.height * anchorY};
}

}  // namespace

Node& BattleScene::PanelNode(eUIKind kind, std::string_view path) { return *ui().GetUIChildNode(kind, path); }

Button& BattleScene::HeroPointButton() { return *ui().GetUIChild<Button>(kCommands, "Group4/Hero"); }

BattleNumberCreator& BattleScene::NumberCreator() {
  return *ui().GetUIChild<BattleNumberCreator>(eUIKind::Canvas_Battle_Damage, "View");
}

StateIconCreator& BattleScene::GetStateIconCreator(int side) {
  return *GaugePart(side, "Group1/BarBack/StateArea").GetComponent<StateIconCreator>();
}

// An unknown kind gives null, so a new kind of number needs its own case here.
SpritePtr BattleScene::GetNumberSprite(int digit, int kind) const {
  switch (kind) {
    case BTSH::NORMAL_NUM: return OriginalTexture::At(NormalNumSprite, digit);
    case BTSH::HEAL_NUM: return OriginalTexture::At(HealNumSprite, digit);
    case BTSH::CRITICAL_NUM: return OriginalTexture::At(CriticalNumSprite, digit);
    case BTSH::ELEMENT_NUM: return OriginalTexture::At(ElementNumSprite, digit);
    case BTSH::MISS_NUM: return OriginalTexture::At(MissNumSprite, digit);
    default: return nullptr;
  }
}

// These two kinds get neither an icon nor a notice when they are added or overridden.
bool BattleScene::IsCheckStateIcon(int kind) { return kind != GDH::ST_EL_RS && kind != GDH::ST_EL_UN; }

void BattleScene::AddStateIcon(int side, int kind, int turn) {
  if (!IsCheckStateIcon(kind)) return;
  GetStateIconCreator(side).AddState(*this, kind, turn);
  AddOnEffWin(NoticeOfIcon(kind, turn), side);
}

void BattleScene::OverrideStateIcon(int side, int kind, int turn) {
  if (!IsCheckStateIcon(kind)) return;
  StateIconCreator& icons = GetStateIconCreator(side);
  // Read before the override, which replaces the turns that are compared. The sign only tells buff
  // from debuff, hence the absolute value: 2 turns left against a new -3 brings a notice, against
  // a new 2 none, though the icon is overridden in both cases.
  const bool isProlonged = icons.GetStateNowTurn(kind) < std::abs(turn);
  icons.OverrideState(*this, kind, turn);
  if (isProlonged) AddOnEffWin(NoticeOfIcon(kind, turn), side);
}

void BattleScene::RemoveStateIcon(int side, int kind) { GetStateIconCreator(side).RemoveState(kind); }

void BattleScene::UpdateStateIcon(int side) { GetStateIconCreator(side).UpdateState(*this); }

void BattleScene::CancelSkipStateIcon(int side) { GetStateIconCreator(side).CancelSkip(); }

// Switches all of the player's input together. The hero button has a condition of its own and
// stays off while IS_HERO_ON is set, even when the rest comes on.
void BattleScene::SetInputButtonActive(bool on) {
  for (const char* path : {"Group1/AttackButton", "Group1/GuardButton", "Group2/ItemButton", "Group2/EscapeButton"}) {
    ui().GetUIChild<Button>(kCommands, path)->interactable = on;
  }
  HeroPointButton().interactable = on && !isEx[IS_HERO_ON];
  for (int slot = 0; slot < BattleSides::PARTY_SLOTS; ++slot)
    GetRectPlayer(slot)->GetComponent<Button>()->interactable = on;
}

/// How far a panel slides in this frame.
float BattleScene::WindowInSpeed() const { return windowInSpeed * debug().DebugBattleSpeed * Time::Delta(); }

/// One frame of the opening slide; true when every panel is home.
bool BattleScene::SlidePanelsIn() {
  // Every panel has to be moved in each frame, so the results are joined with &=, which does not
  // skip the call once one panel is still on its way.
  bool isHome = SlideCommands(0);
  for (eUIKind panel : {eUIKind::Canvas_Battle_EnemyState, GetPlayerUIKind(), eUIKind::Canvas_Battle_PlayerState}) {
    isHome &= Approach(PanelNode(panel, "Group1").position.y, 0, WindowInSpeed());
  }
  return isHome;
}

/// One frame of moving the three command groups to `distance` beyond their edges of the screen; true when there.
bool BattleScene::SlideCommands(float distance) {
  // The three results are taken before they are joined; calls written straight into the && would
  // hold the later groups back until the earlier ones had arrived.
  const bool isBottomThere = Approach(PanelNode(kCommands, "Group1").position.y, -distance, WindowInSpeed());
  const bool isRightThere = Approach(PanelNode(kCommands, "Group2").position.x, distance, WindowInSpeed());
  const bool isLeftThere = Approach(PanelNode(kCommands, "Group4").position.x, -distance, WindowInSpeed());
  return isBottomThere && isRightThere && isLeftThere;
}

/// True unless the commands are still on their way out (for an action) or in.
bool BattleScene::MoveCommandButtonPosition(bool isAction) {
  // IS_TURN_END_CMD_MOVE requests a move and stays set until all groups have arrived. While it is
  // clear nothing slides and the answer is true at once, whatever isAction says.
  if (isEx[IS_TURN_END_CMD_MOVE] && SlideCommands(isAction ? kSlideDistance : 0)) isEx[IS_TURN_END_CMD_MOVE] = false;
  return !isEx[IS_TURN_END_CMD_MOVE];
}

/// Lifts the members over the effects, so that a skill's glow shines between them and their frame.
void BattleScene::ChangePlayerCanvas(float y) {
  // A second call would add y to the members' places again.
  if (isEx[IS_CHANGE_PLAYER_PARENT]) return;
  for (int slot = 0; slot < BattleSides::PARTY_SLOTS; ++slot) {
    Node& place = *GetRectPlayer(slot);
    place.SetParent(&PanelNode(eUIKind::CanvasBattlePlayer_Front, "."));
    place.position.y += y;
  }
  // Set after the loop, because GetRectPlayer reads this flag to find a member. Set earlier, it
  // would send the search to the front canvas before the member had been moved there.
  isEx[IS_CHANGE_PLAYER_PARENT] = true;
}

eUIKind BattleScene::GetPlayerUIKind() const {
  return isEx[IS_CHANGE_PLAYER_PARENT] ? eUIKind::CanvasBattlePlayer_Front : eUIKind::Canvas_Battle_Player;
}

// Slots count from 0 and node names from 1: slot 0 is "Group1/Player1" at first and "Player1" on
// the front canvas. This and GetPlayerUIKind must follow the same flag, or GetRectPlayer would
// pair a canvas with the other one's path.
std::string BattleScene::GetPlayerPath(int slot) const {
  return (isEx[IS_CHANGE_PLAYER_PARENT] ? "Player" : "Group1/Player") + std::to_string(slot + 1);
}

Node* BattleScene::GetRectPlayer(int slot) const { return &PanelNode(GetPlayerUIKind(), GetPlayerPath(slot)); }

Vec2 BattleScene::ScreenToWorld(Vec2 point) { return Camera::Main()->WorldToScreen().Inverse()(point); }

Vec2 BattleScene::GetPlayerUIPosition(int slot) const { return Util::ConvertRectToWorldPoint(*GetRectPlayer(slot)); }

// An anchor of 0 is the lower edge of the bar's back, 0.5 its middle and 1 its upper edge.
Vec2 BattleScene::GetPlayerGaugePosition(float anchorY) {
  return PointAboveFoot(GaugePart(GDH::BT_ST_PLAYER, "Group1/BarBack"), 0, anchorY);
}

// Converts the world point to the local space of the pop-up numbers' node, so it suits that node's
// children and not other canvases.
Vec2 BattleScene::GetPlayetGaugePosition_Center() {
  return NumberCreator().GetNode().LocalToWorld().Inverse()(GetPlayerGaugePosition(0.5f));
}

// The index is the order of creation from 0, which EnemyCreator gives each picture as its name.
Vec2 BattleScene::GetEnemyUIntPosition(int index, float anchorX, float anchorY) {
  return PointAboveFoot(PanelNode(eUIKind::Canvas_Battle_Enemy, std::to_string(index)), anchorX, anchorY);
}

}  // namespace vellmoor
