// Chat line texts: the formatter by channel and kind, what a peer's name,
// text and attachment may do to the markup, the width cut, the typed-input
// limit, markup stripping and the channel colours of a line's label.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1053.h"
#include "ui/RegisterTypes.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using ui::ChatViewUtil;

namespace {

// The search restarts one byte after each hit, so overlapping hits would be counted as well. The
// tags counted here, "[url=" and "[/url]", cannot overlap themselves, so each occurrence counts
// once.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The text table, the clock and the local player are shared by the whole process, so they are set
// up before each test and put back after it. A test that changes another global, such as the
// config tables, has to undo that itself.
class ChatLines : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        // The expected strings below depend on these entries. 110734 is the record caption with
        // three places to fill, and 110735 is the same caption with 我的 in front for the player's
        // own record.
        framework::TextTable::Load(
            "105100=世界\n105101=队伍\n105102=帮派\n110734={0} {1}-{2}\n110735=我的{0} {1}-{2}\n"
            "chat_channel_team=组队\nchat_private_to=对你说");
        ChatViewUtil::ResetState();
        auto own = std::make_shared<framework::LocalPlayerData>();
        // The id 77 differs from the 42 that Line() gives its messages, so a line has another
        // sender unless a test changes that. The text 我 matters too: a private line whose sender
        // name equals it is formatted as the player's own.
        own->EntityId = 77;
        own->ExtraText = "我";
        framework::DataManager::Instance().LocalPlayer = own;
        // The send times are shown in a zone of UTC, on the first of January 1970.
        engine::Clock::SetTimeZoneOffsetMinutes(0);
        // SetNow takes milliseconds, so the clock stands at 2000 s, which is 0:33:20. The send
        // times of 1000 s and 5 s used below therefore fall on the current day.
        engine::Clock::SetNow(2000 * 1000);
    }
    void TearDown() override {
        // The clock and zone are handed back to the system, otherwise tests that run later in the
        // same process would still see 1970.
        engine::Clock::UseSystemClock();
        engine::Clock::UseSystemTimeZone();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Builds a message from sender 42 which the caller owns and may change further. The default
    // kind 0 is a plain text line; the tests pass 2 for voice, 5 for an item and 7 for a record.
    static std::unique_ptr<net::Msg1016> Line(int channel, const std::string& name, const std::string& text,
                                              int kind = 0) {
        auto m = std::make_unique<net::Msg1016>();
        m->channel = channel;
        m->lineKind = kind;
        m->senderId = 42;
        m->senderName = name;
        m->text = text;
        return m;
    }
};

TEST_F(ChatLines, ChannelsAssembleTheirPrefixRankAndSenderLink) {
    // The expected prefix comes from the same helper the markup is built with, so the cases check
    // how the parts are joined and do not fix how a glyph is encoded.
    const std::string world = ui::GameObjectUtil::BuildTextList("世界", ui::TextStyle::CodeA);
    // The space in front of the link belongs to the sender: it is absent without a name, and with
    // rank 3 it follows the tag, as in "VIP3 [url=". kModeM switches to the plain separator,
    // changes the prefix style on channel 1 and drops the prefix on channel 5, though the space
    // stays. Channel 9 has no prefix at all.
    struct Case {
        int channel;
        std::string name;
        int rank;
        std::string mode;
        std::string expected;
    } cases[] = {
        {1, "", 0, "", world + ChatViewUtil::kSeparator + "hi"},
        {1, "Ann", 0, "", world + " [url=player:42|Ann]Ann[/url]" + ChatViewUtil::kSeparator + "hi"},
        {1, "Ann", 3, "", world + "VIP3 [url=player:42|Ann]Ann[/url]" + ChatViewUtil::kSeparator + "hi"},
        {1, "Ann", 0, ChatViewUtil::kModeM,
         ui::GameObjectUtil::BuildTextList("世界", ChatViewUtil::kStyleM) + " [url=player:42|Ann]Ann[/url]" +
             ChatViewUtil::kPlainSeparator + "hi"},
        {5, "Ann", 0, "",
         ui::GameObjectUtil::BuildTextList("组队", ui::TextStyle::CodeA) + " [url=player:42|Ann]Ann[/url]" +
             ChatViewUtil::kSeparator + "hi"},
        {5, "Ann", 0, ChatViewUtil::kModeM,
         " [url=player:42|Ann]Ann[/url]" + std::string(ChatViewUtil::kPlainSeparator) + "hi"},
        {9, "", 0, "", std::string(ChatViewUtil::kSeparator) + "hi"},
    };
    for (const Case& c : cases) {
        auto m = Line(c.channel, c.name, "hi");
        m->senderRank = c.rank;
        EXPECT_EQ(ChatViewUtil::FormatChatLine(*m, c.mode), c.expected) << "channel " << c.channel << " " << c.name;
    }
}

