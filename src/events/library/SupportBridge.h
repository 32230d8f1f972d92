// The bridge to the library's own plug-in.
#pragma once

#include <optional>
#include <string>

#include "engine/plugins/PluginHost.h"

namespace vellmoor {

/// Until `SetJixtuki`, a call does nothing and answers 0 or the empty text.
class SupportBridge {
 public:
  static constexpr const char* SUPPORT_CLASS = "jp.co.nova_reef.library.Support";

  /// Starts using the plug-in.
  void SetJixtuki();
  bool returnJixtuki() const { return EMYURETAFLAG; }
  int reachable(const PluginValue& context) const { return Ask<int>("reachable", {context}).value_or(0); }
  std::string httpGetData(const std::string& url) const { return Ask<std::string>("httpGetData", {url}).value_or(""); }
  void InitService(const PluginValue& context) const { Call("InitService", {context}); }
  void startSetup() const { Call("startSetup"); }
  void unbind() const { Call("unbind"); }

 protected:
  /// Nothing unless the plug-in answers with a T.
  template <class T>
  std::optional<T> Ask(const char* method, PluginArguments arguments) const {
    const std::optional<PluginValue> answer = Call(method, std::move(arguments));
    const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
  }

 private:
  std::optional<PluginValue> Call(const char* method, PluginArguments arguments = {}) const;

  bool EMYURETAFLAG = false;
  std::optional<PluginObject> NovaLibrary;
};

}  // namespace vellmoor
