// The bridge to the licence and privacy plug-ins.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/plugins/PluginHost.h"

namespace vellmoor {

class TavroEula {
 public:
  static constexpr const char* LICENCE_CLASS = "game.tavro.eula.EulaActivity";
  static constexpr const char* LICENCE_OBJECT_CLASS = "game.tavro.eula.tavroEulaClass";
  static constexpr const char* CONSENT_CLASS = "game.tavro.eula2.ConsentActivity";

  /// The licence's version; empty when the plug-in gives none.
  static std::string GetVersion();
  static void ShowPrivacy();

  void Create();
  /// Records that the player has seen the present licence.
  void UpCheckOK() const;
  /// The licence has changed since then.
  bool CheckUpCheck() const;
  bool CheckProcCancel() const { return !m_tavro_eula; }
  static void Log(const std::string& message) { vellmoor::Log::Debug("{}", message); }

 private:
  std::optional<PluginObject> m_tavro_eula;
};

}  // namespace vellmoor
