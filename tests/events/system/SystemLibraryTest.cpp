/*
 * Checks byte-level storage: numbers and strings packed into a buffer, save files written and read
 * back, and resource packs from which sprites are cut. The packing tests call static functions on
 * a local buffer, and out-of-range access there has to throw. The pack tests go through one
 * component that keeps packs in numbered slots, so a pack must be set into a slot before its
 * entries can be looked up.
 */
#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "events/system/NovaLib_GSystem.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using System = NovaLib_GSystem;

TEST(BytePacking, IsBigEndianAndKeepsWithinTheBuffer) {
  Bytes buffer(7, 0xAA);
  System::ConnectWrite(-2, buffer, 0, 2);
  System::ConnectWrite(300, buffer, 2, 4);
  // -2 in two bytes is FF FE, and 300 is 0x012C, which fills four bytes as 00 00 01 2C. The
  // seventh byte keeps its filler AA, which would show a write that ran over.
  const Bytes expected{0xFF, 0xFE, 0, 0, 0x01, 0x2C, 0xAA};
  // Two bytes are read without a sign, while four fill a signed int: FF FE gives 65534, but FF FE
  // 00 00 gives -131072.
  EXPECT_EQ(System::ConnectRead(buffer, 0, 2), 65534);
  EXPECT_EQ(System::ConnectRead(buffer, 0, 4), -131072);
  EXPECT_EQ(System::ConnectReadL(buffer, 0, 6), 0xFFFE0000012C);
  EXPECT_THROW(System::ConnectRead(buffer, 6, 2), FormatError);
  EXPECT_THROW(System::ConnectRead(buffer, -1, 2), FormatError);
  // Bytes 4 to 7 would need an eighth byte, and "toolong" needs 2 + 7. Both writes must throw
  // before they change anything, as the last comparison shows.
  EXPECT_THROW(System::ConnectWrite(1, buffer, 4, 4), FormatError);
  EXPECT_THROW(System::ConnectWriteString("toolong", buffer, 0), FormatError);
  EXPECT_EQ(buffer, expected);
}

TEST(BytePacking, PacksStringsInCodePage932) {
  Bytes buffer(6);
  // é has no code in the code page and becomes '?', so the text takes 1 + 1 + 2 bytes, after two
  // bytes that hold the length 4.
  EXPECT_EQ(System::ConnectWriteString("aéあ", buffer, 0), 6);
  EXPECT_EQ(buffer, (Bytes{0, 4, 'a', '?', 0x82, 0xA0}));
  EXPECT_EQ(System::ConnectReadString(buffer, 0), "a?あ");
  EXPECT_EQ(System::GetStringLength(""), 2);
  // The length promises two bytes, but just one follows.
  EXPECT_THROW(System::ConnectReadString(Bytes{0, 2, 'a'}, 0), FormatError);
}

class SystemLibrary : public EngineTest {
 protected:
  /// A pack whose one entry is a PNG of that size.
  Bytes PackOfOnePicture(int width, int height) {
    Bitmap(width, height).SavePng((resources.path / "picture").c_str());
    Resources::folders.push_back(resources.path);
    const Bytes png = Resources::Read("picture").value();
    // Four bytes of data size, a two-byte count of 1, then the entry's offset 0 and its length.
    // The loop writes the PNG's size into the first field and the last, at positions 0 and 10.
    Bytes pack{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int position : {0, 10}) System::ConnectWrite(static_cast<int>(png.size()), pack, position, 4);
    pack.insert(pack.end(), png.begin(), png.end());
    return pack;
  }

  System& library = *Node::Create("Library")->AddComponent<System>();
};

TEST_F(SystemLibrary, KeepsSaveFilesByteForByte) {
  Bytes buffer{9, 9, 9};
  EXPECT_FALSE(System::LoadDataFile("slot", buffer, false) || System::IsCheckDataFile("slot"));
  EXPECT_TRUE(System::SaveDataFile("slot", Bytes{1, 2}));
  EXPECT_EQ(std::filesystem::file_size(SaveFolder::path / "slot.sav"), 2u);
  EXPECT_TRUE(System::LoadDataFile("slot", buffer, false));
  // A file shorter than the buffer overwrites the start alone, so the 9 remains.
  EXPECT_EQ(buffer, (Bytes{1, 2, 9}));
  // Deleting a file that is already gone counts as success too.
  EXPECT_TRUE(System::DeleteDataFile("slot") && System::DeleteDataFile("slot"));
  // With true, a missing file is created at the buffer's size, and both hold zeros.
  EXPECT_TRUE(System::LoadDataFile("slot", buffer, true));
  EXPECT_EQ(buffer, (Bytes{0, 0, 0}));
  EXPECT_EQ(std::filesystem::file_size(System::GetDataFileName("slot")), 3u);
}

TEST_F(SystemLibrary, FindsTheEntriesOfBothPackFormats) {
  ASSERT_TRUE(library.SetResourceData_2(3, Bytes{0, 1, 2, 0x82, 0xA0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 7, 8, 9}));
  EXPECT_EQ(library.GetResouceDataNumber(3, "あ"), 0);
  EXPECT_EQ(library.GetResourceDataBuffer(3, 0), Bytes{8});
  // Replaces the pack in the same slot. Offset 1 and length 2 pick 8, 9 out of 7, 8, 9, and the
  // failed load after it must leave that pack in place.
  ASSERT_TRUE(library.SetResourceData(3, Bytes{0, 0, 0, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 7, 8, 9}));
  EXPECT_FALSE(library.LoadResourceData(3, "absent"));
  EXPECT_EQ(library.GetResourceDataBuffer(3, 0), (Bytes{8, 9}));
  EXPECT_FALSE(library.GetResourceDataBuffer(3, 1));
}

TEST_F(SystemLibrary, ABrokenPackIsLoggedAndGivesNoSprite) {
  // In turn: too short for a header, no entries, 65535 entries without a table, a negative size
  // and offset, and a sound layout whose data is no picture.
  const Bytes cases[] = {
      {0, 0, 0},
      {0, 0, 0, 0, 0, 0, 7},
      {0, 0, 0, 0, 0xFF, 0xFF},
      {0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2, 7},
      {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 7},
  };
  for (const Bytes& pack : cases) {
    library.SetResourceData(0, pack);
    EXPECT_FALSE(library.CreateResSprite(0, 0) || library.CreateResSprite(30, 0));
    EXPECT_NE(driver.log.TakeErrors(), "");
  }
}

TEST_F(SystemLibrary, CutsCellsRowByRowWhileThereIsRoom) {
  ASSERT_TRUE(library.SetResourceData(0, PackOfOnePicture(100, 100)));
  // A picture of 100 pixels holds two whole cells of 48 a row and two rows. From index 1 they fill
  // 1 to 4, so 0 and 5 stay null; with three places the cutting ends after the first cell of the
  // second row.
  std::vector<SpritePtr> roomy(6), tight(3);
  library.CreateResSpriteSlice(0, 0, roomy, 1, 48, 48);
  library.CreateResSpriteSlice(0, 0, tight, 0, 48, 48);
  EXPECT_FALSE(roomy[0] || roomy[5]);
  EXPECT_EQ(roomy[2]->source, (Rect{48, 0, 48, 48}));
  EXPECT_EQ(roomy[4]->source, (Rect{48, 48, 48, 48}));
  EXPECT_EQ(tight[2]->source, (Rect{0, 48, 48, 48}));
}

}  // namespace
}  // namespace vellmoor
