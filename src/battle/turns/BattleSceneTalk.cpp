// The attacker's line before an action and the defender's after it.
#include <algorithm>
#include <utility>

#include "battle/BattleScene.h"
#include "battle/turns/BattleInput.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "framework/widgets/ShowScaleChangeUI.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/constants/RH.h"

namespace vellmoor {
namespace {

// Plays the spoken lines around an action. SetTalkData runs each fighter's talk script once to
// fill the banter tables. OnTalkOffense and OnTalkDefense are then called frame by frame,
// returning true while they wait: they open the window, write a line when it has opened, and move
// the battle on when the line is dismissed. Lines come from the banter tables, from the skill or
// item in use, or from the queues of a scripted order. IsInitCheckEnded on the window is the
// signal that a line is due.
constexpr eUIKind kPanel = eUIKind::Canvas_Battle_Talk;
constexpr int kShakeLevel = 2;

Text& TalkText(const char* path) { return *UIManager::Instance()->GetUIChild<Text>(kPanel, path); }
Image& TalkIcon() { return *UIManager::Instance()->GetUIChild<Image>(kPanel, "Window/Icon"); }

// side is the one struck. A critical hit is looked for first, so it decides the line even if the
// defender was guarding.
const std::string& StruckLine(const OriginalGameData& data, const BanterRecord& record, int side) {
  if (data.HasStruckCritical(data.GetEnemyType(side))) return record.TalkDF[BTSH::TALK_DF_CR];
  return record.TalkDF[data.IsGuarding(side) ? BTSH::TALK_DF_GU : BTSH::TALK_DF_AT];
}

/// The skill's first effect row tells a blessing from a blow, and both from a skill that only lays states.
std::string AnswerToSkill(const OriginalGameData& data, const BanterRecord& record, int side, int skill) {
  // A skill without effect rows yields -1 here and is answered like an ordinary blow.
  const int firstRow = data.GetSkillEffect(skill, 0);
  switch (firstRow >= 0 ? data.skillEfData[firstRow][DLDH::SK_EF_CA] : -1) {
    case GDH::SK_EF_CA_RE:
    case GDH::SK_EF_CA_RE_VA:
    case GDH::SK_EF_CA_RE_RA: return record.TalkDF[BTSH::TALK_DF_RE];
    case GDH::SK_EF_CA_NO:
      return data.HasRow(data.skillExTalkData, record.ExNum) ? data.skillExTalkData[record.ExNum] : "";
    default: return StruckLine(data, record, side);
  }
}

}  // namespace

// The tables must be sized before the scripts run, because each script's record goes into a free
// slot. Party slots without a valid character are skipped.
void BattleScene::SetTalkData() {
  const OriginalGameData& data = dt();
  CreateTalkData(data.BattlePartyLength, data.GetEnemyTableLength());
  for (int member : data.dataParty) {
    if (data.HasRow(data.charStr, member))
      GetTalkEventData(member, RH::TALK_PLAYER, data.charStr[member][DLDH::CH_STR_EV]);
  }
  for (int enemy : data.TableEnemyID) GetTalkEventData(enemy, RH::TALK_ENEMY, data.enemyStr[enemy][DLDH::EN_STR_TALK]);
}

/// The script's one command calls back with the record.
void BattleScene::GetTalkEventData(int owner, const std::string& file, const std::string& eventer) {
  if (eventer.empty()) return;
  // Set before the script plays, since the record that comes back is filed under this ID.
  TalkEventID = owner;
  SetEventer(file, eventer);
  IsPlayAllEvent();
}

void BattleScene::CreateTalkData(int partySize, int groupSize) {
  // A negative size would turn into a huge unsigned count, hence the floor of 0. Assigning also
  // discards the records held before.
  banter[GDH::BT_ST_PLAYER].assign(std::max(partySize, 0), {});
  banter[GDH::BT_ST_ENEMY].assign(groupSize, {});
}

void BattleScene::SetTalkData(int side, GEvent& engine) {
  BanterRecord record = BanterRecord::Read(side, engine);
  record.TalkID = TalkEventID;
  // A TalkID of -1 marks a free slot. When none is left the record is dropped. Two enemies with
  // the same ID fill two slots, and lookups find the first.
  const auto free = std::ranges::find(banter[side], -1, &BanterRecord::TalkID);
  if (free != banter[side].end()) *free = std::move(record);
}

void BattleScene::SetTalkID(int side) {
  if (side == GDH::BT_ST_ENEMY) exData[I_TALK_CHAR_ID] = dt().GetEnemyTableID();
  if (side != GDH::BT_ST_PLAYER) return;
  // Counts filled slots only. With a party of 4, -1, 9 and a place of 1, member 4 lowers the place
  // to 0, the gap is passed over, and 9 is chosen.
  int place = Random::Range(0, dt().BattlePartyLength);
  for (int member : dt().dataParty) {
    if (member >= 0 && place-- == 0) exData[I_TALK_CHAR_ID] = member;
  }
}

bool BattleScene::OnTalkOffense(int side) {
  if (!MoveCommandButtonPosition(true)) return true;
  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::Waiting) return true;

