/*
 * Feeds small texts and pictures made in memory to the tile sheet, character sheet and image pack
 * code, and checks the pixels, descriptions, packed bytes and error texts that come back. Grids
 * are written as a heading with rows of symbols, read against one shared palette, and then added
 * to a sheet or described. Faults are compared as whole messages, so the wording and the line
 * numbers count as part of the behaviour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "art/CharacterSheet.h"
#include "art/ImagePack.h"
#include "art/TileSheet.h"

namespace vellmoor::art {
namespace {

const Palette palette({"palette.txt", "# Two colours.\nr red c84040\nw window 203040 night ffd060\n"});
constexpr Rgba Red{0xc8, 0x40, 0x40, 255};

std::string Filled(const std::string& heading, int width, int height, char symbol = 'r') {
  std::string text = heading + "\n";
  for (int row = 0; row < height; ++row) text += std::string(width, symbol) + "\n";
  return text;
}

TileSheet SheetOf(const std::string& text) {
  TileSheet sheet;
  for (Grid& grid : ReadGrids({"t.txt", text}, palette)) sheet.Add(std::move(grid));
  return sheet;
}

// Another kind of exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ArtError& error) {
    return error.what();
  }
  return "no error";
}

SourceFile Square(const std::string& name, int size, Rgba corner) {
  Bitmap bitmap(size, size);
  bitmap.At(0, 0) = corner;
  return {name, bitmap.ToPng()};
}

TEST(TileSheet, KeepsAGridsShapeAndLeavesWindowsLitAtNight) {
  // Sheets are 32 tiles of 24 pixels wide, so id 33 is the second tile of the second row. The wall
  // covers x 24 to 47 and y 24 to 71, which makes the sheet 72 high.
  const TileSheet sheet = SheetOf(Filled("[wall] id=33", 24, 48) + Filled("[pane] id=0", 24, 24, 'w'));
  const Bitmap noon = sheet.Paint(palette, Lighting::Noon);
  EXPECT_EQ(noon.Height(), 72);
  EXPECT_EQ(noon.At(47, 71), Red);
  EXPECT_EQ(noon.At(48, 71).a, 0);

  const Bitmap night = sheet.Paint(palette, Lighting::Night);
  // The window takes its night colour from the palette undimmed, while the wall's red gets darker.
  EXPECT_EQ(night.At(0, 0), (Rgba{0xff, 0xd0, 0x60, 255}));
  EXPECT_LT(night.At(24, 24).r, Red.r);
  // By day this symbol has more blue than red, so red above blue shows that the tint reaches
  // windows too.
  const Rgba sepiaPane = sheet.Paint(palette, Lighting::Sepia).At(0, 0);
  EXPECT_GT(sepiaPane.r, sepiaPane.b);
}

TEST(TileSheet, DescribesMasksTerrainsAndAnimations) {
  // The mask gives one sign to each tile of the arch: 0 blocks, 1 has nothing, 32 can be passed.
  // The water takes ids 2 to 8 and its second frame lies one row below, so tile 2 goes on to 34.
  const TileSheet sheet = SheetOf(Filled("[arch] id=0 collision=x-/ox", 48, 48) +
                                  Filled("[water] id=2 terrain=water frames=2 ms=300", 7 * 24, 48) +
                                  Filled("[bank] id=9 joins=water", 48, 24));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(sheet.Describe("noon").c_str()));
  // An empty value means that the path finds nothing, because pugixml answers a missing attribute
  // with an empty text.
  const std::pair<std::string, std::string> cases[] = {{"tile[@id=0]//property[@name='collision']/@value", "block"},
                                                       {"tile[@id=1]//property/@value", ""},
                                                       {"tile[@id=32]//property[@name='collision']/@value", "pass"},
                                                       {"tile[@id=2]//property[@name='autotile']/@value", "true"},
                                                       {"tile[@id=2]//property[@name='variants']/@value", "2"},
                                                       {"tile[@id=2]/animation/frame[2]/@tileid", "34"},
                                                       {"tile[@id=10]//property[@name='terrain']/@value", "water"},
                                                       {"tile[@id=9]//property[@name='autotile']/@value", ""},
                                                       {"image/@source", "noon.png"}};
  for (const auto& [path, value] : cases) {
    EXPECT_EQ(document.select_node(("/tileset/" + path).c_str()).attribute().value(), value) << path;
  }
}

TEST(TileSheet, NamesTheLineOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"[a] id=0\nrr\n\nrq\n", "t.txt:4: 'q' is not in the palette"},
      {"[a] id=0\nr r\nrrr\n", "t.txt:3: this row has 3 pixels, the first has 2"},
      {"rr\n", "t.txt:1: pixels must follow a heading of the form [name]"},
      {"[a] id=0\n", "t.txt:1: [a] there are no pixels under this heading"},
      {Filled("[a] id=0", 24, 25), "t.txt:1: [a] 24 x 25 pixels do not make whole tiles"},
      {Filled("[a] id=0 colision=block", 24, 24), "t.txt:1: [a] there is no option 'colision'"},
      {Filled("[a] id=31", 48, 24), "t.txt:1: [a] it runs over the right edge of the sheet"},
      {Filled("[a] id=0 terrain=sand", 96, 24), "t.txt:1: [a] a terrain is one row of at least 5 tiles"},
      {Filled("[a] id=0", 24, 48) + Filled("[b] id=32", 24, 24), "t.txt:50: [b] tile 32 already belongs to [a]"}};
  for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf([&] { SheetOf(text); }), error);
}

TEST(CharacterSheet, DefaultsToAWalkerAndRefusesAGridOfAnotherSize) {
  const auto describe = [](const std::string& text) { return DescribeCharacter(ReadGrids({"c", text}, palette)[0]); };
  // 72 x 128 pixels are three frames of 24 by four facings of 32. A height of 96 lacks a facing,
  // and a sequence with frame 3 goes past the last one, 2.
  EXPECT_EQ(describe(Filled("[hero]", 72, 128)),
            "cell: [24, 32]\npivot: [0.5, 0.375]\nframes: 3\nfacings: 4\nsequence: [1, 0, 1, 2]\nfps: 6\n");
  EXPECT_THROW(describe(Filled("[hero]", 72, 96)), ArtError);
  EXPECT_THROW(describe(Filled("[hero] sequence=0,3", 72, 128)), ArtError);
}

TEST(ImagePack, LetsMissingEntriesShareTheFirstPicture) {
  const SourceFile pictures[] = {{"02-crow.png", "CC"}, {"00-slime.png", "SSS"}};
  using namespace std::string_literals;
  // Four bytes hold the size of all data, 5, and two the number of entries, 3. An offset and a
  // length follow for each entry, highest byte first. Entry 1 has no picture and repeats the place
  // of entry 0. The s suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(PackPictures(pictures, 3),
            "\0\0\0\5\0\3"s + "\0\0\0\0\0\0\0\3"s + "\0\0\0\0\0\0\0\3"s + "\0\0\0\3\0\0\0\2"s + "SSSCC");
  EXPECT_EQ(ErrorOf([&] { PackPictures(pictures, 2); }), "02-crow.png: the name must begin with a number from 0 to 1");
  // Only the crow is passed here, so there is no first picture for the gaps to share.
  EXPECT_EQ(ErrorOf([&] { PackPictures({pictures, 1}, 3); }), "02-crow.png: the pack has no picture 0");
}

TEST(ImagePack, LaysCellsOutRowByRow) {
  const SourceFile pictures[] = {Square("00.png", 4, {}), Square("09.png", 4, Red)};
  // Six bytes for the size and the count, and eight for one offset and length.
  constexpr int OneEntryHeader = 14;
  const Bitmap sheet = Bitmap::FromPng({"sheet", PackCells(pictures, 10, 4).substr(OneEntryHeader)});
  // Eight cells fill a row, so cell 9 is the second of the second row and starts at (4, 4). Cell
  // 8, left of it, has no picture and is transparent.
  EXPECT_EQ(sheet.At(4, 4), Red);
  EXPECT_EQ(sheet.At(0, 4).a, 0);
  EXPECT_EQ(ErrorOf([&] { PackCells(pictures, 10, 8); }), "00.png: the picture must be 8 x 8 pixels");
}

}  // namespace
}  // namespace vellmoor::art
