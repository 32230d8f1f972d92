// The addresses and words of the desktop plug-ins: the asset "Services".
#pragma once

#include <string>

namespace vellmoor {

class Fields;

struct ServiceSettings {
  struct Words {
    void Describe(Fields& fields);

    std::string newsTitle, news;
    std::string privacyTitle, privacy, close;
    std::string mailSubject;
  };

  /// Throws `DataError`.
  static ServiceSettings Load();
  /// English for any locale but "ja".
  const Words& In(const std::string& locale) const { return locale.starts_with("ja") ? japanese : english; }
  void Describe(Fields& fields);

  std::string contactAddress;
  /// The package name is appended.
  std::string storePage;
  std::string licenceVersion;
  Words english, japanese;
};

}  // namespace vellmoor
