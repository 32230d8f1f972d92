/*
 * Plays silent one-second clips through the audio manager and checks which names are sounding
 * after a given number of frames. Music runs on one source with fades and a queue, sounds on a
 * fixed set of channels, and loaded sounds sit in a bounded cache.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

/// One second of silence.
std::string SilentWave() {
  using namespace std::string_literals;
  // The sizes are little-endian: 0x1f40 is 8000 bytes at 8000 one-byte samples a second, and
  // 0x1f64 adds the 36 header bytes that the outer size covers. In unsigned 8-bit sound, 0x80 is
  // the middle, hence silence. The `s` suffix keeps the zero bytes in the string.
  return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
         std::string(8000, '\x80');
}

class Audio : public EngineTest {
 protected:
  void SetUp() override {
    for (const char* clip : {"BGM/bgmA", "BGM/bgmB", "BGM/jingleA", "SE/a", "SE/b"})
      WriteResource("Audio/" + std::string(clip) + ".wav", SilentWave());
    audio = Node::Create("Audio")->AddComponent<AudioManager>();
  }
  std::string Music() const { return audio->BgmSource.IsPlaying() ? audio->BgmSource.Playing()->name : ""; }
  std::string Sounds() const {
    std::string names;
    for (const AudioChannel& channel : audio->SeSourceList) names += channel.IsPlaying() ? channel.Playing()->name : "";
    return names;
  }
  std::string Cached() const {
    std::string names;
    for (const auto& entry : audio->SeDic.Entries()) names += entry.Key;
    return names;
  }

  AudioManager* audio = nullptr;
};

TEST(SoundNames, AreTheNamesOfTheClips) {
  for (auto [id, name] : {std::pair(7, "se07"), {-1, "none"}, {45, "45"}})
    EXPECT_EQ(eSeNameExtension::GetName(eSeName{id}), name);
  // Numbers in names start at 1, so id 0 is bgm01 and 1000 is jingle01; an id past its range
  // becomes its plain number.
  for (auto [id, name] : {std::pair(0, "bgm01"), {14, "bgm15"}, {15, "15"}, {1000, "jingle01"}, {1006, "1006"}}) {
    EXPECT_EQ(eBgmNameExtension::GetName(eBgmName{id}), name);
  }
}

TEST_F(Audio, NewMusicFadesInAfterTheOldHasFadedOut) {
  audio->PlayBgm("bgmA", 0);
  // Asking for the music that already plays must not start a fade.
  audio->PlayBgm("bgmA");
  EXPECT_FALSE(audio->IsFadeOutNow);
  audio->PlayBgm("bgmB");
  driver.Wait(60);
  EXPECT_EQ(Music(), "bgmA");
  EXPECT_NEAR(audio->BgmSource.Volume(), 0.1f, 0.02f);
  driver.Wait(67);
  EXPECT_EQ(Music(), "bgmB");
  EXPECT_NEAR(audio->BgmSource.Volume(), 0.5f, 0.02f);
}

TEST_F(Audio, AFadeOutEndsAFasterFadeIn) {
  audio->PlayBgm("bgmA", 2);
  driver.Wait(10);
  // The old music is still rising at 2 when its fall at 1 begins. If both ran on, the rise would
  // win and the new music would never get its turn.
  audio->PlayBgm("bgmB", 2, 1);
  driver.Wait(25);
  EXPECT_EQ(Music(), "bgmB");
}

TEST_F(Audio, QueuedMusicSurvivesAStop) {
  audio->PlayBgm("bgmA", 0);
  audio->PlayBgm("bgmB");
  // The stop silences the current music at once but leaves the request for bgmB standing.
  audio->StopBgm();
  EXPECT_EQ(Music(), "");
  driver.Wait(70);
  EXPECT_EQ(Music(), "bgmB");
}

TEST_F(Audio, AJinglePlaysOnceAndKeepsItsName) {
  audio->ChangeBgmVolume(0.7f);
  audio->PlayBgm("jingleA", 0);
  EXPECT_FLOAT_EQ(audio->BgmSource.Volume(), 0.7f);
  // The clip lasts 60 frames; looping music would still sound at 70.
  driver.Wait(70);
  EXPECT_EQ(Music(), "");
  EXPECT_EQ(audio->NowBgmName, "jingleA");
}

TEST_F(Audio, EachSoundWaitsItsOwnDelayAndNeedsAFreeChannel) {
  audio->PlaySe("a", 0.25f);
  audio->PlaySe("b");
  audio->PlaySe("missing");
  EXPECT_EQ(Sounds(), "");
  driver.Wait();
  EXPECT_EQ(Sounds(), "b");
  driver.Wait(20);
  for (int i = 0; i < 12; ++i) audio->PlaySe("b");
  driver.Wait();
  // There are ten channels. The first b and the delayed a hold two, so eight of the twelve new
  // sounds play and four are dropped.
  EXPECT_EQ(Sounds(), "babbbbbbbb");
}

TEST_F(Audio, TheCacheDropsItsOldestAndRefusesOverlongLists) {
  using Names = std::vector<std::string>;
  audio->AudioSetting->loadSeMaxCount = 3;
  // The repeated name takes one entry, so c fills the cache and d pushes out a. Four names can
  // never fit in three places, so that list is refused whole and bcd stays until e and f replace b
  // and c.
  audio->LoadSe(Names{"a", "b", "a"}, false);
  audio->LoadSe("c");
  audio->LoadSe("d");
  EXPECT_EQ(Cached(), "bcd");
  audio->LoadSe(Names{"w", "x", "y", "z"}, true);
  EXPECT_TRUE(driver.log.Contains("SEのロードできる上限を超えています"));
  audio->LoadSe(Names{"e", "f"}, false);
  EXPECT_EQ(Cached(), "def");
}

}  // namespace
}  // namespace vellmoor
