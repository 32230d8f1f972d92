/*
 * Draws through the legacy graphics library and compares the result with exact pixels. Paint
 * installs a drawing pass on the material and takes a screenshot; Ink and Pixel then read that
 * stored picture, so they describe the latest Paint. Geometry tests skip the screen and compare
 * computed rectangles instead. The last tests go through NovaLib_GSystem, which decodes packed
 * images, draws recorded rectangles and swaps meshes.
 */
#include <fstream>

#include "events/library/ImmediateMaterial.h"
#include "events/library/NovaLib_Graphics.h"
#include "events/library/NovaLib_Image.h"
#include "events/library/SkinnedMeshRenderer.h"
#include "events/system/NovaLib_GSystem.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using G = NovaLib_Graphics;

constexpr int kBlack = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

/// Red and green above blue and white.
Bitmap FourColors() {
  Bitmap bitmap(2, 2);
  bitmap.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return bitmap;
}

// Lays out a pack as the total data size in four bytes, the entry count in two, then an offset and
// a length of four bytes for each entry, then the data. Offsets count from the start of the data:
// after a first entry of 23 bytes, the second record begins with 23.
Bytes PackOf(const std::vector<Bytes>& entries) {
  Bytes index, data;
  // Writes the high byte first. With size 4 the shifts are 24, 16, 8 and 0, because size is
  // lowered before the body uses it.
  const auto append = [](Bytes& bytes, std::size_t value, int size) {
    while (size-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * size));
  };
  for (const Bytes& entry : entries) {
    // The offset is the data size before this entry is added, so the insert has to come last.
    append(index, data.size(), 4);
    append(index, entry.size(), 4);
    data.insert(data.end(), entry.begin(), entry.end());
  }
  Bytes pack;
  append(pack, data.size(), 4);
  append(pack, entries.size(), 2);
  for (const Bytes& part : {index, data}) pack.insert(pack.end(), part.begin(), part.end());
  return pack;
}

/// A screen of 400 x 300 pixels, on which a unit is two pixels.
class Graphics : public EngineTest {
 protected:
  Graphics() : EngineTest({.engine = {.width = 400, .height = 300}}) {
    g.fastInit(material, {});
    g.init(400, 300, 200, 150);
    g.SetGUIView(0, 0, 2);
  }

  // The previous pass is removed first, or its shapes would show up in the new picture. The pass
  // runs while the screenshot is made, so it may capture locals of the test by reference.
  void Paint(std::function<void()> pass) {
    material->onDraw.Clear();
    material->onDraw.Add(std::move(pass));
    screen = driver.Screenshot();
  }
  // Packs red, green and blue as 0xRRGGBB to match the colour constants; alpha is dropped.
  int Pixel(int x, int y) const { return screen.At(x, y)[0] << 16 | screen.At(x, y)[1] << 8 | screen.At(x, y)[2]; }
  /// The box around everything that is not black.
  Rect Ink() const {
    // The low corner starts at the far end of the screen and the high corner at zero, so the first
    // inked pixel replaces both. The added 1 makes the far edge exclusive: a lone pixel at 5, 7
    // gives a box of 1 x 1. If high is still zero, nothing was drawn and the box is empty.
    Vec2 low(screen.width, screen.height), high;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (Pixel(x, y) == kBlack) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
      }
    }
    return high == Vec2() ? Rect() : Rect::Between(low, high);
  }

  ImmediateMaterial* material = Node::Create("Material")->AddComponent<ImmediateMaterial>();
  NovaLib_GSystem& system = *Node::Create("Library")->AddComponent<NovaLib_GSystem>();
  NovaLib_Graphics g;
  // Nearest filtering keeps the four colours flat when the picture is enlarged, so exact
  // comparisons work.
  const NovaLib_Image image{std::make_shared<Texture>(FourColors(), Filter::Nearest)};
  Bitmap screen;
};

TEST_F(Graphics, ShapesCoverTheirPixels) {
  g.setColor(255, 255, 255);
  g.colorFilter(1, 0, 0);
  g.setTranslate(3, 5);
  Paint([&] { g.fillRect(10, 20, 30, 40); });
  // The translation counts in pixels and the shape in units: 10 * 2 + 3 = 23 and 20 * 2 + 5 = 45,
  // with a size of 60 x 80.
  EXPECT_EQ(Ink(), (Rect{23, 45, 60, 80}));
  EXPECT_EQ(Pixel(50, 80), kRed);

  g.setOrigin(0, 0);
  Paint([&] { g.drawRect(10, 20, 30, 40); });
  // With the origin back at zero, the outline lies inside the 60 x 80 pixels that start at 20, 40.
  // Its last inked column is 78 and its last row 118, which the four side points below confirm.
  EXPECT_EQ(Ink(), (Rect{22, 42, 57, 77}));
  for (const auto& [x, y] : {std::pair(22, 80), {78, 80}, {50, 42}, {50, 118}}) EXPECT_EQ(Pixel(x, y), kRed);
  EXPECT_EQ(Pixel(23, 80), kBlack);

  Paint([&] {
    g.drawTraiangles(0, 0, 50, 0, 0, 50);
    g.drawLine(100, 50, 150, 100);
  });
  EXPECT_EQ(Pixel(30, 30), kRed);
  EXPECT_EQ(Pixel(70, 70), kBlack);
  // In pixels the line runs from 200, 100 to 300, 200, so it crosses row 150 at column 250.
  // Rasterising a diagonal may land one pixel to either side.
  EXPECT_TRUE(Pixel(249, 150) == kRed || Pixel(250, 150) == kRed || Pixel(251, 150) == kRed);
  EXPECT_EQ(Pixel(260, 150), kBlack);
}

