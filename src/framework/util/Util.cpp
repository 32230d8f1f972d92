/*
 * Stateless helpers for text, coloured logging, angles, sprite renderers and calls to the plug-in
 * host. The angle functions all rest on AngleVector2, which yields radians from 0 to pi; the
 * others add a sign from the cross product, convert to degrees, or both. The sprite functions
 * tolerate a node without a renderer: setters do nothing and getters return zero.
 */
#include "framework/util/Util.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace vellmoor {

namespace {

constexpr float kHalfTurnDegrees = 180;

// One pass from left to right that does not rescan what it inserts: "aaa" with "aa" to "a" gives
// "aa". An empty oldText would never advance, so the caller must rule it out.
std::string ReplaceOnce(const std::string& text, std::string_view oldText, std::string_view newText) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t found; (found = text.find(oldText, done)) != std::string::npos; done = found + oldText.size()) {
    result.append(text, done, found - done).append(newText);
  }
  return result.append(text, done);
}

// Keeps the division in AngleVector2 defined: a zero vector gives a cosine of 0, hence an angle of
// pi/2.
float LengthOrOne(Vec2 v) { return Length(v) > 0 ? Length(v) : 1; }

// No answer, or one of another type, reads as T's zero value: 0 or false.
template <class T>
T AskHost(const char* method) {
  const std::optional<PluginValue> answer = PluginHost::CallStatic(Util::PLAYER_ACTIVITY_HOST, method);
  return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : T{};
}

}  // namespace

std::string Util::StringReplace(std::string text, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return text;
  // The new text may form the old one again, by itself or with its neighbours, so the passes are counted.
  std::size_t passesLeft = newText.find(oldText) == std::string_view::npos ? text.size() : 1;
  // "aaa" with "aa" to "a" may take three passes but needs two: "aa", then "a". Replacing "a" by
  // "aa" gets a single pass, as it would otherwise grow forever.
  for (; passesLeft > 0 && text.find(oldText) != std::string::npos; --passesLeft) {
    text = ReplaceOnce(text, oldText, newText);
  }
  return text;
}

void Util::ColorLogConsole(eColorList color, std::string_view text) {
  Log::Write(color == eColorList::Red ? Log::Level::Warning : Log::Level::Info,
             fmt::format("<color=#{}>{}</color>", colorListString.at(static_cast<int>(color)), text));
}

float Util::AngleVector2(Vec2 a, Vec2 b) {
  const float cosine = (a.x * b.x + a.y * b.y) / (LengthOrOne(a) * LengthOrOne(b));
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
  return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

float Util::AngleSignVector2(Vec2 a, Vec2 b) {
  // From (1, 0) to (0, 1) the cross product is 1, so the result is -pi/2. Parallel and opposite
  // vectors have a cross product of 0 and keep the unsigned angle.
  return CrossVector2(a, b) > 0 ? -AngleVector2(a, b) : AngleVector2(a, b);
}

float Util::AngleDegreeVector2(Vec2 a, Vec2 b) { return AngleVector2(a, b) * kHalfTurnDegrees / kPi; }

float Util::AngleDegreeSignVector2(Vec2 a, Vec2 b) { return AngleSignVector2(a, b) * kHalfTurnDegrees / kPi; }

Vec2 Util::GetSpriteSize(const Node& node) {
  const auto* renderer = node.GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return {};
  // Measured after the transform to the world, so the node's scale counts.
  return node.LocalToWorld()(Rect::Between({}, renderer->sprite->Size() / kPixelsPerUnit)).Size();
}

float Util::GetSpritePixelsPerUnit(const Node& node) {
  return node.GetComponent<SpriteRenderer>() ? kPixelsPerUnit : 0;
}

void Util::SetSpriteAlpha(Node& node, float alpha) {
  if (auto* renderer = node.GetComponent<SpriteRenderer>()) renderer->color.a = alpha;
}

bool Util::AddSpriteAlpha(Node& node, float value) {
  auto* renderer = node.GetComponent<SpriteRenderer>();
  if (!renderer) return false;
  renderer->color.a += value;
  // A value of 0 is tested against the upper end, unlike in UIManager::AddUIAlpha.
  return value >= 0 ? renderer->color.a >= 1 : renderer->color.a <= 0;
}

void Util::SetSpriteColor(Node& node, Color color) {
  if (auto* renderer = node.GetComponent<SpriteRenderer>()) renderer->color = color;
}

void Util::SetSpriteColorNotAlpha(Node& node, Color color) {
  if (auto* renderer = node.GetComponent<SpriteRenderer>()) renderer->color = color.WithAlpha(renderer->color.a);
}

std::optional<PluginValue> Util::GetCurrentContext() {
  return PluginHost::CallStatic(PLAYER_ACTIVITY_HOST, "getApplicationContext");
}

void Util::PermissionResultSet(const std::string& objectName, const std::string& onPermit,
                               const std::string& notPermit) {
  PluginHost::CallStatic(PLAYER_ACTIVITY_HOST, SET_PERMISSION_METHOD, {objectName, onPermit, notPermit});
}

int Util::GetAndroidSDKVersion() { return AskHost<int>(GET_ANDROID_SDK_VERSION); }

bool Util::IsCheckAccess() { return AskHost<bool>("isNetworkReachable"); }

}  // namespace vellmoor