  // Read on entry, so the choice of the next state below rests on the action as it was before the
  // two TalkWaiting calls.
  const bool isLinesOnly = ActionCode() == BTSH::TURN_NOT_SKILL;
  // A silent action does in one frame what a spoken one spreads out: there the action is set as
  // the window opens and the effect when the line appears.
  if (!HasAttackerLine()) {
    TalkWaitingSetAction(side);
    TalkWaitingSetEffect(side);
  } else if (wait == eTurnWait::FirstRun) {
    InitTalkWindow();
    TalkWaitingSetAction(side);
    return true;
  } else if (!IsTalkWindowShow()) {
    return true;
  } else if (TalkWindowShowInitProc(true, side)) {
    TalkWaitingSetEffect(side);
    return true;
  } else if (!ClickTalkWindowHide(true)) {
    return true;
  }

  // Lines alone have no effect to play and go straight to the answer. Guarding skips both effect
  // and answer.
  if (isLinesOnly) return GoTo(BTSH::TURN_TALK_DF, NE_AC_WAIT_TALK_DF);
  return IsGuardAction() ? AfterAction(side) : GoTo(BTSH::TURN_ON_EFFECT, NE_AC_WAIT_ON_EFF);
}

bool BattleScene::HasAttackerLine() const {
  // An order without an attacker's line stays silent, even if its skill would speak in normal
  // play.
  if (isEx[IS_PREV_EV] && !isEx[IS_EV_BT_AT_TALK]) return false;
  if (ActionCode() == BTSH::TURN_CALC_SKILL) return dt().HasSkillFlag(exData[I_USE_SKILL_ID], DLDH::SK_IS_AT_TALK);
  return IsGuardAction() || ActionCode() == BTSH::TURN_CALC_ITEM || ActionCode() == BTSH::TURN_NOT_SKILL;
}

// side is the attacker; the defender speaks. The answer is skipped if an order brought no line for
// it or the defender evaded.
bool BattleScene::OnTalkDefense(int side) {
  const int defender = dt().GetEnemyType(side);
  const bool hasNoLine = isEx[IS_PREV_EV] && !isEx[IS_EV_BT_DF_TALK];
  const bool hasEvaded = isEx[IS_TALK_MISS] && exData[I_SKILL_MISS_SIDE] == defender;
  if (hasNoLine || hasEvaded) return AfterAction(side);

  const eTurnWait wait = CheckTurnTimeWait();
  if (wait == eTurnWait::FirstRun) InitTalkWindow();
  if (wait != eTurnWait::Running || !IsTalkWindowShow()) return true;
  // Evaluated left to right: the frame that writes a line ends there, later frames wait for the
  // dismissal, and only then does the battle go on.
  return TalkWindowShowInitProc(false, defender) || !ClickTalkWindowHide(false) || AfterAction(side);
}

ShowScaleChangeUI& BattleScene::TalkWindow() {
  return *ui().GetUIChild<ShowScaleChangeUI>(kPanel, "Window/WindowMain");
}