// A line of any length is shown by its first kMostShownCharacters
// characters (whole UTF-8 characters), so what a label lays out and draws of
// it stays bounded; shorter lines are shown whole, their brackets as typed.
TEST_F(ChatLines, ALongLineIsShownByItsLeadingCharactersOnly) {
    // The bound counts characters, not bytes. For the ASCII cases both are the same, so substr(0,
    // most) gives the expected text; 中 takes three bytes in UTF-8, so that case expects 3 * most
    // bytes.
    const std::size_t most = ChatViewUtil::kMostShownCharacters;
    const std::string separator = std::string(ChatViewUtil::kSeparator);
    // Adds whole pieces only, so a code or a character is never split by the helper itself. For 中
    // and 65536 bytes it stops at 21845 characters, which is 65535 bytes.
    auto repeated = [](const std::string& piece, std::size_t bytes) {
        std::string out;
        while (out.size() + piece.size() <= bytes) out += piece;
        return out;
    };
    // 4096 opening codes of 8 bytes and 10922 closing codes of 3 bytes make 32768 + 32766 = 65534
    // bytes, about as long as the other long cases. The openings all come first, so the colours
    // nest as deeply as this length allows.
    std::string openClose;
    for (int i = 0; i < 4096; ++i) openClose += "[ff0000]";
    for (int i = 0; i < 10922; ++i) openClose += "[-]";
    const struct {
        const char* name;
        std::string text;
        std::string shown;  // before escaping
    } cases[] = {
        {"a typed line", "[ff0000]红[-] ok [", "[ff0000]红[-] ok ["},
        {"exactly the bound", std::string(most, 'a'), std::string(most, 'a')},
        {"colour codes", repeated("[ff0000]", 65536), repeated("[ff0000]", 65536).substr(0, most)},
        {"opens then closes", openClose, openClose.substr(0, most)},
        {"lone brackets", std::string(65536, '['), std::string(most, '[')},
        {"wide characters", repeated("中", 65536), repeated("中", 3 * most)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text is cut first and escaped afterwards. The bound thus applies to what
        // was typed, and the cut cannot fall inside an escaped bracket.
        const std::string formatted = ChatViewUtil::FormatChatLine(*Line(9, "", c.text), "");
        EXPECT_EQ(formatted, separator + ChatViewUtil::EscapeText(c.shown));
        // The system channel's markup stays; its length is bounded the same way.
        EXPECT_EQ(ChatViewUtil::FormatChatLine(*Line(4, "", c.text), "").size(), c.shown.size());
    }
    // A cut never splits a character.
    EXPECT_EQ(ChatViewUtil::LeadingCharacters("a中b", 2), "a中");
    EXPECT_EQ(ChatViewUtil::LeadingCharacters("中", 0), "");
}

TEST_F(ChatLines, SystemChannelInsertsAfterTheFirstSlashOnly) {
    // Without a slash there is no place for the insert, so the text comes back unchanged. System
    // lines also carry no separator in front, unlike those of channel 9.
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*Line(4, "", "no slash"), ""), "no slash");
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*Line(4, "", "a/b/c"), ""),
              std::string("a/") + ChatViewUtil::kChannel4Insert + "b/c");
}

