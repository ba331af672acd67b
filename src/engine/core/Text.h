// Text is stored as UTF-8, but wherever the game counts characters (limits,
// indices, caret positions, glyph codes) it counts UTF-16 code units, as the
// original runtime's strings did. These helpers bridge the two.
//
// Decoding never fails: every maximal invalid UTF-8 subsequence becomes one
// U+FFFD, and an unpaired surrogate (in UTF-16 input, or produced by cutting
// a pair in half) also becomes U+FFFD when turned back into UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The text without its leading and trailing ASCII white space.
std::string_view TrimSpace(std::string_view text);

// Code points of a UTF-8 string, invalid input replaced.
std::u32string DecodeUtf8(std::string_view utf8);
// Appends the UTF-8 form of a code point (surrogates and values past
// U+10FFFF are written as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);
// The string with every invalid sequence replaced; valid input comes back unchanged.
std::string SanitizeUtf8(std::string_view utf8);
bool IsValidUtf8(std::string_view utf8);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units the text has (after replacement).
std::size_t Utf16Length(std::string_view utf8);
// The UTF-16 code unit at an index; throws std::out_of_range past the end.
char16_t Utf16At(std::string_view utf8, std::size_t index);
// Substring by UTF-16 units, as the original's Substring: throws
// std::out_of_range when start or start + length lies past the end.
// length = npos takes the rest.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string::npos);
// Byte offset in the UTF-8 text where UTF-16 index `index` starts (the text's
// size for index == length). An index inside a surrogate pair maps to the
// start of that character. Throws std::out_of_range past the end.
std::size_t Utf16IndexToByteOffset(std::string_view utf8, std::size_t index);
// UTF-16 index of the character that contains the given byte offset.
std::size_t ByteOffsetToUtf16Index(std::string_view utf8, std::size_t byteOffset);

}  // namespace engine
