/*
 * Keeps a table from names to numbers for each kind of thing, and looks words from the sources up
 * in it. The constructor enters the fixed lists, and Define adds what the content declares, which
 * must happen before it is looked up. Value is the central lookup: it takes a name or a bare
 * number, and the flag methods build on it. A flag test packs a flag and its sense into one signed
 * number.
 */
#include "common/Names.h"

#include <algorithm>

namespace vellmoor::pack {

// Each list is in the order of the game's own constants; "-" skips a number.
Names::Names() {
  // A name's position is its number: up is 0 and left is 3. A name put in the middle would shift
  // all that follow.
  Enumerate("direction", "up down right left");
  Enumerate("colour", "black white red blue yellow orange purple green pink sky_blue green_yellow grey brown");
  Enumerate("tile set", "noon night sepia");
  Enumerate("talk text", "title message");
  Enumerate("talk sound", "start typing");
  Enumerate("spending", "chest gate recovery critical revival reward show_only");
  Enumerate("battle timing", "before_party after_party before_enemy around_party before_both between_turns always");

  // The leading "-" makes attacks 1 and leaves 0 without a name, so Value refuses a subject
  // written as 0.
  Enumerate("subject",
            "- attacks guards criticals combos evasions skills_used items_used turns hp max_hp attack defence critical "
            "combo evasion grade element state buff evaded hit_critical hit_combo action held_item item used_item "
            "used_skill pad gold exp stars");
  // These take 0 to 5; Condition::NoComparison is the 6 after them.
  Enumerate("comparison", "== != >= <= > <");
  // Counted from 3, so attack is 3 and item is 6.
  Enumerate("action", "attack guard skill item", 3);
  Enumerate("pad", "confirm up down right left", 61);

  Enumerate("element",
            "beast plant undead insect ghost human aquatic jelly bird serpent dragon fire water ice thunder earth wind "
            "light dark heal physical none all");
  Enumerate("state",
            "poison burn venom tumble paralysis sleep freezing silence weakness curse regeneration mirage rage "
            "concentration status_barrier barrier empower resist_element nullify_element none all_bad all_good");
  // BuffCode relies on the five ups standing first and the five downs right after them.
  Enumerate("buff",
            "attack_up defence_up critical_up combo_up evasion_up attack_down defence_down critical_down combo_down "
            "evasion_down none all_up all_down");
  Enumerate("ability",
            "hp max_hp attack defence critical combo evasion element grade resist_poison resist_burn resist_venom "
            "resist_tumble resist_paralysis resist_sleep resist_freezing resist_silence resist_weakness resist_curse "
            "none");
  Enumerate("target", "self foe");
  Enumerate("calculation", "party_strike enemy_strike recover heal heal_percent damage damage_percent none");
  Enumerate("special", "none steal skip_turn");
  Enumerate("limit", "none uses cooldown turns");
  Enumerate("placement", "one_foot one_centre each_foot each_centre screen_foot screen_centre");
  Enumerate("item kind", "recovery support damage ailment key weapon armour other");
  Enumerate("motion", "jitter hover");
  Enumerate("tip kind", "any victory defeat");

  Enumerate("encounter rate", "low middle high");
  Enumerate("balloon", "none question exclamation talk");
  Enumerate("chest bonus", "none gold exp stars");
  Enumerate("chest lock", "none flag gold level weapon armour stars");
  // Not the order of the chest locks: stars is 1 and flag 6 here, and the other way round there.
  Enumerate("gate lock", "none stars gold level weapon armour flag");
  Enumerate("pick-up", "stars gold exp item");
}

void Names::Enumerate(const std::string& kind, std::string_view names, int first) {
  for (const std::string& name : Split(names, ' ')) {
    // A "-" enters nothing but still uses up its number. A repeated name would silently take the
    // later number, whereas Define refuses it.
    if (name != "-") kinds_[kind][name] = first;
    ++first;
  }
}

void Names::Define(const std::string& kind, const Token& name, int value) {
  // Only names must be unique within a kind; two of them may share a number.
  if (!kinds_[kind].emplace(name.text, value).second) Fail(name.where, "there is already a {} '{}'", kind, name.text);
}

bool Names::Has(const std::string& kind, const std::string& name) const {
  const auto names = kinds_.find(kind);
  return names != kinds_.end() && names->second.contains(name);
}

int Names::Value(const std::string& kind, const Token& name) const {
  // Names go first, so something declared as "7" wins over the number 7.
  if (Has(kind, name.text)) return kinds_.at(kind).at(name.text);
  const auto number = ParseInt(name.text);
  if (!number) Fail(name.where, "there is no {} called '{}'", kind, name.text);
  if (!Allows(kind, *number)) Fail(name.where, "there is no {} number {}", kind, *number);
  return *number;
}

// A kind in which nothing is defined accepts any number. For action, 3 to 6 pass and 0 does not.
bool Names::Allows(const std::string& kind, int number) const {
  // Flags and shelves are mere numbers; behind any other kind stands a row, a picture or a clip.
  if (kind == "flag" || kind == "shelf" || !kinds_.contains(kind)) return true;
  return std::ranges::any_of(kinds_.at(kind), [&](const auto& entry) { return entry.second == number; });
}

int Names::ValueOrNone(const std::string& kind, const Token& name) const {
  // A kind with a "none" of its own keeps that number, such as 0 for balloon; for others it is -1.
  return name.text == "none" && !Has(kind, name.text) ? -1 : Value(kind, name);
}

int Names::Flag(const Token& name) const {
  const int flag = Value("flag", name);
  // Flag 0 is barred because FlagTest uses 0 for "always", and because it could not be negated.
  if (flag < 1 || flag >= FlagCount) Fail(name.where, "flags are numbered 1 to {}, not {}", FlagCount - 1, flag);
  return flag;
}

// "always" gives 0, a flag numbered 12 gives 12, and "not" before it gives -12.
int Names::FlagTest(Tokens& tokens) const {
  if (tokens.Accept("always")) return 0;
  const int sign = tokens.Accept("not") ? -1 : 1;
  return sign * Flag(tokens.Take("a flag"));
}

int Names::FlagTest(const Token& phrase) const {
  Tokens tokens(phrase);
  const int test = FlagTest(tokens);
  // The phrase must end here; the overload above leaves further words to its caller.
  tokens.ExpectEnd();
  return test;
}

}  // namespace vellmoor::pack
