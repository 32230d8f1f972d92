/*
 * Feeds hand-made records to the script commands that fill the master tables and checks where each
 * value lands. A test puts the records together in a Stream; Load wraps them in an event file,
 * plays it and tells whether the script could go on behind them. The test then compares rows of
 * the shared data object. Many of the values simply count upwards, so a skipped or swapped column
 * shows up as a wrong number.
 */
#include <gtest/gtest.h>
#include <numeric>

#include "gamestate/GameDataTest.h"

namespace vellmoor {
namespace {

/// Big-endian bytes, put together by hand.
struct Stream {
  // Each number becomes two bytes, the high one first, and anything above 16 bits is cut off: 258
  // gives 01 02, and -1 gives FF FF.
  Stream& Words(std::initializer_list<int> words) {
    for (int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
    return *this;
  }
  /// The words `first` to `last`: each value then shows the place in the stream that it came from.
  Stream& Count(int first, int last) {
    for (int word = first; word <= last; ++word) Words({word});
    return *this;
  }
  // Relies on Words cutting each half to 16 bits: 70'000 goes out as the words 1 and 4464.
  Stream& Long(int value) { return Words({value >> 16, value}); }
  // One byte each, so the words that follow may start at an odd place. They are chars and not
  // bools so that a 2 can be sent as well.
  Stream& Bools(std::initializer_list<char> values) {
    bytes += values;
    return *this;
  }

  std::string bytes;
};

// Stands where the next record would begin and so ends the list. Two commands do without it: 7010
// stops at -999, and 7021 after as many records as its count says.
constexpr int kEnd = -1;
constexpr int A = 1, B = 2, C = 3, D = 4;  // Lines of the string table.

class Tables : public GameDataTest {
 protected:
  /// Plays the command and its records. True when the loader left the script at the command after them.
  bool Load(int command, const Stream& records) {
    const int blockCount = 0, finish = 1;
    const std::string eventer =
        Stream().Words({blockCount, command}).bytes + records.bytes + Stream().Words({finish}).bytes;
    // The name T is the one that SetEventer asks for below. The eventer's length in bytes goes
    // before it as a single word, so it has to be taken after the records are put together.
    WriteResource("Bin/ev_t", "\1T\n" + Stream().Long(7).Words({static_cast<int>(eventer.size())}).bytes + eventer);
    WriteResource("Bin/ev_str_ev_t_jp", std::string(11, '\0') + Stream().Long(4).bytes + "a\nb\nc\nd\n");
    const int slot = events->SetEventer("ev_t", "T");
    // The first call plays the command under test, the second has to meet `finish` and end the
    // script. A loader that read too little or too much would leave the second call at some other
    // word.
    events->Play(slot);
    return events->Play(slot) && !events->IsEventActive(slot);
  }

