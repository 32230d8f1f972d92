/*
 * Runs the result window that pays out gold and experience. InitSetting credits the gold and
 * starts the count; ProcExpUI is then called each frame until it returns true, and after it
 * ProcTapWait, which announces learnt skills one by one and waits for the closing press.
 * EndSetting clears what is left. Gold is saved at once and merely counted up on screen, while
 * experience reaches the characters bit by bit, so the count has to run to its end.
 */
#include "battle/display/ResultUIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/display/TipBlock.h"
#include "battle/rules/RuleMath.h"
#include "battle/turns/BattleInput.h"
#include "debug/DebugController.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/BgmList.h"
#include "framework/audio/SeList.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "framework/widgets/ScrollText.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

constexpr eUIKind kPanel = eUIKind::Canvas_Battle_Result;
constexpr const char* kTapMarkPath = "Window/TapWait";
constexpr const char* kHeroPath = "Window/Hero";
constexpr const char* kItemsPath = "Window/GetSpace/ScrollView/Viewport/Content";
/// Dims the window behind a learnt skill's message.
constexpr const char* kDimmerPath = "Back";
constexpr float kTapWaitAfterCut = 0.1f;
constexpr float kMessageHeadStart = 0.3f;

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

/// The character in a party slot; -1 when it is empty.
int MemberAt(int slot) { return Data().dataParty[slot]; }

}  // namespace

ResultUIController* ResultUIController::Find() { return UIManager::Instance()->GetUI<ResultUIController>(kPanel); }

void ResultUIController::Describe(Fields& fields) {
  fields("ExpProcTime", ExpProcTime);
  fields("WindowFadeInTime", WindowFadeInTime);
  fields("TapWaitTime", TapWaitTime);
  fields("TitleSprite", TitleSprite);
  fields("TapWaitBlink", TapWaitBlink);
}

Node& ResultUIController::Part(std::string_view path) const { return *GetNode().Find(path); }

Node& ResultUIController::PlayerPart(int slot, std::string_view suffix) const {
  return Part(fmt::format("Window/PlayerSpace/Player{}{}", slot + 1, suffix));
}

// The button can be present but switched off, as after a repeated InitSetting, so both states are
// asked.
bool ResultUIController::IsHeroButtonEnable() const {
  return Part(kHeroPath).IsActiveSelf() && Part(kHeroPath).GetComponent<Button>()->interactable;
}

// With isAgain the window stays as it is, with its items and any queued skills, and a new payment
// is counted; the hero button is then switched off. IsBattle has to be set before OpenWindow,
// which reads it.
void ResultUIController::InitSetting(bool isBattle, int gold, int exp, const std::string& itemNames,
                                     const std::string& itemCounts, bool isAgain) {
  IsExpProc = true;
  IsGetSkill = IsClick = false;
  IsBattle = isBattle;
  UIManager::Instance()->SetUIActive(kPanel, true);
  if (!isAgain) OpenWindow(itemNames, itemCounts, isBattle && (exp > 0 || gold > 0));
  Part(kHeroPath).GetComponent<Button>()->interactable = !isAgain;
  Part(kTapMarkPath).GetComponent<Image>()->color = Color::White().WithAlpha(0);
  Part(kDimmerPath).SetActive(false);

  const DebugController& debug = *DebugController::Instance();
  GetGold = Scaled(gold, debug.DebugGetGoldRate);
  GetExpTotal = Scaled(exp, debug.DebugGetExpRate);
  // The sum is formed in 64 bits, because two large int amounts could overflow before Saturate
  // limits them.
  Data().SetUserGold(Saturate(std::int64_t{Data().UserGold()} + GetGold));
  SetGoldUI(0);
  SetExpUI(0);
  for (int slot = 0; slot < PARTY_SLOTS; ++slot) {
    // Every member gets the full amount, not a share of it. GetExp is what is still to be given,
    // and GetExpHold keeps the whole for working out each frame's portion. Empty slots get 0,
    // which keeps them out of GiveExp.
    GetExp[slot] = GetExpHold[slot] = MemberAt(slot) >= 0 ? GetExpTotal : 0;
    if (MemberAt(slot) >= 0) ShowMember(slot);
  }

  ExpProcPrevTime = 0;
  ExpProcEndTime = Time::Game() + ExpProcTime;
  TapWaitEndTime = Time::Game() + TapWaitTime;
  // No fade-in: after a battle the music has just stopped, and the jingle would rise from silence.
  AudioManager::Instance()->PlayBgm(BgmList::Instance()->resultJingle, 0, AudioManager::DEFAULT_SPEED);
}

