/*
 * Keeps requests to end the program as flags and passes addresses to open on to a plug-in.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/plugins/PluginHost.h"

namespace vellmoor {

void Application::Quit() { quitRequested = true; }

void Application::Fail(const std::string& message) {
  Log::Error("{}", message);
  // A failure is also a quit request.
  failed = quitRequested = true;
}

void Application::OpenUrl(const std::string& url) { PluginHost::CallStatic(kUrlOpener, "open", {url}); }

const char* Application::Version() { return VELLMOOR_VERSION; }

}  // namespace vellmoor
