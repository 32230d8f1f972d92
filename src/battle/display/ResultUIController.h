// The window that hands out gold, experience and items, after a won battle or for a script.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

/// Open it with `InitSetting`; then each frame run `ProcExpUI` and, once that is true, `ProcTapWait`.
class ResultUIController : public Component {
 public:
  static constexpr int TITLE_KIND_BATTLE = 0;
  static constexpr int TITLE_KIND_FIELD = 1;

  /// The one on the results panel; null when that is not registered.
  static ResultUIController* Find();

  void Describe(Fields& fields) override;

  /// Opens the window and adds the gold. `isAgain` grants gold and experience a second time in the open window.
  void InitSetting(bool isBattle, int gold, int exp, const std::string& itemNames, const std::string& itemCounts,
                   bool isAgain);
  /// One frame of handing out experience; true once all is given.
  bool ProcExpUI();
  /// One frame of announcing learnt skills and waiting; true when the player has dismissed the window.
  bool ProcTapWait();
  /// Forgets what is left of this opening. The caller hides the panel.
  void EndSetting();

  /// The star button may not be used yet.
  bool IsCheckHeroButtonWait() const { return IsBattle && !IsHeroButton; }
  bool IsHeroButtonEnable() const;

  // Set in the scene. Times are in seconds.
  float ExpProcTime = 2;
  float WindowFadeInTime = 0.5f;
  float TapWaitTime = 3;
  std::array<SpritePtr, 2> TitleSprite;
  /// Opacity of the tap mark through each second in which a tap would close the window.
  Curve TapWaitBlink;

 private:
  static constexpr int PARTY_SLOTS = 4;

  struct LearntSkill {
    int character;
    int skill;
  };

  Node& Part(std::string_view path) const;
  Node& PlayerPart(int slot, std::string_view suffix) const;
  void OpenWindow(const std::string& itemNames, const std::string& itemCounts, bool hasHeroButton);
  void ShowPortraits();
  void SetGoldUI(int value);
  void SetExpUI(int value);
  void ShowMember(int slot);
  void CutShort();
  /// True when the member rose a level.
  bool GiveExp(int slot, int amount);
  void QueueLearntSkills(int character, int level);
  void AnnounceLearntSkill();
  std::string CreateGetSkillText() const;
  static std::string GetLevelText(int level);

  float TapWaitEndTime = 0;
  float ExpProcEndTime = 0;
  float ExpProcPrevTime = 0;  ///< How far the fill was a frame ago; 1 when its time was up.
  bool IsBattle = false;
  bool IsExpProc = false;
  bool IsGetSkill = false;  ///< A learnt skill's message is showing.
  bool IsHeroButton = false;
  bool IsClick = false;  ///< A tap cut the fill short.
  int GetGold = 0;
  int GetExpTotal = 0;
  std::array<int, PARTY_SLOTS> GetExpHold{};  ///< Each member's whole grant.
  std::array<int, PARTY_SLOTS> GetExp{};      ///< Still to give.
  std::deque<LearntSkill> GetSkillIDList;     ///< Still to announce.
};

}  // namespace vellmoor
