// The text engine's line wrapping.
#include <cmath>

#include "uikit/text/BitmapFont.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Mathf;

namespace {

// What an unusable region or a zero line limit gives, and what stands for a
// missing or empty text.
const std::u16string kEarlyExitText;
const std::u16string kTextLayoutWrapEmptyInputText;

}  // namespace

// A trailing space gives way to the break, so "ab " and "ab" both become "ab" plus a newline. A
// lone space is kept and the newline goes after it.
void UITextLayout::TerminateLine(std::u16string& sb) {
    if (sb.size() >= 2 && sb.back() == u' ')
        sb.back() = u'\n';
    else
        sb.push_back(u'\n');
}

// Never changes the length, so character indices stay valid. A break inside a word is left
// unmarked, and Print makes it with its own fit test.
void UITextLayout::TurnSpaceIntoNewline(std::u16string& sb) {
    if (sb.size() >= 2 && sb.back() == u' ') sb.back() = u'\n';
}

// Fills lines greedily: `start` is the first character not yet copied to sb, `offset` the one
// being measured, so the text between them is the pending word. Tags have no width and are copied
// along with it. The result says whether the text fitted; finalText is set either way.
bool UITextLayout::WrapText(const std::u16string& source, std::u16string& finalText, bool keepCharCount) {
    if (regionWidth < 1 || regionHeight < 1 || finalLineHeight < 1.0f) {
        finalText = kEarlyExitText;
        return false;
    }
    const float height =
        maxLines > 0 ? std::min(float(regionHeight), finalLineHeight * float(maxLines)) : float(regionHeight);
    int lineLimit = maxLines > 0 ? maxLines : 1000000;
    // The small addition keeps a quotient just under a whole number from losing a line. Height
    // 100, line height 20 and maxLines 3 give 60 / 20, so 3 lines.
    lineLimit = Mathf::FloorToInt(std::min(float(lineLimit), height / finalLineHeight) + 0.01f);
    if (lineLimit == 0) {
        finalText = kEarlyExitText;
        return false;
    }
    const std::u16string& text = source.empty() ? kTextLayoutWrapEmptyInputText : source;
    PrepareGlyphs(text);
    CodeWalk walk(text);
    std::u16string sb;
    sb.reserve(text.size() + 8);

    const int n = int(text.size());
    float remaining = float(regionWidth);
    int start = 0, offset = 0, lineCount = 1;
    char16_t prev = 0;
    bool lineIsEmpty = true, fits = true, eastern = false, endedAtOnce = false;
    auto endLine = [&] {
        if (keepCharCount)
            TurnSpaceIntoNewline(sb);
        else
            TerminateLine(sb);
    };

    for (; offset < n; ++offset) {
        const char16_t ch = text[size_t(offset)];
        // Holds for the rest of the text: spaces no longer end a word, and splitting between
        // characters does not count as a failure to fit.
        if (ch >= 0x3000) eastern = true;

        if (ch == u'\n') {
            if (lineCount == lineLimit) break;
            remaining = float(regionWidth);
            if (start < offset)
                sb.append(text, size_t(start), size_t(offset - start + 1));
            else
                sb.push_back(u'\n');
            lineIsEmpty = true;
            ++lineCount;
            start = offset + 1;
            prev = 0;
            continue;
        }

        if (encoding) {
            int next = offset;
            if (ParseSymbol(text, next)) {
                offset = next - 1;
                continue;
            }
        }

        BitmapSymbol* symbol = useSymbols ? FindSymbol(text, offset, n) : nullptr;
        float w;
        if (symbol != nullptr) {
            w = finalSpacingX + float(symbol->advance) * fontScale;
        } else {
            w = MeasureGlyph(ch, prev);
            if (w == 0.0f) continue;
            w += finalSpacingX;
        }
        remaining -= w;

        if (ch == u' ' && !eastern) {
            if (prev == u' ') {
                sb.push_back(u' ');
                start = offset + 1;
            } else if (start < offset) {
                const bool dropSpace = lineCount == lineLimit && remaining <= 0.0f;
                sb.append(text, size_t(start), size_t(offset - start + (dropSpace ? 0 : 1)));
                lineIsEmpty = false;
                start = offset + 1;
            }
        }

        bool broke = false;
        if (Mathf::Round(remaining) < 0.0f) {
            if (!lineIsEmpty && lineCount < lineLimit) {
                // A word is on the line already: the current word moves down.
                remaining = float(regionWidth);
                // The loop's increment brings offset back to the word's first character, which is
                // measured again on the new line. As lineIsEmpty is now true, a word too long for
                // that line is split below instead of moving down forever.
                offset = start - 1;
                ++lineCount;
                endLine();
                prev = 0;
                lineIsEmpty = true;
                continue;
            }
            if (start < offset) sb.append(text, size_t(start), size_t(offset - start));
            fits = fits && (ch == u' ' || eastern);
            if (lineCount == lineLimit) {
                // Goes past the limit on purpose, so that the line test in the return value fails.
                ++lineCount;
                endedAtOnce = true;
                break;
            }
            endLine();
            start = offset;
            if (ch == u' ') {
                start = offset + 1;
                remaining = float(regionWidth);
            } else {
                remaining = float(regionWidth) - w;
            }
            lineIsEmpty = true;
            ++lineCount;
            broke = true;
        }

        if (symbol != nullptr) {
            offset += symbol->GetLength() - 1;
            prev = 0;
        } else {
            prev = broke ? char16_t(0) : ch;
        }
    }

    // After an early end the pending text has already been copied, and start still points at it,
    // so copying here would double it.
    if (!endedAtOnce && start < offset) sb.append(text, size_t(start), size_t(std::min(offset, n) - start));
    finalText = std::move(sb);
    return fits && (offset == n || lineCount <= std::min(maxLines, lineLimit));
}

}  // namespace uikit
