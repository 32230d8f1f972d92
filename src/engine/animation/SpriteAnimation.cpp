/*
 * Plays and draws key-framed sprite effects. The loaded data is shared and never changed; a player
 * has its own clock, `elapsedFrames`, and a count of the frames whose cues have been given. `Play`
 * resets both, and `OnFrame` moves the clock, gives the cues it has passed and calls `End` when
 * the plays are used up. `Draw` works out each pose afresh from the clock and changes nothing.
 * `FrameAt` turns a time into a frame for cues and drawing alike, so the two agree.
 */
#include "engine/animation/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Cache.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace vellmoor {
namespace {

using Data = SpriteAnimationData;

// All curves run from 0 to 1, so keys are met exactly. Halfway, In gives 0.25, Out 0.75 and InOut
// 0.5.
float Eased(Data::Ease ease, float t) {
  switch (ease) {
    case Data::Ease::In: return t * t;
    case Data::Ease::Out: return t * (2 - t);
    case Data::Ease::InOut: return t * t * (3 - 2 * t);
    default: return t;
  }
}

/// Nothing before the first key or after the last.
std::optional<Data::Key> PoseAt(const std::vector<Data::Key>& keys, float frame) {
  // Relies on the keys standing in order of their frames.
  const auto next = std::ranges::find_if(keys, [frame](const Data::Key& key) { return key.frame >= frame; });
  // The test for the end comes first, so `front` is not reached with an empty list.
  if (next == keys.end() || frame < keys.front().frame) return std::nullopt;
  if (next == keys.begin()) return *next;
  const Data::Key &from = *(next - 1), &to = *next;
  // `from` lies before `frame` and `to` at or after it, so the span is above zero. Between keys at
  // 0 and 12 with ease Out, frame 6 gives 0.75, and a move from 0 to 90 stands at 67.5.
  const float t = Eased(to.ease, Progress(frame - from.frame, to.frame - from.frame));
  return Data::Key{frame,
                   from.position + (to.position - from.position) * t,
                   from.scale + (to.scale - from.scale) * t,
                   Lerp(from.rotation, to.rotation, t),
                   Lerp(from.color, to.color, t),
                   Lerp(from.alpha, to.alpha, t)};
}

void DrawPart(DrawList& list, const Placement& placement, const Data::Part& part, float frame) {
  // Places the pivot at the origin, so scaling and turning happen around it: a 32 by 32 sprite
  // with a central pivot starts at -16, -16.
  const Vec2 size = part.sprite->Size(), corner = -part.pivot * size;
  for (int copy = 0; copy < part.copies; ++copy) {
    // Later copies lag behind: with a delay of 1, copy 2 shows frame 3 when the clock is at 5. A
    // copy that has not started or is over is skipped.
    const auto pose = PoseAt(part.keys, frame - copy * part.copyDelay);
    if (!pose) continue;
    // Without `copyTurn` the copies spread evenly over the circle, six of them 60 degrees apart.
    const float turn = copy * part.copyTurn.value_or(360.f / part.copies);
    // The key's pose applies first, then the copy's turn and shift, then the node's placement. A
    // key that moves upwards thus moves each copy along its own turned direction.
    const Affine toScreen = placement.toScreen *
                            Affine::From(part.copyShift * static_cast<float>(copy), Vec2(1), turn) *
                            Affine::From(pose->position, pose->scale, pose->rotation);
    list.Add(part.sprite->texture.get(), part.sprite->source, {corner.x, corner.y, size.x, size.y}, toScreen,
             pose->color.WithAlpha(pose->color.a * pose->alpha * placement.alpha), part.blend);
  }
}

}  // namespace

void AnimationCue::Describe(Fields& fields) {
  fields("frame", frame);
  fields("text", text);
  fields("number", number);
}

void Data::Key::Describe(Fields& fields) {
  fields("frame", frame);
  fields("position", position);
  fields("scale", scale);
  fields("rotation", rotation);
  fields("color", color);
  fields("alpha", alpha);
  fields("ease", ease);
}

void Data::Part::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("blend", blend);
  fields("pivot", pivot);
  fields("copies", copies);
  fields("copyTurn", copyTurn);
  fields("copyShift", copyShift);
  fields("copyDelay", copyDelay);
  const Value* list = fields.Take("keys");
  for (std::size_t i = 0; list && i < list->items.size(); ++i) {
    Key key = keys.empty() ? Key() : keys.back();
    // The rest is inherited from the key before, but the ease belongs to the way to one key and
    // starts afresh.
    key.ease = Ease::Linear;
    fields.Read(list->items[i], key);
    keys.push_back(key);
  }
}

