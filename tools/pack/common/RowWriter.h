/*
 * Declares a chainable writer that takes columns from one row, converts them and appends them to
 * an Eventer. Callers may mix its calls with direct writes to the same Eventer, as both append to
 * one list.
 */
#pragma once

#include "common/Content.h"

namespace vellmoor::pack {

/// Copies columns of one row into a data list. A column without a fallback must be given.
class RowWriter {
 public:
  using Fallback = std::optional<std::string>;

  // Starts at the row's place, which covers values written before the first column is read. The
  // content and the Eventer must outlive the writer.
  RowWriter(Content& content, const Record& row, Eventer& out) : content_(content), row_(row), out_(out) {
    out.where = row.Where();
  }

  RowWriter& Short(const std::string& column, const Fallback& fallback = {});
  RowWriter& Long(const std::string& column, const Fallback& fallback = {});
  RowWriter& Hundredths(const std::string& column, const Fallback& fallback = {});
  RowWriter& Bool(const std::string& column, bool fallback);
  RowWriter& Named(const std::string& column, const std::string& kind, const Fallback& fallback = {});
  RowWriter& FlagTest(const std::string& column, const Fallback& fallback = {});
  RowWriter& Text(const std::string& column, const Fallback& fallback = {});
  RowWriter& Sprite(const std::string& column, const Fallback& fallback = {});

 private:
  Token Read(const std::string& column, const Fallback& fallback);

  Content& content_;
  // A copy, so the writer may be built from a temporary record.
  Record row_;
  Eventer& out_;
};

}  // namespace vellmoor::pack
