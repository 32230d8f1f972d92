/*
 * Reads YAML mappings by column name and keeps, per file, the positions of the keys that were
 * asked for. Load parses a file into a root record; the records made from it by Child, Children
 * and Rows share its Document, so a read through one of them counts for the file. Column lookups
 * go through Find, which marks the key, and values come out as tokens that carry their line for
 * error messages. RejectUnreadColumns has to run after the reading is done, because it reports
 * whatever is still unmarked.
 */
#include "common/Record.h"

namespace vellmoor::pack {

Record::Record(const YAML::Node& node, std::shared_ptr<Document> document)
    : node_(std::make_shared<YAML::Node>(node)), document_(std::move(document)) {
  // A null node passes, so a row written as a bare `name:` is a record without columns.
  if (!node.IsMap() && !node.IsNull()) Fail(Where(), "expected 'name: value' entries here");
}

Record Record::Load(const std::filesystem::path& file) {
  try {
    return Record(YAML::LoadFile(file.string()), std::make_shared<Document>(Document{file.string(), {}}));
  } catch (const YAML::Exception& error) {
    // YAML marks count lines from 0. An error without a position has line -1, which becomes 0 and
    // so names the file alone.
    Fail({file.string(), error.mark.line + 1}, "{}", error.msg);
  }
}

Location Record::Locate(const YAML::Node& node) const { return {document_->file, node.Mark().line + 1}; }

Token Record::Scalar(const YAML::Node& node) const {
  if (!node.IsScalar()) Fail(Locate(node), "expected a single value here");
  return {node.Scalar(), Locate(node)};
}

std::optional<YAML::Node> Record::Find(const std::string& column) const {
  // Asked first, so that a default which every row overrides still counts as read.
  const auto inherited = defaults_ ? defaults_->Find(column) : std::nullopt;
  for (const auto& entry : *node_) {
    if (entry.first.Scalar() != column) continue;
    // Only the first of two equal keys is marked here; the second stays unread, and RejectUnread
    // reports it.
    document_->readKeys.insert(entry.first.Mark().pos);
    return entry.second;
  }
  return inherited;
}

Token Record::Get(const std::string& column) const {
  if (const auto value = Find(column)) return Scalar(*value);
  Fail(Where(), "'{}' is missing", column);
}

// The fallback token carries the record's own place. A column written without a value counts as
// present, so it fails in Scalar instead of taking the fallback.
Token Record::Get(const std::string& column, const std::string& fallback) const {
  return Has(column) ? Get(column) : Token{fallback, Where()};
}

std::vector<Token> Record::List(const std::string& column) const {
  const auto value = Find(column);
  if (!value) return {};
  if (!value->IsSequence()) return {Scalar(*value)};
  std::vector<Token> list;
  for (const auto& entry : *value) list.push_back(Scalar(entry));
  return list;
}

// The nested record carries no defaults: when this record has the column, nested columns from the
// defaults are not merged into it.
Record Record::Child(const std::string& column) const { return {Find(column).value_or(YAML::Node()), document_}; }

std::vector<Record> Record::Children(const std::string& column) const {
  const auto value = Find(column);
  if (!value) return {};
  if (!value->IsSequence()) Fail(Locate(*value), "'{}' must be a list", column);
  std::vector<Record> children;
  for (const auto& entry : *value) children.push_back(Record(entry, document_));
  return children;
}

std::vector<NamedRecord> Record::Rows() const {
  std::vector<NamedRecord> rows;
  for (const auto& entry : *node_) {
    document_->readKeys.insert(entry.first.Mark().pos);
    rows.push_back({Scalar(entry.first), Record(entry.second, document_)});
  }
  return rows;
}

std::vector<std::pair<Token, Token>> Record::Pairs() const {
  std::vector<std::pair<Token, Token>> pairs;
  for (const auto& entry : *node_) {
    document_->readKeys.insert(entry.first.Mark().pos);
    pairs.emplace_back(Scalar(entry.first), Scalar(entry.second));
  }
  return pairs;
}

Record Record::WithDefaults(const Record& defaults) const {
  Record record = *this;
  record.defaults_ = std::make_shared<Record>(defaults);
  return record;
}

void Record::Discard(const YAML::Node& node) const {
  for (const auto& entry : node) {
    if (node.IsMap()) document_->readKeys.insert(entry.first.Mark().pos);
    // Entries of a sequence are nodes themselves, those of a mapping are key and value pairs. A
    // scalar has no entries, which ends the recursion.
    Discard(node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry));
  }
}

void Record::RejectUnread(const YAML::Node& node) const {
  for (const auto& entry : node) {
    if (node.IsMap() && !document_->readKeys.contains(entry.first.Mark().pos)) {
      Fail(Locate(entry.first), "'{}' means nothing here, or is given twice", entry.first.Scalar());
    }
    // Goes on below keys that were read, so that an unknown column in a nested mapping is found
    // too.
    RejectUnread(node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry));
  }
}

}  // namespace vellmoor::pack
