/*
 * Turns parsed entries into typed values and refuses those that the target never asked for. Fill
 * wraps a map in a Fields, the target's Describe asks for entries by name, Take ticks each one
 * off, and RejectUnknown then fails on the first that is left over. The Read overloads convert a
 * single entry and report a misfit through value.Fail, which ties the message to that entry.
 */
#include "engine/scene/Fields.h"

#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/TextLayout.h"

namespace vellmoor {
namespace {

// An entry `speed: fast` gives "'speed' expects a number, not 'fast'"; without a key it reads
// "expected a number, not 'fast'".
[[noreturn]] void Expected(const Value& value, const std::string& what) {
  value.Fail((value.key.empty() ? "expected " : "'" + value.key + "' expects ") + what +
             (value.text.empty() ? "" : ", not '" + value.text + "'"));
}

template <class T>
T ParseNumber(const Value& value, const char* what) {
  T number{};
  const char* end = value.text.data() + value.text.size();
  const auto [stop, error] = std::from_chars(value.text.data(), end, number);
  // The whole text must be the number: 1.5 read as an int stops at the point and fails, as does
  // 12px. from_chars accepts inf and nan for a float, so isfinite turns them away.
  if (error != std::errc() || stop != end || !std::isfinite(number)) Expected(value, what);
  return number;
}

float Number(const Value& value) { return ParseNumber<float>(value, "a number"); }

/// A list of `least` to `most` numbers, or one number that stands for all `least` of them.
std::vector<float> Numbers(const Value& value, std::size_t least, std::size_t most) {
  // A lone 2 makes {2, 2} for a Vec2, and for a Vec3 too, whose z then becomes 0.
  if (value.kind == Value::Kind::Scalar) return std::vector<float>(least, Number(value));
  if (value.kind != Value::Kind::List || value.items.size() < least || value.items.size() > most)
    Expected(value, "a list of " + std::to_string(least) + " numbers");
  std::vector<float> numbers;
  for (const Value& item : value.items) numbers.push_back(Number(item));
  return numbers;
}

}  // namespace

Fields::Fields(const Value& map, Node* node) : map(map), node(node), taken(map.items.size()) {
  // Null stands for a map with no entries, so a component may be named without fields.
  if (map.kind != Value::Kind::Map && map.kind != Value::Kind::Null) Expected(map, "named fields");
}

const Value* Fields::Take(std::string_view name) {
  const Value* value = map.Find(name);
  // Find points into map.items, so the distance from its start is the entry's index. The map must
  // stay unchanged while this object lives.
  if (value) taken[value - map.items.data()] = true;
  return value;
}

void Fields::RejectUnknown() const {
  for (std::size_t i = 0; i < taken.size(); ++i)
    if (!taken[i])
      map.items[i].Fail("unknown field '" + map.items[i].key + "'" + (map.key.empty() ? "" : " in " + map.key));
}

const std::vector<Value>& Fields::Items(const Value& list, std::size_t exactCount) {
  // Null passes as an empty list, unless an exact count is asked for.
  if (list.kind != Value::Kind::List && list.kind != Value::Kind::Null) Expected(list, "a list");
  if (exactCount > 0 && list.items.size() != exactCount) Expected(list, "a list of " + std::to_string(exactCount));
  return list.items;
}

int Fields::EnumNumber(const Value& value) { return ParseNumber<int>(value, "one of its named values"); }

void Fields::Read(const Value& value, bool& field) {
  if (value.text != "true" && value.text != "false") Expected(value, "true or false");
  field = value.text == "true";
}

void Fields::Read(const Value& value, int& field) { field = ParseNumber<int>(value, "a whole number"); }
void Fields::Read(const Value& value, float& field) { field = Number(value); }

void Fields::Read(const Value& value, std::string& field) {
  if (value.kind == Value::Kind::List || value.kind == Value::Kind::Map) Expected(value, "a text");
  field = value.text;
}

void Fields::Read(const Value& value, Vec2& field) {
  const auto n = Numbers(value, 2, 2);
  field = {n[0], n[1]};
}

void Fields::Read(const Value& value, Vec3& field) {
  const auto n = Numbers(value, 2, 3);
  field = {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

void Fields::Read(const Value& value, Color& field) {
  if (value.kind == Value::Kind::List) {
    const auto n = Numbers(value, 3, 4);
    field = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
  } else if (const auto color = ParseColor(value.text)) {
    field = *color;
  } else {
    // YAML takes an unquoted # after a space as the start of a comment, which is why the message
    // asks for quotes.
    Expected(value, "a colour such as \"#rrggbb\", in quotes");
  }
}

void Fields::Read(const Value& value, Rect& field) {
  const auto n = Numbers(value, 4, 4);
  field = {n[0], n[1], n[2], n[3]};
}

void Fields::Read(const Value& value, Insets& field) {
  const auto n = Numbers(value, 4, 4);
  field = {n[0], n[1], n[2], n[3]};
}

void Fields::Read(const Value& value, Curve& field) { Read(value, field.keys); }

void Fields::Read(const Value& value, SpritePtr& field) {
  TexturePtr texture;
  Read(value, texture);
  field = Sprite::From(texture);
}

void Fields::Read(const Value& value, TexturePtr& field) {
  std::string name;
  Read(value, name);
  field = name.empty() ? nullptr : Texture::Load("Images/" + name);
  if (!field && !name.empty()) value.Fail("there is no picture '" + name + "'");
}

void Fields::Read(const Value& value, Template& field) {
  try {
    field = value.text.empty() ? Template() : Template::Named(value.text);
  } catch (const std::runtime_error& error) {
    // Raised again here, so that the message belongs to the entry that names the template.
    value.Fail(error.what());
  }
}

void Fields::Read(const Value& value, Ref<Node>& field) {
  std::string path;
  Read(value, path);
  // The node is looked up at once, so it must already exist; NodeBuilder makes all nodes before it
  // fills any component.
  const Node* from = path.starts_with('/') || !node ? &World::Root() : node;
  field = path.empty() ? nullptr : from->Find(path);
  if (!field && !path.empty()) value.Fail("there is no node '" + path + "' from '" + from->Path() + "'");
}

}  // namespace vellmoor
