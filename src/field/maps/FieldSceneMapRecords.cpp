// The loaders of a map's data lists. Each list is a leading word and then records, up to an id of -1.
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/EmotionController.h"
#include "field/eventers/FiledEventer.h"
#include "field/objects/FieldItemController.h"
#include "field/objects/GateController.h"
#include "field/objects/PanelController.h"
#include "field/objects/PanelGroup.h"
#include "field/objects/TreasureController.h"

namespace vellmoor {

using namespace field_support;

namespace {

Chip ReadChip(GEvent& evt) {
  // x comes before y in the data, so the two reads must keep this order.
  const int x = evt.ReadShort();
  return {x, evt.ReadShort()};
}

/// The size comes first in a record.
ExRect ReadRect(GEvent& evt) {
  ExRect rect;
  // The pointers stand in the order of the words: width, height, then both margins. The ExRect
  // constructor takes the margins first, so it can't be fed in reading order.
  for (int* part : {&rect.sizeW, &rect.sizeH, &rect.marginX, &rect.marginY}) *part = evt.ReadShort();
  return rect;
}

template <class T>
T* Spawn(const Template& pattern, Node* parent, Chip chip) {
  // The template's node must carry a T, because the result is used without a test.
  T* object = pattern.Instantiate(parent, ChipCenter(chip))->GetComponent<T>();
  object->ChangePositionAfter();
  return object;
}

void DrawUnderOthers(const Component& object) { object.GetComponent<DepthSort>()->extraDepth = FieldScene::UNDER_Z; }

void ReadRectSetting(GEvent& evt, EventerData::EventerRectClass& setting) {
  // The words are cast straight to the enums, so their declared order is part of the data format:
  // 3 is MainPlayer. Inserting a value in the middle would change the meaning of existing records.
  setting.selfTrigger = static_cast<EventerData::eEventerRect>(evt.ReadShort());
  setting.targetTrigger = static_cast<EventerData::eEventerRect>(evt.ReadShort());
  setting.targetTriggerIndex = evt.ReadShort();
  setting.collisionType = static_cast<EventerData::eRectRequirement>(evt.ReadShort());
  setting.optionKind = static_cast<EventerData::eRectRequirementOption>(evt.ReadShort());
  setting.optionValue = evt.GetReadEventFloatShort();
  setting.newCreateRect = ReadRect(evt);
}

/// An eventer record from its start count on.
void ReadTrigger(GEvent& evt, EventerData& trigger) {
  trigger.deleteCount = evt.ReadShort();
  trigger.playWaitTime = evt.GetReadEventFloatShort();
  trigger.isMultiEventPlay = evt.GetReadEventBool();
  trigger.playAfterWaitTime = evt.GetReadEventFloatShort();
  trigger.isSuccessPlayetStop = evt.GetReadEventBool();
  trigger.PlayerNearIcon = evt.ReadShort();
  trigger.isRect = evt.GetReadEventBool();
  // A block is present in the record only when the word before it is true. Reading it regardless
  // would shift everything that follows.
  if (trigger.isRect) ReadRectSetting(evt, trigger.rectSetting);
  trigger.isFlag = evt.GetReadEventBool();
  if (trigger.isFlag) trigger.ReadFlagClass(evt);
  trigger.isGameData = evt.GetReadEventBool();
  if (trigger.isGameData) trigger.gameDataSetting.Read(evt);
}

}  // namespace

void FieldScene::LoadingCharaData(GEvent& evt) {
  ForEachRecord(evt, [&](int id) { ReadCharacter(id, evt); });
}

void FieldScene::ReadCharacter(int id, GEvent& evt) {
  evt.ReadShort();  // Reserved.
  const Chip chip = ReadChip(evt);
  auto* character = Spawn<NonPlayerController>(npcTemplate, npcParent, chip);
  character->charaNumber = id;

  // Both offsets are read even when they go unused, so that the next read starts at the right
  // word.
  const float offsetX = evt.GetReadEventFloatShort();
  const float offsetY = evt.GetReadEventFloatShort();
  if (chip.x != 0 && chip.y != 0) character->AddSpritePos(offsetX, offsetY);
  character->isColl = evt.GetReadEventBool();
  character->collRect = ReadRect(evt);

  DirectionAnimation& animation = *character->animCtrl;
  character->isIdleAnimation = evt.GetReadEventBool();
  animation.isPlaying = character->isIdleAnimation;
  animation.facing = ConverteAnimDir(evt.ReadShort());
  const bool moves = evt.GetReadEventBool();
  // The speed is in the record even for a character that does not move, so it is read outside the
  // condition.
  const float speed = evt.GetReadEventFloatShort();
  if (moves) character->GetNode().AddComponent<BaseCharacterMove>()->speed = speed;
  animation.set = LoadAnimationSet(evt.ReadEventString());
  animation.animationIndex = evt.ReadShort();

  const bool hasShadow = evt.GetReadEventBool();
  if (!hasShadow && character->shadowSprite) {
    character->shadowSprite->GetNode().Destroy();
    // Cleared so that nothing later reaches the destroyed sprite through the character.
    character->shadowSprite = nullptr;
  }
  if (evt.GetReadEventBool()) DrawUnderOthers(*character);
}

void FieldScene::LoadingEventData(GEvent& evt) {
  ForEachRecord(evt, [&](int) { ReadEventer(evt); });
}

void FieldScene::ReadEventer(GEvent& evt) {
  // The record is read to its end into a local before an owner is looked for. If the character is
  // missing, the reader already stands at the next record and the rest of the list still loads.
  EventerData trigger;
  trigger.SceneKind = sceneKind;
  trigger.eventFileName = evt.ReadEventString();
  trigger.playEventName = evt.ReadEventString();
  const Chip chip = ReadChip(evt);
  const bool isOnCharacter = evt.GetReadEventBool();
  const int number = evt.ReadShort();
  ReadTrigger(evt, trigger);

  FiledEventer* eventer = nullptr;
  if (!isOnCharacter) {
    eventer = eventerTemplate.Instantiate(eventerParent, ChipCenter(chip))->GetComponent<FiledEventer>();
  } else if (auto* character = Characters().GetCharCtrlClass(
                 static_cast<int>(BaseCharacterController::eCharacterKind::Non), number)) {
    // An eventer on a character takes its place from that node; the chip in the record is read but
    // not used.
    eventer = character->GetNode().AddComponent<FiledEventer>();
  } else {
    Log::Error("The eventer {} belongs to character {}, whom map {} lacks", trigger.playEventName, number,
               Data().UserMapID());
    return;
  }

  // The copy replaces all of EvData, callbacks included, so SetRectAtion must come after it.
  eventer->EvData = trigger;
  if (trigger.isRect) eventer->SetRectAtion();
  if (trigger.PlayerNearIcon != 0) {
    // The balloon hangs under the eventer's node. On a character that node survives the eventer,
    // so FiledEventer::Remove destroys the balloon separately through EmoCtrl.
    eventer->EmoCtrl = emotionTemplate.Instantiate(&eventer->GetNode())->GetComponent<EmotionController>();
    eventer->EmoCtrl->InitSetting(isOnCharacter, trigger.PlayerNearIcon);
  }
}

void FieldScene::LoadTreasureData(GEvent& evt) {
  ForEachRecord(evt, [&](int id) {
    // One list serves several maps. A record of another map must still be read to its end, or its
    // remaining words would be taken for the next id.
    if (evt.ReadShort() == Data().UserMapID()) {
      Characters().IsTreasureAlive = true;
      // The chip is read as an argument of Spawn, so CreateTreasure goes on with the word after
      // it.
      Spawn<TreasureController>(treasureTemplate, npcParent, ReadChip(evt))->CreateTreasure(id, evt);
    } else {
      ReadWordsUntil(evt, kRecordEnd);
      SkipFlagsAndTexts(evt, 0, 2);
    }
  });
}

void FieldScene::LoadFieldItemData(GEvent& evt) {
  ForEachRecord(evt, [&](int id) {
    // An item whose flag is already set in the data is skipped just like one of another map.
    if (evt.ReadShort() == Data().UserMapID() && !Data().GetFieldItem(id)) {
      Characters().IsFieldItemAlive = true;
      Spawn<FieldItemController>(fieldItemTemplate, npcParent, ReadChip(evt))->CreateFieldItem(id, evt);
    } else {
      ReadWordsUntil(evt, kRecordEnd);
    }
  });
}

void FieldScene::LoadGateData(GEvent& evt) {
  ForEachRecord(evt, [&](int id) {
    if (evt.ReadShort() == Data().UserMapID()) {
      Characters().IsGateAlive = true;
      Spawn<GateController>(gateTemplate, npcParent, ReadChip(evt))->CreateGate(id, evt);
    } else {
      ReadWordsUntil(evt, kRecordEnd);
      // After its words a gate has one flag and two texts, where a treasure has just the two
      // texts.
      SkipFlagsAndTexts(evt, 1, 2);
    }
  });
}

void FieldScene::LoadPanelGroupData(GEvent& evt) {
  auto& groups = Characters().CtrlPanelGroup;
  // The list belongs to the character manager and may still hold the previous map's groups, whose
  // ids could match.
  groups.clear();
  ForEachRecord(evt, [&](int id) {
    const int map = evt.ReadShort();
    if (map == Data().UserMapID()) {
      groups.emplace_back(std::make_shared<PanelGroup>())->Create(id, map, evt);
    } else {
      // A group record has no end mark before its flags, so the chip is skipped by its fixed
      // length of two words.
      ReadChip(evt);
      SkipFlagsAndTexts(evt, 2, 2);
    }
  });
}

void FieldScene::LoadPanelData(GEvent& evt) {
  const auto& groups = Characters().CtrlPanelGroup;
  ForEachRecord(evt, [&](int id) {
    const auto group = std::ranges::find(groups, evt.ReadShort(), &PanelGroup::id);
    const Chip offset = ReadChip(evt);
    // LoadPanelGroupData keeps only this map's groups, so panels of other maps end up here. Their
    // words close with kListEnd, unlike the kRecordEnd of the lists above.
    if (group == groups.end()) {
      ReadWordsUntil(evt, kListEnd);
      SkipFlagsAndTexts(evt, 2, 0);
      return;
    }
    Characters().IsPanelAlive = true;
    // A panel's chip is stored relative to its group: base (10, 4) with offset (2, -1) gives (12,
    // 3). CreatePanel gets the resulting chip, not the offset.
    const Chip chip{(*group)->basePosX + offset.x, (*group)->basePosY + offset.y};
    auto* panel = Spawn<PanelController>(panelTemplate, npcParent, chip);
    DrawUnderOthers(*panel);
    panel->CreatePanel(id, chip.x, chip.y, evt, **group);
  });
}

}  // namespace vellmoor