TEST_F(ChatLines, PrivateLinesCarryTheSendTime) {
    // A time of the current day shows the clock only; an earlier day adds
    // the month and day, an earlier year the year too.
    auto other = Line(6, "Ann", "hi");
    other->sendTime = 1000;
    // 1000 s is 16 minutes and 40 seconds. The hour is written without padding while minutes and
    // seconds have two digits, so 5 s in the next case becomes 0:00:05.
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*other, ""), "[url=private:42|Ann]Ann 0:16:40]\nhi");
    // The sender id is still 42 here; the name 我, equal to the local player's ExtraText, is what
    // makes this the player's own line. Its caption is 对你说, and the time moves in front of it.
    auto own = Line(6, "我", "hi");
    own->sendTime = 5;
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*own, ""),
              std::string("[url=private:42|我] 0:00:05 对你说") + ChatViewUtil::kPlainSeparator + "\nhi");
    // Three full days after the epoch is the start of 4 January 1970. The message from 1 January
    // is then of an earlier day but of the same year, so 1-1 is added without the year.
    engine::Clock::SetNow(int64_t(3 * 86400) * 1000);
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*other, ""), "[url=private:42|Ann]Ann 1-1 0:16:40]\nhi");
    // Day 400 lies in 1971, so the year appears as well. The product of 34,560,000 s and 1000 does
    // not fit in 32 bits, which is why the cast has to come before that multiplication.
    engine::Clock::SetNow(int64_t(400 * 86400) * 1000);
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*other, ""), "[url=private:42|Ann]Ann 1970-1-1 0:16:40]\nhi");
}

TEST_F(ChatLines, VoiceItemAndRecordLinesAndTheirPlainFallbacks) {
    // A voice line takes its caption from voiceValue and its link target from voiceId, so the text
    // "ignored" must not show up in the result.
    auto voice = Line(9, "", "ignored", 2);
    voice->voiceId = 123;
    voice->voiceValue = 7;
    const std::string voiceText = ChatViewUtil::FormatChatLine(*voice, "");
    EXPECT_EQ(voiceText, std::string(ChatViewUtil::kSeparator) + "[url=voice:123,9]7[/url]");
    // The record is read, not rewritten: a second formatting gives the same text.
    EXPECT_EQ(voice->text, "ignored");
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*voice, ""), voiceText);

    // The same message is formatted again and again with only its quality changed, so each
    // difference in the result comes from the quality. Quality 2 gives 00ff00 and 6, the last one
    // in the table, gives ff0000; 7 and -1 lie just outside and -2 would be no different from -1.
    auto item = Line(9, "", "item", 5);
    item->attachment = std::make_unique<net::Msg1053>();
    item->attachment->itemId = 5001;
    item->attachment->quality = 2;
    item->attachment->data = "剑";
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*item, ""),
              std::string(ChatViewUtil::kSeparator) + "[url=item:5001][00ff00]【剑】[-][/url]");
    item->attachment->quality = 6;
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*item, ""),
              std::string(ChatViewUtil::kSeparator) + "[url=item:5001][ff0000]【剑】[-][/url]");
    item->attachment->quality = 7;  // outside the table: the plain text
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*item, ""), std::string(ChatViewUtil::kSeparator) + "item");
    item->attachment->quality = -1;
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*item, ""), std::string(ChatViewUtil::kSeparator) + "item");

    auto record = Line(9, "", "record", 7);
    record->attachment = std::make_unique<net::Msg1053>();
    // The data is split at the commas into the three places of text 110734. No record table is
    // loaded here, so {0} comes out empty and the caption "{0} {1}-{2}" begins with a space: "
    // x-y". The link target keeps the data whole.
    record->attachment->data = "3,x,y";
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*record, ""),
              std::string(ChatViewUtil::kSeparator) + "[url=record:3,x,y] x-y[/url]");
    // The sender is now the local player and the mode is kModeM. Together they change the caption
    // to text 110735, the link word to minirecord and the separator to the plain one.
    record->senderId = 77;
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*record, ChatViewUtil::kModeM),
              std::string(ChatViewUtil::kPlainSeparator) + "[url=minirecord:3,x,y]我的 x-y[/url]");
    record->attachment->data = "3,x";  // too few parts: the plain text
    EXPECT_EQ(ChatViewUtil::FormatChatLine(*record, ""), std::string(ChatViewUtil::kSeparator) + "record");
}

