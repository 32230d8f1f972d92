#pragma once

#include "common/Content.h"

namespace vellmoor::pack {

/// Translates the operands of one statement.
class Operands {
 public:
  /// Where a statement stands: bare event names belong to `script`, bare spots and characters to `map`, if any.
  struct Scope {
    std::string script;
    const MapSource* map = nullptr;
  };

  Operands(Content& content, const Scope& scope, Tokens& tokens, Eventer& out)
      : content_(content), names_(content.names), scope_(scope), tokens_(tokens), out_(out) {}

  /// Reads and writes one operand of a kind that the command table names.
  void Write(const std::string& kind);
  /// The whole of `ask "TEXT" LABEL ...`: a choice, the wait for it and the branch.
  void WriteAsk();

 private:
  struct Option {
    Token text;
    Token label;
    int shownIf = 0;
    int enabledIf = 0;
  };

  template <int Scale>
  void Number();
  template <int Scale>
  void Positive();
  void Long();
  void Bool();
  void Text();
  void Speech();
  void RawSpeech();
  void Speaker();
  void Sprite();
  void Label();
  void Labels();
  void If();
  void Flag();
  void Event();
  void FlashColour();
  void TalkText();
  void TalkSound();
  void Tracks();
  void Sounds();
  void Choices();
  void FlaggedChoices();
  void Character();
  void MapCharacter();
  void Visibilities();
  void Spot();
  void MapAndSpot();
  void TileSet();
  void Encounter();
  void Subject();
  void Assignment();
  void Test();
  void ItemCounts();
  void Shelves();
  void EffectMode();
  void EffectSlot();
  void BattleTrigger();
  void BattleSkill();
  void BattleLines();

  Token TakeText();
  int TakeNamed(const std::string& kind);
  std::vector<int> TakeAllNamed(const std::string& kind);
  std::pair<int, int> TakeCharacter();
  std::pair<int, int> TakeFighter();
  void WriteAllNamed(const std::string& kind);
  std::vector<Option> WriteOptions(bool hasFlags, bool hasLabels);

  Content& content_;
  const Names& names_;
  const Scope& scope_;
  Tokens& tokens_;
  Eventer& out_;
};

}  // namespace vellmoor::pack
