// The byte text reader (lines, key=value files, CSV records), the language
// table (CSV columns, key=value languages, the suffixed keys, the saved
// preference, a repeated key), localised texts, the text log and the
// real-time step.
#include <filesystem>
#include <fstream>

#include "UikitTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/ByteTextReader.h"
#include "uikit/text/UILocalizedText.h"
#include "uikit/text/UITextLog.h"

using namespace uikit::test;
using uikit::ByteTextReader;
using uikit::Localization;
using uikit::UITools;

namespace {

// The literal passes through std::string, so bytes such as \xff arrive unchanged, while a NUL
// inside a literal would cut the text short.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

Handle<engine::TextAsset> Asset(const std::string& name, const std::string& text) {
    return engine::Assets::Add(std::make_shared<engine::TextAsset>(name, Bytes(text)));
}

std::vector<std::string> Record(ByteTextReader& r) {
    uikit::UIFastList<std::string>* rec = r.ReadCSV();
    if (rec == nullptr) return {"<none>"};
    return std::vector<std::string>(rec->buffer.begin(), rec->buffer.begin() + rec->size);
}

using Fields = std::vector<std::string>;

// Counts the language notifications that reach the UI.
class LocalizeCounter : public engine::MonoBehaviour {
public:
    // Tests compare this with exact totals, so a surplus notification fails them just as a lost
    // one does.
    int count = 0;
    void OnLocalize() { ++count; }
};
// Makes OnLocalize known to the engine's reflection by name. The tests never call it themselves,
// so each increment comes from a language change.
const engine::ClassRegistrar kCounterClass = engine::Class<LocalizeCounter>("LocalizeCounter")
                                                 .Base<engine::MonoBehaviour>()
                                                 .Method("OnLocalize", &LocalizeCounter::OnLocalize);

// Gives each test an empty resource folder of its own, so a language table exists only if the test
// writes one, and puts a counter on the UI root to watch the notifications.
class Languages : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        // The process id keeps test processes that run at the same time apart; remove_all then
        // clears what an earlier process with the same id may have left.
        dir = std::filesystem::temp_directory_path() / ("h6-text-res-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Has to be read before SetRoot replaces it, or TearDown would restore the temporary
        // folder.
        oldRoot = engine::Resources::root();
        engine::Resources::SetRoot(dir);
        panel = uikit::test::MakeRoot();
        counter = panel->gameObject()->AddComponent<LocalizeCounter>();
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so the resources never point at a
        // folder that is gone.
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        TextTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps line ends and the byte order mark exactly as written. The stream is a
        // temporary, closed at the end of the statement, so the file is complete before the test
        // loads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::filesystem::path dir, oldRoot;
    Handle<uikit::UIRenderPanel> panel;
    Handle<LocalizeCounter> counter;
};

}  // namespace

TEST(ByteTextReader, LinesWithAndWithoutSkipping) {
    // The bytes are a, CR, LF, b. The CR ends the first line and the LF is left for the next read:
    // by default it is dropped as a leading control byte, with false it ends a line of its own.
    // The last line needs no terminator.
    std::vector<uint8_t> data = Bytes("a\r\nb");
    ByteTextReader skip(data);
    EXPECT_EQ(skip.ReadLine(), "a");
    EXPECT_EQ(skip.ReadLine(), "b");
    EXPECT_EQ(skip.ReadLine(), std::nullopt);
    ByteTextReader keep(data);
    EXPECT_EQ(keep.ReadLine(false), "a");
    EXPECT_EQ(keep.ReadLine(false), "") << "the LF after the CR is an empty line";
    EXPECT_EQ(keep.ReadLine(false), "b");
    EXPECT_EQ(keep.ReadLine(false), std::nullopt);
    ByteTextReader tabs(Bytes("\t\tx y\n"));
    EXPECT_EQ(tabs.ReadLine(), "x y") << "leading control bytes go, spaces stay";
    // The byte FF never occurs in valid UTF-8, so it turns into U+FFFD, whose encoding is EF BF
    // BD.
    ByteTextReader bad(Bytes("ok\xff\n"));
    EXPECT_EQ(bad.ReadLine(), "ok\xEF\xBF\xBD") << "invalid UTF-8 is replaced";
    // Empty data has two end marks: no value for a line, a null pointer for a record.
    ByteTextReader none(std::vector<uint8_t>{});
    EXPECT_FALSE(none.CanRead());
    EXPECT_EQ(none.ReadLine(), std::nullopt);
    EXPECT_EQ(none.ReadCSV(), nullptr);
}

