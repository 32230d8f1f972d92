/*
 * Routes calls, made by class and method name, to the handler registered for the class. Creating
 * an object and calling its methods both end in `CallStatic`, which shows the call to the
 * observer, runs the handler and turns a standard exception into a warning and an empty result. An
 * object passes on only its class name, so objects of one class share a handler.
 */
#include "engine/plugins/PluginHost.h"

#include <fmt/ranges.h>

#include <map>

#include "engine/core/Log.h"

namespace vellmoor {
namespace {

std::map<std::string, Plugin> plugins;

// The exact overloads win over the `auto` one, which formats the remaining alternatives. A null
// and the text hi print as `null, "hi"`.
struct Printer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(PluginActivity) const { return "activity"; }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string PluginCall::ToString() const {
  std::vector<std::string> printed;
  for (const PluginValue& argument : arguments) printed.push_back(std::visit(Printer(), argument));
  return fmt::format("{}.{}({})", className, method, fmt::join(printed, ", "));
}

std::optional<PluginValue> PluginObject::Call(std::string method, PluginArguments arguments) const {
  return PluginHost::CallStatic(className, std::move(method), std::move(arguments));
}

std::optional<PluginObject> PluginHost::Create(std::string className, PluginArguments arguments) {
  // Only an empty result means failure; whatever value the constructor call returns is dropped.
  if (!CallStatic(className, kConstructor, std::move(arguments))) return std::nullopt;
  return PluginObject(std::move(className));
}

std::optional<PluginValue> PluginHost::CallStatic(std::string className, std::string method,
                                                  PluginArguments arguments) {
  const PluginCall call{std::move(className), std::move(method), std::move(arguments)};
  // Comes before the lookup, so calls to unregistered classes are observed too. It is outside the
  // `try`, so an exception from the observer reaches the caller.
  if (observer) observer(call);
  try {
    const auto plugin = plugins.find(call.className);
    // Thrown so that a missing plug-in ends in the same warning and empty result as a failing one.
    if (plugin == plugins.end()) throw std::runtime_error("this platform has no such plug-in");
    return plugin->second(call);
  } catch (const std::exception& error) {
    Log::Warning("{}.{}: {}", call.className, call.method, error.what());
    return std::nullopt;
  }
}

// A second registration under the same name replaces the first.
void PluginHost::Register(std::string className, Plugin plugin) { plugins[std::move(className)] = std::move(plugin); }

void PluginHost::Reset() {
  plugins.clear();
  observer = nullptr;
}

}  // namespace vellmoor
