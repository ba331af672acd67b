/*
 * Turns received chat messages into the marked-up text that labels show, and measures, cuts and
 * cleans such text. FormatChatLine picks a prefix by channel, asks RewriteMessage for a link that
 * fits the kind of line, falls back to the escaped plain text, and joins the parts. Sender names
 * take two forms on the way: escaped where they are shown, stripped of brackets and bars where
 * they sit inside a link's target. The static counters and link targets are shared by all views
 * and outlive them until ResetState is called.
 */
#include "ui/chat/ChatViewUtil.h"

#include <algorithm>
#include <regex>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1053.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace ui {

// The same two keys and zeros appear in ResetState; change both together, or a reset gives a
// different start than a fresh run.
std::map<std::string, int32_t> ChatViewUtil::KeyCounts = {{kCountKeyA, 0}, {kCountKeyB, 0}};
std::vector<engine::Value> ChatViewUtil::LinkTargets;

void ChatViewUtil::ResetState() {
    ListLimit = 10;
    KeyCounts = {{kCountKeyA, 0}, {kCountKeyB, 0}};
    LinkTargets.clear();
    VoiceFlag = false;
}

namespace {

std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
}

// Composite formatting of a caption: "{0}", "{1}", "{2}" replaced.
std::string FormatCaption(const std::string& caption, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(caption, args);
}

// Keeps empty pieces and always returns at least one: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece. So the first piece can be read without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

const framework::LocalPlayerData* OwnCharacter() { return framework::DataManager::Instance().LocalPlayer.get(); }

// The message part of a line by its kind; none when the line's attachment
// does not make a well-formed link (the caller then shows the plain text).
std::optional<std::string> RewriteMessage(const net::Msg1016& line, const std::string& viewMode) {
    const bool modeM = viewMode == ChatViewUtil::kModeM;
    switch (line.lineKind) {
        case 2:
            return Join({ChatViewUtil::kVoiceLinkOpen, std::to_string(line.voiceId), ChatViewUtil::kVoiceJoin,
                         std::to_string(line.channel), ChatViewUtil::kLinkMiddle, std::to_string(line.voiceValue),
                         ChatViewUtil::kVoiceLinkClose});
        case 5: {
            if (!line.attachment) return std::nullopt;
            const auto& tags = ItemUtil::QualityTags();
            const int32_t quality = line.attachment->quality;
            // The negative test comes first, because the cast would turn -1 into a huge index. A
            // quality without a tag makes the caller show the plain text.
            if (quality < 0 || std::size_t(quality) >= tags.size()) return std::nullopt;
            return Join({ChatViewUtil::kItemLinkOpen, std::to_string(line.attachment->itemId), ChatViewUtil::kItemJoin,
                         tags[std::size_t(quality)], ChatViewUtil::kItemNameOpen,
                         ChatViewUtil::EscapeText(line.attachment->data), ChatViewUtil::kItemLinkClose});
        }
        case 7: {
            if (!line.attachment) return std::nullopt;
            const std::vector<std::string> parts = Split(line.attachment->data, ',');
            // Fewer than three fields give no link; further ones are ignored for the caption but
            // stay in the link's target, which uses the whole data.
            if (parts.size() < 3) return std::nullopt;
            std::string configText;
            // A missing table or entry only leaves this part of the caption empty; the link is
            // still made.
            if (auto table = framework::ConfigTables::Instance().Get(ChatViewUtil::kRecordTable))
                configText =
                    ConfigPath::GetString(table.get(), parts[0] + ChatViewUtil::kRecordPathSuffix).value_or("");
            const framework::LocalPlayerData* own = OwnCharacter();
            const bool ownLine = own != nullptr && own->EntityId == line.senderId;
            const std::string caption =
                FormatCaption(framework::TextTable::GetTextById(ownLine ? ChatViewUtil::kOwnRecordCaption
                                                                        : ChatViewUtil::kOtherRecordCaption),
                              {ChatViewUtil::EscapeText(configText), ChatViewUtil::EscapeText(parts[1]),
                               ChatViewUtil::EscapeText(parts[2])});
            return Join({modeM ? ChatViewUtil::kRecordLinkOpenM : ChatViewUtil::kRecordLinkOpen,
                         ChatViewUtil::kRecordJoin, ChatViewUtil::LinkTargetText(line.attachment->data),
                         ChatViewUtil::kLinkMiddle, caption, ChatViewUtil::kRecordLinkClose});
        }
        default:
            return std::nullopt;
    }
}

