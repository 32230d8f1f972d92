// The compiler proves that the sources use only declared names. These prove that something stands behind each name.
#include "Compiler.h"
#include "engine/animation/DirectionAnimation.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Resources.h"
#include "events/system/ImagePack.h"
#include "framework/audio/AUDIO.h"
#include "framework/effects/EffectData.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class NamedAssets : public EngineTest {
 protected:
  // One clip in either format is enough.
  static bool HasClip(const std::string& name) {
    return Resources::Find(name, ".ogg") || Resources::Find(name, ".wav");
  }

  // Compiled anew for each test, as the fixture is; OfKind then yields the declared names of a
  // kind with their ids.
  const pack::CompiledContent content = pack::Compile({VELLMOOR_CONTENT});
};

TEST_F(NamedAssets, EveryAnimationSetLoads) {
  // Guards the loop below, which would pass on an empty set.
  ASSERT_TRUE(content.sprites.contains("hero"));
  for (const std::string& name : content.sprites)
    EXPECT_TRUE(DirectionAnimationSet::Load("CharaAnime/" + name)) << name;
}

TEST_F(NamedAssets, EveryTuneAndSoundHasAClip) {
  // The clip's name comes from the id by way of the enum; the declared name only labels a failure.
  for (const auto& [name, id] : content.names.OfKind("music")) {
    EXPECT_TRUE(HasClip("Audio/BGM/" + eBgmNameExtension::GetName(static_cast<eBgmName>(id)))) << name;
  }
  for (const auto& [name, id] : content.names.OfKind("sound")) {
    EXPECT_TRUE(HasClip("Audio/SE/" + eSeNameExtension::GetName(static_cast<eSeName>(id)))) << name;
  }
}

TEST_F(NamedAssets, EveryEffectHasAnAnimationOfItsOwn) {
  const auto table = LoadAsset<EffectData>("EffectData");
  for (const auto& [name, id] : content.names.OfKind("effect")) {
    // The id leads to a row, and the row's template column to the file. As the file must bear the
    // effect's name, two effects cannot share one.
    const std::string& file = table->GetEffect(table->GetEffectData(id).data[sEffectData::kTemplate]);
    EXPECT_EQ(file, "Effects/" + name);
    EXPECT_TRUE(SpriteAnimationData::Load(file)) << name;
  }
}

TEST_F(NamedAssets, EveryEnemyAndBackgroundHasAPictureOfItsOwn) {
  for (const auto& [kind, file] : {std::pair{"enemy_picture", "Bin/img_enemy"}, {"background", "Bin/img_battle_bg"}}) {
    const ImagePack pictures = ImagePack::Parse(Resources::Read(file).value());
    // Starts empty for each kind, so an enemy may look like a background, but not like another
    // enemy.
    std::set<Bytes> seen;
    for (const auto& [name, entry] : content.names.OfKind(kind)) {
      // A missing picture makes value() throw, which fails the test. The bytes are then copied
      // into the set, and the insertion reports false if an earlier name had the very same ones.
      const ByteView picture = pictures.Picture(entry).value();
      EXPECT_TRUE(seen.emplace(picture.begin(), picture.end()).second) << name;
    }
  }
}

}  // namespace
}  // namespace vellmoor
