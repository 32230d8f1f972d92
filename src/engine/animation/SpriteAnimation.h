// Key-framed sprite effects. A file under Effects/ looks like this (positions in pixels, y up; a pixel is one unit of
// the node, so whoever plays it scales the node):
//
//   animations:
//     - frames: 24                 # its length
//       fps: 30
//       parts:                     # drawn in order
//         - sprite: effects/spark  # under Images/
//           blend: Add             # or Alpha (default)
//           pivot: [0.5, 0.5]
//           copies: 6              # optional: repeated around the origin, each copy turned by `copyTurn` degrees
//           copyDelay: 1           # (default 360 / copies), moved by `copyShift` and `copyDelay` frames later
//           keys:                  # shown from the first key to the last; a key inherits what it leaves out
//             - {frame: 0, position: [0, 0], scale: 0.2, rotation: 0, color: "#ffffff", alpha: 1}
//             - {frame: 12, position: [0, 90], scale: [1, 2], alpha: 0, ease: Out}  # Linear, In, Out or InOut
//       cues:
//         - {frame: 3, text: "1", number: 0}
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Visual.h"

namespace vellmoor {

struct AnimationCue {
  void Describe(Fields& fields);

  int frame = 0;
  std::optional<std::string> text;
  std::optional<int> number;
};

struct SpriteAnimationData {
  enum class Ease { Linear, In, Out, InOut };
  struct Key {
    void Describe(Fields& fields);
    float frame = 0;
    Vec2 position, scale{1, 1};
    float rotation = 0;
    Color color;
    float alpha = 1;
    /// Of the way to this key.
    Ease ease = Ease::Linear;
  };
  struct Part {
    void Describe(Fields& fields);
    SpritePtr sprite;
    Blend blend = Blend::Alpha;
    Vec2 pivot{0.5f, 0.5f};
    int copies = 1;
    std::optional<float> copyTurn;
    Vec2 copyShift;
    float copyDelay = 0;
    std::vector<Key> keys;
  };
  struct Animation {
    void Describe(Fields& fields);
    int frames = 1;
    float fps = 30;
    std::vector<Part> parts;
    std::vector<AnimationCue> cues;
  };

  /// By resource name ("Effects/fire"); read once. Throws `DataError`.
  static std::shared_ptr<const SpriteAnimationData> Load(const std::string& name);
  void Describe(Fields& fields);

  std::vector<Animation> animations;
};

class SpriteAnimation : public Visual {
 public:
  /// From the first frame, with the present `animationIndex`, `speed` and `playCount`. Cues come with the next update.
  void Play();
  /// Holds the present frame.
  void Stop() { playing = false; }
  /// Ends at the next update, even if it never played.
  void RequestEnd() { endRequested = true; }
  bool IsPlaying() const { return playing; }

  /// In data `data` is a resource name.
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void Draw(DrawList& list, const Placement& placement) override;

  std::shared_ptr<const SpriteAnimationData> data;
  /// The owner's own number for this player.
  int handle = -1;
  bool hidden = false;
  bool playOnFirstFrame = true;
  /// One play goes there and back.
  bool pingPong = false;
  int animationIndex = 0;
  float speed = 1;
  /// 0 is endless.
  int playCount = 1;
  /// Called once when the plays are over or an end was requested. Returning false destroys the node.
  std::function<bool(SpriteAnimation&)> onEnd;
  std::function<void(SpriteAnimation&, const AnimationCue&)> onCue;

 private:
  const SpriteAnimationData::Animation* Current() const;
  int FramesAPlay() const;
  float FrameAt(float elapsed) const;
  void End();

  bool playing = false, endRequested = false;
  /// Frames since `Play`, and how many of them have had their cues.
  float elapsedFrames = 0;
  int cuedFrames = 0;
};

}  // namespace vellmoor
