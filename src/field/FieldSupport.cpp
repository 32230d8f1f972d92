/*
 * Small chores for the field built on the shared managers: reading event words, showing notices,
 * playing sounds, looking up items, and handling the party or a node's children. The event readers
 * consume words as they go, so calls must follow the order in which a record's words lie.
 */
#include "field/FieldSupport.h"

#include "framework/audio/AudioManager.h"
#include "framework/textures/OriginalTexture.h"

namespace vellmoor::field_support {
namespace {

/// Seconds of a notice's minimum display time that count as already spent.
constexpr float kNoticeHeadStart = 0.3f;

}  // namespace

std::vector<int> ReadWordsUntil(GEvent& evt, int end) {
  std::vector<int> words;
  for (int word = evt.ReadShort(); word != end; word = evt.ReadShort()) words.push_back(word);
  return words;
}

// Reads all the flags before the texts. A count of zero or less skips nothing of that kind.
void SkipFlagsAndTexts(GEvent& evt, int flags, int texts) {
  while (flags-- > 0) evt.GetReadEventBool();
  while (texts-- > 0) evt.ReadShort();
}

void ShowNotice(const std::string& text, int fontSize) {
  Events().SetSystemMessage(false, text, true, kNoticeHeadStart, GEvent::SYS_MES_SP_DEFAULT, fontSize);
}

void PlaySound(int id) { AudioManager::Instance()->PlaySe(static_cast<eSeName>(id)); }

std::string ItemName(int id) {
  return MasterTables::HasRow(Data().itemStr, id) ? Data().itemStr[id][DLDH::IT_STR_NAME] : std::string();
}

// Checks for the row first, so that the table is never indexed with an id it lacks.
SpritePtr ItemPicture(int id) {
  if (!MasterTables::HasRow(Data().itemData, id)) return nullptr;
  const auto& row = Data().itemData[id];
  return OriginalTexture::At(Textures().ItemSprite, row[DLDH::IT_IMG_KIND], row[DLDH::IT_IMG_NUM]);
}

// Passes the full amount for each member rather than a share, and skips negative entries.
void GivePartyExp(int amount) {
  for (int member : Data().dataParty) {
    if (member >= 0) Data().AddExp(member, amount);
  }
}

std::shared_ptr<const DirectionAnimationSet> LoadAnimationSet(const std::string& name) {
  return DirectionAnimationSet::Load(CharacterManager::CHARA_ANIME_DATA_PATH + name);
}

void DestroyChildren(Node& parent) {
  for (Node* child : parent.Children()) child->Destroy();
}

}  // namespace vellmoor::field_support
