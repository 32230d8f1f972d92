// The component types that scene files may name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace vellmoor {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  /// Registers each type under its class name: `ComponentRegistry::Add<UIManager, UIController>();`.
  template <class... T>
  static void Add() {
    (Add(NameOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }), ...);
  }
  static void Add(std::string_view name, Factory factory);
  /// Null for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);

  /// The class name without its namespaces.
  template <class T>
  static constexpr std::string_view NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... T = vellmoor::Name; ..."
    text.remove_prefix(text.find("T = ") + 4);
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.find_last_of(':') + 1);
  }
};

}  // namespace vellmoor
