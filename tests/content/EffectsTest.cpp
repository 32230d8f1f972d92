// The game's effects load, keep within their length, and carry the cues that battles and scripts wait for.
#include <algorithm>

#include "engine/animation/SpriteAnimation.h"
#include "engine/scene/Fields.h"
#include "framework/effects/EffectData.h"
#include "framework/effects/EffectManager.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class Effects : public EngineTest {
 protected:
  // The row's template column picks an effect file and its animation column an index into that
  // file, where `at` throws if there is no such animation. The result is a copy, so nothing hangs
  // on the loaded file staying around.
  SpriteAnimationData::Animation AnimationOf(int id) const {
    const auto& row = table->GetEffectData(id).data;
    const auto file = SpriteAnimationData::Load(table->GetEffect(row[sEffectData::kTemplate]));
    return file->animations.at(row[sEffectData::kAnimation]);
  }

  // A cue is of a kind when its text is that kind's number in plain decimal.
  int CountCues(int id, int kind) const {
    const auto isOfKind = [kind](const AnimationCue& cue) { return cue.text == std::to_string(kind); };
    return static_cast<int>(std::ranges::count_if(AnimationOf(id).cues, isOfKind));
  }

  std::shared_ptr<EffectData> table = LoadAsset<EffectData>("EffectData");
};

TEST_F(Effects, NoPartOrCueIsCutOff) {
  ASSERT_GE(table->GetLength(), 131);
  for (int id = 0; id < table->GetLength(); ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(table->GetEffectData(id).data[sEffectData::kId], id);
    const auto animation = AnimationOf(id);
    // A cue has to come before the end, while a part's last key may fall right on it.
    for (const AnimationCue& cue : animation.cues) EXPECT_LT(cue.frame, animation.frames);
    for (const auto& part : animation.parts) {
      EXPECT_TRUE(part.sprite);
      // Copies run copyDelay frames behind one another: a last key at 20 with 3 copies 4 frames
      // apart ends at 28, not 20.
      EXPECT_LE(part.keys.back().frame + part.copyDelay * (part.copies - 1), animation.frames);
    }
  }
}

TEST_F(Effects, BlowsReleaseTheirNumbersAndSceneEffectsTheirScripts) {
  // Both ends of a range count, so {0, 7} covers eight effects.
  const std::pair<int, int> blowsSpellsAndStates[] = {{0, 7}, {10, 30}, {86, 94}};
  for (const auto& [first, last] : blowsSpellsAndStates) {
    for (int id = first; id <= last; ++id) EXPECT_EQ(CountCues(id, EffectManager::USER_DATA_KIND_DAMAGE), 1) << id;
  }
  for (int id = 41; id <= 46; ++id) EXPECT_EQ(CountCues(id, EffectManager::USER_DATA_KIND_EVENT_WAIT), 1) << id;
}

}  // namespace
}  // namespace vellmoor