  template <class Row>
  static auto List(const Row& row) {
    // The parentheses matter: with braces this would be a vector of two iterators. The copy lets
    // rows of any container type be compared with a plain vector.
    return std::vector(row.begin(), row.end());
  }
  using Texts = std::vector<std::string>;
};

TEST_F(Tables, Skills) {
  // The texts are not stored in the order they are sent: D comes last in the stream but lands in
  // second place. Of the flag bytes 1, 2 and 1, the 2 reads as false.
  ASSERT_TRUE(Load(7000, Stream()
                             .Words({3, 2, A})
                             .Count(11, 15)
                             .Bools({1})
                             .Words({16, 17, B, C, D, 18, 19, 20})
                             .Bools({2, 1})
                             .Words({kEnd})));
  EXPECT_EQ(List(data->skillData.at(2)), (std::vector{2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(List(data->skillStr[2]), (Texts{"a", "d", "b", "c"}));
  EXPECT_EQ(List(data->isSkill[2]), (std::vector{true, false, true}));
  // The count of 3 makes rows 0 to 2, and a row that no record fills stays zero.
  EXPECT_EQ(List(data->skillData[1]), std::vector(11, 0));

  // 70'000 does not fit into a word, which proves that this one column is read as four bytes; -3
  // proves that words keep their sign.
  ASSERT_TRUE(Load(7001, Stream().Words({1, 0, 1, 2, -3}).Long(70'000).Count(5, 15).Words({kEnd})));
  EXPECT_EQ(List(data->skillEfData.at(0)), (std::vector{0, 1, 2, -3, 70'000, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

  // Both records carry a 5 and a 9 side by side, of which a row keeps one. The first, with a 3
  // before them and the flag set, keeps the 9; the second, with a 1 and no flag, keeps the 5.
  ASSERT_TRUE(Load(7003, Stream()
                             .Words({2, 0, A, 1, 2, 4, 3, 5, 9, 6, 7, 8})
                             .Bools({1})
                             .Words({1, B, 1, 2, 4, 1, 5, 9, 6, 7, 8})
                             .Bools({0})
                             .Words({kEnd})));
  EXPECT_EQ(List(data->skillFlagData.at(0)), (std::vector{0, 1, 2, 4, 3, 9, 6, 7, 8}));
  EXPECT_EQ(data->skillFlagData[1][DLDH::SK_FLG_B_VA], 5);

  ASSERT_TRUE(Load(7011, Stream().Words({2, 1, C, kEnd})));
  EXPECT_EQ(data->skillExTalkData, (Texts{"", "c"}));
}

TEST_F(Tables, CharactersItemsAndWeapons) {
  // After column 16 come ten pairs, 17 to 36, so the last pair, at index 9, is 35 and 36.
  ASSERT_TRUE(Load(7005, Stream().Words({5, 1, A, 11, B, 12, C}).Count(13, 36).Words({kEnd})));
  EXPECT_EQ(List(data->charData.at(1)), (std::vector{1, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(List(data->charStr[1]), (Texts{"a", "b", "c"}));
  EXPECT_EQ(List(data->charSkill[1][9]), (std::vector{35, 36}));

  // 13 and 14 are sent early but belong behind 18 in the row.
  ASSERT_TRUE(Load(7002, Stream()
                             .Words({1, 0, A, 11, 12, B, 13, 14, C, 15, 16})
                             .Bools({1})
                             .Words({17, 18, D, 19, 20})
                             .Bools({0, 0, 1})
                             .Words({kEnd})));
  EXPECT_EQ(List(data->itemData.at(0)), (std::vector{0, 11, 12, 15, 16, 17, 18, 13, 14, 19, 20}));
  EXPECT_EQ(List(data->itemStr[0]), (Texts{"a", "b", "c", "d"}));
  EXPECT_EQ(List(data->isItem[0]), (std::vector{true, false, false, true}));

  // The five flags are packed into one column with the first in the lowest bit; the other way
  // round they would give 0b10100.
  ASSERT_TRUE(Load(7004, Stream().Words({1, 0}).Count(11, 16).Bools({1, 0, 1, 0, 0}).Words({kEnd})));
  EXPECT_EQ(List(data->weaponData.at(0)), (std::vector{0, 11, 12, 13, 14, 15, 16, 0b101}));
}

TEST_F(Tables, Enemies) {
  // Each number sent is the column it has to reach, so the expected row just counts up from 0.
  // Column 33 is the last in the stream, behind 35.
  ASSERT_TRUE(Load(7007, Stream()
                             .Words({1, 0, A})
                             .Long(1)
                             .Count(2, 18)
                             .Long(19)
                             .Count(20, 27)
                             .Words({B, 28, 29})
                             .Long(30)
                             .Long(31)
                             .Words({32, 34, 35, 33, kEnd})));
  std::vector<int> columns(DLDH::EN_MAX_COUNT);
  std::iota(columns.begin(), columns.end(), 0);
  EXPECT_EQ(List(data->enemyData.at(0)), columns);
  EXPECT_EQ(List(data->enemyStr[0]), (Texts{"a", "b"}));
}

TEST_F(Tables, ExperienceAndGrowth) {
  ASSERT_TRUE(Load(7010, Stream().Words({3}).Long(100).Long(250).Long(-999).Words({1})));
  EXPECT_EQ(data->expData, (std::vector{100, 250, 0}));
  // A row of type C starts with its id and takes six words. Type A sends a number of rows after
  // the id, here 2, and then five words for each.
  ASSERT_TRUE(Load(7017, Stream().Words({2, GDH::GROW_TYPE_C, 1}).Count(11, 16).Words({kEnd})));
  EXPECT_EQ(data->growData.at(1), (MasterTables::GrowEntry{{1, 11, 12, 13, 14, 15, 16}}));
  ASSERT_TRUE(Load(7017, Stream().Words({1, GDH::GROW_TYPE_A, 0, 2}).Count(1, 10).Words({kEnd})));
  EXPECT_EQ(data->growData.at(0), (MasterTables::GrowEntry{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}));
}

TEST_F(Tables, ChaptersTipsAndPortraits) {
  ASSERT_TRUE(Load(7015, Stream().Words({2, 1, A, -5, kEnd})));
  EXPECT_EQ(List(data->chBData.at(1)), (std::vector{1, -5}));
  // The leading 5 and 3 lie beyond the count of 2, so they cannot choose the row; they are stored
  // as its first column.
  ASSERT_TRUE(Load(7016, Stream().Words({2, 5, 0, A}).Count(2, 6).Words({3, 1, B}).Count(2, 6).Words({kEnd})));
  EXPECT_EQ(List(data->chSData.at(1)), (std::vector{3, 1, 2, 3, 4, 5, 6}));
  // A 0 ends a tip's flags. It is dropped behind 12 and -7 but kept where it is the only one, and
  // row 1, which is never sent, has no flags.
  ASSERT_TRUE(Load(7027, Stream().Words({3, 0, A, 1, 12, -7, 0, 2, B, 2, 0, kEnd})));
  EXPECT_EQ(data->tipsFlag, (std::vector<std::vector<int>>{{12, -7}, {}, {0}}));
  ASSERT_TRUE(Load(7021, Stream().Words({2, A, B, 3, C, D, 0})));
  EXPECT_EQ(data->talkCharaImageDic.at("a").CharaAnimName, "b");
  EXPECT_EQ(data->talkCharaImageDic.at("a").CharaAnimIndex, 3);
}

TEST_F(Tables, ABadRecordEndsTheScriptAndKeepsTheRowsBeforeIt) {
  // The 7011 case leaves the row that the last check looks at, so no other case may load that
  // table. In the one cut short, the `finish` word is taken for another value before the bytes run
  // out.
  const std::pair<int, Stream> cases[] = {
      {7011, Stream().Words({2, 0, A, 2, B, kEnd})},                      // An id beyond the count.
      {7015, Stream().Words({-1, kEnd})},                                 // A negative count.
      {7010, Stream().Words({1}).Long(1).Long(2).Long(-999).Words({0})},  // Too many values.
      {7021, Stream().Words({2, A, B, 0, A, C, 0})},                      // A key twice.
      {7001, Stream().Words({1, 0, 1})},                                  // Cut short.
  };
  for (const auto& [command, records] : cases) {
    EXPECT_FALSE(Load(command, records)) << command;
    EXPECT_NE(driver.log.TakeErrors().find("ev_t"), std::string::npos) << command;
  }
  EXPECT_EQ(data->skillExTalkData, (Texts{"a", ""}));
}

}  // namespace
}  // namespace vellmoor
