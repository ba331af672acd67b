/*
 * Converts between UTF-8 and UTF-16 and maps positions between the two. Next is the one UTF-8
 * decoder: the other functions that read UTF-8 as characters walk the text with it, directly or
 * through each other, so they agree on where characters start and how bad input counts. Lengths
 * and indices come from a scan from the front, so their cost grows with the text.
 */
#include "engine/core/Text.h"

#include <stdexcept>

namespace engine {
namespace {

// Decodes one code point at `pos`, advancing it. Invalid input yields U+FFFD
// and consumes the maximal invalid subpart (at least one byte).
char32_t Next(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Needs pos < s.size(); the callers' loop conditions ensure it. The unsigned cast keeps bytes
    // from 0x80 up from comparing as negative.
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int need;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        ++pos;
        return kReplacementChar;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < need; ++k, ++i) {
        if (i >= s.size()) {
            // A sequence cut off by the end of the text gives one replacement: E2 82 at the end is
            // a single U+FFFD, not two.
            pos = i;
            return kReplacementChar;
        }
        unsigned char b = byte(i);
        unsigned char mn = k == 0 ? lo : 0x80, mx = k == 0 ? hi : 0xBF;
        if (b < mn || b > mx) {
            pos = i;  // the offending byte starts the next sequence
            return kReplacementChar;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        // Example: U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten bits DE00.
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Enough in every case, since each code point consumes at least one byte.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) out.push_back(Next(utf8, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the output stays valid UTF-8 for any value passed
    // in.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        // Example: U+00E9 becomes C3 A9.
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t cp = Next(utf8, pos);
        // A genuine U+FFFD is three bytes; a replacement for bad input is not that sequence.
        if (cp == kReplacementChar && utf8.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view utf8) {
    if (IsValidUtf8(utf8)) return std::string(utf8);
    std::string out;
    // A guess, not a limit: one bad byte turns into three, so the string may still grow.
    out.reserve(utf8.size() + 8);
    for (std::size_t pos = 0; pos < utf8.size();) AppendUtf8(out, Next(utf8, pos));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // UTF-16 needs no more units than UTF-8 has bytes; four bytes make two units.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) AppendUtf16(out, Next(utf8, pos));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // The worst case is three bytes per unit; a surrogate pair needs four for its two.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        // The bound is tested before the next unit is read, so a high surrogate at the end counts
        // as unpaired.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
            AppendUtf8(out, cp);
            // Skips the low half, which would otherwise be written again as U+FFFD.
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) n += Next(utf8, pos) >= 0x10000 ? 2 : 1;
    return n;
}

char16_t Utf16At(std::string_view utf8, std::size_t index) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Next(utf8, pos);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            // Either half of a pair can be asked for, so the result may be a surrogate on its own.
            if (index == n) return char16_t(0xD800 + (cp >> 10));
            if (index == n + 1) return char16_t(0xDC00 + (cp & 0x3FF));
            n += 2;
        } else {
            if (index == n) return char16_t(cp);
            ++n;
        }
    }
    throw std::out_of_range("index past the end of the text");
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
    std::u16string u = Utf8ToUtf16(utf8);
    if (start > u.size()) throw std::out_of_range("start index past the end of the text");
    // Subtracting is sound because start was checked first, while start + length could wrap
    // around. An empty result at start == size is allowed.
    if (length != std::string::npos && length > u.size() - start)
        throw std::out_of_range("start + length past the end of the text");
    // A cut through a pair leaves a lone half, which comes out as U+FFFD.
    return Utf16ToUtf8(std::u16string_view(u).substr(start, length));
}

std::size_t Utf16IndexToByteOffset(std::string_view utf8, std::size_t index) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t cp = Next(utf8, pos);
        std::size_t units = cp >= 0x10000 ? 2 : 1;
        // With a, é and U+1F600 (1, 2 and 4 bytes), indices 2 and 3 both give byte 3, and index 4,
        // the length, gives 7.
        if (index < n + units) return start;
        n += units;
    }
    if (index == n) return utf8.size();
    throw std::out_of_range("index past the end of the text");
}

std::size_t ByteOffsetToUtf16Index(std::string_view utf8, std::size_t byteOffset) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Next(utf8, pos);
        // pos is already past the character, so an offset inside it matches too: in that same text
        // byte 2 gives 1. Offsets at or past the end give the full length instead of throwing.
        if (byteOffset < pos) return n;
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::string_view TrimSpace(std::string_view text) {
    // A fixed ASCII set, independent of the locale; bytes of multi-byte characters don't match it.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Still a view into the caller's characters, so it is valid only as long as they are.
    return text;
}

}  // namespace engine
