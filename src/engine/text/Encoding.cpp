/*
 * Converts text between UTF-8, UTF-32 and code page 932 through iconv, writing a replacement for
 * what cannot be converted. Each conversion keeps a static converter that is opened on first use,
 * so that call throws if the system does not know the pair. Counting and cutting go through
 * UTF-32, where one element is one code point.
 */
#include "engine/text/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vellmoor {
namespace {

constexpr const char* kUtf32 = "WCHAR_T";
// iconv's WCHAR_T is the system's wchar_t, so its output can be read as char32_t only while both
// have the same size.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

/// One direction of iconv, which goes on past what it cannot convert.
class Converter {
 public:
  /// After a fault, `unit` bytes are skipped and `replacement` is written.
  Converter(const char* from, const char* to, std::size_t unit, std::string_view replacement)
      : handle(iconv_open(to, from)), unit(unit), replacement(replacement) {
    if (handle == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("this system cannot convert text from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(handle); }
  Converter(const Converter&) = delete;

  template <class Result, class Source>
  Result Convert(const Source& source) const {
    using Unit = typename Result::value_type;
    constexpr std::size_t kMostBytesAUnit = 4;
    // Four bytes of room for each source element hold the longest UTF-8 character, or one UTF-32
    // code for each input byte.
    Result result(source.size() * kMostBytesAUnit / sizeof(Unit), Unit{});
    char* in = const_cast<char*>(reinterpret_cast<const char*>(source.data()));
    char* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = source.size() * sizeof(source[0]), outLeft = result.size() * sizeof(Unit);
    // iconv moves all four variables itself and stops in front of a fault, so the next round
    // starts just behind what was skipped.
    while (inLeft > 0 && iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) &&
           errno != E2BIG) {
      std::memcpy(out, replacement.data(), replacement.size());
      out += replacement.size();
      outLeft -= replacement.size();
      in += unit;
      inLeft -= unit;
    }
    // Cuts off the unused room: "é" has two bytes and so gets two codes of room; one is written, 4
    // bytes are left, and 2 - 4 / 4 = 1 remains.
    result.resize(result.size() - outLeft / sizeof(Unit));
    return result;
  }

 private:
  iconv_t handle;
  std::size_t unit;
  std::string_view replacement;
};

std::string_view BytesOf(const char32_t& code) { return {reinterpret_cast<const char*>(&code), sizeof code}; }

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  // Static, because the converter keeps only a view of these bytes and outlives the call.
  static constexpr char32_t kReplacement = 0xFFFD;
  static const Converter converter("UTF-8", kUtf32, 1, BytesOf(kReplacement));
  auto codes = converter.Convert<std::u32string>(text);
  for (char32_t& code : codes)
    if (code > 0x10FFFF) code = kReplacement;
  return codes;
}

std::string Utf8::Encode(std::u32string_view text) {
  static const Converter converter("UTF-32LE", "UTF-8", sizeof(char32_t), "\uFFFD");
  return converter.Convert<std::string>(text);
}

int Utf8::Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Utf8::Left(std::string_view text, int count) {
  // Without the lower bound a negative count would turn into a huge unsigned length and keep the
  // whole text.
  return Encode(Decode(text).substr(0, count > 0 ? count : 0));
}

std::vector<std::uint8_t> Cp932::Encode(std::string_view utf8) {
  static const Converter converter(kUtf32, "CP932", sizeof(char32_t), "?");
  // Broken UTF-8 arrives here as U+FFFD, which the code page lacks, so it ends up as "?" too.
  return converter.Convert<std::vector<std::uint8_t>>(Utf8::Decode(utf8));
}

std::string Cp932::Decode(std::span<const std::uint8_t> bytes) {
  static const Converter converter("CP932", "UTF-8", 1, "?");
  return converter.Convert<std::string>(bytes);
}

}  // namespace vellmoor
