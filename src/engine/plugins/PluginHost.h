// The bridge to the platform's plug-ins, which are known by class name and called by method name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vellmoor {

/// Stands for the running application, which most plug-in calls take first.
struct PluginActivity {
  bool operator==(const PluginActivity&) const = default;
};

using PluginValue = std::variant<std::monostate, PluginActivity, bool, int, std::string, std::vector<std::string>,
                                 std::vector<std::int64_t>>;
using PluginArguments = std::vector<PluginValue>;

struct PluginCall {
  /// `game.News.show(activity, "en", 50)`
  std::string ToString() const;

  std::string className, method;
  PluginArguments arguments;
};

/// Answers every call on one class, static or not. It reports a failure by throwing.
using Plugin = std::function<PluginValue(const PluginCall&)>;

/// An instance of a plug-in class.
class PluginObject {
 public:
  explicit PluginObject(std::string className) : className(std::move(className)) {}
  std::optional<PluginValue> Call(std::string method, PluginArguments arguments = {}) const;

 private:
  std::string className;
};

/// A plug-in that is missing or fails is logged, and the call gives nothing; no call ever throws.
class PluginHost {
 public:
  /// The method that a plug-in sees when an instance is created.
  static constexpr const char* kConstructor = "new";

  static std::optional<PluginObject> Create(std::string className, PluginArguments arguments = {});
  static std::optional<PluginValue> CallStatic(std::string className, std::string method,
                                               PluginArguments arguments = {});

  static void Register(std::string className, Plugin plugin);
  /// Forgets the plug-ins and the observer.
  static void Reset();
  /// Sees every call before it is made.
  static inline std::function<void(const PluginCall&)> observer;
};

}  // namespace vellmoor
