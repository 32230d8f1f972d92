/*
 * Puts licence and privacy requests to plug-ins: the version and the privacy dialog by static
 * calls, the check for a changed licence through an object that Create must make first.
 */
#include "platform/TavroEula.h"

namespace vellmoor {

std::string TavroEula::GetVersion() {
  const auto result = PluginHost::CallStatic(LICENCE_CLASS, "getEulaVer", {PluginActivity()});
  const std::string* version = result ? std::get_if<std::string>(&*result) : nullptr;
  return version ? *version : std::string();
}

void TavroEula::ShowPrivacy() { PluginHost::CallStatic(CONSENT_CLASS, "showchoiceDialogView", {PluginActivity()}); }

void TavroEula::Create() {
  if (!m_tavro_eula) m_tavro_eula = PluginHost::Create(LICENCE_OBJECT_CLASS, {PluginActivity()});
}

void TavroEula::UpCheckOK() const {
  if (m_tavro_eula) m_tavro_eula->Call("EulaUpCheckOK");
}

// False before Create, and for any answer but the boolean true.
bool TavroEula::CheckUpCheck() const { return m_tavro_eula && m_tavro_eula->Call("EulaUpCheck") == PluginValue(true); }

}  // namespace vellmoor