TEST_F(ChatLines, TheWorldsSharedRecordNamesItsStageFromTheDevelopmentTable) {
    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res" / "config" / "share_record.json.gz", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector. If the file cannot be opened the vector stays empty,
    // and the assertion below stops the test before anything is decompressed.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << "the development data has no shared-record table";
    framework::ConfigTables::Instance().SetTableForTests(
        ChatViewUtil::kRecordTable, framework::Json::Deserialize(engine::Gzip::DecompressText(bytes)));
    auto record = Line(2, "云天行", "", 7);
    record->attachment = std::make_unique<net::Msg1053>();
    record->attachment->data = "10100,3,2";  // what the world's guild line shares
    const std::string out = ChatViewUtil::FormatChatLine(*record, "");
    // The first part, 10100, is looked up in the table and gives 青云试炼, while 3 and 2 fill the
    // other two places. Searching for the link alone leaves the channel prefix and the sender's
    // link out of this check.
    EXPECT_NE(out.find("[url=record:10100,3,2]青云试炼 3-2[/url]"), std::string::npos) << out;
    // The table was put into a process-wide object that TearDown does not touch. The check above
    // is an EXPECT, so this line is reached even when that check fails.
    framework::ConfigTables::Instance().Reset();
}

// The world's event templates go to the system channel, whose lines put the
// speaker before the first '/': a template's links stay whole.
TEST_F(ChatLines, TheWorldsTemplatesKeepTheirLinksOnTheSystemChannel) {
    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res" / "config" / "chat_templates.json.gz",
                     std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << "the development data has no chat templates";
    const framework::JsonValue templates = framework::Json::Deserialize(engine::Gzip::DecompressText(bytes));
    ASSERT_TRUE(templates.IsObject());
    const std::string link = "[url=player:20001|巡山客]巡山客[/url]";
    for (const auto& [id, text] : templates.AsObject()) {
        std::string filled = text.AsString();
        int links = 0;
        // Only the first occurrence of each mark is replaced, and 3 is the length of "{0}". The
        // variable links then holds how many closing tags the finished line must have, from none
        // to two.
        for (const char* mark : {"{0}", "{1}"})
            if (auto at = filled.find(mark); at != std::string::npos) {
                filled.replace(at, 3, link);
                ++links;
            }
        const std::string out = ChatViewUtil::FormatChatLine(*Line(4, "", filled), "");
        // If a link were the first thing in a template with a slash, the insert would land inside
        // its "[/url]" and split it. That tag would no longer be found, and closed would fall one
        // short of links.
        int closed = 0;
        for (auto at = out.find("[/url]"); at != std::string::npos; at = out.find("[/url]", at + 1)) ++closed;
        EXPECT_EQ(closed, links) << id << ": " << out;
    }
}

TEST_F(ChatLines, APeersMarkupCannotOpenLinksOrColours) {
    const std::string evil = "[ff0000]GM[-][url=player:1|Admin]Admin[/url]";
    auto m = Line(1, evil, "[url=item:9]free[/url][00ff00]gift");
    const std::string out = ChatViewUtil::FormatChatLine(*m, "");
    // One link, the sender's, whose target holds no bracket of the name.
    EXPECT_EQ(Count(out, "[url="), 1) << out;
    EXPECT_EQ(Count(out, "[/url]"), 1) << out;
    // The target is the typed name without its brackets and also without its '|', since that
    // character separates the id from the name inside the target. The visible name, checked next,
    // is escaped instead and loses nothing.
    EXPECT_NE(out.find("[url=player:42|ff0000GM-url=player:1AdminAdmin/url]"), std::string::npos) << out;
    EXPECT_NE(out.find(uikit::UITextLayout::EscapeSymbols(evil)), std::string::npos);
    EXPECT_EQ(out.find("[ff0000]"), std::string::npos);
    EXPECT_EQ(out.find("[00ff00]"), std::string::npos);
    // What the label prints keeps the name as typed.
    const std::string printed = uikit::UITextLayout::StripSymbols(out);
    EXPECT_NE(printed.find(uikit::UITextLayout::EscapeSymbols(evil)), std::string::npos) << printed;

    auto item = Line(9, "", "x", 5);
    item->attachment = std::make_unique<net::Msg1053>();
    // Quality 0 is inside the colour table, so the item form is used and its own link is the one
    // counted. The plain fallback "x" would give a count of zero.
    item->attachment->quality = 0;
    item->attachment->data = "[/url][url=player:1]";
    EXPECT_EQ(Count(ChatViewUtil::FormatChatLine(*item, ""), "[url="), 1);
    auto record = Line(9, "", "x", 7);
    record->attachment = std::make_unique<net::Msg1053>();
    // The commas split this into three parts with brackets in each, so the record form is used.
    // The parts reach both the link target and the caption, and neither place may let a second
    // link or a colour through.
    record->attachment->data = "1],[url=a,[ff0000]b";
    const std::string r = ChatViewUtil::FormatChatLine(*record, "");
    EXPECT_EQ(Count(r, "[url="), 1) << r;
    EXPECT_EQ(r.find("[ff0000]"), std::string::npos) << r;
}

