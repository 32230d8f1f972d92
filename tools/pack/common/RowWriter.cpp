/*
 * Turns named columns of a row into values appended to a data list, so the order of the calls is
 * the order of the data. Each public method gets its token from Read, converts it and hands the
 * result to the Eventer.
 */
#include "common/RowWriter.h"

namespace vellmoor::pack {

// Moves out_.where to the column before its value is appended, since arguments are evaluated
// before the Eventer's method runs. Without a fallback, an absent column fails in Get.
Token RowWriter::Read(const std::string& column, const Fallback& fallback) {
  const Token value = fallback ? row_.Get(column, *fallback) : row_.Get(column);
  out_.where = value.where;
  return value;
}

RowWriter& RowWriter::Short(const std::string& column, const Fallback& fallback) {
  out_.Short(ToInt(Read(column, fallback)));
  return *this;
}

RowWriter& RowWriter::Long(const std::string& column, const Fallback& fallback) {
  out_.Long(ToInt(Read(column, fallback)));
  return *this;
}

RowWriter& RowWriter::Hundredths(const std::string& column, const Fallback& fallback) {
  // Two decimals at most: "0.8" becomes 80, while "0.805" would be 80.5 and is an error.
  out_.Short(ToScaled(Read(column, fallback), 100));
  return *this;
}

RowWriter& RowWriter::FlagTest(const std::string& column, const Fallback& fallback) {
  out_.Short(content_.names.FlagTest(Read(column, fallback)));
  return *this;
}

RowWriter& RowWriter::Text(const std::string& column, const Fallback& fallback) {
  out_.Text(Read(column, fallback));
  return *this;
}

RowWriter& RowWriter::Sprite(const std::string& column, const Fallback& fallback) {
  out_.Name(content_.UseSprite(Read(column, fallback)));
  return *this;
}

RowWriter& RowWriter::Bool(const std::string& column, bool fallback) {
  out_.Bool(ToBool(Read(column, fallback ? "yes" : "no")));
  return *this;
}

RowWriter& RowWriter::Named(const std::string& column, const std::string& kind, const Fallback& fallback) {
  // The word "none" is written as -1.
  out_.Short(content_.names.ValueOrNone(kind, Read(column, fallback)));
  return *this;
}

}  // namespace vellmoor::pack