void Data::Animation::Describe(Fields& fields) {
  fields("frames", frames);
  fields("fps", fps);
  fields("parts", parts);
  fields("cues", cues);
  // At least one frame keeps the clamp below valid and the length of a play above zero.
  frames = std::max(frames, 1);
  // A cue at or past the end still fires, on the last frame: somebody may be waiting for it.
  for (AnimationCue& cue : cues) cue.frame = std::clamp(cue.frame, 0, frames - 1);
}

void Data::Describe(Fields& fields) { fields("animations", animations); }

std::shared_ptr<const Data> Data::Load(const std::string& name) {
  // The cache holds strong pointers, so data stays until the caches are cleared. If loading
  // throws, the entry stays empty and the next call tries again.
  auto& known = Caches::Of<std::shared_ptr<const Data>>()[name];
  if (!known) {
    auto data = std::make_shared<Data>();
    Fields::Fill(*data, Value::Load(name));
    known = std::move(data);
  }
  return known;
}

const Data::Animation* SpriteAnimation::Current() const {
  return data && animationIndex >= 0 && animationIndex < std::ssize(data->animations)
             ? &data->animations[animationIndex]
             : nullptr;
}

// Needs a current animation; callers check that first.
int SpriteAnimation::FramesAPlay() const { return Current()->frames * (pingPong ? 2 : 1); }

float SpriteAnimation::FrameAt(float elapsed) const {
  const float frame = std::fmod(elapsed, static_cast<float>(FramesAPlay()));
  // The way back mirrors the way there: with 4 frames, times 4 to 7 give 3, 2, 1, 0. Past 7 the
  // result would fall below zero, hence the limit.
  return frame < Current()->frames ? frame : std::max(0.f, FramesAPlay() - 1 - frame);
}

void SpriteAnimation::Play() {
  playing = true;
  elapsedFrames = 0;
  cuedFrames = 0;
}

void SpriteAnimation::Describe(Fields& fields) {
  if (const Value* name = fields.Take("data")) data = Data::Load(name->text);
  fields("hidden", hidden);
  fields("playOnFirstFrame", playOnFirstFrame);
  fields("pingPong", pingPong);
  fields("animationIndex", animationIndex);
  fields("speed", speed);
  fields("playCount", playCount);
}

void SpriteAnimation::OnFirstFrame() {
  // An animation already started by its owner is not begun again.
  if (playOnFirstFrame && !playing) Play();
}

void SpriteAnimation::OnFrame() {
  // A missing animation ends at once, so whoever waits for `onEnd` is still told.
  if (endRequested || (playing && !Current())) return End();
  if (!playing) return;
  const int total = FramesAPlay() * playCount;
  elapsedFrames += Time::Delta() * Current()->fps * std::max(speed, 0.f);
  const bool isOver = playCount > 0 && elapsedFrames >= total;
  // Stops just short of the end: with 24 frames, 23.999 still shows the last one, while 24 would
  // wrap round to the first.
  if (isOver) elapsedFrames = total - 0.001f;

  const auto held = data;  // A listener may change what is played.
  // `held` keeps this reference valid even when a listener assigns other data.
  const Data::Animation& animation = *Current();
  // Catches up on frames that a slow update jumped over: with 4 frames done and the clock at 6.2,
  // the cues of 4, 5 and 6 come in order. It breaks off when a listener stops the player or
  // switches the animation.
  while (playing && Current() == &animation && cuedFrames <= ToInt(elapsedFrames)) {
    // The count runs on over all plays and is wrapped here, so cues come again in each play, and
    // on both ways of a ping-pong.
    const int frame = ToInt(FrameAt(cuedFrames++));
    for (const AnimationCue& cue : animation.cues)
      if (cue.frame == frame && onCue) onCue(*this, cue);
  }
  if (isOver) End();
}

void SpriteAnimation::End() {
  // Cleared before the call, so that `onEnd` can start a new play without having it undone here.
  playing = endRequested = false;
  // Returning true keeps the node and the listener for later plays. Without a listener the node
  // stays as well.
  if (onEnd && !onEnd(*this)) {
    onEnd = nullptr;
    GetNode().Destroy();
  }
}

void SpriteAnimation::Draw(DrawList& list, const Placement& placement) {
  // `playing` is not asked, so a stopped or finished animation keeps showing its present frame
  // until it is hidden or destroyed.
  if (hidden || !Current()) return;
  for (const Data::Part& part : Current()->parts)
    if (part.sprite) DrawPart(list, placement, part, FrameAt(elapsedFrames));
}

}  // namespace vellmoor
