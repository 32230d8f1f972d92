/*
 * Reads scene and template files and works them into full node descriptions. Shared loads the
 * template files on first use; Scene and NamedTemplate expand on demand and keep the result.
 * Override lays one description over another: it calls ExpandTemplate for a `use`,
 * OverrideComponent for components and OverrideChildren for children, which leads back to Override
 * for each child.
 */
#include "engine/scene/SceneLibrary.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace vellmoor {
namespace {

constexpr int kDeepestNesting = 64;

using ValuesByName = std::map<std::string, Value, std::less<>>;

// The first two hold the definitions as written, the other two finished results. A std::map keeps
// its entries in place as it grows, so references handed out stay valid until Reset.
struct Library {
  ValuesByName styles, templates;
  ValuesByName expandedScenes, expandedTemplates;
};

std::optional<Library> library;

Value* FindEntry(Value& map, std::string_view key) { return const_cast<Value*>(map.Find(key)); }

void RequireMap(const Value& value, const char* what) {
  if (value.kind != Value::Kind::Map && value.kind != Value::Kind::Null) value.Fail(std::string("expected ") + what);
}

// A replaced entry keeps its place and a new one goes last, so changing a component does not alter
// the order.
void Put(Value& map, Value entry) {
  map.kind = Value::Kind::Map;
  if (Value* old = FindEntry(map, entry.key)) {
    *old = std::move(entry);
  } else {
    map.items.push_back(std::move(entry));
  }
}

void Remove(Value& map, std::string_view key) {
  std::erase_if(map.items, [key](const Value& entry) { return entry.key == key; });
}

void Define(ValuesByName& known, const Value* section) {
  if (!section) return;
  RequireMap(*section, "a map of names");
  for (const Value& entry : section->items)
    if (const auto [old, isNew] = known.emplace(entry.key, entry); !isNew)
      entry.Fail("'" + entry.key + "' is already defined in " + *old->second.file);
}

Value ReadFile(const std::string& name, Library& into) {
  const auto text = Resources::ReadText(name, ".yaml");
  if (!text) throw DataError(name + ".yaml: the file is missing");
  Value file = Value::Parse(*text, name + ".yaml");
  RequireMap(file, "styles, templates or nodes");
  for (const Value& section : file.items)
    if (section.key != "styles" && section.key != "templates" && section.key != "nodes")
      section.Fail("unknown section '" + section.key + "'");
  Define(into.styles, file.Find("styles"));
  Define(into.templates, file.Find("templates"));
  return file;
}

Library& Shared() {
  if (!library) {
    // Filled aside and stored only when complete: if a file fails, `library` stays empty and the
    // next call starts afresh.
    Library read;
    for (const std::string& name : Resources::List("Scenes/templates", ".yaml")) ReadFile(name, read);
    library = std::move(read);
  }
  return *library;
}

const Value& Lookup(const ValuesByName& known, const Value& name, const char* what, int depth) {
  const auto found = known.find(name.text);
  if (found == known.end()) name.Fail(fmt::format("unknown {} '{}'", what, name.text));
  // Depth grows by one for each style within a style or template within a template, so a
  // definition that leads back to itself ends here instead of recursing forever.
  if (depth > kDeepestNesting) name.Fail(fmt::format("the {} '{}' contains itself", what, name.text));
  return found->second;
}

/// Puts the styles that `fields` names, then its own fields, into `into`.
void ApplyFields(Value& into, const Value& fields, int depth = 0) {
  RequireMap(fields, "named fields");
  // With style [a, b], a field in b replaces the same one in a, and the component's own replaces
  // both.
  if (const Value* style = fields.Find("style"))
    for (const Value& name : style->kind == Value::Kind::List ? style->items : std::vector{*style})
      ApplyFields(into, Lookup(Shared().styles, name, "style", depth), depth + 1);
  for (const Value& field : fields.items)
    if (field.key != "style") Put(into, field);
}

void Substitute(Value& value, const Value& arguments) {
  // The whole text must be the reference. With the argument `title: Hello`, `text: $title` becomes
  // `text: Hello`; the argument may as well be a list or a map. A `$` name without an argument
  // stays as it is.
  if (const Value* argument = value.text.starts_with('$') ? arguments.Find(value.text.substr(1)) : nullptr) {
    std::string key = std::move(value.key);
    value = *argument;
    value.key = std::move(key);
    return;
  }
  for (Value& item : value.items) Substitute(item, arguments);
}

void Override(Value& node, const Value& changes, int depth);

/// The named template with its parameters filled in from `with`.
Value ExpandTemplate(const Value& name, const Value* with, int depth) {
  Value body = Lookup(Shared().templates, name, "template", depth);
  Value arguments = body.Find("params") ? *body.Find("params") : Value();
  Remove(body, "params");
  for (const Value& argument : with ? with->items : std::vector<Value>()) {
    if (!arguments.Find(argument.key)) argument.Fail("'" + name.text + "' has no parameter '" + argument.key + "'");
    Put(arguments, argument);
  }
  // Comes before Override, so that the `with` of a `use` inside the body already holds this
  // template's values.
  Substitute(body, arguments);

  Value node;
  Override(node, body, depth + 1);
  if (!body.Find("name")) {
    Value ownName = name;
    ownName.key = "name";
    Put(node, ownName);
  }
  return node;
}

void OverrideComponent(Value& node, const Value& component) {
  if (component.text == "none") return Remove(node, component.key);
  if (!node.Find(component.key))
    Put(node, {.kind = Value::Kind::Map, .key = component.key, .file = component.file, .line = component.line});
  ApplyFields(*FindEntry(node, component.key), component);
}

void OverrideChildren(Value& list, const Value& changes, int depth) {
  if (changes.kind != Value::Kind::List && changes.kind != Value::Kind::Null) changes.Fail("expected a list of nodes");
  // Only inherited children are matched by name. If there is one Label, the changes Label, Star,
  // Star alter it and add two separate Stars.
  const std::size_t inherited = list.items.size();
  for (const Value& change : changes.items) {
    const Value* name = change.Find("name");
    const auto hasName = [name](const Value& child) {
      return name && child.Find("name") && child.Find("name")->text == name->text;
    };
    // Worked out anew each time, since emplace_back may move the items.
    const auto end = list.items.begin() + inherited;
    const auto same = std::find_if(list.items.begin(), end, hasName);
    Override(same != end ? *same : list.items.emplace_back(), change, depth);
  }
}

void Override(Value& node, const Value& changes, int depth) {
  RequireMap(changes, "a node");
  if (const Value* use = changes.Find("use")) {
    // Replaces the whole node, so nothing it inherited before survives a `use`.
    node = ExpandTemplate(*use, changes.Find("with"), depth);
  } else if (const Value* with = changes.Find("with")) {
    with->Fail("'with' needs a 'use'");
  }
  // A new anchor brings its own pivot, and a new size or margin replaces the other.
  if (changes.Find("anchor") && changes.Find("anchor")->kind == Value::Kind::Scalar) Remove(node, "pivot");
  // NodeBuilder lets a margin overwrite the size on stretched axes, so an inherited one would
  // defeat the new size. That is also why a new margin needs no such step.
  if (changes.Find("size") && !changes.Find("margin")) Remove(node, "margin");
  for (const Value& entry : changes.items) {
    if (SceneLibrary::IsComponent(entry)) {
      OverrideComponent(node, entry);
    } else if (entry.key == "children") {
      if (!node.Find("children")) Put(node, {.kind = Value::Kind::List, .key = "children"});
      OverrideChildren(*FindEntry(node, "children"), entry, depth);
    } else if (entry.key != "use" && entry.key != "with") {
      Put(node, entry);
    }
  }
}

}  // namespace