/// The window is neither opening nor closing.
bool BattleScene::IsTalkWindowShow() { return TalkWindow().IsEnded; }

void BattleScene::InitTalkWindow() {
  ui().SetUIActive(kPanel, true);
  ChangeTalkWindow(true);
}

void BattleScene::ChangeTalkWindow(bool isShow) {
  WriteLine({}, "");
  // The shake has to stop before the window is centred, or its next step would push the window off
  // again.
  talkShake.Stop();
  TalkWindow().GetNode().SetAnchoredPosition({0, 0});
  TalkWindow().SetChangeData(isShow);
}

/// Writes the line if one is due; true when it did.
bool BattleScene::TalkWindowShowInitProc(bool isOffense, int side) {
  // Clearing the flag while reading it gives one line per signal. The signal comes from the
  // window, or from ClickTalkWindowHide when more scripted lines remain.
  if (!std::exchange(TalkWindow().IsInitCheckEnded, false)) return false;
  if (isEx[IS_PREV_EV]) {
    WriteScriptedLine(isOffense);
  } else if (ActionCode() == BTSH::TURN_CALC_ITEM) {
    const std::string& item = dt().itemStr[exData[I_USE_ITEM_ID]][DLDH::IT_STR_NAME];
    WriteLine({}, Util::StringReplace(LocaleTextNames::GetLocaleText(LocaleTextNames::BTL_USE_ITEM_ID),
                                      "【アイテム名】", item));
  } else {
    WriteBanterLine(isOffense, side);
  }
  if (!isOffense) ShakeTalkWindow();
  // Restarted for each line, so a line never inherits the waiting time of the one before.
  SetTalkSkipTime();
  return true;
}

void BattleScene::WriteScriptedLine(bool isOffense) {
  auto& lines = isOffense ? EvTalkTextAT : EvTalkTextDF;
  if (lines.empty()) return;
  WriteLine(SpeakerOf(lines.front().kind, lines.front().id), lines.front().text);
  // Removed only after writing, because WriteLine is given a reference to the text inside this
  // entry.
  lines.pop_front();
}

void BattleScene::WriteBanterLine(bool isOffense, int side) {
  // The defender's speaker is picked here; the attacker's is already in I_TALK_CHAR_ID.
  if (!isOffense) SetTalkID(side);
  int speaker = exData[I_TALK_CHAR_ID];
  // The party's skills name their user by party slot.
  if (isOffense && side == GDH::BT_ST_PLAYER && ActionCode() == BTSH::TURN_CALC_SKILL)
    speaker = dt().dataParty[speaker];

  const auto record = std::ranges::find(banter[side], speaker, &BanterRecord::TalkID);
  std::string line;
  // A speaker without a record still appears with name and picture, but with an empty line.
  if (record != banter[side].end()) line = isOffense ? AttackerLine(*record, side) : DefenderLine(*record, side);
  WriteLine(SpeakerOf(side, speaker), line);
}

/// HasAttackerLine decides which actions speak; a plain attack and a failed escape are kept silent there.
std::string BattleScene::AttackerLine(const BanterRecord& record, int side) const {
  if (IsGuardAction()) return record.TalkAT[BTSH::TALK_AT_GU];
  if (IsAttackAction()) return record.TalkAT[dt().HasStruckCritical(side) ? BTSH::TALK_AT_CR : BTSH::TALK_AT_AT];
  if (ActionCode() == BTSH::TURN_ESCAPE_FAILURE) return record.TalkAT[BTSH::TALK_AT_ES];
  // A skill's line belongs to the skill, not to the speaker's record.
  return ActionCode() == BTSH::TURN_CALC_SKILL ? dt().skillStr[exData[I_USE_SKILL_ID]][DLDH::SK_STR_TALK] : "";
}

