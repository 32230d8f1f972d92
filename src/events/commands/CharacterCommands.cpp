// The script commands that move, turn, show and regroup the field's characters.
#include <vector>

#include "events/GEvent.h"
#include "events/script/GEventHeader.h"
#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

using H = GEventHeader;

// Handed over where no facing is to be held: by the plain walks and when the party's hold ends.
constexpr int kNoDirection = -1;

/// A character as a script names it.
struct Who {
  // In the order in which a script writes them, which ReadWho relies on.
  int kind, index;
};

/// Reads one command's operands and gives its order. A command that has to wait repeats itself on the next step.
class CharacterCommand {
 public:
  // Made anew for each step of a command, so nothing is remembered between the repeats of one that
  // waits. The manager may be the short-lived one of PlayEventChara, so work that outlasts the
  // call must not keep this reference.
  CharacterCommand(GEvent& script, CharacterManager& characters) : script(script), characters(characters) {}

  void Run(int command);

 private:
  // The parts of a braced list are evaluated from left to right, unlike the arguments of a call,
  // so the kind is read before the index. ReadPair depends on the same rule.
  Who ReadWho() { return {script.ReadShort(), script.ReadShort()}; }
  Vec2 ReadPair() { return {script.GetReadEventFloatShort(), script.GetReadEventFloatShort()}; }
  // The caller works out `isDone` first, so the operands are read and the order is given before
  // the test. A repeat goes through both again.
  void WaitUntil(bool isDone) {
    if (!isDone) script.RepeatCommand();
  }

  void RunOn(Who who, int command);
  void Walk(void (CharacterManager::*walk)(int, int, int, int, int), Who who, bool holdsFacing);
  void Warp(Who who);
  void WarpToOther(Who who);
  void ChangeAnimation(Who who, bool changesSet);
  void SetPair(void (CharacterManager::*set)(int, int, float, float), Who who);
  void ShowSeveral();
  void ShowLater(Who who, bool countsFrames);

  GEvent& script;
  CharacterManager& characters;
};

void SetPadZero(bool isZero) {
  if (FieldScene* field = FieldScene::Current()) field->SetPadZero(isZero);
}

// Both ranges include their ends and rest on the order of the numbers in the header. A command
// outside them never gets its character read, so a new one that begins with a character must lie
// inside.
bool NamesACharacter(int command) {
  return (command >= H::EV_C_MOVE && command <= H::EV_C_ADD_SPRITE_POS) ||
         (command >= H::EV_C_COLL_ON && command <= H::EV_C_POS_TO_CHARA);
}

// clang-format off
void CharacterCommand::Run(int command) {
  // Commands that do not begin with a character are handled here. As these cases are matched
  // first, the ranges of NamesACharacter matter only for what is left.
  switch (command) {
    case H::EV_C_ACTIVE_MULTI: return ShowSeveral();
    case H::EV_C_PARTY_CALL: return WaitUntil(characters.IsPartyCall(true));
    case H::EV_C_PARTY_CALL_NOT_DISABLE: return WaitUntil(characters.IsPartyCall(false));
    case H::EV_ON_ENCOUNT: return characters.OnEncount(script.ReadShort());
    case H::EV_C_NPC_ADD_PARTY: return characters.AddNpcParty(script.ReadShort());
    case H::EV_C_NPC_DEL_PARTY: return characters.DelNpcParty(script.ReadShort());
    // The results window's commands set this same flag. It is not counted, so a single release
    // frees the player however often he was held.
    case H::EV_C_NOT_PLAY_ON: script.IsPlayerStopEvent = true; return;
    case H::EV_C_NOT_PLAY_OFF: script.IsPlayerStopEvent = false; return;
    case H::EV_C_PAD_ZERO_ON: return SetPadZero(true);
    case H::EV_C_PAD_ZERO_OFF: return SetPadZero(false);
    // Only the command that shows them has an operand. The one that hides them must not read, or
    // it would take the start of the next command.
    case H::EV_C_ALL_SUB_ON: return characters.AllSubPlayerActive(true, script.GetReadEventBool());
    case H::EV_C_ALL_SUB_OFF: return characters.AllSubPlayerActive(false, false);
    case H::EV_PARTY_DIR_HOLD_ON: return characters.SetPartyDirHold(true, script.ReadShort());
    case H::EV_PARTY_DIR_HOLD_OFF: return characters.SetPartyDirHold(false, kNoDirection);
    // The character is read once, here, so the cases of RunOn read only what follows it.
    default: if (NamesACharacter(command)) RunOn(ReadWho(), command);
  }
}

