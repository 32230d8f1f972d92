/*
 * Exercises the engine's foundations: number helpers, seeded random integers, text encodings,
 * resource names, button input, sound playback and picture decoding. Each test stands alone and
 * feeds the engine directly, through files it writes, or through frames that pass with
 * driver.Wait.
 */
#include <climits>
#include <cmath>
#include <set>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "engine/text/Encoding.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using Basics = EngineTest;

TEST_F(Basics, NumbersSaturateAndNeverBecomeNaN) {
  // The fraction is cut toward zero, values beyond an int are clamped to its limits, and NaN
  // becomes 0.
  const std::pair<float, int> cases[] = {{-1.9f, -1}, {1.9f, 1}, {3e9f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
  EXPECT_EQ(Normalized(Vec2()), Vec2());
  EXPECT_EQ(Progress(0, 0), 1);
  // Two keys at time 1 make a jump: 0.5 lies halfway from 2 to 4 and gives 3, while 9 takes the
  // last key, 8.
  const Curve curve{{{0, 2}, {1, 4}, {1, 8}}};
  EXPECT_EQ(Vec3(curve.Evaluate(-1), curve.Evaluate(0.5f), curve.Evaluate(9)), Vec3(2, 3, 8));
}

TEST_F(Basics, RandomIntegersExcludeTheTopAndRepeatUnderASeed) {
  const auto draw = [] {
    // Seeding on each call restarts the sequence, so the second call must repeat the first.
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 100; ++i) draws.push_back(Random::Range(-1, 2));
    return draws;
  };
  const std::vector<int> draws = draw();
  EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{-1, 0, 1}));
  EXPECT_EQ(draw(), draws);
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(Basics, ConvertsCodePage932AndSurvivesBrokenText) {
  EXPECT_EQ(Cp932::Encode("Aあ①😀"), (Bytes{0x41, 0x82, 0xA0, 0x87, 0x40, '?'}));
  // The last byte opens a two-byte character that is cut off, so it becomes a question mark.
  EXPECT_EQ(Cp932::Decode(Bytes{0xB1, 0x82, 0xA0, 0x82}), "ｱあ?");
  EXPECT_EQ(Utf8::Decode("a\xE3\x81"
                         "b"),
            U"a\uFFFD\uFFFDb");
}

TEST_F(Basics, ResourceNamesStayInsideTheDataFolder) {
  WriteResource("Bin/inside", "x");
  EXPECT_TRUE(Resources::Read("Bin/inside"));
  // This path leads back to the file that was just read, so it is refused for its form, not
  // because nothing is there.
  const std::string outAndBack = "../" + resources.path.filename().string() + "/Bin/inside";
  for (const std::string& name : {outAndBack, (resources.path / "Bin/inside").string(), std::string("Bin")})
    EXPECT_FALSE(Resources::Read(name)) << name;
}

TEST_F(Basics, AQuickKeyTapLastsAFrameAndCanBeReadTwice) {
  Input::FeedButton("A", true);
  Input::FeedButton("A", false);
  driver.Wait();
  EXPECT_TRUE(Input::WasPressed("A") && Input::WasPressed("A") && Input::IsHeld("A"));
  driver.Wait();
  EXPECT_TRUE(Input::WasReleased("A") && !Input::IsHeld("A"));
  driver.Wait();
  EXPECT_FALSE(Input::WasReleased("A"));
}

TEST_F(Basics, ASilentChannelPlaysForAsLongAsItsClip) {
  using namespace std::string_literals;
  // 4000 one-byte samples at 8000 a second last half a second, or 30 frames, between the waits
  // that total 29 and 31. The s suffix keeps the header's zero bytes.
  const std::string header =
      "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s;
  WriteResource("half-second.wav", header + std::string(4000, '\x80'));
  AudioChannel once, looping;
  once.clip = looping.clip = AudioClip::Load("half-second");
  looping.loop = true;
  once.Play();
  looping.Play();
  driver.Wait(29);
  EXPECT_TRUE(once.IsPlaying());
  driver.Wait(2);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(Basics, PicturesThatAreCutShortOrHugeAreRefused) {
  constexpr std::size_t kJpegHeight = 0xA3;
  Bytes jpeg = Resources::Read("Images/red", ".jpg").value(), png = Resources::Read("TileSets/noon", ".png").value();
  EXPECT_EQ(Bitmap::Decode(jpeg).height, 6);
  EXPECT_GT(Bitmap::Decode(png).height, 0);
  jpeg[kJpegHeight] = 0xF0;
  // Losing even the last byte is enough for refusal, which shows as a height of 0.
  png.pop_back();
  EXPECT_EQ(Bitmap::Decode(jpeg).height, 0);
  EXPECT_EQ(Bitmap::Decode(png).height, 0);
}

}  // namespace
}  // namespace vellmoor