void ResultUIController::OpenWindow(const std::string& itemNames, const std::string& itemCounts, bool hasHeroButton) {
  IsHeroButton = false;
  GetSkillIDList.clear();
  // The fade starts from the present alpha, so the panel is made transparent first.
  UIManager::Instance()->SetUIAlpha(kPanel, 0);
  UIManager::Instance()->SetUIFade(kPanel, WindowFadeInTime, 1);
  // After a battle the screen behind is black; on the field it is the field.
  Part("Backdrop").SetActive(IsBattle);
  Part(kHeroPath).SetActive(hasHeroButton);

  ScrollText& tip = *Part("Window/Tips/Rect/ScrollText").GetComponent<ScrollText>();
  IsBattle ? TipBlock::Show(tip, GDH::TIPS_KIND_RESULT) : TipBlock::Hide(tip);
  Image& title = *Part("Window/Title").GetComponent<Image>();
  title.sprite = TitleSprite[IsBattle ? TITLE_KIND_BATTLE : TITLE_KIND_FIELD];
  title.SetNativeSize();
  ShowPortraits();

  Node& items = Part(kItemsPath);
  Text& names = *items.Find<Text>("ItemName");
  names.text = itemNames;
  items.Find<Text>("ItemNumber")->text = itemCounts;
  // The scrolled area takes the height of the name list, and its position returns to the top,
  // since the last result may have left it scrolled.
  items.SetSize({items.Size().x, names.PreferredHeight()});
  items.position.y = 0;
}

void ResultUIController::ShowPortraits() {
  if (FieldScene* field = FieldScene::Current()) field->SetPartySprite();
  for (int slot = 0; slot < PARTY_SLOTS; ++slot) {
    const SpritePtr& portrait = OriginalTexture::Instance()->PartySprite[slot];
    PlayerPart(slot, "").SetActive(portrait != nullptr);
    PlayerPart(slot, "/Character").GetComponent<Image>()->sprite = portrait;
  }
}

void ResultUIController::SetGoldUI(int value) {
  // The placeholder is replaced by the value, so 120 reads "120 G".
  Part("Window/GetSpace/Gold").GetComponent<Text>()->text =
      Util::StringReplace("【金額】 G", "【金額】", std::to_string(value));
}

void ResultUIController::SetExpUI(int value) {
  Part("Window/GetSpace/EXP").GetComponent<Text>()->text =
      Util::StringReplace("【経験値】 EXP", "【経験値】", std::to_string(value));
}

std::string ResultUIController::GetLevelText(int level) { return "Lv." + std::to_string(level); }

void ResultUIController::ShowMember(int slot) {
  const int level = Data().GetLevel(MemberAt(slot));
  const int gathered = Data().dataChara[MemberAt(slot)][SDH::SD_CHAR_EXP];
  // The bar shows progress within the present level: 30 gathered of 120 needed fills a quarter of
  // its back.
  const float share = Progress(static_cast<float>(gathered), static_cast<float>(Data().GetEXP(level)));
  PlayerPart(slot, "/Level").GetComponent<Text>()->text = GetLevelText(level);
  Node& bar = PlayerPart(slot, "/BarFrame/BarBack/Bar");
  bar.SetSize({bar.Parent()->Size().x * share, bar.Size().y});
}

void ResultUIController::CutShort() {
  SeList::Play(&SeList::buttonDefault);
  IsClick = true;
  // Ending the time now makes the count complete in this frame. The short wait that follows keeps
  // the same press from closing the window as well.
  ExpProcEndTime = Time::Game();
  TapWaitEndTime = Time::Game() + kTapWaitAfterCut;
}

bool ResultUIController::ProcExpUI() {
  if (!IsExpProc) return true;
  if (!IsClick && BattleInput::IsAdvancePressed()) CutShort();
  // The fill runs on past its time, at the same pace, while the frames' truncation has left anything over.
  const float progress = IsClick || ExpProcTime <= 0 ? 1 : 1 - (ExpProcEndTime - Time::Game()) / ExpProcTime;
  // The share of the time that passed since the last call; exchange stores the new progress for
  // the next one.
  const float step = progress - std::exchange(ExpProcPrevTime, progress);

  bool hasRisen = false;
  for (int slot = 0; slot < PARTY_SLOTS; ++slot) {
    // Of 1000 points, a step of 0.02 gives 20. At least 1 is given per frame, so small amounts
    // also come to an end, and the limit below stops the last portion from exceeding what is left.
    const int portion = IsClick ? GetExp[slot] : std::max(Scaled(GetExpHold[slot], step), 1);
    if (GetExp[slot] >= 1) hasRisen |= GiveExp(slot, std::min(portion, GetExp[slot]));
  }
  // One sound per frame, however many members have risen.
  if (hasRisen) SeList::Play(&SeList::levelUpSe);

  const float shown = std::min(progress, 1.0f);
  if (GetGold >= 1) SetGoldUI(Scaled(GetGold, shown));
  if (GetExpTotal >= 1) SetExpUI(Scaled(GetExpTotal, shown));
  // Both must be done: the displayed time, and the experience of every member.
  IsExpProc = shown < 1 || std::ranges::max(GetExp) >= 1;
  return !IsExpProc;
}