// A line is split at its first equals sign and counts only if there is text on both sides. That is
// tested before trimming, which is why three spaces before the sign still make a key, the empty
// one, while a line starting with the sign is skipped.
TEST(ByteTextReader, Dictionary) {
    ByteTextReader r(
        Bytes("// comment\n"
              "  key  =  value with = inside \n"
              "multi = one\\ntwo\n"
              "empty =\n"
              "=novalue\n"
              "=a=b\n"
              "noequals\n"
              "   = spaces key\n"
              "dup = first\n"
              "dup = second\n"
              "中文=\xE3\x80\x80值\xE3\x80\x80\n"));
    auto d = r.ReadDictionary();
    // Eleven lines go in. The comment, "empty =", "=novalue", "=a=b" and "noequals" are skipped,
    // and the two dup lines share an entry, which leaves five.
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d["key"], "value with = inside");
    EXPECT_EQ(d["multi"], "one\ntwo");
    EXPECT_EQ(d[""], "spaces key") << "a key of spaces is the empty key";
    EXPECT_EQ(d["dup"], "second") << "a later line replaces the earlier";
    EXPECT_EQ(d["中文"], "值") << "ideographic spaces are trimmed too";
    // Asked with count because operator[] on a standard map would insert the missing key.
    EXPECT_EQ(d.count("empty"), 0u);
    EXPECT_EQ(d.count("a"), 0u) << "nothing before the first equals sign: skipped";
}

// One reader serves all the records, so each check depends on the one before it having consumed
// exactly its own lines.
TEST(ByteTextReader, CsvRecords) {
    ByteTextReader r(
        Bytes("a,\"b,c\",d\n"
              "x,\"q\"\"uote\"\n"
              "x,\"q\"\"uote\",y\n"
              "trailing,\n"
              "spaced , field\n"
              "multi,\"line one\r\nline two\",end\r\n"
              "esc,a\\nb\n"
              "open,\"\n"));
    EXPECT_EQ(Record(r), (Fields{"a", "b,c", "d"}));
    // Inside a quoted field two quotes stand for one, and the quote before the line's end closes
    // the field and the record. The next record has the same field followed by a comma, the other
    // way a quoted field can end.
    EXPECT_EQ(Record(r), (Fields{"x", "q\"uote"}));
    EXPECT_EQ(Record(r), (Fields{"x", "q\"uote", "y"}));
    EXPECT_EQ(Record(r), (Fields{"trailing"})) << "no empty last field";
    EXPECT_EQ(Record(r), (Fields{"spaced ", " field"})) << "fields are not trimmed";
    // Inside quotes the CR ends one line and the LF an empty one, and each join adds a line feed.
    // After the closing CR LF of the record the leftover LF makes no empty record: the next one
    // read is "esc".
    EXPECT_EQ(Record(r), (Fields{"multi", "line one\n\nline two", "end"})) << "CR LF gives two joins";
    // The data holds a backslash and an n, which the reader turns into a real line feed.
    EXPECT_EQ(Record(r), (Fields{"esc", "a\nb"}));
    EXPECT_EQ(Record(r), (Fields{"open"})) << "a quote at the line's end ends the record";
    EXPECT_EQ(Record(r), (Fields{"<none>"}));
    // The quoted field runs on over the line break to the end of the data without a closing quote,
    // so even the finished field "k" is not returned.
    ByteTextReader unterminated(Bytes("k,\"never closed\nmore"));
    EXPECT_EQ(unterminated.ReadCSV(), nullptr) << "the partial record is lost";
}