TEST_F(ChatLines, WidthCutAndInputLimit) {
    EXPECT_EQ(ChatViewUtil::TruncateToWidth("", 5), "");
    EXPECT_EQ(ChatViewUtil::TruncateToWidth("   abc", 2), "ab");
    // Wide blanks (ideographic space, no-break space) in front are dropped too.
    EXPECT_EQ(ChatViewUtil::TruncateToWidth("\u3000\u00A0abc", 2), "ab");
    // A wide character takes two columns. Two of them need 4, so a width of 3 keeps one and leaves
    // a column unused, while "a中" fills 1 + 2 = 3 exactly.
    EXPECT_EQ(ChatViewUtil::TruncateToWidth("中文", 3), "中");
    EXPECT_EQ(ChatViewUtil::TruncateToWidth("a中b", 3), "a中");
    EXPECT_TRUE(ChatViewUtil::IsWideChar("中"));
    EXPECT_FALSE(ChatViewUtil::IsWideChar("a"));
    // The return value is the typed character when it fits and 0 when it is refused. Ten narrow
    // letters plus k need 11 columns, so a limit of 10 refuses it and 11 accepts it.
    EXPECT_EQ(ChatViewUtil::LimitInputWidth(10, "abcdefghij", u'k'), char16_t(0));
    EXPECT_EQ(ChatViewUtil::LimitInputWidth(11, "abcdefghij", u'k'), u'k');
    // For the typed character the step to double width is at code 255. After "a", 255 needs 1 + 2
    // = 3 columns and is refused at limit 2, while 254 needs 1 + 1 = 2 and still fits.
    EXPECT_EQ(ChatViewUtil::LimitInputWidth(3, "a", char16_t(255)), char16_t(255));
    EXPECT_EQ(ChatViewUtil::LimitInputWidth(2, "a", char16_t(255)), char16_t(0));
    EXPECT_EQ(ChatViewUtil::LimitInputWidth(2, "a", char16_t(254)), char16_t(254));
}

TEST_F(ChatLines, StripMarkupRemovesCodesAndTheSeparators) {
    // The separator and the line break go together with the colour codes, so the two words end up
    // joined without a gap.
    EXPECT_EQ(ChatViewUtil::StripMarkup("[ff0000]red[-]" + std::string(ChatViewUtil::kPlainSeparator) + "x\n"), "redx");
    EXPECT_TRUE(ChatViewUtil::MatchesFixedPattern("a[url=1]b"));
    EXPECT_FALSE(ChatViewUtil::MatchesFixedPattern("plain"));
}

TEST_F(ChatLines, LabelColoursByChannel) {
    auto label = engine::GameObject::Create("line")->AddComponent<uikit::UILabel>();
    const engine::Color yellow(1, 0.92156863f, 0.015686275f, 1);
    ChatViewUtil::StyleChannelLabel(label.get(), 2, "", "");
    EXPECT_EQ(label->gradientBottom, engine::Color(0, 1, 0, 1));
    ChatViewUtil::StyleChannelLabel(label.get(), 5, ChatViewUtil::kModeM, "Ann");
    EXPECT_EQ(label->gradientBottom, yellow);
    // The effect is set to 1 beforehand so that the later check for 0 proves the styling call
    // cleared it, not that it was 0 all along. The same is done for channel 4 below.
    label->SetEffectStyle(1);
    ChatViewUtil::StyleChannelLabel(label.get(), 5, "", "Ann");
    EXPECT_EQ(label->gradientBottom, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(label->GetEffectStyle(), 0);
    // The text has to be set before the styling call, because on channel 4 that call puts its
    // prefix in front of what the label already holds.
    label->SetText("sys");
    label->SetEffectStyle(1);
    ChatViewUtil::StyleChannelLabel(label.get(), 4, "", "");
    EXPECT_EQ(label->GetText(), std::string(ChatViewUtil::kChannel4LabelPrefix) + "sys");
    EXPECT_EQ(label->GetEffectStyle(), 0);
}

}  // namespace
