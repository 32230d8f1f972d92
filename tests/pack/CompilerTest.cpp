/*
 * Writes small game sources into a temporary folder, compiles them and compares the resulting
 * files byte by byte, or the error text with its file and line. The fixture's game is the base for
 * the numbers expected in the tests: names turn into the values given in its tables, items into
 * row numbers and map spots into chips. A second folder, "over", is compiled after "game" and may
 * add to it or replace parts of it. Tests of whole files pin the layout, while those of larger
 * tables look for one unbroken run of words.
 */
#include "Compiler.h"

#include <gmock/gmock.h>

#include <fstream>

#include "common/PackError.h"
#include "common/SpeechLayout.h"

namespace vellmoor::pack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Packs each number as 16 bits, high byte first: 300 becomes 01 2C, and -7 becomes FF F9.
std::string Words(std::initializer_list<int> words) {
  std::string bytes;
  for (const int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
  return bytes;
}

// Built from a list because a zero byte counts here, where a C string would end at it.
std::string Bytes(std::initializer_list<char> bytes) { return bytes; }

/// A tiny game of its own: one map with two spots and a guard, one item, two flags.
class CompilerTest : public testing::Test {
 protected:
  CompilerTest() {
    // mkdtemp replaces the six X in place, so it needs a buffer it may write to.
    std::string pattern = (fs::temp_directory_path() / "vellmoor-pack-XXXXXX").string();
    root = mkdtemp(pattern.data());
    Reset();
  }
  ~CompilerTest() override { fs::remove_all(root); }

  // Clears only the "game" folder, so that a broken source from one case cannot spoil the next.
  void Reset() {
    fs::remove_all(root / "game");
    Write("names/all.yaml", "flag: {met: 7, paid: 300}\nsound: {chest: 14, bell: 3}\neffect: {bite: 2}");
    // Row order gives the numbers: tonic is item 0 and cake is item 1.
    Write("tables/items.yaml", "tonic: {name: '', kind: recovery}\ncake: {name: '', kind: recovery}");
    for (const char* sprite : {"guard", "chest"}) Write(fmt::format("art/characters/{}.txt", sprite), "");
    // A chip is 24 pixels, so well lies at 3,4 and yard covers 4 by 3 chips from 10,2.
    Write("maps/town.tmx", R"(<map width="20" height="10"><objectgroup>
      <object name="well" x="72" y="96"/><object name="yard" x="240" y="48" width="96" height="72"/>
      </objectgroup></map>)");
    Write("maps/town.yaml", "start: well\ncharacters: {guard: {at: '1,1'}}");
  }

  void Write(const std::string& name, const std::string& text, const std::string& layer = "game") {
    fs::create_directories((root / layer / name).parent_path());
    std::ofstream(root / layer / name) << text;
  }

  // The later folder wins. It need not exist, and a file that was not produced makes at() throw.
  std::string Output(const std::string& name) { return Compile({root / "game", root / "over"}).files.at(name); }

  fs::path root;
};

TEST_F(CompilerTest, WritesTheEventFileFormat) {
  Write("events/a.ev", "event go\n  jump out if not met\n  set paid\nout:\n  finish\nevent b\n  finish");
  // One label, at byte 9 of the code that follows this small table: the jump takes 2 + 1 + 2 bytes
  // and the set 4, so finish starts at 9. A negated flag is written as its negative, here -7.
  const std::string go = Words({1, 9, 2}) + Bytes({0}) + Words({-7, 11, 300, 1});
  // Each event has a 32-bit offset and a 16-bit length. The offset 13 is the count byte plus two
  // entries of 6 bytes, leaving out the names; go is 15 bytes long, so b starts at 28.
  EXPECT_EQ(Output("Bin/ev_a"), "\2go\nb\n" + Words({0, 13, 15, 0, 28, 4}) + go + Words({0, 1}));
}

TEST_F(CompilerTest, EncodesOperands) {
  // The scale of a fraction depends on the command: 1.25 becomes 125 for wait, 0.5 becomes 5 for
  // flash and 1.2 becomes 1200 for the line space. The reward of 70000 needs two words, 1 and
  // 4464, since 65536 + 4464 = 70000. For place, yard+1,-2 is 10 + 1 and 2 - 2, hence 11, 0.
  const std::pair<const char*, std::string> cases[] = {
      {"wait 1.25", Words({10, 125})},
      {"flash white 0.5", Words({950, 1, 1, 5})},
      {"talk_begin", Words({520}) + Bytes({1})},
      {"talk_line_space message 1.2", Words({504}) + Bytes({1}) + Words({1200})},
      {"sound_load_many chest 3", Words({206, 14, 3, -1})},
      {"move guard left 2", Words({5000, 2, 0, 3, 2})},
      {"place leader yard+1,-2", Words({5004, 0, 0, 11, 0})},
      {"go town.well right", Words({6013, 0, 3, 4, 2})},
      {"assign hp 50%", Words({6000, 0, 9, 0, 2, 50, 50})},
      {"add item cake 3", Words({6002, 0, 25, 1, 3})},
      {"add exp party 40", Words({6002, 0, 30, -1, 40})},
      {"rewards_open 70000 5 cake 2", Words({6031, 1, 4464, 0, 5, 1, 1, 2})},
      {"effect_at bite well looping 4", Words({6028, 2, 3, 4}) + Bytes({1, 0}) + Words({4})},
      {"battle_event a always if met or not paid when foe state == sleep",
       Words({6007, 1, 2}) + Bytes({0}) + Words({6}) + Bytes({1, 1}) +
           Words({0, 1, 7, -300, 0, 0, 1, 18, 0, 3, 13, 13, 0})},
      {"twice guard", Words({5006, 2, 0, 5006, 2, 0})},
  };
  Write("events/macros.ev", "macro twice who\n  face_leader $who\n  face_leader $who");
  for (const auto& [statement, code] : cases) {
    Write("events/town.ev", std::string("event a\n") + statement + "\nfinish");
    // Skips 3 bytes of count and name, 6 of offset and length, and 2 for the number of labels,
    // which is 0 here.
    EXPECT_EQ(Output("Bin/ev_town").substr(11), code + Words({1})) << statement;
  }
}

TEST_F(CompilerTest, WritesAStringTableForEachLanguage) {
  Write("events/a.ev", "event a\n  talk \"{hero}\" \"A {red}fox{/}!\"\n  start a\n  finish");
  Write("locale/ja/a.po", "msgid \"A {red}fox{/}!\"\nmsgstr \"{red}kitsune{/}\"");
  // The output names have their own language endings: ja becomes jp and zh_TW becomes tw.
  Write("locale/zh_TW/a.po", "msgid \"A {red}fox{/}!\"\nmsgstr \"huli\"");
  // The last header words are 0, 4, and four lines follow: the speaker, the speech, then the file
  // and the event that start refers to.
  EXPECT_EQ(Output("Bin/ev_str_ev_a_en").substr(11),
            Words({0, 4}) + "■しゅじんこう■\nA %isc:2:ffox!%ie%w%k\nev_a\na\n");
  EXPECT_EQ(Output("Bin/ev_str_ev_a_jp").substr(15), "■しゅじんこう■\n%isc:2:fkitsune%ie%w%k\nev_a\na\n");
  EXPECT_THAT(Output("Bin/ev_str_ev_a_tw"), HasSubstr("huli"));
}

TEST_F(CompilerTest, WritesASpanInTheMarkupOfItsWindow) {
  // The same span becomes a colour tag in a message and a percent code in speech. The text sits in
  // "over", where it needs no Japanese translation; in "game" the lack of one is a fault.
  Write("events/a.ev", "event a\n  message_open \"{red}Fox{/}\"\n  talk_raw \"\" \"{red}Fox{/}\"\n  finish", "over");
  EXPECT_EQ(Output("Bin/ev_str_ev_a_en").substr(15), "<color=#FF0000>Fox</color>\n\n%isc:2:fFox%ie\n");
}

TEST_F(CompilerTest, WritesMapObjects) {
  Write("maps/town.yaml", R"(
start: well
chests: [{at: well, items: [cake 2 30%, tonic], bonus: gold 9, needs: flag not met}]
exits: [{at: yard, to: town.well, facing: up}]
puzzles: [{id: 3, at: yard, layout: [S+x]}])");
  // Among these words, 3, 4 is the well, 30 and 100 are the chances of cake and tonic, 9 is the
  // gold and -7 is the flag that must not be met.
  EXPECT_THAT(Output("Bin/ev_map_t"), HasSubstr(Words({7018, 1,  0,  0,   3,  4, 0, 1, 14, 0,    -1, 1, 0,  -1, 2,
                                                       1,    -1, 30, 100, -1, 1, 9, 1, -7, -999, 1,  1, -1, 1})));
  // Four by three chips from 10,2 are centred on 11,3.
  EXPECT_THAT(Output("Bin/ev_map_e"), HasSubstr(Words({7014, 1, 0, 1, 2, 11, 3})));
  EXPECT_THAT(Output("Bin/ev_map_e"), HasSubstr(Words({2, 3, -1, 2, 0, 0, 4, 3, 0, 0})));
  EXPECT_THAT(Output("Bin/ev_map_panel"), HasSubstr(Words({1, 3, 1, 0, 1, 1, 2, -1}) + Bytes({1, 0})));
}

// The rat has no skills, so gulp has to be traced to the toad, which is enemy 1 of the group and
// has it as skill 1, both counted from 0.
TEST_F(CompilerTest, FindsTheUserOfAPatternsSkill) {
  Write("tables/skills.yaml", "nip: {name: '', effect: bite}\ngulp: {name: '', effect: bite}");
  Write("tables/enemies.yaml", R"(
rat: {name: '', hp: 1, attack: 1, defence: 1, picture: 0, effect: bite}
toad: {name: '', hp: 1, attack: 1, defence: 1, picture: 0, effect: bite, skills: [nip, gulp]})");
  Write(
      "tables/encounters.yaml",
      "pond: {background: 0, music: 0, sound: bell, pattern: [guard|gulp, attack], groups: [{enemies: [rat, toad]}]}");
  EXPECT_THAT(Output("Bin/ev_data"), HasSubstr(Words({7009, 1, 0, 0, 1, 21, 0, 1, -1, 6, 2, 1, 1, 1, 0, 6, 2, 1})));
}

// The arena takes id 0, so town moves to 1, as the go command shows. The new tonic keeps row 0 and
// the added pie gets row 2. The arena borrows town's terrain, and its start is the yard at 10,2.
TEST_F(CompilerTest, ALaterFolderAddsRowsAndMayClaimAMapId) {
  Write("maps/town.yaml", "id: 0\nstart: well");
  Write("maps/arena.yaml", "id: 0\nterrain: town\nstart: yard", "over");
  Write("tables/items.yaml", "pie: {name: Pie, kind: key}\ntonic: {name: Gin, kind: key}", "over");
  Write("events/a.ev", "event a\n  replace_item tonic pie\n  go town.well up\n  finish", "over");
  EXPECT_THAT(Output("Bin/ev_a"), HasSubstr(Words({6036, 0, 2, 6013, 1})));
  EXPECT_THAT(Output("Bin/ev_str_ev_data_jp"), HasSubstr("Gin"));
  EXPECT_THAT(Output("Assets/MapData.yaml"), HasSubstr("data: [0, 10, 2, 1, 0]"));
}

TEST_F(CompilerTest, NamesTheFileAndLineOfAFault) {
  std::string manyEvents;
  for (int i = 0; i < 256; ++i) manyEvents += fmt::format("event e{}\nfinish\n", i);
  std::string manyChests = "start: well\nchests:";
  for (int i = 0; i < 17; ++i) manyChests += "\n- at: well";
  // A complaint starts with its line number, or with just a colon and a space when the whole file
  // is at fault. For wait 400 the scaled value is 40000, above the 32767 that a signed word holds.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"events/a.ev", "event a\n  dance", ":2: there is no command called 'dance'"},
      {"events/a.ev", "event a\n  set mte", ":2: there is no flag called 'mte'"},
      {"events/a.ev", "event a\n  set 640", ":2: flags are numbered"},
      {"events/a.ev", "event a\n  add item 2 1", ":2: there is no item number 2"},
      {"events/a.ev", "event a\n  wait", ":2: an operand is missing"},
      {"events/a.ev", "event a\n  finish now", ":2: one operand too many"},
      {"events/a.ev", "event a\n  wait 400", ":2: 40000 does not fit"},
      {"events/a.ev", "event a\n  cover 0.25", ":2: 0.25 is too fine"},
      {"events/a.ev", "event a\n  jump out", ":2: this event has no label 'out'"},
      {"events/a.ev", "event a\nx:\n  jump x if met", ":3: 'a' can run off its end"},
      {"events/a.ev", "event a\n  finish\nx:", ":3: 'a' can run off its end"},
      {"events/a.ev", "event a\n  start b.c", ":2: there is no event called 'b.c'"},
      {"events/a.ev", "event a\n  message_open \"Hi\"\n  finish", ":2: locale/ja does not translate \"Hi\""},
      {"events/a.ev", "event a\nx:\n  ask \"\" x \"\" x if met", ":3: the back button picks the last option"},
      {"events/a.ev", "event a\n  message_open \"Hi {hero}\"\n  finish", ":2: only talk can show the hero's name"},
      {"events/a.ev", "macro m\n  m\nevent a\n  m", ":4: macro 'm' never stops"},
      {"events/a.ev", manyEvents, ":511: a file holds at most 255 events"},
      {"events/town.ev", "arrival\n  finish", ":1: an arrival must run map_ready"},
      {"events/town.ev", "event a\n  place guard well+0,6", ":2: 'well+0,6' lies outside map 'town'"},
      {"tables/items.yaml", "a:\n  name: ''\n  kind: key\n  prize: 3", ":4: 'prize' means nothing here"},
      {"tables/items.yaml", "a:\n  name: ''", ":2: 'kind' is missing"},
      {"tables/items.yaml", "a: b: c", ":1: "},
      {"tables/itmes.yaml", "", ": the game has no table of this name"},
      {"names/more.yaml", "flag:\n  again: 7", ":2: flag 7 is already 'met'"},
      {"maps/town.yaml", "start: well\nchests:\n- at: well\n- {at: well, id: 0}", ":4: id 0 is already taken"},
      {"names/more.yaml", "map_icon:\n  inn: 0", ":2: 'inn' has no picture: art/packs/map_icon/01-*.svg"},
      {"maps/town.yaml", "start: well\ncharacters:\n  gaurd: {at: well}", ":3: there is no sprite called 'gaurd'"},
      {"maps/town.yaml", manyChests, ":19: a map numbers only its first 16 chests"},
      {"locale/fr", "", ": the game has no such language"},
      {"maps/town.tmx", "<map>\n<a></map>", ":2: "},
      {"locale/ja/a.po", "msgid \"a\"\nnonsense", ":2: "},
  };
  for (const auto& [file, text, complaint] : cases) {
    Reset();
    Write(file, text);
    // Compile is wrapped in a lambda because the matcher has to call it itself. A substring is
    // enough, as the temporary folder comes before the file name.
    EXPECT_THAT([&] { Compile({root / "game"}); },
                testing::ThrowsMessage<PackError>(HasSubstr(std::string(file) + complaint)));
  }
}

