/*
 * Cleans the text of the input beside it after each change, and applies the length limit and the
 * default name once editing ends. SetWord does all the writing and records each text in PrevWord,
 * by which CheckWord recognises text that is already clean.
 */
#include "menus/title/InputFieldController.h"

#include "engine/scene/Fields.h"
#include "engine/text/Encoding.h"
#include "engine/ui/TextInput.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/util/Util.h"

namespace vellmoor {
namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;

}  // namespace

void InputFieldController::Describe(Fields& fields) {
  fields("LimitWordCount", LimitWordCount);
  fields("DeleteWord", DeleteWord);
}

TextInput& InputFieldController::SelfInput() const { return *GetComponent<TextInput>(); }

void InputFieldController::OnFirstFrame() {
  // Comes before the listeners are added, so the default name does not pass through the filter.
  SetDefaultName();
  SelfInput().onValueChanged.Add([this](const std::string&) { CheckWord(); });
  SelfInput().onEndEdit.Add([this](const std::string&) { EditEnd(); });
}

void InputFieldController::SetDefaultName() {
  SetWord(LocaleTextNames::GetLocaleText(LocaleTextNames::UTIL_DEF_PLAYER_NAME_ID));
}

void InputFieldController::SetWord(std::string word) {
  // Must precede SetText: if that reports a change, CheckWord finds the same word and stops
  // instead of calling itself again.
  PrevWord = word;
  SelfInput().SetText(std::move(word));
}

void InputFieldController::CheckWord() {
  std::string word = SelfInput().GetText();
  if (word == PrevWord) return;
  for (const std::string& forbidden : DeleteWord) word = Util::StringReplace(word, forbidden, "");
  std::u32string characters = Utf8::Decode(word);
  // An emoji such as U+1F600 is dropped, while kana and common kanji stay.
  std::erase_if(characters, [](char32_t character) { return character > kLastOfBasicPlane; });
  SetWord(Utf8::Encode(characters));
}

void InputFieldController::EditEnd() {
  CheckWord();
  // Cutting after the cleaning means removed characters do not use up the limit.
  if (LimitWordCount >= 0) SetWord(Utf8::Left(SelfInput().GetText(), LimitWordCount));
  if (SelfInput().GetText().empty()) SetDefaultName();
}

}  // namespace vellmoor
