/*
 * Sends each entry either to the newest capture or, when none exists, to a terminal logger on
 * standard error that is made at first use. The captures form a chain through one shared pointer,
 * each remembering the one it displaced, so they must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace vellmoor {
namespace {

Log::Capture* capture = nullptr;

spdlog::logger& Terminal() {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_st("vellmoor");
    made->set_pattern("%n: %^%l%$: %v");
    made->set_level(spdlog::level::warn);
    // Comes after set_level, so that levels from the environment override the default of warn.
    spdlog::cfg::load_env_levels();
    return made;
  }();
  return *logger;
}

}  // namespace

void Log::Write(Level level, std::string text) {
  // Indexed by Level, so both must keep the same order.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  if (capture) {
    capture->entries.push_back({level, std::move(text)});
  } else {
    Terminal().log(kLevels[static_cast<int>(level)], text);
  }
}

Log::Capture::Capture() : outer(std::exchange(capture, this)) {}
Log::Capture::~Capture() { capture = outer; }

bool Log::Capture::Contains(std::string_view part) const {
  return std::ranges::any_of(entries,
                             [part](const Entry& entry) { return entry.text.find(part) != std::string::npos; });
}

std::string Log::Capture::TakeErrors() {
  std::string errors;
  std::erase_if(entries, [&errors](const Entry& entry) {
    if (entry.level == Level::Error) errors += (errors.empty() ? "" : "\n") + entry.text;
    return entry.level == Level::Error;
  });
  return errors;
}

}  // namespace vellmoor
