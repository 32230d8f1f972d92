/*
 * Turns the words of a condition into the numbers that an eventer writes for it. Parsing runs from
 * left to right through subject, comparison and value, and the order matters: the subject's name,
 * kept in subjectName_, decides how the value is read. Names supplies the numbers behind the
 * words; those of states, elements and buffs are then shifted to codes of their own.
 */
#include "common/Condition.h"

namespace vellmoor::pack {
namespace {

// States, elements and buffs share one range of codes in a condition.
int StateCode(const Names& names, const Token& name) {
  constexpr int First = 8, AnyBad = 25, AnyGood = 26;
  if (name.text == "any_bad") return AnyBad;
  return name.text == "any_good" ? AnyGood : First + names.Value("state", name);
}

int ElementCode(const Names& names, const Token& name) {
  constexpr int First = 27, Any = 48;
  return name.text == "any" ? Any : First + names.Value("element", name);
}

// Ups and downs are two runs of five. attack_up is buff 0 and gives 49; defence_down is buff 6 and
// gives 55 + 6 - 5 = 56.
int BuffCode(const Names& names, const Token& name) {
  constexpr int FirstUp = 49, AnyUp = 54, FirstDown = 55, AnyDown = 60, BuffCount = 5;
  if (name.text == "any_up") return AnyUp;
  if (name.text == "any_down") return AnyDown;
  const int buff = names.Value("buff", name);
  return buff < BuffCount ? FirstUp + buff : FirstDown + buff - BuffCount;
}

// Empty for a subject whose value is not a coded word; ParseValue then tries its other readings.
std::optional<int> CodedValue(const Names& names, const std::string& subject, const Token& name) {
  if (subject == "state") return StateCode(names, name);
  if (subject == "element") return ElementCode(names, name);
  if (subject == "buff") return BuffCode(names, name);
  if (subject == "action" || subject == "pad") return names.Value(subject, name);
  if (subject == "evaded" || subject == "hit_critical" || subject == "hit_combo") return ToBool(name);
  return std::nullopt;
}

}  // namespace

void Condition::ParseSubject(const Names& names, Tokens& tokens) {
  side = tokens.Accept("foe") ? Foe : Own;
  const Token name = tokens.Take("a game value such as gold or hp");
  subject = names.Value("subject", name);
  subjectName_ = name.text;
  if (name.text == "item") number = names.Value("item", tokens.Take("an item"));
  // The party as a whole is member -1.
  if (name.text == "exp") number = tokens.Accept("party") ? -1 : names.Value("member", tokens.Take("a member"));
}

void Condition::ParseValue(const Names& names, Tokens& tokens) {
  Token token = tokens.Take("a value");
  type = Plain;
  if (const auto code = CodedValue(names, subjectName_, token)) {
    type = Coded;
    value = *code;
  } else if (subjectName_ == "used_item" || subjectName_ == "used_skill") {
    // The thing used goes in number; value keeps what it held, which is 0 in a new condition.
    number = names.Value(subjectName_ == "used_item" ? "item" : "skill", token);
  } else if (subjectName_ == "held_item") {
    value = names.ValueOrNone("item", token);
  } else if (token.text.ends_with('%')) {
    // "50%" becomes the value 50, and only the type tells it from a plain 50.
    token.text.pop_back();
    type = Percent;
    value = ToInt(token);
  } else {
    value = ToInt(token);
  }
}

Condition Condition::Parse(const Names& names, Tokens& tokens) {
  Condition condition;
  condition.ParseSubject(names, tokens);
  condition.comparison = names.Value("comparison", tokens.Take("a comparison"));
  condition.ParseValue(names, tokens);
  return condition;
}

// Here the phrase must be a condition and nothing more, while the other Parse leaves further words
// to its caller.
Condition Condition::Parse(const Names& names, const Token& phrase) {
  Tokens tokens(phrase);
  const Condition condition = Parse(names, tokens);
  tokens.ExpectEnd();
  return condition;
}

}  // namespace vellmoor::pack
