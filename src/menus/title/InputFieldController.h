// Keeps the hero's name fit to be shown and saved while it is typed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

class TextInput;

/// Sits beside the text input of the name page.
class InputFieldController : public Component {
 public:
  /// Removes the forbidden words, and the characters outside the basic plane, which a save cannot hold.
  void CheckWord();
  /// Cleans the name, cuts it to the limit and replaces an empty one by the default.
  void EditEnd();
  void SetDefaultName();

  void Describe(Fields& fields) override;
  void OnFirstFrame() override;

  /// In characters; -1 is no limit.
  int LimitWordCount = -1;
  std::vector<std::string> DeleteWord{"\n", "\t", "%"};

 private:
  TextInput& SelfInput() const;
  void SetWord(std::string word);

  std::string PrevWord;
};

}  // namespace vellmoor
