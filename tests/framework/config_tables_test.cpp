/*
 * Drives the configuration tables from start-up to reading, with fake downloads in place of the
 * network. LoadAll requests the table list, the bundle index, the error codes and the text table.
 * Once the text table is in, each LoadNext asks for one listed table, which stays compressed until
 * Get or Peek inflates and parses it. Finishing a download has no effect until the loader ticks,
 * so the tests finish one and then settle. The tables, the loader, the text table and the message
 * hub are shared by the whole process, hence the resets in the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "FrameworkTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"

using framework::AssetPaths;
using framework::ConfigTables;
using framework::JsonValue;
using framework::MessageHub;
using framework::ResourceLoader;
using framework::TextTable;
using framework::test::FakeDownloads;

// The sanitizer's quarantine keeps freed blocks resident (256 MB by
// default); a small one makes the peak below what the client itself holds.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }

namespace {

std::vector<uint8_t> Gz(std::string_view text) { return engine::Gzip::Compress(text); }

std::string Config(const std::string& file) { return AssetPaths::ConfigPath(file); }
std::string Table(const std::string& name) { return Config(name + ConfigTables::kTableSuffix); }

// Listens to both broadcasts. The failure broadcast carries the address of the file as a string,
// so the list shows which file failed and how often it was announced.
struct HubProbe {
    int loaded = 0;
    std::vector<std::string> failed;
    void OnLoaded(const engine::Value&) { ++loaded; }
    void OnFailed(const engine::Value& v) { failed.push_back(v.As<std::string>()); }
};

// The fixture is itself the installed message box: a failure dialog ends up in boxes, where a test
// can read its message and call confirm as the player's button would.
class Tables : public ::testing::Test, public framework::IMessageBox {
protected:
    void Show(const framework::MessageBoxRequest& r) override { boxes.push_back(r); }
    void SetUp() override {
        engine::test::Reset();
        ResourceLoader::Instance().Reset();
        ConfigTables::Instance().Reset();
        TextTable::ResetForTests();
        MessageHub::Clear();
        // Added only after Clear, which would otherwise drop these listeners again.
        MessageHub::AddListener(ConfigTables::kLoadedNotification,
                                framework::MessageHandler(&hub, &HubProbe::OnLoaded));
        MessageHub::AddListener(ConfigTables::kFailedNotification,
                                framework::MessageHandler(&hub, &HubProbe::OnFailed));
        engine::Service<framework::IMessageBox>::Install(this);
        tables().SetProgressHook([this](const std::string&, int32_t percent) { percents.push_back(percent); });
    }
    // The service slot and the listeners point at this fixture and its hub member, so they are
    // detached before the fixture is destroyed.
    void TearDown() override {
        engine::Service<framework::IMessageBox>::Uninstall(this);
        MessageHub::Clear();
        ConfigTables::Instance().Reset();
        ResourceLoader::Instance().Reset();
        TextTable::ResetForTests();
    }
    static ConfigTables& tables() { return ConfigTables::Instance(); }
    // A few loader ticks: enough to deliver what has arrived, far too few
    // for anything still running to time out.
    void Settle() {
        for (int i = 0; i < 5; ++i) ResourceLoader::Instance().Tick();
    }
    // Compresses the content first, because the tables expect gzip. Tests of damaged files call
    // Finish with raw bytes instead.
    void Arrive(const std::string& address, std::string_view content) {
        downloads[address].Finish(Gz(content));
        Settle();
    }
    // Start-up files with the given list; the text table only when asked.
    void StartUp(std::string_view list, bool withTextTable = true) {
        // Four files share three loader slots, so one of them starts only after another has been
        // delivered; the ticks inside Arrive make that happen between the files.
        tables().LoadAll();
        Arrive(Config(ConfigTables::kTableListFile), list);
        Arrive(Config(ConfigTables::kBundleIndexFile), "icon=icons\n");
        Arrive(Config(ConfigTables::kErrorCodesFile), "-1001=bad\n");
        if (withTextTable) Arrive(Config(ConfigTables::kTextTableFile), "1=one\n");
    }

    FakeDownloads downloads;
    HubProbe hub;
    std::vector<framework::MessageBoxRequest> boxes;
    std::vector<int32_t> percents;
};

TEST_F(Tables, StartUpRequestsTheFourFilesOnce) {
    tables().LoadAll();
    // The second call adds nothing: 3 downloads running and 1 queued are still the four files of a
    // single call.
    tables().LoadAll();
    EXPECT_EQ(downloads.started.size(), 3u);  // three slots; the fourth waits
    EXPECT_EQ(ResourceLoader::Instance().queued().size(), 1u);
    EXPECT_TRUE(tables().Started());
}

TEST_F(Tables, ListPiecesAreKeptAsTheyStand) {
    StartUp("a,b,,d");
    // The list is split at every comma, with nothing dropped: "a,b,,d" gives 4 names, the third of
    // them empty, and that one counts towards the total like the others.
    EXPECT_EQ(tables().Total(), 4);
    EXPECT_EQ(tables().PendingNames(), (std::vector<std::string>{"a", "b", "", "d"}));
    for (int i = 0; i < 4; ++i) tables().LoadNext();
    EXPECT_TRUE(downloads.Started(Config(ConfigTables::kTableSuffix)));  // the empty name: the suffix alone
    // A name leaves the pending list when its table is requested, not when it arrives; no table
    // has arrived at this point.
    EXPECT_TRUE(tables().PendingNames().empty());
}

TEST_F(Tables, TablesWaitForTheTextTable) {
    StartUp("a,b", false);
    // Too early, and without effect: the name is not used up, so the same call after the text
    // table has arrived still asks for "a" first.
    tables().LoadNext();
    EXPECT_FALSE(downloads.Started(Table("a")));
    Arrive(Config(ConfigTables::kTextTableFile), "1=one\n");
    EXPECT_TRUE(tables().TextTableReady());
    EXPECT_EQ(TextTable::GetTextById(1), "one");
    tables().LoadNext();
    EXPECT_TRUE(downloads.Started(Table("a")));
    EXPECT_FALSE(downloads.Started(Table("b")));  // one request per call
}

TEST_F(Tables, ProgressAndTheLoadedBroadcast) {
    StartUp("a,b,c");
    for (int i = 0; i < 3; ++i) tables().LoadNext();
    Arrive(Table("a"), "{}");
    Arrive(Table("b"), "{}");
    EXPECT_FALSE(tables().Loaded());
    EXPECT_EQ(hub.loaded, 0);
    Arrive(Table("c"), "{}");
    EXPECT_TRUE(tables().Loaded());
    EXPECT_EQ(hub.loaded, 1);
    // The percentage is rounded up: 1 of 3 is 33.3 and gives 34, 2 of 3 is 66.7 and gives 67. The
    // hook runs once per arriving table.
    EXPECT_EQ(percents, (std::vector<int32_t>{34, 67, 100}));
    // Every file was given back to the loader.
    EXPECT_TRUE(ResourceLoader::Instance().loaded().empty());
}

TEST_F(Tables, AfterTheSessionResetTheNextStartUpWaitsForEveryTable) {
    StartUp("a,b");
    tables().LoadNext();
    tables().LoadNext();
    Arrive(Table("a"), "{}");
    Arrive(Table("b"), "{}");
    ASSERT_TRUE(tables().Loaded());

    // Makes the next LoadAll start over. The arrival count has to return to 0 as well: if the 2 of
    // the first round stayed, the first of the three new tables would already bring it to 3 and
    // the tables would pass for loaded.
    tables().ClearLoaded();
    percents.clear();
    StartUp("a,b,c");
    EXPECT_EQ(tables().Total(), 3);
    EXPECT_EQ(tables().PendingNames(), (std::vector<std::string>{"a", "b", "c"}));
    for (int i = 0; i < 3; ++i) tables().LoadNext();
    Arrive(Table("a"), "{}");
    EXPECT_FALSE(tables().Loaded());
    Arrive(Table("b"), "{}");
    Arrive(Table("c"), "{}");
    EXPECT_TRUE(tables().Loaded());
    // The probe is not cleared between the rounds, so this is one broadcast for each completed
    // start-up.
    EXPECT_EQ(hub.loaded, 2);
    EXPECT_EQ(percents, (std::vector<int32_t>{34, 67, 100}));
}

TEST_F(Tables, ATableNamedTwiceCountsTwice) {
    StartUp("a,a");
    tables().LoadNext();
    tables().LoadNext();
    EXPECT_EQ(downloads.Count(Table("a")), 1);  // one shared download
    Arrive(Table("a"), R"({"v":2})");
    // Both list entries are served by the one download and each is counted, so 2 of 2 is reached.
    // Counting files instead of entries would leave the start-up waiting for ever.
    EXPECT_EQ(tables().Arrived(), 2);
    EXPECT_TRUE(tables().Loaded());
    EXPECT_EQ(hub.loaded, 1);
    ASSERT_NE(tables().Get("a"), nullptr);
}

TEST_F(Tables, GetParsesOnceAndFallsBackToTheText) {
    StartUp("obj,words");
    tables().LoadNext();
    tables().LoadNext();
    Arrive(Table("obj"), R"({"1001": {"name": "x", "lv": 3}})");
    Arrive(Table("words"), "just words");
    auto first = tables().Get("obj");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsObject());
    EXPECT_EQ(first->Find("1001")->Find("lv")->AsInt(), 3);
    // The same pointer, not just an equal value: the first Get keeps the parsed table and later
    // ones return it.
    EXPECT_EQ(tables().Get("obj").get(), first.get());
    auto words = tables().Get("words");
    ASSERT_NE(words, nullptr);
    // Content that is not JSON is no error. It becomes a string value holding the text and is kept
    // in the same way as a parsed object.
    EXPECT_EQ(*words, JsonValue("just words"));
    EXPECT_EQ(tables().Get("words").get(), words.get());
    EXPECT_EQ(tables().Get("nothing"), nullptr);
}

TEST_F(Tables, ATableThatDoesNotInflateReadsAsNoneAndIsLoggedOnce) {
    StartUp("bad");
    tables().LoadNext();
    downloads[Table("bad")].Finish(std::string("not gzip at all"));
    Settle();
    EXPECT_TRUE(tables().Loaded());  // stored unchecked
    engine::test::LogCapture capture;
    EXPECT_EQ(tables().Get("bad"), nullptr);
    // The first Get fails to inflate the data and logs it. The failure is remembered, so this
    // second call returns null without another line.
    EXPECT_EQ(tables().Get("bad"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "bad"), 1);
}

// A look at a table before any Get parses it for the looker alone: the
// table stays compressed (each look parses anew) until a Get keeps it, and
// after that every look and Get gives the kept value. A broken table reads
// as none and is logged once, looked at or got.
TEST_F(Tables, PeekParsesWithoutKeepingUntilAGetKeeps) {
    StartUp("obj,bad");
    tables().LoadNext();
    tables().LoadNext();
    Arrive(Table("obj"), R"({"1001": {"lv": 3}})");
    downloads[Table("bad")].Finish(std::string("not gzip at all"));
    Settle();
    auto first = tables().Peek("obj");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Find("1001")->Find("lv")->AsInt(), 3);
    auto second = tables().Peek("obj");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    auto kept = tables().Get("obj");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, *first);
    EXPECT_EQ(tables().Peek("obj").get(), kept.get());
    EXPECT_EQ(tables().Get("obj").get(), kept.get());
    engine::test::LogCapture capture;
    // This look is the one that logs; the Get and the look after it find the failure already
    // noted.
    EXPECT_EQ(tables().Peek("bad"), nullptr);
    EXPECT_EQ(tables().Get("bad"), nullptr);
    EXPECT_EQ(tables().Peek("bad"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "bad"), 1);
    EXPECT_EQ(tables().Peek("nothing"), nullptr);
}

TEST_F(Tables, AFileThatKeepsFailingIsReportedAndCanBeTriedAgain) {
    engine::test::LogCapture capture;
    tables().LoadAll();
    const std::string list = Config(ConfigTables::kTableListFile);
    // The other three files arrive, so that only the list is left to fail and the counts below
    // belong to it alone.
    Arrive(Config(ConfigTables::kTextTableFile), "1=one\n");
    Arrive(Config(ConfigTables::kBundleIndexFile), "");
    Arrive(Config(ConfigTables::kErrorCodesFile), "");
    // A failed download is requested again within the same Settle, so the count equals the attempt
    // number at the top of each round. After the last round it stays at kAttempts, as no further
    // request follows.
    for (int attempt = 1; attempt <= ConfigTables::kAttempts; ++attempt) {
        EXPECT_EQ(downloads.Count(list), attempt);
        downloads[list].failure = "404 Not Found";
        Settle();
    }
    EXPECT_EQ(downloads.Count(list), ConfigTables::kAttempts);
    // The broadcast, the box and the log line come once, after the last attempt, and not for each
    // failure.
    EXPECT_EQ(hub.failed, (std::vector<std::string>{list}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("list.gz"), std::string::npos);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "could not be loaded"), 1);
    // The box's button tries again, and this time the file comes.
    boxes[0].confirm();
    // No tick is needed here: confirm itself starts the new download.
    EXPECT_EQ(downloads.Count(list), ConfigTables::kAttempts + 1);
    Arrive(list, "a");
    EXPECT_EQ(tables().Total(), 1);
    EXPECT_TRUE(tables().FailedFiles().empty());
}

TEST_F(Tables, AStartUpFileThatIsNoGzipIsReported) {
    tables().LoadAll();
    const std::string texts = Config(ConfigTables::kTextTableFile);
    // Start-up files are inflated on arrival, unlike the listed tables, which are stored
    // unchecked. A file that is not gzip therefore counts as a failed attempt and is downloaded
    // again until the attempts run out.
    for (int attempt = 0; attempt < ConfigTables::kAttempts; ++attempt) {
        downloads[texts].Finish(std::string("plain text"));
        Settle();
    }
    EXPECT_FALSE(tables().TextTableReady());
    EXPECT_EQ(hub.failed, (std::vector<std::string>{texts}));
}

TEST_F(Tables, StartUpFilesReachTheirTables) {
    std::string loadedErrors;
    // Set before the start-up, because the text is handed over when the file arrives. The hook
    // receives it inflated, and the tables keep a copy for ErrorCodesText.
    tables().SetErrorCodesHook([&](const std::string& text) { loadedErrors = text; });
    StartUp("a");
    EXPECT_EQ(framework::BundleIndex::Get("icon"), "icons");
    EXPECT_EQ(loadedErrors, "-1001=bad\n");
    ASSERT_TRUE(tables().ErrorCodesText().has_value());
}

// A gzip file of `members` members, each 1 MiB of zeros: about a kilobyte
// a member, a mebibyte inflated.
std::vector<uint8_t> ZeroBomb(int members) {
    // Only one mebibyte is compressed and its bytes are repeated, so building the file never takes
    // the full inflated size. Gzip allows several members in a row, and they inflate to their
    // joined content.
    const std::vector<uint8_t> one = engine::Gzip::Compress(std::vector<uint8_t>(1 << 20, 0));
    std::vector<uint8_t> out;
    for (int i = 0; i < members; ++i) out.insert(out.end(), one.begin(), one.end());
    return out;
}

// Linux gives ru_maxrss in kilobytes, hence the factor. It is the highest value since the process
// started and never falls, so tests that ran earlier count as well.
int64_t PeakResidentBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return int64_t(u.ru_maxrss) * 1024;
}

TEST_F(Tables, ADecompressionBombIsRefusedWithALogLine) {
    // A 1 GiB table (one megabyte on the wire) and a start-up file the same.
    const std::vector<uint8_t> bomb = ZeroBomb(1024);
    EXPECT_LT(bomb.size(), std::size_t(2) << 20);
    engine::test::LogCapture capture;
    tables().LoadAll();
    const std::string texts = Config(ConfigTables::kTextTableFile);
    for (int attempt = 0; attempt < ConfigTables::kAttempts; ++attempt) {
        downloads[texts].Finish(bomb);
        Settle();
    }
    EXPECT_FALSE(tables().TextTableReady());
    EXPECT_EQ(hub.failed, (std::vector<std::string>{texts}));
    EXPECT_GE(capture.Count(engine::LogType::Error, "exceeds the limit"), 1);

    // Listed tables wait for the text table, so it has to be fetched again and arrive intact
    // before LoadNext will ask for "big" and "fine".
    Arrive(Config(ConfigTables::kTableListFile), "big,fine");
    Arrive(Config(ConfigTables::kBundleIndexFile), "");
    Arrive(Config(ConfigTables::kErrorCodesFile), "");
    tables().Retry();  // what the box's button does
    Arrive(texts, "1=one\n");
    tables().LoadNext();
    tables().LoadNext();
    downloads[Table("big")].Finish(bomb);
    Settle();
    Arrive(Table("fine"), R"({"1": 2})");
    // Drops the lines from the start-up attempts, so that the counts of 1 below come from this Get
    // alone.
    capture.Clear();
    EXPECT_EQ(tables().Get("big"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "table big does not read"), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "exceeds the limit"), 1);
    ASSERT_NE(tables().Get("fine"), nullptr);
    // Just over the bound fails too; at the bound reads.
    EXPECT_THROW(ConfigTables::DecompressBytes(ZeroBomb(9)), engine::GzipError);
    // Eight members of 1 MiB inflate to 8388608 bytes, exactly kMaxTableBytes. The bound itself is
    // still allowed, and the ninth member above goes past it.
    EXPECT_EQ(ConfigTables::DecompressBytes(ZeroBomb(8)).size(), ConfigTables::kMaxTableBytes);
    // One bomb inflated in full would take 1 GiB, twice this bound, so the peak shows that
    // inflating stops at the limit instead of measuring the result afterwards.
    EXPECT_LT(PeakResidentBytes(), int64_t(512) << 20);
}

TEST(ConfigTablesDecompress, InflatesOrThrows) {
    const std::string text = "\xE5\x8F\x96\xE6\xB6\x88 and more";
    auto gz = engine::Gzip::Compress(text);
    EXPECT_EQ(ConfigTables::Decompress(gz), text);
    EXPECT_EQ(ConfigTables::DecompressBytes(gz), std::vector<uint8_t>(text.begin(), text.end()));
    // Half of the file lacks the end of the data and the gzip trailer. That has to throw, since a
    // shortened text could otherwise pass for a whole table.
    std::vector<uint8_t> cut(gz.begin(), gz.begin() + long(gz.size() / 2));
    EXPECT_THROW(ConfigTables::Decompress(cut), engine::GzipError);
}

}  // namespace
