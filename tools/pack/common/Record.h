#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "common/Tokens.h"

namespace vellmoor::pack {

struct NamedRecord;

/// A YAML mapping of named columns. Its file remembers which columns were read, so that a misspelt one is reported.
class Record {
 public:
  static Record Load(const std::filesystem::path& file);

  Location Where() const { return Locate(*node_); }
  bool Has(const std::string& column) const { return Find(column).has_value(); }
  Token Get(const std::string& column) const;
  Token Get(const std::string& column, const std::string& fallback) const;
  /// A list of values; a single value is a list of one, an absent column an empty list.
  std::vector<Token> List(const std::string& column) const;
  /// A nested mapping; an absent column reads as an empty one.
  Record Child(const std::string& column) const;
  std::vector<Record> Children(const std::string& column) const;
  /// This mapping as `name: {columns}` rows, in the order written.
  std::vector<NamedRecord> Rows() const;
  /// This mapping as `name: value` pairs, in the order written.
  std::vector<std::pair<Token, Token>> Pairs() const;
  /// This record, with absent columns taken from `defaults`.
  Record WithDefaults(const Record& defaults) const;

  /// Counts everything in this record as read.
  void Discard() const { Discard(*node_); }
  void RejectUnreadColumns() const { RejectUnread(*node_); }

 private:
  struct Document {
    std::string file;
    std::set<int> readKeys;  // by offset in the file
  };

  Record(const YAML::Node& node, std::shared_ptr<Document> document);
  std::optional<YAML::Node> Find(const std::string& column) const;
  Location Locate(const YAML::Node& node) const;
  Token Scalar(const YAML::Node& node) const;
  void Discard(const YAML::Node& node) const;
  void RejectUnread(const YAML::Node& node) const;

  // Held by pointer because assigning one YAML::Node to another overwrites the target's contents.
  std::shared_ptr<const YAML::Node> node_;
  std::shared_ptr<Document> document_;
  std::shared_ptr<const Record> defaults_;
};

struct NamedRecord {
  Token name;
  Record columns;
};

}  // namespace vellmoor::pack
