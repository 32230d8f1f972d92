/*
 * Reads the settings from their asset and binds each field to its name there.
 */
#include "platform/desktop/ServiceSettings.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

// Returns a copy, so a reference that In gives from an unnamed result is valid only until that
// statement ends.
ServiceSettings ServiceSettings::Load() { return *LoadAsset<ServiceSettings>("Services"); }

void ServiceSettings::Describe(Fields& fields) {
  fields("contactAddress", contactAddress);
  fields("storePage", storePage);
  fields("licenceVersion", licenceVersion);
  fields("english", english);
  fields("japanese", japanese);
}

void ServiceSettings::Words::Describe(Fields& fields) {
  fields("newsTitle", newsTitle);
  fields("news", news);
  fields("privacyTitle", privacyTitle);
  fields("privacy", privacy);
  fields("close", close);
  fields("mailSubject", mailSubject);
}

}  // namespace vellmoor
