/*
 * Chooses the picture of a character from a sheet of cells, by animation, facing and step. A set
 * is read, checked and cut into sprites once, then shared for as long as somebody holds it. The
 * component moves its step on in `OnLateFrame`, after the frame's turns and movement, and hands
 * the sprite to its renderer.
 */
#include "engine/animation/DirectionAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Resources.h"

namespace vellmoor {
namespace {

/// 0 down, 1 right, 2 up, 3 left.
int Quarter(int facing) { return (facing & 7) / 2; }

}  // namespace

std::shared_ptr<const DirectionAnimationSet> DirectionAnimationSet::Load(const std::string& name) {
  // The cache holds weak pointers, so a set is freed with its last user and read again at the next
  // request.
  auto& known = Caches::Of<std::weak_ptr<const DirectionAnimationSet>>()[name];
  // Covers two cases: a living set is shared, and for a name without a description `lock` gives
  // null.
  if (!known.expired() || !Resources::Find(name, ".yaml")) return known.lock();
  try {
    auto set = std::make_shared<DirectionAnimationSet>();
    const Value& description = Value::Load(name);
    Fields::Fill(*set, description);
    // The description has to be read before the picture, because `smooth` chooses the filter.
    if (!set->Cut(Texture::Load(name, set->smooth ? Filter::Smooth : Filter::Nearest)))
      description.Fail("the picture is missing, or lacks these cells");
    // Stored only after the cut worked, so a broken set is tried, and logged, again at each
    // request.
    known = set;
    return set;
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

bool DirectionAnimationSet::Cut(const TexturePtr& texture) {
  const auto isFrame = [this](int frame) { return frame >= 0 && frame < frames; };
  // `GetSprite` indexes without further checks and relies on these. With `frames` below 1 no entry
  // of the sequence passes, which also rules out a division by zero below.
  if (!texture || cell.x < 1 || cell.y < 1 || (facings != 1 && facings != 4) || sequence.empty() ||
      !std::ranges::all_of(sequence, isFrame) || texture->Height() < cell.y * facings)
    return false;
  // A picture 144 wide with cells of 24 and 3 frames holds 144 / 24 / 3 = 2 animations. Columns
  // that do not fill a whole block are left out.
  animationCount = texture->Width() / ToInt(cell.x) / frames;
  // Sprites are stored column by column, so the index is column * facings + row, as `GetSprite`
  // expects.
  for (int column = 0; column < animationCount * frames; ++column)
    for (int row = 0; row < facings; ++row)
      sprites.push_back(Sprite::From(texture, {column * cell.x, row * cell.y, cell.x, cell.y}, pivot));
  return animationCount > 0;
}

SpritePtr DirectionAnimationSet::GetSprite(int animation, int facing, int step) const {
  // Turns the order down, right, up, left into the sheet's rows, where left comes second.
  constexpr int kRowOfQuarter[] = {0, 2, 3, 1};
  if (animation < 0 || animation >= animationCount) return nullptr;
  // With the sequence 1, 0, 1, 2 and 3 frames, step 5 of animation 1 wraps to entry 1, which is
  // frame 0, so the column is 3. A negative step counts as 0.
  const int column = animation * frames + sequence[std::max(step, 0) % sequence.size()];
  // With a single facing the remainder is 0, so all directions share the one row.
  return sprites[column * facings + kRowOfQuarter[Quarter(facing)] % facings];
}

void DirectionAnimationSet::Describe(Fields& fields) {
  fields("cell", cell);
  fields("pivot", pivot);
  fields("frames", frames);
  fields("facings", facings);
  fields("sequence", sequence);
  fields("fps", fps);
  fields("smooth", smooth);
}

Vec2 DirectionAnimation::Direction() const {
  constexpr Vec2 kDirections[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kDirections[Quarter(facing)];
}

void DirectionAnimation::SetDirection(Vec2 direction) {
  // On an exact diagonal the vertical direction wins: (1, 1) faces up.
  if (std::abs(direction.x) > std::abs(direction.y)) {
    facing = direction.x > 0 ? DirectionAnimationSet::kRight : DirectionAnimationSet::kLeft;
  } else if (direction.y != 0) {
    facing = direction.y > 0 ? DirectionAnimationSet::kUp : DirectionAnimationSet::kDown;
  }
}

SpritePtr DirectionAnimation::CurrentSprite(int otherFacing) const {
  // Stopping shows step 0 but leaves `steps` alone, so the walk later goes on where it was.
  return set ? set->GetSprite(animationIndex, otherFacing, isPlaying ? ToInt(steps) : 0) : nullptr;
}

void DirectionAnimation::Describe(Fields& fields) {
  // `Load` gives null for a missing or a broken set; either becomes a failure of this entry.
  if (const Value* name = fields.Take("set"); name && !(set = DirectionAnimationSet::Load(name->text)))
    name->Fail("there is no animation set '" + name->text + "'");
  fields("animationIndex", animationIndex);
  fields("facing", facing);
  fields("isPlaying", isPlaying);
  fields("renderer", renderer);
}

void DirectionAnimation::OnCreate() {
  if (!renderer) renderer = GetNode().GetComponentInChildren<SpriteRenderer>(true);
}

void DirectionAnimation::OnLateFrame() {
  // Wrapping keeps the count small: with four steps, 3.9 + 0.2 becomes 0.1. The divisor is never
  // 0, since `Cut` refuses an empty sequence.
  if (set && isPlaying) steps = std::fmod(steps + Time::Delta() * set->fps, static_cast<float>(set->StepCount()));
  if (renderer) renderer->sprite = CurrentSprite();
}

}  // namespace vellmoor
