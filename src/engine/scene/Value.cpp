/*
 * Turns YAML text into a tree of values that share one file name and each keep a line, so that a
 * reader can complain about the exact place. Syntax errors from yaml-cpp and errors in the
 * structure both come out as DataError.
 */
#include "engine/scene/Value.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace vellmoor {
namespace {

constexpr int kDeepestNesting = 100;

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
  Value value;
  value.file = file;
  value.line = node.Mark().line + 1;
  // Checked before going any deeper: an alias that contains itself would otherwise recurse without
  // end. The root has depth 0, so depth 100 still passes and 101 throws.
  if (depth > kDeepestNesting) value.Fail("this is nested too deeply, or contains itself");
  if (node.IsScalar()) {
    value.kind = Value::Kind::Scalar;
    value.text = node.Scalar();
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    value.items.reserve(node.size());
    for (const YAML::Node& item : node) value.items.push_back(Convert(item, file, depth + 1));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    value.items.reserve(node.size());
    for (const auto& pair : node) {
      Value entry = Convert(pair.second, file, depth + 1);
      entry.key = pair.first.Scalar();
      // The key's line replaces the value's, which may start further down.
      entry.line = pair.first.Mark().line + 1;
      // Find sees just the entries added so far, so the second of two equal keys fails, at its own
      // line.
      if (value.Find(entry.key)) entry.Fail("'" + entry.key + "' is given twice");
      value.items.push_back(std::move(entry));
    }
  }
  return value;
}

}  // namespace

Value Value::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0);
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0.
    throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

const Value& Value::Load(std::string_view name) {
  auto& cache = Caches::Of<Value>();
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  const std::string fileName = std::string(name) + ".yaml";
  const auto text = Resources::ReadText(name, ".yaml");
  if (!text) throw DataError(fileName + ": the file is missing");
  // Parsing comes before the insertion, so a broken file leaves nothing in the cache.
  return cache.emplace(name, Parse(*text, fileName)).first->second;
}

const Value* Value::Find(std::string_view entryKey) const {
  if (kind != Kind::Map) return nullptr;
  for (const Value& entry : items)
    if (entry.key == entryKey) return &entry;
  return nullptr;
}

void Value::Fail(const std::string& message) const {
  throw DataError(fmt::format("{}:{}: {}", file ? *file : "", line, message));
}

}  // namespace vellmoor
