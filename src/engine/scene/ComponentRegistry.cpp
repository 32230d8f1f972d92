/*
 * Maps type names to factories; adding a name again replaces its factory, and std::less<> lets
 * Create look up a string_view without building a string.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace vellmoor {
namespace {

std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;

}  // namespace

void ComponentRegistry::Add(std::string_view name, Factory factory) { factories[std::string(name)] = factory; }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second();
}

}  // namespace vellmoor
