#pragma once

#include <map>

#include "common/Tokens.h"

namespace vellmoor::pack {

/// The numbers that names stand for, by kind ("flag", "item", "direction"). It starts with the game's fixed vocabulary.
class Names {
 public:
  static constexpr int FlagCount = 640;

  Names();

  void Define(const std::string& kind, const Token& name, int value);
  bool Has(const std::string& kind, const std::string& name) const;
  const std::map<std::string, int>& OfKind(const std::string& kind) const { return kinds_.at(kind); }
  /// The value of a name. A number stands for itself, if it is the value of some name.
  int Value(const std::string& kind, const Token& name) const;
  /// As `Value`, with "none" as -1.
  int ValueOrNone(const std::string& kind, const Token& name) const;
  int Flag(const Token& name) const;
  /// Reads `FLAG` or `not FLAG` as the signed number that the game tests.
  int FlagTest(Tokens& tokens) const;
  int FlagTest(const Token& phrase) const;

 private:
  void Enumerate(const std::string& kind, std::string_view names, int first = 0);
  bool Allows(const std::string& kind, int number) const;

  std::map<std::string, std::map<std::string, int>> kinds_;
};

}  // namespace vellmoor::pack