TEST_F(Graphics, BarsCoverTheMarginsOfTheLetterBox) {
  // The base of 100 x 150 fits the height at a scale of 2 and becomes 200 pixels wide, leaving
  // (400 - 200) / 2 = 100 on each side. The bars are drawn last so that they cover what the fill
  // put there.
  g.init(400, 300, 100, 150);
  g.SetGUIView(100, 0, 2);
  Paint([&] {
    g.setColor(G::getColorOfRGB(0, 0, 255));
    g.fillAll();
    g.braindTopBotton();
    g.braindLeftRight();
  });
  EXPECT_EQ(Ink(), (Rect{100, 0, 200, 300}));
  EXPECT_EQ(Pixel(200, 150), kBlue);
}

TEST_F(Graphics, InBaseModeShapesFollowTheBaseResolution) {
  // This object gets no material at first, and drawing then leaves the screen black. Its scale is
  // 400 / 100 = 4, so the base is 220 pixels high and starts at (300 - 220) / 2 = 40.
  NovaLib_Graphics base;
  base.init(400, 300, 100, 55);
  base.setColor(0, 255, 0);
  Paint([&] { base.fillRect(0, 0, 50, 55); });
  EXPECT_EQ(Ink(), Rect());
  base.mat = material;
  Paint([&] { base.fillRect(0, 0, 50, 55); });
  EXPECT_EQ(Ink(), (Rect{0, 40, 200, 220}));
}

TEST_F(Graphics, PicturesAreAnchoredMirroredCutAndTinted) {
  const std::pair<int, int> topLeftColors[] = {
      {0, kRed}, {G::HFLIP, kGreen}, {G::VFLIP, kBlue}, {G::HFLIP | G::VFLIP, kWhite}};
  for (const auto& [flip, color] : topLeftColors) {
    // The anchor 50, 50 is pixel 100, 100. RIGHT puts the right edge there, 100 - 40 = 60, and
    // VCENTER the middle, 100 - 20 = 80. Mirroring changes the colours but must not move the box.
    Paint([&] { g.drawScaleImage(&image, 50, 50, 20, 20, G::RIGHT | G::VCENTER | flip); });
    EXPECT_EQ(Ink(), (Rect{60, 80, 40, 40}));
    EXPECT_EQ(Pixel(65, 85), color) << flip;
  }

  Paint([&] { g.drawRelativeScaleRegion(&image, 0, 1, 1, 1, 12, 13, G::BOTTOM, 10, 10, 10); });
  EXPECT_EQ(Ink(), (Rect{60, 60, 20, 20}));
  EXPECT_EQ(Pixel(78, 61), kBlue);

  // Alpha darkens a picture as well as thinning it.
  Paint([&] { g.drawAlphaImage(&image, 0, 0, 0, 128); });
  // Alpha 128 is about one half and counts twice, once in the colour and once in the blend over
  // black: 255 / 4 is about 64.
  EXPECT_NEAR(Pixel(0, 0) >> 16, 64, 2);
  EXPECT_EQ(g.nowColor.back(), 255);

  Paint([&] { g.drawImage(nullptr, 0, 0, 0); });
  EXPECT_EQ(Ink(), Rect());
}

TEST_F(Graphics, StringsTakeTheColourAndEndAtARightAnchor) {
  g.setColor(0, 255, 0);
  // A black filter would hide the text if strings obeyed it; they are expected to stay green.
  g.colorFilter(0, 0, 0);
  g.setFont(50);
  Paint([&] { g.drawString("HIH", 100, 20, G::RIGHT); });
  EXPECT_EQ(g.myGUIStyle.fontSize, 40);
  EXPECT_NEAR(Ink().XMax(), 200, 5);
  EXPECT_NEAR(Ink().x, 200 - g.stringWidth("HIH"), 5);
  EXPECT_NEAR(Ink().Center().y, 40 + g.stringHeight("HIH") / 2, 5);
  // The first letter starts with an upright stroke, so a point just inside the left edge at half
  // height hits solid ink.
  EXPECT_EQ(Pixel(ToInt(Ink().x) + 2, ToInt(Ink().Center().y)), kGreen);
  // An empty string returns before touching the drawing state, so img_dx keeps the 100 of the
  // previous call.
  g.drawString("", 7, 7, 0);
  EXPECT_EQ(g.img_dx, 100);
}

