// Walking and idling pictures that turn with a character.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace vellmoor {

/// "<name>.png" cut up as "<name>.yaml" says: {cell: [24, 32], pivot: [0.5, 0.375], frames: 3, facings: 4, sequence:
/// [1, 0, 1, 2], fps: 6}. The rows face down, left, right and up; animation n is the n-th block of `frames` columns.
/// It is scaled as pixel art unless it says `smooth: true`.
class DirectionAnimationSet {
 public:
  // Facings, in eight-way numbering; a diagonal shows the facing before it.
  static constexpr int kDown = 0, kRight = 2, kUp = 4, kLeft = 6;

  /// By resource name ("CharaAnime/hero"); shared while held. Null when there is none; a broken one is also logged.
  static std::shared_ptr<const DirectionAnimationSet> Load(const std::string& name);

  int AnimationCount() const { return animationCount; }
  /// The length of the sequence.
  int StepCount() const { return static_cast<int>(sequence.size()); }
  /// `step` counts through the sequence and wraps; step 0 is the standing picture. Null for a missing animation.
  SpritePtr GetSprite(int animation, int facing, int step = 0) const;

  void Describe(Fields& fields);

  float fps = 6;

 private:
  bool Cut(const TexturePtr& texture);

  Vec2 cell{24, 32}, pivot{0.5f, 0.5f};
  int frames = 1, facings = 1, animationCount = 0;
  bool smooth = false;
  std::vector<int> sequence{0};
  std::vector<SpritePtr> sprites;
};

/// Keeps a sprite renderer showing the right picture of a set.
class DirectionAnimation : public Component {
 public:
  /// A unit vector along an axis.
  Vec2 Direction() const;
  /// Faces along the longer axis; zero changes nothing.
  void SetDirection(Vec2 direction);
  /// The present step's picture, for the present or another facing; null without a set.
  SpritePtr CurrentSprite() const { return CurrentSprite(facing); }
  SpritePtr CurrentSprite(int otherFacing) const;

  /// In data `set` is a resource name.
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  std::shared_ptr<const DirectionAnimationSet> set;
  int animationIndex = 0;
  int facing = DirectionAnimationSet::kDown;
  /// Off: the standing picture.
  bool isPlaying = true;
  /// The first one at or below the node unless set.
  Ref<SpriteRenderer> renderer;

 private:
  float steps = 0;
};

}  // namespace vellmoor