void CharacterCommand::RunOn(Who who, int command) {
  const auto [kind, index] = who;
  switch (command) {
    case H::EV_C_MOVE: return Walk(&CharacterManager::SetCharacterMove, who, false);
    case H::EV_C_MOVE_HOLD_DIR: return Walk(&CharacterManager::SetCharacterMove, who, true);
    case H::EV_C_MOVE_POS: return Walk(&CharacterManager::SetCharacterMovePos, who, false);
    case H::EV_C_MOVE_POS_HOLD_DIR: return Walk(&CharacterManager::SetCharacterMovePos, who, true);
    case H::EV_C_POS: return Warp(who);
    case H::EV_C_DIR: return characters.ChangeDir(kind, index, script.ReadShort());
    case H::EV_C_DIR_MAIN_PLAYER: return characters.ChangeDirWayMainPlayer(kind, index);
    // SetActive may answer false, and the command then asks again on the next step. ShowSeveral
    // relies on the same answer.
    case H::EV_C_ACTIVE: return WaitUntil(characters.SetActive(kind, index, script.GetReadEventBool()));
    case H::EV_C_ACTIVE_FRAME: return ShowLater(who, true);
    case H::EV_C_ACTIVE_TIME: return ShowLater(who, false);
    case H::EV_C_MOVE_SPEED: return characters.SetCharacterMoveSpeed(kind, index, script.GetReadEventFloatShort());
    // The answer is turned round: the script waits as long as the character moves.
    case H::EV_C_MOVING_WAIT: return WaitUntil(!characters.IsCharacterMoving(kind, index));
    case H::EV_C_MOVE_STOP: return characters.SetCharacterMoveStop(kind, index);
    case H::EV_C_CHANGE_ANIM: return ChangeAnimation(who, false);
    case H::EV_C_CHANGE_ANIM_SET: return ChangeAnimation(who, true);
    case H::EV_C_SET_SCALE: return SetPair(&CharacterManager::SetCharacterScale, who);
    case H::EV_C_INIT_SCALE: return characters.SetCharacterScale(kind, index, 1, 1);
    case H::EV_C_SET_ROTATE: return characters.SetCharacterRotate(kind, index, script.GetReadEventFloatShort(NovaLib_Event::TENTHS));
    case H::EV_C_INIT_ROTATE: return characters.SetCharacterRotate(kind, index, 0);
    case H::EV_C_CHANGE_PARTY_NUMBER: return characters.ChangePartyNumber(kind, index, script.ReadShort());
    case H::EV_C_SET_SPRITE_POS: return SetPair(&CharacterManager::SetCharacterSpritePos, who);
    case H::EV_C_ADD_SPRITE_POS: return SetPair(&CharacterManager::AddCharacterSpritePos, who);
    case H::EV_C_COLL_ON: return characters.SetCharacterCollision(kind, index, true);
    case H::EV_C_COLL_OFF: return characters.SetCharacterCollision(kind, index, false);
    case H::EV_C_POS_TO_CHARA: return WarpToOther(who);
  }
}
// clang-format on

/// Both kinds of walk take two numbers: a direction and a length, or a chip.
void CharacterCommand::Walk(void (CharacterManager::*walk)(int, int, int, int, int), Who who, bool holdsFacing) {
  // Two statements fix the order of the two numbers. The facing is then the only read left among
  // the arguments of the call. A walk that holds its facing takes five numbers with the
  // character's two, and a plain walk takes four and passes -1.
  const int first = script.ReadShort();
  const int second = script.ReadShort();
  (characters.*walk)(who.kind, who.index, first, second, holdsFacing ? script.ReadShort() : kNoDirection);
}

void CharacterCommand::Warp(Who who) {
  const int x = script.ReadShort();
  const int y = script.ReadShort();
  // Until the manager accepts the position, the command repeats with the same chip.
  WaitUntil(characters.SetCharacterPosition(who.kind, who.index, x, y));
}

void CharacterCommand::WarpToOther(Who who) {
  // The character to be moved was read by Run, and the one whose place it takes comes second.
  const Who other = ReadWho();
  characters.SetCharaPosToChara(who.kind, who.index, other.kind, other.index);
}

void CharacterCommand::ChangeAnimation(Who who, bool changesSet) {
  const int animation = script.ReadShort();
  // Only the command that changes the set has a string behind the animation. Reading one for the
  // other command would run into the next command's bytes.
  characters.ChangeCharacterAnimation(who.kind, who.index, animation, changesSet ? script.ReadEventString() : "");
}

void CharacterCommand::SetPair(void (CharacterManager::*set)(int, int, float, float), Who who) {
  const Vec2 pair = ReadPair();
  (characters.*set)(who.kind, who.index, pair.x, pair.y);
}

/// Either all of them appear, or none does yet.
void CharacterCommand::ShowSeveral() {
  // Holds the characters shown in this step, so that they can be hidden again. If the third of
  // three is not ready, the first two are switched off and the whole list is tried again on the
  // next step.
  std::vector<Who> shown;
  for (int left = script.ReadShort(); left > 0; --left) {
    const Who who = ReadWho();
    const bool isActive = script.GetReadEventBool();
    if (!characters.SetActive(who.kind, who.index, isActive)) {
      for (const Who& earlier : shown) characters.SetActive(earlier.kind, earlier.index, false);
      return script.RepeatCommand();
    }
    // An entry that hides its character is not noted, so it is not undone when a later one fails.
    if (isActive) shown.push_back(who);
  }
}

void CharacterCommand::ShowLater(Who who, bool countsFrames) {
  // The flag is read as the lambda is made, which puts it before the delay in the script. The
  // manager is looked up only when the delay is over, as the present one may be gone by then.
  // SetActive is called once, and its answer is not waited for.
  const auto show = [who, isActive = script.GetReadEventBool()] {
    if (auto* manager = CharacterManager::Instance()) manager->SetActive(who.kind, who.index, isActive);
  };
  if (countsFrames) {
    // The delay is a whole number of frames here and a fractional time in the other branch, so the
    // two commands read their last operand differently.
    script.StartTask(Util::DelayMethodFrame(script.ReadShort(), show));
  } else {
    script.StartTask(Util::DelayMethodTime(script.GetReadEventFloatShort(NovaLib_Event::TENTHS), show, true));
  }
}

}  // namespace

void GEvent::PlayEventChara() {
  if (CharacterManager* characters = CharacterManager::Instance())
    return CharacterCommand(*this, *characters).Run(PrevEventNumber);
  // Before the first field there is nobody to give orders to, but the operands must still be read.
  CharacterManager nobody;
  // This manager ends with the call, which is why ShowLater's lambda asks for the instance and
  // does not use the member.
  CharacterCommand(*this, nobody).Run(PrevEventNumber);
}

}  // namespace vellmoor