TEST_F(Graphics, Geometry) {
  g.init(1334, 750, 640, 360);
  // The height decides the scale, 750 / 360, and 1334 pixels are then 640.3 units, rounded up to
  // 641.
  EXPECT_EQ(std::tuple(g.orgX, g.screenWidth, g.screenHeight), std::tuple(0, 641, 360));
  g.init(750, 1334, 640, 960);
  // Here the width decides, 750 / 640. The height of 1138.4 units is rounded up to 1139, and half
  // of the surplus over 960 gives 89.
  EXPECT_EQ(std::tuple(g.orgY, g.screenWidth, g.screenHeight), std::tuple(89, 640, 1139));

  EXPECT_EQ(g.GUIGetRect(10, 10, 20, 20, G::HCENTER | G::VCENTER), (Rect{0, 0, 40, 40}));
  g.setGroup(0, 0, 100, 100);
  // Mirroring happens inside the group of 100 units: 100 - 10 - 20 = 70, which is 140 pixels.
  EXPECT_EQ(g.GUIGetRect(10, 10, 20, 20, G::HFLIP), (Rect{140, 20, 40, 40}));
  g.freeGroup();

  g.setDrawFlag(100, 100, 50, 50, G::SCALE | G::RIGHT | G::BOTTOM, true);
  g.viewportHeight = 100;
  g.clipX = 10, g.clipW = 70, g.clipY = 30, g.clipH = 30;
  // The clip's x of 10 and width of 70 become 20 and 140 pixels. The negative height runs back
  // from the lower edge, (30 + 30) * 2 = 120, by 60.
  EXPECT_EQ(g.trimmingClipRect(0, 0, 200, 200), (std::array{20, 120, 140, -60}));
  EXPECT_EQ(Vec2(g.img_dx, g.img_dw), Vec2(10, 70));
  EXPECT_NEAR(g.img_dy, 39, 0.01);
  EXPECT_NEAR(g.img_dh, 29, 0.01);

  for (const auto& [size, fitted] : {std::pair(1, 16), {17, 32}, {1025, 2048}, {5000, 2048}})
    EXPECT_EQ(NovaLib_Image::getTexSize(size), fitted);
}

TEST_F(Graphics, APaletteIsInsertedIntoItsPattern) {
  const std::filesystem::path file = resources.path / "whole.png";
  ASSERT_TRUE(FourColors().SavePng(file.c_str()));
  std::ifstream stream(file, std::ios::binary);
  const Bytes whole(std::istreambuf_iterator<char>(stream), {});
  // The palette entry holds the position 8 followed by the 22 bytes cut out at that position, and
  // the pattern is the rest. Putting them back at 8 restores the PNG, while the pattern alone
  // cannot be decoded.
  Bytes palette{8}, pattern = whole;
  palette.insert(palette.end(), whole.begin() + 8, whole.begin() + 30);
  pattern.erase(pattern.begin() + 8, pattern.begin() + 30);
  ASSERT_TRUE(system.SetResourceData(0, PackOf({palette, pattern})));

  EXPECT_EQ(system.createResImage(0, 1), nullptr);
  EXPECT_EQ(system.createImage(whole, 1, static_cast<int>(whole.size())), nullptr);
  const auto made = system.createPalPatImage(0, 0, 0, 1);
  ASSERT_NE(made, nullptr);
  Paint([&] {
    g.drawImage(made.get(), 0, 0, 0);
    // The image is freed in the same pass that draws it and must still appear, so freeing may not
    // take the texture away before the frame is shown.
    system.freeImage(made.get());
  });
  EXPECT_EQ(Pixel(3, 0), kGreen);

  WriteResource("texture/four.png", std::string(whole.begin(), whole.end()));
  EXPECT_NE(system.createResIDImage("four")->bg, nullptr);
  EXPECT_EQ(system.createResIDImage("none")->bg, nullptr);
}

TEST_F(Graphics, TestedRectanglesAndASwappedMeshAreDrawn) {
  system.allInit(60);
  system.setDebugRect(true);
  system.checkStartRect(10, 10, 20, 20);
  Paint([&] { system.drDraw(g); });
  EXPECT_EQ(Ink(), (Rect{22, 22, 37, 37}));
  // The shift leaves red and green, so 196 means no red and a green of 196.
  EXPECT_NEAR(Pixel(22, 40) >> 8, 196, 2);

  Node* shape = Node::Create("Shape");
  shape->AddComponent<SkinnedMeshRenderer>();
  system.MeshChange(shape, std::make_shared<Mesh>(Mesh{{{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}}, Color::Rgb(kBlue)}));
  Paint([] {});
  // The screen's centre is 200, 150. This point lies 20 pixels to the right and 20 above it,
  // inside the triangle that extends right and up from the origin.
  EXPECT_EQ(Pixel(220, 130), kBlue);
}

}  // namespace
}  // namespace vellmoor