// The code points of a UTF-8 text, each as its own UTF-8 text.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xE4 shifted right by 4 is 0xE, so three
        // bytes. A stray byte counts as one character, which keeps the loop moving on bad input.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text yields just the bytes that are left.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// White space: the ASCII blanks and the wide ones a chat line may start with
// (no-break space, the ideographic space and the other Unicode spaces).
bool IsBlank(const std::string& s) {
    static const std::vector<std::string> kWide = {"\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                                   "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
                                                   "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    // An empty text counts as blank, since no character speaks against it.
    for (const std::string& c : Characters(s)) {
        if (c.size() == 1 && std::string_view(" \t\r\n\v\f").find(c[0]) != std::string_view::npos) continue;
        if (std::find(kWide.begin(), kWide.end(), c) != kWide.end()) continue;
        return false;
    }
    return true;
}

}  // namespace

std::string ChatViewUtil::EscapeText(const std::string& text) { return uikit::UITextLayout::EscapeSymbols(text); }

// Counts characters, not bytes, and never cuts inside one: with most 1, "éa" gives both bytes of
// "é". A shorter text comes back whole.
std::string ChatViewUtil::LeadingCharacters(const std::string& text, std::size_t most) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < most; ++count) {
        // A lead byte and its continuation bytes make one character.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

std::string ChatViewUtil::LinkTargetText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // These three are dropped, not escaped, so the target can differ from the shown name. All are
    // ASCII and never occur inside a multi-byte character, so going byte by byte is fine.
    for (char c : text)
        if (c != '[' && c != ']' && c != '|') out.push_back(c);
    return out;
}

std::string ChatViewUtil::FormatChatLine(const net::Msg1016& line, const std::string& viewMode) {
    const bool modeM = viewMode == kModeM;
    const std::string shownName = EscapeText(line.senderName);
    const std::string targetName = LinkTargetText(line.senderName);
    const std::string senderId = std::to_string(line.senderId);

    const std::string rankTag = line.senderRank != 0 ? kRankPrefix + std::to_string(line.senderRank) : std::string();
    const std::string senderLink =
        Join({kLinkOpen, senderId, kLinkSeparator, targetName, kLinkMiddle, shownName, kLinkClose});

    std::string prefix;
    switch (line.channel) {
        case 1:
        case 2:
        case 3:
            prefix = GameObjectUtil::BuildTextList(framework::TextTable::GetTextById(kChannelTextBase + line.channel),
                                                   modeM ? kStyleM : TextStyle::CodeA);
            break;
        case 4: {
            // The system channel: the server's own text, with its markup.
            std::string text = LeadingCharacters(line.text, kMostShownCharacters);
            // Only the first slash gets the insert. The text was cut before this, so the result
            // may be longer than the limit by the insert's length.
            if (auto at = text.find('/'); at != std::string::npos) text.insert(at + 1, kChannel4Insert);
            return text;
        }
        case 5:
            if (!line.senderName.empty() && !modeM)
                prefix = GameObjectUtil::BuildTextList(framework::TextTable::GetText(kChannel5Key), TextStyle::CodeA);
            break;
        case 10:
            prefix = GameObjectUtil::BuildTextList(framework::TextTable::GetText(kChannel10Key), TextStyle::CodeA);
            break;
        default:
            break;
    }

    // The text is cut before it is escaped, so the limit counts the sender's characters and no
    // escape is split in two.
    const std::string message =
        RewriteMessage(line, viewMode).value_or(EscapeText(LeadingCharacters(line.text, kMostShownCharacters)));

    if (line.channel == 6) {
        const std::string time =
            framework::DateTimeText::Instance().FormatRelativeDateTime(std::to_string(line.sendTime));
        const framework::LocalPlayerData* own = OwnCharacter();
        // Ownership is decided by name here, not by id as in RewriteMessage. An own line shows a
        // fixed caption in place of the sender's name.
        const bool ownLine = own != nullptr && own->ExtraText && *own->ExtraText == line.senderName;
        std::string head = ownLine ? Join({kPrivateLinkOpen, senderId, kLinkSeparator, targetName, kOwnTimeOpen, time,
                                           kTimeClose, framework::TextTable::GetText(kOwnLineKey), kPlainSeparator})
                                   : Join({kPrivateLinkOpen, senderId, kLinkSeparator, targetName, kLinkMiddle,
                                           shownName, kTimeOpen, time, kLinkMiddle});
        return head + kChannel6Separator + message;
    }
    const std::string separator = modeM ? kPlainSeparator : kSeparator;
    // Without a sender there is nobody to link to, so rank tag and link are both left out.
    if (line.senderName.empty()) return prefix + separator + message;
    return Join({prefix, rankTag, kRankJoin, senderLink, separator, message});
}