TEST_F(CompilerTest, BlamesTheCatalogueForAFaultInATranslation) {
  Write("events/a.ev", "event a\n  message_open \"Hi\"\n  finish");
  Write("locale/ja/a.po", "msgid \"No\"\nmsgstr \"iie\"\n\nmsgid \"Hi\"\nmsgstr \"{rde}yaa{/}\"");
  EXPECT_THAT([&] { Compile({root / "game"}); },
              testing::ThrowsMessage<PackError>(HasSubstr("a.po:5: there is no colour called 'rde'")));
}

TEST(SpeechLayout, BreaksAfterPunctuationAndTurnsThePageAfterThreeLines) {
  const std::string clause = "あいうえおかきくけこさしす。";
  EXPECT_EQ(LayOutSpeech("はい、{red}そう{/}です。"), "はい、{red}そう{/}です。");
  EXPECT_EQ(LayOutSpeech(clause + "「たちつてとなにぬね！」"), clause + "\n「たちつてとなにぬね！」");
  // The short "で、" would still fit at 16 characters, but the break goes after the full stop before
  // it.
  EXPECT_EQ(LayOutSpeech(clause + "で、" + clause), clause + "\nで、" + clause);
  // Without room kept for the hero's name this would be 17 characters and fit on one line.
  EXPECT_EQ(LayOutSpeech(clause + "{hero}さんだ"), clause + "\n{hero}さんだ");
  const std::string line = "いろはにほへとちりぬるをわかよたれそつねならむ";
  // With no punctuation to break after, the 23 characters stay together and the rest moves down.
  EXPECT_EQ(LayOutSpeech(line + "う。"), line + "\nう。");
  // A line break already in the text counts towards the three lines, so the third clause opens a
  // new page.
  EXPECT_EQ(LayOutSpeech("あ\n" + clause + clause + clause), "あ\n" + clause + "\n" + clause + "\f" + clause);
}

}  // namespace
}  // namespace vellmoor::pack