// The file starts with a byte order mark, which must not become part of the first header cell.
// Each language is a column, and a look-up takes the cell of the selected column.
TEST_F(Languages, CsvColumnsAndTheSuffixedKey) {
    Write("Localization.csv",
          "\xEF\xBB\xBFKeys,English,Chinese\n"
          "hello,Hello,你好\n"
          "short,Only English\n"
          "menu,Menu,菜单\n"
          "menu Mobile,Tap menu,点菜单\n");
    // Nothing loads the table explicitly: selecting a language reads the file, so it has to be
    // written first.
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Localization::language(), "Chinese");
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(Localization::Get("hello"), "你好");
    // The row holds one value, for English, and Chinese is the second column. The look-up falls
    // back to the key, not to the English text.
    EXPECT_EQ(Localization::Get("short"), "short") << "a row without the column gives the key";
    EXPECT_EQ(Localization::Get("menu"), "点菜单") << "the suffixed key wins";
    EXPECT_EQ(Localization::Get("missing"), "missing");
    // The title of the key column answers with the selected column's header cell, which is the
    // language's own name.
    EXPECT_EQ(Localization::Get(Localization::kKeyColumnTitle), "Chinese");
    EXPECT_EQ(Localization::languageNames(), (std::vector<std::string>{"English", "Chinese"}));
    EXPECT_TRUE(Localization::Exists("menu"));
    EXPECT_FALSE(Localization::Exists("missing"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguageKey), "Chinese");

    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("short"), "Only English");
    EXPECT_EQ(counter->count, 2);
    Localization::SetLanguage("English");
    EXPECT_EQ(counter->count, 2) << "the current language again: no notification";

    // A language that exists nowhere: the preference goes, the name stays.
    Localization::SetLanguage("Klingon");
    // After the failed switch the saved and the current language differ: nothing is stored, yet
    // English is still reported.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Localization::kLanguageKey));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(counter->count, 2);
}

TEST_F(Languages, ARepeatedKeyKeepsItsFirstRowAndTheTableLoads) {
    // Must exist before SetLanguage loads the table, since the warning is logged during that load.
    engine::test::LogCapture log;
    Write("Localization.csv",
          "KEY,Chinese\n"
          "a,first\n"
          "a,second\n"
          "b,after\n");
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Localization::Get("a"), "first");
    EXPECT_EQ(Localization::Get("b"), "after") << "rows after the repeat are loaded";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "repeated"), 1);
}

TEST_F(Languages, KeyValueLanguagesFromResourcesAndTheComponent) {
    // There is no CSV here, so the language is found as a text resource that bears its name.
    Write("French.txt", "hello = Bonjour\nmenu Mobile = Touchez\n");
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::language(), "French");
    EXPECT_EQ(Localization::Get("hello"), "Bonjour");
    EXPECT_EQ(Localization::Get("menu"), "Touchez");
    EXPECT_FALSE(Localization::loadAttempted()) << "installing a table resets the attempt";
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(Localization::Get("hello"), "Bonjour") << "the next look-up reselects the saved language";
    // The look-up selects French again, but it is already current, so the count stays at one.
    EXPECT_EQ(counter->count, 1);

    // The component's own assets, when the resources have nothing.
    auto go = engine::GameObject::Create("loc");
    auto loc = go->AddComponent<Localization>();
    EXPECT_TRUE(Localization::HasInstance());
    EXPECT_EQ(Localization::GetInstance(), loc.get());
    // The asset is matched by its name, German, and has to be in the list before that language is
    // selected.
    loc->languages = {Asset("German", "hello=Hallo\n")};
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Get("hello"), "Hallo");
    // A second component goes away.
    auto second = engine::GameObject::Create("loc2")->AddComponent<Localization>();
    // The duplicate is gone after one step, and its handle then reads as false.
    engine::test::Step(1);
    EXPECT_FALSE(second);
}

TEST_F(Languages, TheFirstLookUpSelectsTheSavedLanguage) {
    Write("Localization.csv", "KEY,English,Chinese\nhi,Hi,嗨\n");
    engine::PlayerPrefs::SetString(Localization::kLanguageKey, "English");
    EXPECT_EQ(Localization::Get("hi"), "Hi");
    // Both calls are needed: the reset drops the language in memory, and deleting the preferences
    // drops the saved one. Either left in place could still answer with English.
    Localization::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(Localization::Get("hi"), "嗨") << "without a saved language, the default one";
}