// Takes the amount off what is left and feeds it to the character, through as many levels as it
// covers. Level and gathered points are references into the game data, so each step is stored at
// once.
bool ResultUIController::GiveExp(int slot, int amount) {
  const int member = MemberAt(slot);
  const int levelBefore = Data().GetLevel(member);
  int& level = Data().dataChara[member][SDH::SD_CHAR_LEVEL];
  int& gathered = Data().dataChara[member][SDH::SD_CHAR_EXP];
  GetExp[slot] -= amount;
  while (true) {
    const int need = Data().GetEXP(level);
    // Where the table ends is a cap too.
    if (level >= SDH::SD_CHAR_LEVEL_MAX || need <= 0) {
      // The rest is dropped; otherwise ProcExpUI would wait for points that cannot be given.
      GetExp[slot] = 0;
      break;
    }
    if (amount < need - gathered) {
      gathered += amount;
      break;
    }
    // With 80 of 100 gathered and 50 to give, 20 complete the level, gathered returns to 0 and 30
    // go on to the next round. An exact fit also raises the level and leaves 0.
    amount -= need - std::exchange(gathered, 0);
    // The level is raised before the call, so the skills of the new level are queued. As levels
    // rise one at a time, none in between is skipped.
    QueueLearntSkills(member, ++level);
    Data().LevelUp(true);
  }
  ShowMember(slot);
  return level > levelBefore;
}

void ResultUIController::QueueLearntSkills(int character, int level) {
  for (const auto& entry : Data().charSkill[character]) {
    // Skills without a text row are passed over, because CreateGetSkillText reads that row.
    if (entry[DLDH::CH_SK_LV] == level && Data().HasRow(Data().skillStr, entry[DLDH::CH_SK_ID]))
      GetSkillIDList.push_back({character, entry[DLDH::CH_SK_ID]});
  }
}

std::string ResultUIController::CreateGetSkillText() const {
  // Reads the front of the queue without removing it, so the queue must not be empty.
  const auto [character, skill] = GetSkillIDList.front();
  const std::string text = Util::StringReplace(LocaleTextNames::GetLocaleText(LocaleTextNames::RST_LEARN_SKILL_ID),
                                               "【スキル名】", Data().skillStr[skill][DLDH::SK_STR_NAME]);
  return Util::StringReplace(text, "【キャラクター名】", Data().charStr[character][DLDH::CH_STR_NAME]);
}

void ResultUIController::AnnounceLearntSkill() {
  IsGetSkill = true;
  Part(kDimmerPath).SetActive(true);
  GEvent::Instance()->SetSystemMessage(false, CreateGetSkillText(), true, kMessageHeadStart, GEvent::SYS_MES_SP_WINDOW,
                                       -1);
  SeList::Play(&SeList::buttonDefault);
  // Removed after its text has been built. ProcTapWait announces the next one when this message
  // has gone.
  GetSkillIDList.pop_front();
}

bool ResultUIController::ProcTapWait() {
  if (IsGetSkill) {
    IsGetSkill = GEvent::Instance()->IsSysMes;
    // The dimmer stays up while more skills are queued, so it does not flicker between two
    // messages.
    Part(kDimmerPath).SetActive(IsGetSkill || !GetSkillIDList.empty());
    return false;
  }
  if (!GetSkillIDList.empty()) {
    AnnounceLearntSkill();
    return false;
  }
  // The wait keeps presses made during the count from closing the window straight away.
  if (Time::Game() < TapWaitEndTime) return false;

  IsHeroButton = IsBattle;
  // The mark's curve repeats every second: 2.3 seconds after the wait it is read at 0.3.
  Part(kTapMarkPath).GetComponent<Image>()->color.a =
      TapWaitBlink.Evaluate(std::fmod(Time::Game() - TapWaitEndTime, 1.0f));
  if (!BattleInput::IsAdvancePressed()) return false;
  AudioManager::Instance()->StopBgm();
  SeList::Play(&SeList::buttonDefault);
  return true;
}

// Clears the run's state but leaves the panel as it is; hiding it is left to the caller.
void ResultUIController::EndSetting() {
  IsExpProc = IsGetSkill = false;
  GetExp = GetExpHold = {};
  GetSkillIDList.clear();
}

}  // namespace vellmoor
