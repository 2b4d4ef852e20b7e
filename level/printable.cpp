/*
 * Makes text printable by turning the characters that steer a display into visible escapes.
 * EscapeControls eats the input from the front, one ASCII byte or one UTF-8 sequence at a time:
 * Utf8Sequence decodes and checks the sequence, IsControlCharacter judges its code point, and
 * AppendByte writes a byte that did not decode. Each turn of the loop removes at least one byte,
 * so it ends on any input.
 */
#include "level/printable.h"

#include <cstdint>

namespace munchy::level {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendByte(std::string& out, unsigned char byte) {
  out += "\\x";
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xF]);
}

// The length of the well-formed UTF-8 sequence at the start of text (its lead byte above 0x7F),
// with its code point; 0 when it is not one (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, or past U+10FFFF).
std::size_t Utf8Sequence(std::string_view text, std::uint32_t& code) {
  // Reads the first byte unchecked, so text must not be empty. When the result is 0, code may hold
  // a half-built value.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  std::uint32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // The least value per length catches overlong forms that the lead byte lets through: E0 80 80
  // decodes to 0, below 0x800.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsControlCharacter(std::uint32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x80) {
      // Doubled so that a backslash in the text cannot pass for the start of an escape written
      // here.
      if (byte == '\\')
        out += "\\\\";
      else if (byte == '\t')
        out += "\\t";
      else if (byte == '\n')
        out += "\\n";
      else if (byte == '\r')
        out += "\\r";
      else if (byte < 0x20 || byte == 0x7F)
        AppendByte(out, byte);
      else
        out.push_back(static_cast<char>(byte));
      text.remove_prefix(1);
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = Utf8Sequence(text, code);
    if (length == 0) {
      // Gives up one byte only, so decoding resumes at the next: E2 41 becomes "\xE2A".
      AppendByte(out, byte);
      text.remove_prefix(1);
    } else if (IsControlCharacter(code)) {
      out += "\\u";
      // Four digits are enough, since the highest code IsControlCharacter accepts is 0x2069.
      for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(code >> shift) & 0xF]);
      text.remove_prefix(length);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace munchy::level
