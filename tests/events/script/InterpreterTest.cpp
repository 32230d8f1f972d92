/*
 * Assembles scripts from Code and runs them through the event system, then looks at flags, slots,
 * step counts and logged errors. Execute covers a script from start to finish and returns its
 * steps; the slot tests use Write, SetEventer and PlayAll to control each stage themselves. Flags
 * serve as footprints that show which commands ran.
 */
#include "events/ScriptTest.h"

namespace vellmoor {
namespace {

using Interpreter = ScriptTest;
using testing::HasSubstr;

TEST_F(Interpreter, CommandsTakeTheirNumberOfSteps) {
  // Each count includes the step of the final finish.
  const std::pair<Code, int> cases[] = {
      {{EV_EF_ON, 5, EV_EF_OFF, 5}, 1},
      {{EV_NULL, 16, 1234, -3}, 5},
      {{EV_WAIT, 1}, 3},
      {{EV_WAIT, 3}, 5},
      {{EV_WAIT, 0, EV_WAIT, -2, EV_WAIT_TIME, 0, EV_WAIT_TIME, -9}, 5},
      {{EV_WAIT_TIME, 51}, 33},
      {{112, 353, 354, 526, 802, 803, 807, 5027, 6048, 6049, 7006, 7028}, 13},
  };
  for (const auto& [code, steps] : cases) EXPECT_EQ(Execute(code), steps) << testing::PrintToString(code.bytes);
}

TEST_F(Interpreter, JumpsCallsAndBranches) {
  Events().SetJumpNumber(1);
  // Flag 600 is clear at first, so the jump is passed over. The negative condition then lets the
  // call run and set 602. Jump number 1 picks the second branch, block 2, which sets 600 and
  // starts over. Now the jump is taken to block 0, which sets 601 and finishes.
  Code code;
  code.Words({EV_JUMP}).Byte(0).Words({600});
  code.Words({EV_CALL_BLOCK}).Byte(1).Words({-600});
  code.Words({EV_CHECK_NUMBER, 2}).Byte(0).Byte(2);
  code.Block().Words({EV_EF_ON, 601, EV_FINISH});
  code.Block().Words({EV_EF_ON, 602, EV_BACK_BLOCK});
  // A return without a call starts over, and then takes the first jump.
  code.Block().Words({EV_EF_ON, 600, EV_BACK_BLOCK});
  EXPECT_EQ(Execute(code), 1);
  // Flags are stored 32 to a word: 600 = 18 * 32 + 24, so flags 600 to 602 are bits 24 to 26 of
  // word 18.
  EXPECT_EQ(Events().ef[18], 0b111 << 24);
}

TEST_F(Interpreter, FlagsOutOfRangeReadClearAndAreNeverWritten) {
  const auto before = Events().ef;
  Execute({EV_EF_ON, 640, EV_EF_ON, -1});
  EXPECT_EQ(Events().ef, before);
  EXPECT_FALSE(Events().CheckFlag(640));
  // A negative number asks whether the flag is clear. Flag 640 is one past the last, reads as
  // clear, and so this is true.
  EXPECT_TRUE(Events().CheckFlag(-640));
  Events().ms_EV_EF_ON(639);
  EXPECT_TRUE(Events().CheckFlag(639));
  EXPECT_FALSE(Events().CheckFlag(-639));
}

TEST_F(Interpreter, EndsAFaultyScriptAndNamesIt) {
  const std::pair<Code, const char*> cases[] = {
      {Code().Block().Words({EV_CALL_BLOCK}).Byte(0).Words({0}), "nest too deeply"},
      {Code{EV_JUMP}.Byte(7).Words({0}), "block 7"},
      {Code{EV_SYS_MES_SET, 2}, "text 2 of 1"},
      {Code{EV_SYS_MES_SET, 0}, "text 0 of 1"},
      {Code{EV_CHECK_NUMBER, 0}, "0 branches"},
      {Code{EV_LOAD_SE_MULTI}, "expected 2 bytes"},
      {Code{EV_BACK_BLOCK}, "without ever yielding"},
      {Code{EV_SET_MAP_CHAR}, "not there"},
      {Code{EV_SET_BT_TALK_ENEMY}, "not there"},
  };
  // The pair is copied because Words appends to the code. The appended command sets flag 600,
  // which must stay clear if the script really stopped at the fault.
  for (auto [code, fault] : cases) {
    EXPECT_EQ(Execute(code.Words({EV_EF_ON, 600}), {"text"}), 1);
    EXPECT_THAT(driver.log.TakeErrors(), testing::AllOf(HasSubstr("test/a"), HasSubstr(fault)));
    EXPECT_FALSE(Events().CheckFlag(600)) << fault;
  }
}

TEST_F(Interpreter, SceneKindsHaveTheirOwnSlots) {
  Write({{EV_WAIT, 100}});
  // Field scripts have three slots, so the fourth request is turned down with -1. The battle
  // script below takes slot 3 even though the field is full.
  for (const int slot : {0, 1, 2, -1}) EXPECT_EQ(Events().SetEventer("test", "a", eSceneKind::Field), slot);
  EXPECT_EQ(Events().SetEventer("test", "a", eSceneKind::Battle), 3);
  EXPECT_EQ(Events().PlayAll(eSceneKind::Battle), 1);
  Events().DeleteAllEventer(eSceneKind::Field);
  EXPECT_EQ(Events().GetEventFileData("test", 0, false), -1) << "the slot that opened the file is free";
  EXPECT_EQ(Events().PlayAll(), 1);
}

TEST_F(Interpreter, AFailedLoadLeavesNothingBehind) {
  Write({{EV_FINISH}});
  WriteResource("Bin/cut", "\x02one\n");
  // The literal is split because the letter a would otherwise be read as another hex digit of
  // \x01. The explicit length of 11 keeps the zero bytes, where a plain C string would end.
  WriteResource("Bin/mute", std::string("\x01"
                                        "a\n\0\0\0\7\0\2\0\0",
                                        11));
  const std::pair<const char*, const char*> cases[] = {{"test", "z"}, {"absent", "a"}, {"cut", "one"}, {"mute", "a"}};
  for (const auto& [file, eventer] : cases) {
    EXPECT_EQ(Events().SetEventer(file, eventer), -1) << file;
    EXPECT_EQ(Events().GetEventFileData(file, 0, false), -1) << file;
  }
  EXPECT_EQ(Events().GetPlayingCount(), 0);
  EXPECT_THAT(driver.log.TakeErrors(), HasSubstr("cut/one"));
}

TEST_F(Interpreter, AStartedScriptRunsInTheSamePassAndAChangeFreesItsSlot) {
  // Flag 600 is clear, so the start of b is skipped; the 0 in the change means no condition. The
  // new script c takes slot 1 while a still holds slot 0, and a's slot is free afterwards.
  Write({{EV_START_EVENT, 1, 2, 600, EV_CHANGE_EVENT, 1, 3, 0}, {EV_EF_ON, 601, EV_FINISH}, {EV_EF_ON, 602, EV_NULL}},
        {"", "b", "c"});
  Events().SetEventer("test", "a");
  Events().PlayAll();
  EXPECT_FALSE(Events().CheckFlag(601));
  EXPECT_TRUE(Events().CheckFlag(602));
  EXPECT_FALSE(Events().IsEventActive(0));
  EXPECT_EQ(Events().GetEventerName(1), "c");
}

TEST_F(Interpreter, TheSubEventerRunsOnceAndIsNotWaitedForOnceFreed) {
  Write({{EV_START_SUB_EVENT, 1, 2, 0, EV_START_SUB_EVENT, 1, 2, 0, EV_FINISH}, {EV_WAIT, 1000}}, {"", "b"});
  Events().SetEventer("test", "a", eSceneKind::Battle);
  // After ten steps a is held up by b, which waits for 1000. Deleting the field scripts removes b,
  // and a must then finish in one step without starting it again.
  driver.Wait(10);
  EXPECT_EQ(Events().GetPlayingCount(), 2);
  Events().DeleteAllEventer(eSceneKind::Field);
  EXPECT_EQ(Finish(), 1);
}

TEST_F(Interpreter, ReadsOperands) {
  // Each read moves on through these operands, so the checks must keep this order. -100 is divided
  // by 100 by default and 15 by 10 with argument 1. The pair -1, -50 joins into the 32-bit number
  // -50, giving -0.5.
  Start(Code{-100, 15, 15, -2, -1, -50, 1}.Byte(2).Byte(1), {"first"});
  // No pass is running, so the slot whose operands are to be read is chosen by hand.
  Events().playingNumber = 0;
  EXPECT_FLOAT_EQ(Events().GetReadEventFloatShort(), -1);
  EXPECT_FLOAT_EQ(Events().GetReadEventFloatShort(1), 1.5f);
  EXPECT_FLOAT_EQ(Events().GetReadEventFloatShort(6), 15);
  EXPECT_EQ(Events().ReadEvent(2), 65534);
  EXPECT_FLOAT_EQ(Events().GetReadEventFloatInt(), -0.5f);
  EXPECT_EQ(Events().ReadEventString(), "first");
  // The byte is 2: a value other than 1 does not count as true here.
  EXPECT_FALSE(Events().GetReadEventBool());
  EXPECT_TRUE(Events().GetReadEventBool());
}

}  // namespace
}  // namespace vellmoor
