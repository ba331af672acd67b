/*
 * Checks the UTF-8 and UTF-16 helpers with tables of inputs and exact results. Text stays in UTF-8
 * strings, while lengths and indexes count UTF-16 units, so a character above U+FFFF takes two.
 * Ill-formed input of either encoding is expected to turn into U+FFFD, and only an index out of
 * range throws.
 */
#include "engine/core/Text.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace engine;

namespace {
const std::string R = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
}

TEST(Text, InvalidUtf8IsReplacedNeverRejected) {
    // The literal with \x80 is split because a hex escape swallows each hex digit after it, "b"
    // included. The "a\0b" case passes its length, since a plain literal would end at the zero.
    struct Case {
        std::string in;
        std::string out;
        std::size_t utf16;
    } cases[] = {
        {"plain", "plain", 5},
        {"中文", "中文", 2},
        {"\xEF\xBF\xBD", R, 1},  // a real U+FFFD stays
        {"\xFF", R, 1},          // never valid
        {"a\x80"
         "b",
         "a" + R + "b", 3},  // stray continuation
        {"\xC3", R, 1},      // truncated 2-byte
        {"\xE4\xB8", R, 1},  // truncated 3-byte: one replacement
        {"\xE4\xB8"
         "A",
         R + "A", 2},                            // ... and the next character survives
        {"\xF0\x9F\x98", R, 1},                  // truncated 4-byte
        {"\xC0\xAF", R + R, 2},                  // overlong
        {"\xE0\x80\xAF", R + R + R, 3},          // overlong 3-byte
        {"\xED\xA0\x80", R + R + R, 3},          // encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, 4},  // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", R + R + R + R + R, 5},
        {std::string("a\0b", 3), std::string("a\0b", 3), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        EXPECT_EQ(SanitizeUtf8(c.in), c.out);
        EXPECT_EQ(Utf16Length(c.in), c.utf16);
        // Decoding already replaces the bad bytes, so the way back yields the sanitized text, not
        // the input.
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.in)), c.out);
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out);
        EXPECT_EQ(DecodeUtf8(c.in).size(), c.utf16);  // no characters above U+FFFF here
    }
}

TEST(Text, CountsAndIndexesInUtf16Units) {
    const std::string s = "a中😀b";  // 1 + 3 + 4 + 1 bytes; 1 + 1 + 2 + 1 units
    EXPECT_EQ(Utf16Length(s), 5u);
    EXPECT_EQ(Utf16Length("😀😀"), 4u);
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf8ToUtf16(s), u"a中😀b");
    EXPECT_EQ(Utf16ToUtf8(u"a中😀b"), s);
    EXPECT_EQ(DecodeUtf8(s), U"a中😀b");

    struct At {
        std::size_t index;
        // U+1F600 less 0x10000 is 0xF600: its top ten bits give 0xD83D, its low ten 0xDE00.
        char16_t unit;
    } units[] = {{0, u'a'}, {1, u'中'}, {2, 0xD83D}, {3, 0xDE00}, {4, u'b'}};
    for (const auto& u : units) EXPECT_EQ(Utf16At(s, u.index), u.unit) << u.index;
    EXPECT_THROW(Utf16At(s, 5), std::out_of_range);

    EXPECT_EQ(Utf16Substring(s, 2, 2), "😀");
    EXPECT_EQ(Utf16Substring(s, 1), "中😀b");
    // The length itself is a valid start for a substring, though reading the unit there throws.
    EXPECT_EQ(Utf16Substring(s, 5), "");
    EXPECT_EQ(Utf16Substring(s, 0, 0), "");
    EXPECT_EQ(Utf16Substring(s, 2, 1), R);  // half a pair
    EXPECT_EQ(Utf16Substring(s, 3), R + "b");
    EXPECT_THROW(Utf16Substring(s, 6), std::out_of_range);
    // 4 + 2 runs past the 5 units: a count too large throws and is not cut short.
    EXPECT_THROW(Utf16Substring(s, 4, 2), std::out_of_range);

    // Index 3, inside the pair, maps to byte 4, where the emoji begins.
    struct Offset {
        std::size_t index, byte;
    } offsets[] = {{0, 0}, {1, 1}, {2, 4}, {3, 4}, {4, 8}, {5, 9}};
    for (const auto& o : offsets) EXPECT_EQ(Utf16IndexToByteOffset(s, o.index), o.byte) << o.index;
    EXPECT_THROW(Utf16IndexToByteOffset(s, 6), std::out_of_range);
    // Bytes inside a character go back to its start, and one past the end gives the length.
    struct Back {
        std::size_t byte, index;
    } backs[] = {{0, 0}, {1, 1}, {2, 1}, {4, 2}, {7, 2}, {8, 4}, {9, 5}, {100, 5}};
    for (const auto& b : backs) EXPECT_EQ(ByteOffsetToUtf16Index(s, b.byte), b.index) << b.byte;
}

TEST(Text, LoneSurrogatesBecomeReplacementCharacters) {
    std::u16string lone = u"x";
    lone += char16_t(0xD800);
    lone += u"y";
    lone += char16_t(0xDC00);
    EXPECT_EQ(Utf16ToUtf8(lone), "x" + R + "y" + R);
    // Low before high is no pair, so each half is replaced by itself.
    std::u16string reversed;
    reversed += char16_t(0xDE00);
    reversed += char16_t(0xD83D);
    EXPECT_EQ(Utf16ToUtf8(reversed), R + R);
    std::string out;
    AppendUtf8(out, 0x110000);
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x1F600);
    EXPECT_EQ(out, R + R + "😀");
}

TEST(Text, TrimSpaceTakesOnlyAsciiWhiteSpaceAtBothEnds) {
    // The last case is U+3000, a wide space outside ASCII, which stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {" \t\r\n\v\f", ""}, {"  a b \n", "a b"}, {"a", "a"}, {"\xE3\x80\x80x", "\xE3\x80\x80x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::TrimSpace(in), out) << in;
}