bool SceneLibrary::IsComponent(const Value& entry) {
  // A few of the game's classes start in lower case, so a map of fields counts too.
  return std::isupper(static_cast<unsigned char>(entry.key[0])) ||
         (entry.kind == Value::Kind::Map && entry.key != "with");
}

const Value& SceneLibrary::Scene(const std::string& name) {
  ValuesByName& scenes = Shared().expandedScenes;
  // Also keeps a scene's file from being read twice, which would fail on its own styles and
  // templates as already defined.
  if (const auto found = scenes.find(name); found != scenes.end()) return found->second;
  const Value file = ReadFile(name, Shared());
  Value roots;
  if (const Value* nodes = file.Find("nodes")) OverrideChildren(roots, *nodes, 0);
  return scenes.emplace(name, std::move(roots)).first->second;
}

const Value& SceneLibrary::NamedTemplate(std::string_view name) {
  ValuesByName& expanded = Shared().expandedTemplates;
  if (const auto found = expanded.find(name); found != expanded.end()) return found->second;
  // A template written in a scene's file is known only once that scene has been read.
  if (!Shared().templates.contains(name)) throw DataError(fmt::format("unknown template '{}'", name));
  const Value nameValue{.kind = Value::Kind::Scalar, .text = std::string(name)};
  return expanded.emplace(name, ExpandTemplate(nameValue, nullptr, 0)).first->second;
}

// Ends the life of every description that Scene and NamedTemplate gave out.
void SceneLibrary::Reset() { library.reset(); }

}  // namespace vellmoor