/// LeaveEffect decides which actions are answered; it lets only skills through.
std::string BattleScene::DefenderLine(const BanterRecord& record, int side) const {
  if (IsGuardAction()) return record.TalkDF[BTSH::TALK_DF_DF];
  if (IsAttackAction()) return StruckLine(dt(), record, side);
  if (ActionCode() == BTSH::TURN_ESCAPE_FAILURE) return record.TalkDF[BTSH::TALK_DF_ES];
  return ActionCode() == BTSH::TURN_CALC_SKILL ? AnswerToSkill(dt(), record, side, exData[I_USE_SKILL_ID]) : "";
}

/// Nobody, for an unknown side or id. A character who is not in the party has no picture.
BattleScene::Speaker BattleScene::SpeakerOf(int side, int id) {
  const OriginalGameData& data = dt();
  const OriginalTexture& pictures = *OriginalTexture::Instance();
  if (side == GDH::BT_ST_ENEMY && data.HasRow(data.enemyData, id)) {
    return {data.enemyStr[id][DLDH::EN_STR_NAME],
            OriginalTexture::At(pictures.EnemySprite, data.enemyData[id][DLDH::EN_IMG])};
  }
  if (side != GDH::BT_ST_PLAYER || !data.HasRow(data.charStr, id)) return {};
  // Party pictures are stored by slot, not by character ID: in a party of 4, 9 the character 9
  // uses picture 1.
  const auto slot = std::ranges::find(data.dataParty, id) - data.dataParty.begin();
  return {data.charStr[id][DLDH::CH_STR_NAME], slot < BattleSides::PARTY_SLOTS ? pictures.PartySprite[slot] : nullptr};
}

void BattleScene::WriteLine(const Speaker& speaker, const std::string& line) {
  TalkText("Window/Name").text = speaker.name;
  TalkText("Window/Text").text = Util::StringReplace(line, "%r", "\n");
  Image& icon = TalkIcon();
  icon.sprite = speaker.picture;
  icon.color = Color::White().WithAlpha(speaker.picture ? 1 : 0);
  const Vec2 size = speaker.picture ? speaker.picture->Size() : Vec2(0, 0);
  // Scales the longer side to talkIconSize and keeps the proportions: at 80, a picture of 200 by
  // 100 becomes 80 by 40. The 1.0f prevents a division by zero when there is no picture.
  icon.GetNode().SetSize(size * talkIconSize / std::max({size.x, size.y, 1.0f}));
}

void BattleScene::ShakeTalkWindow() {
  talkShake.Stop();
  const Ref<Node> window = &TalkWindow().GetNode();
  talkShake = StartTask(Util::ShakeProc(kShakeLevel, DefenseTalkWindowShakeTime, {0, 0}, [window](float x, float y) {
    window->SetAnchoredPosition({x, y});
  }));
}

/// True once the last line has been dismissed and the window is closing.
bool BattleScene::ClickTalkWindowHide(bool isOffense) {
  if (!IsCheckTalkSkip() && !BattleInput::IsAdvancePressed()) return false;
  // Written lines have left the queue, so whatever remains is unsaid and the window stays open for
  // it.
  if (isEx[IS_PREV_EV] && !(isOffense ? EvTalkTextAT : EvTalkTextDF).empty()) {
    TalkWindow().IsInitCheckEnded = true;  // The next frame writes the next line.
    return false;
  }
  ChangeTalkWindow(false);
  return true;
}

void BattleScene::SetTalkSkipTime() { exDataf[F_AUTO_SKIP_TIME] = exDataf[F_TALK_SKIP_TIME] = 0; }

// Adds the frame's time on each call, so call it once a frame. Auto battle has its own, separate
// limit; the ordinary limit applies as well, and whichever is passed first ends the wait.
bool BattleScene::IsCheckTalkSkip() {
  if (isEx[IS_AUTO_BATTLE]) {
    exDataf[F_AUTO_SKIP_TIME] += Time::Delta();
    if (exDataf[F_AUTO_SKIP_TIME] > dt().GetSysTalkTime(true)) return true;
  }
  exDataf[F_TALK_SKIP_TIME] += Time::Delta();
  return exDataf[F_TALK_SKIP_TIME] > dt().GetSysTalkTime(false);
}

}  // namespace vellmoor
