// A parsed piece of a YAML file that remembers where it was written.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

struct Value {
  enum class Kind { Null, Scalar, List, Map };

  /// Throws `DataError` on bad syntax.
  static Value Parse(const std::string& yaml, const std::string& fileName);
  /// The resource "<name>.yaml", parsed once. Throws `DataError` when it is missing or broken.
  static const Value& Load(std::string_view name);

  /// The entry of a map; null when there is none.
  const Value* Find(std::string_view entryKey) const;
  /// Throws a `DataError` that names this value's file and line.
  [[noreturn]] void Fail(const std::string& message) const;

  Kind kind = Kind::Null;
  std::string text;
  /// The items of a list, or the entries of a map in their written order.
  std::vector<Value> items;
  /// What this value is called in its map.
  std::string key;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace vellmoor
