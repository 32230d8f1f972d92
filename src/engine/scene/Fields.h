// Fills a component's, or any record's, fields from data.
//
//   void Gauge::Describe(Fields& fields) {
//     fields("speed", speed);   // bool, int, float, std::string, Vec2, Vec3, Color, Rect, Insets, Curve
//     fields("kind", kind);     // an enum class, by name or number
//     fields("bar", bar);       // Ref<Node> or Ref<SomeComponent>: a path from this node ("." itself, "Bar/Fill",
//                               // "../Label"), or from the roots of the scene ("/Canvas/Bar")
//     fields("icon", icon);     // SpritePtr or TexturePtr: a picture under Images/, such as "ui/star"
//     fields("row", row);       // Template: by name
//     fields("table", table);   // std::shared_ptr<T>: the asset "Assets/<name>", read through T::Describe
//     fields("marks", marks);   // std::vector or std::array of any of these, or a struct with its own Describe
//   }
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Value.h"

namespace vellmoor {

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name);

class Fields {
 public:
  /// Fills `target` from a map. Throws `DataError` on an entry that `target` does not describe, or that does not fit.
  template <class T>
  static void Fill(T& target, const Value& map, Node* node = nullptr) {
    Fields fields(map, node);
    target.Describe(fields);
    fields.RejectUnknown();
  }

  /// Leaves the field as it is when the data does not mention it.
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (const Value* value = Take(name)) Read(*value, field);
  }
  /// For a field with a form of its own: the raw entry, or null.
  const Value* Take(std::string_view name);

  void Read(const Value& value, bool& field);
  void Read(const Value& value, int& field);
  void Read(const Value& value, float& field);
  void Read(const Value& value, std::string& field);
  void Read(const Value& value, Vec2& field);
  void Read(const Value& value, Vec3& field);
  void Read(const Value& value, Color& field);
  void Read(const Value& value, Rect& field);
  void Read(const Value& value, Insets& field);
  void Read(const Value& value, Curve& field);
  void Read(const Value& value, SpritePtr& field);
  void Read(const Value& value, TexturePtr& field);
  void Read(const Value& value, Template& field);
  void Read(const Value& value, Ref<Node>& field);

  template <class T>
  void Read(const Value& value, Ref<T>& field) {
    Ref<Node> target;
    Read(value, target);
    field = target ? target->template GetComponent<T>() : nullptr;
    if (target && !field) value.Fail("'" + value.text + "' lacks the component that '" + value.key + "' needs");
  }
  template <class T>
  void Read(const Value& value, std::shared_ptr<T>& field) {
    field = LoadAsset<std::remove_const_t<T>>(value.text);
  }
  template <class T>
  void Read(const Value& value, std::optional<T>& field) {
    Read(value, field.emplace());
  }
  template <class T>
  void Read(const Value& value, std::vector<T>& field) {
    field.clear();
    for (const Value& item : Items(value)) {
      T element{};
      Read(item, element);
      field.push_back(std::move(element));
    }
  }
  template <class T, std::size_t size>
  void Read(const Value& value, std::array<T, size>& field) {
    const auto& items = Items(value, size);
    for (std::size_t i = 0; i < size; ++i) Read(items[i], field[i]);
  }
  template <class E>
  requires std::is_enum_v<E>
  void Read(const Value& value, E& field) {
    const std::optional<E> named = EnumFromName<E>(value.text);
    field = named ? *named : static_cast<E>(EnumNumber(value));
  }
  template <class T>
  requires requires(T& record, Fields& fields) { record.Describe(fields); }
  void Read(const Value& value, T& field) { Fill(field, value, node); }

 private:
  Fields(const Value& map, Node* node);
  void RejectUnknown() const;
  static const std::vector<Value>& Items(const Value& list, std::size_t exactCount = 0);
  static int EnumNumber(const Value& value);

  const Value& map;
  Node* node;
  std::vector<bool> taken;
};

/// A fresh T filled from "Assets/<name>". Throws `DataError`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name) {
  auto asset = std::make_shared<T>();
  Fields::Fill(*asset, Value::Load("Assets/" + std::string(name)));
  return asset;
}

}  // namespace vellmoor