TEST_F(Languages, LocalizedTextFollowsTheLanguage) {
    Write("Localization.csv", "KEY,English,Chinese\nok,OK,确定\nname,Name,名字\ndot,dot,frame\n");
    Localization::SetLanguage("English");
    auto font = MakeBitmapFont();
    auto label = UITools::CreateWidget<uikit::UILabel>(panel->gameObject());
    label->SetBitmapFont(font.get());
    // The text is set before the component is added, because a component without a key takes the
    // label's text as its key when it starts.
    label->SetText("ok");
    auto loc = label->gameObject()->AddComponent<uikit::UILocalizedText>();
    engine::test::Step(1);
    EXPECT_EQ(loc->key, "ok") << "taken from the label's text";
    EXPECT_EQ(label->GetText(), "OK");
    // No step follows: the label is updated within the call.
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(label->GetText(), "确定") << "the key stays, the text follows";

    // A localised label inside an input field sets its placeholder.
    auto fieldLabel = UITools::CreateWidget<uikit::UILabel>(panel->gameObject());
    fieldLabel->SetBitmapFont(font.get());
    auto input = fieldLabel->gameObject()->AddComponent<uikit::UIInput>();
    input->label = fieldLabel;
    // A typed value shows that localising changes the placeholder and leaves the value alone.
    input->SetValue("typed");
    auto fieldLoc = fieldLabel->gameObject()->AddComponent<uikit::UILocalizedText>();
    fieldLoc->key = "name";
    engine::test::Step(1);
    EXPECT_EQ(input->GetDefaultText(), "名字");
    EXPECT_EQ(input->GetValue(), "typed");

    // On a sprite the text is a sprite name, and the sprite takes its size.
    auto atlas = uikit::test::MakeAtlas(64, 64, {{"frame", 0, 0, 24, 12}, {"dot", 30, 0, 8, 8}});
    // Chinese is still selected, so the key "dot" translates to "frame". The sprite starts as the
    // 8 by 8 dot and has to end as the 24 by 12 frame.
    auto sprite = UITools::AddSprite(panel->gameObject(), atlas.get(), "dot");
    auto spriteLoc = sprite->gameObject()->AddComponent<uikit::UILocalizedText>();
    spriteLoc->key = "dot";
    engine::test::Step(1);
    EXPECT_EQ(sprite->GetSpriteName(), "frame");
    EXPECT_EQ(sprite->GetWidth(), 24);
    EXPECT_EQ(sprite->GetHeight(), 12);
}

TEST_F(Languages, TextLogKeepsItsHistoryAndScrolls) {
    auto font = MakeBitmapFont();
    auto label = UITools::CreateWidget<uikit::UILabel>(panel->gameObject());
    label->SetBitmapFont(font.get());
    label->SetFontSize(18);
    label->SetSpacingY(2);
    label->SetDimensions(200, 100);  // five lines of 20
    auto log = label->gameObject()->AddComponent<uikit::UITextLog>();
    log->paragraphHistory = 50;
    engine::test::Step(1);
    for (int i = 0; i < 12; ++i) log->Add("line " + std::to_string(i));
    EXPECT_EQ(log->totalLines, 12);
    // In lines, not pixels: twelve lines less the five that fit leave seven to scroll.
    EXPECT_EQ(log->GetScrollHeight(), 7);
    EXPECT_EQ(label->GetText(), "line 0\nline 1\nline 2\nline 3\nline 4");
    log->SetScrollValue(0.5f);  // 3.5 rounds to the even 4
    EXPECT_EQ(label->GetText(), "line 4\nline 5\nline 6\nline 7\nline 8");
    log->OnScroll(-1.0f);  // a wheel step down past the end
    EXPECT_FLOAT_EQ(log->GetScrollValue(), 1.0f);
    EXPECT_EQ(label->GetText(), "line 7\nline 8\nline 9\nline 10\nline 11");
    for (int i = 12; i < 60; ++i) log->Add("line " + std::to_string(i));
    EXPECT_EQ(log->paragraphs.size, 50) << "the oldest paragraphs are recycled";
    EXPECT_EQ(log->paragraphs[0]->text, "line 10");
    log->Clear();
    EXPECT_EQ(label->GetText(), "") << "nothing left to show";
}