// Set the label's text before calling this, and call it once per text: channel 4 with an empty
// view mode puts its prefix before whatever the label holds, so a second call would add it again.
// Channel 4 also leaves the lower gradient colour as it was.
void ChatViewUtil::StyleChannelLabel(uikit::UILabel* label, int32_t channel, const std::string& viewMode,
                                     const std::string& senderName) {
    label->SetGradientTop(engine::Color(1, 1, 1, 1));
    switch (channel) {
        case 1:
            label->SetGradientBottom(engine::Color(240 / 255.0f, 183 / 255.0f, 61 / 255.0f, 1));
            break;
        case 2:
            label->SetGradientBottom(engine::Color(0, 1, 0, 1));
            break;
        case 3:
            label->SetGradientBottom(engine::Color(41 / 255.0f, 136 / 255.0f, 1, 1));
            break;
        case 4:
            if (viewMode.empty()) {
                label->SetText(kChannel4LabelPrefix + label->GetText());
                label->SetEffectStyle(0);
            }
            break;
        default:
            label->SetGradientBottom(engine::Color(1, 0.92156863f, 0.015686275f, 1));
            break;
    }
    // Must come after the switch, as it overrides the colour chosen there: channel 1 with a sender
    // turns white, without one it keeps its own colour.
    if ((channel == 1 || channel == 5) && !senderName.empty() && viewMode != kModeM) {
        label->SetGradientBottom(engine::Color(1, 1, 1, 1));
        label->SetEffectStyle(0);
    }
}

bool ChatViewUtil::IsWideChar(const std::string& character) {
    const std::u16string u = engine::Utf8ToUtf16(character);
    // A character beyond U+FFFF takes two UTF-16 units and counts as wide; an empty text does not.
    if (u.size() != 1) return u.size() > 1;
    const char16_t c = u[0];
    // CJK ideographs, CJK punctuation and the full-width forms.
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

std::string ChatViewUtil::TruncateToWidth(const std::string& text, int32_t maxWidth) {
    std::string result;
    int32_t width = 0;
    for (const std::string& ch : Characters(text)) {
        width += IsWideChar(ch) ? 2 : 1;
        // The width keeps growing past the limit, so after the first character that does not fit
        // nothing more is added, not even a narrow one. With limit 4, "a中文b" reaches 1, 3, 5 and 6
        // and gives "a中".
        if (width > maxWidth) continue;
        result += ch;
        // Blanks at the start are thrown away together with their width; those after the first
        // visible character stay.
        if (IsBlank(result)) {
            result.clear();
            width = 0;
        }
    }
    return result;
}

// Returns the typed character if it still fits and 0 to refuse it. With limit 4 and "ab中" present,
// which is 4 wide, a "c" is refused. The rule is simpler than IsWideChar: every unit from 255 up
// counts double, so a Cyrillic letter is 2 here and 1 there.
char16_t ChatViewUtil::LimitInputWidth(int32_t maxWidth, const std::string& current, char16_t typed) {
    int32_t width = 0;
    for (char16_t c : engine::Utf8ToUtf16(current)) width += c < 255 ? 1 : 2;
    width += typed < 255 ? 1 : 2;
    return width <= maxWidth ? typed : char16_t(0);
}

std::string ChatViewUtil::StripMarkup(const std::string& text) {
    // Matches a bracket pair with no bracket inside, in a single pass: "[b]hi[/b]" becomes "hi",
    // while "[[a]]" leaves "[]".
    static const std::regex markup(R"(\[[^\[\]]*\])");
    std::string out = std::regex_replace(text, markup, "");
    for (const char* fixed : {"\n", "\r", kPlainSeparator}) {
        const std::string f = fixed;
        // Searches from the start again after each removal, so a match formed by the joined ends
        // goes too. None of the fixed texts may be empty, or find would match at 0 without end.
        for (std::size_t at; (at = out.find(f)) != std::string::npos;) out.erase(at, f.size());
    }
    return out;
}

bool ChatViewUtil::MatchesFixedPattern(const std::string& text) {
    // An opening url tag anywhere in the text is enough; a closing tag is not looked for.
    static const std::regex link(R"(\[url=[^\]]*\])");
    return std::regex_search(text, link);
}

}  // namespace ui