TEST_F(Languages, ChatLogStartsAtTheEnd) {
    auto font = MakeBitmapFont();
    auto label = UITools::CreateWidget<uikit::UILabel>(panel->gameObject());
    label->SetBitmapFont(font.get());
    label->SetFontSize(16);
    label->SetDimensions(200, 32);
    auto log = label->gameObject()->AddComponent<uikit::UITextLog>();
    // Set before the first step, since the log adjusts the label's pivot to its style when it
    // starts.
    log->style = uikit::UITextLog::Style::Chat;
    engine::test::Step(1);
    EXPECT_EQ(label->GetPivot(), 6);
    log->Add("a");
    log->Add("b");
    log->Add("c");
    // The label is 32 high with lines of 16, so two of the three lines fit, and this style keeps
    // the last ones in view.
    EXPECT_EQ(label->GetText(), "b\nc") << "the newest lines";
    label->SetHeight(48);
    // The log notices the new height during a step; 48 / 16 then makes room for all three lines.
    engine::test::Step(1);
    EXPECT_EQ(label->GetText(), "a\nb\nc") << "resizing rewraps";
    // An object without a label: adding and scrolling must do no harm, and the log reports itself
    // as not valid.
    auto empty = engine::GameObject::Create("no font")->AddComponent<uikit::UITextLog>();
    empty->Add("x");
    empty->OnScroll(1);
    EXPECT_FALSE(empty->IsValid());
}

// A log with a scroll bar: the bar holds the position (scrolling sets the
// bar, the bar moves the log), and its bar size shows how much fits.
TEST_F(Languages, AScrollBarDrivesTheLog) {
    auto font = MakeBitmapFont();
    auto label = UITools::CreateWidget<uikit::UILabel>(panel->gameObject());
    label->SetBitmapFont(font.get());
    label->SetFontSize(18);
    label->SetSpacingY(2);
    label->SetDimensions(200, 100);  // five lines of 20
    auto barObject = UITools::AddChild(panel->gameObject());
    auto thumb = UITools::CreateWidget<uikit::UITextureQuad>(barObject.get());
    auto bar = barObject->AddComponent<uikit::UIScrollBarMeter>();
    bar->SetForeground(thumb.get());
    bar->SetValue(0);
    auto log = label->gameObject()->AddComponent<uikit::UITextLog>();
    // The bar and the style are in place before the first step, so the log starts with both.
    log->scrollBar = bar;
    log->style = uikit::UITextLog::Style::Chat;
    engine::test::Step(1);
    for (int i = 0; i < 10; ++i) log->Add("line " + std::to_string(i));
    EXPECT_FLOAT_EQ(bar->GetBarSize(), 0.5f) << "five of ten lines fit";
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f) << "the chat style starts at the end";
    EXPECT_EQ(label->GetText(), "line 5\nline 6\nline 7\nline 8\nline 9");

    bar->SetValue(0.0f);  // the player drags the bar to the top
    EXPECT_FLOAT_EQ(log->GetScrollValue(), 0.0f);
    EXPECT_EQ(label->GetText(), "line 0\nline 1\nline 2\nline 3\nline 4");
    // Ten lines less five visible leave a scroll height of 5, so a drag of 20, one line, moves the
    // value by 1 / 5 = 0.2.
    log->OnDrag(engine::Vector2(0, 20));  // dragging one line up moves the bar, which moves the log
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.2f);
    EXPECT_EQ(label->GetText(), "line 1\nline 2\nline 3\nline 4\nline 5");
    log->Clear();
    // The bar's size is checked after a rebuild, which recomputes it for the emptied log.
    log->Rebuild();
    EXPECT_FLOAT_EQ(bar->GetBarSize(), 1.0f) << "nothing to scroll";
}

TEST(RealTimeBehaviour, StepsInWholeMillisecondsAtMostOneSecond) {
    engine::FixedStepDriver& driver = engine::test::Reset(1.0 / 30);
    auto b = engine::GameObject::Create("rt")->AddComponent<uikit::UIRealTimeBehaviour>();
    // The 0.4 ms is rounded down to nothing but not lost: the remainder is carried into the next
    // call, where 0.4 + 0.4 makes 0.8 ms. Without the carry, short frames would never add up.
    driver.AdvanceRealtime(0.0004);
    EXPECT_FLOAT_EQ(b->UpdateRealTimeDelta(), 0.0f);
    driver.AdvanceRealtime(0.0004);
    EXPECT_FLOAT_EQ(b->UpdateRealTimeDelta(), 0.001f) << "0.8 ms rounds to 1 ms";
    // Three seconds pass, but one call reports at most one, so a long stall cannot make an
    // animation jump further than that.
    driver.AdvanceRealtime(3);
    EXPECT_FLOAT_EQ(b->UpdateRealTimeDelta(), 1.0f);
    // There is no fixture here to tear the engine down, so the test does it itself.
    engine::test::Shutdown();
}
