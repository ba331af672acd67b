/*
 * Runs PlayerPrefs against a real playerprefs.json: values are set in memory, saved, forgotten and
 * read back, with damaged files and failing saves in between. PlayerPrefs is state of the whole
 * process, so the fixture gives each test a directory of its own and unloads the values on both
 * sides of it. Unloading stands for a restart, since the next read has to come from the file. A
 * log listener collects what is reported, which lets a test demand silence or exactly one warning.
 * The last test covers SetAsideFile, which moves an unreadable file out of the way, on its own.
 */
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "EngineTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running at the same time out of
        // each other's files.
        dir = fs::temp_directory_path() / ("engine-prefs-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        // Unloading comes after the new path is set, so values loaded from another directory are
        // forgotten and the next access looks in dir.
        PlayerPrefs::Unload();
        echo = Debug::Echo();
        Debug::SetEcho(false);
        // The message arrives as a view and is copied into a string, because the tests read it
        // after the call has ended.
        listener = Debug::AddListener([this](std::string_view m, std::string_view, LogType t) {
            if (t != LogType::Log) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to be removed before the fixture is destroyed.
        Debug::RemoveListener(listener);
        Debug::SetEcho(echo);
        PlayerPrefs::Unload();
        fs::remove_all(dir);
    }
    // As after a restart of the program.
    void Restart() { PlayerPrefs::Unload(); }
    void WriteFile(const std::string& contents) {
        // SetUp removed the directory, so it may not exist yet. The temporary stream closes at the
        // end of its statement, which puts the contents on disk before a test goes on to read
        // them.
        fs::create_directories(dir);
        std::ofstream(dir / "playerprefs.json", std::ios::binary) << contents;
    }

    fs::path dir;
    bool echo = true;
    int listener = 0;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndRestart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlayerPrefs::SetInt("level", 42);
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("big", std::numeric_limits<float>::max());
    // JSON numbers can express neither infinity nor NaN, so these two show that the file keeps
    // them in some other form.
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetString("账号", "玩家一号 😀");
    PlayerPrefs::SetString("quote\"back\\slash\nnewline", "{\"json\": [1, 2]}");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("bad\xFF", "value\xC3");  // invalid bytes are replaced on the way in
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(dir / "playerprefs.json"));

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);  // bit-exact
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("账号"), "玩家一号 😀");
    EXPECT_EQ(PlayerPrefs::GetString("quote\"back\\slash\nnewline"), "{\"json\": [1, 2]}");
    // A stored empty string counts as present and wins over the default, unlike a missing key.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    // The lone C3 begins a two-byte UTF-8 sequence that never ends and becomes U+FFFD, the bytes
    // EF BF BD. The lookup with the raw key succeeds too, so keys are cleaned the same way when
    // reading.
    EXPECT_EQ(PlayerPrefs::GetString("bad\xFF"), "value\xEF\xBF\xBD");
    EXPECT_TRUE(warnings.empty());

    // Unsaved changes are lost at a restart; deletions persist once saved.
    PlayerPrefs::SetInt("level", 43);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 42);
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("账号"));
}

TEST_F(PlayerPrefsTest, TypesAreStrict) {
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetString("s", "7");
    // Each row lists what the three getters give for one key. Only the getter of the stored type
    // finds the value: the string 7 is not parsed, the int 3 is not widened to a float, and the
    // others return the default passed in.
    struct Case {
        const char* key;
        int32_t i;
        float f;
        const char* s;
    } cases[] = {
        {"f", -1, 1.5f, "d"},
        {"i", 3, -1.0f, "d"},
        {"s", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.i) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.f) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "d"), c.s) << c.key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    // Setting another type replaces the value and its type.
    PlayerPrefs::SetInt("f", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("f"), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, SaveIsAtomicAndFailuresAreReported) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    fs::path file = dir / "playerprefs.json";
    // A reader holding the old file sees it whole after the next save.
    std::ifstream before(file, std::ios::binary);
    PlayerPrefs::SetString("b", std::string(100000, 'x'));
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    EXPECT_EQ(old.find("xxxx"), std::string::npos);
    EXPECT_NE(old.find("\"a\""), std::string::npos);
    // No temporary file may be left beside the real one.
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "playerprefs.json");

    // When the file cannot be replaced, Save says so and logs it.
    fs::remove(file);
    // A directory with something in it now has the file's name, and a file can't be renamed over
    // that.
    fs::create_directories(file / "in-the-way");
    PlayerPrefs::SetInt("c", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot save"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);  // still in memory
    fs::remove_all(file);
    EXPECT_TRUE(PlayerPrefs::Save());  // still dirty, so the next save writes it
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, CorruptedFileIsReportedAndTreatedAsEmpty) {
    // The rows fail at different depths: no JSON, an empty file, text cut off within an entry,
    // JSON of the wrong shape, and single entries whose key, type or value is wrong. 99999999999
    // is above int32's 2147483647. The last row gives its length, 4 + 7 = 11, because it begins
    // with a zero byte that would otherwise end the string.
    const std::string corrupt[] = {
        "not json at all",
        "",
        "{\"format\":\"vrtk-playerprefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"va",
        "{}",
        "[1,2,3]",
        "{\"format\":\"vrtk-playerprefs\",\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"value\":\"x\"}]}",
        "{\"format\":\"vrtk-playerprefs\",\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"value\":99999999999}]}",
        "{\"format\":\"vrtk-playerprefs\",\"entries\":[{\"key\":\"a\",\"type\":\"blob\",\"value\":1}]}",
        "{\"format\":\"vrtk-playerprefs\",\"entries\":[{\"key\":1,\"type\":\"int\",\"value\":1}]}",
        "{\"format\":\"vrtk-playerprefs\",\"entries\":[{\"key\":\"a\",\"type\":\"float\",\"value\":\"lots\"}]}",
        std::string("\x00\xFF\xFE\x01garbage", 11),
    };
    for (const std::string& contents : corrupt) {
        SCOPED_TRACE(::testing::PrintToString(contents));
        WriteFile(contents);
        Restart();
        // Cleared after Restart, yet one warning is expected: the file is loaded by the first read
        // below, not by Unload. HasKey then adds no second warning.
        warnings.clear();
        EXPECT_EQ(PlayerPrefs::GetInt("a", -5), -5);
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("corrupted"), std::string::npos);
        EXPECT_NE(warnings[0].find("kept as playerprefs.json.unreadable-"), std::string::npos) << warnings[0];
        // The next save writes a good file; the bad one stays aside.
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
    // Every bad file is kept, under its own name, as it was: a later
    // corruption in the same millisecond never replaces an earlier copy.
    std::multiset<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start, so this tests for a prefix. It passes
        // over playerprefs.json itself, which the last round saved.
        if (e.path().filename().string().rfind("playerprefs.json.unreadable-", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        kept.insert(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    EXPECT_EQ(kept, std::multiset<std::string>(std::begin(corrupt), std::end(corrupt)));
}

TEST(SetAsideFile, NeverReplacesAnEarlierCopy) {
    engine::test::TempDir dir;
    const fs::path file = dir.path() / "store.plist";
    std::vector<fs::path> aside;
    // The same name is set aside five times in quick succession, so names made from the time alone
    // could collide.
    for (int i = 0; i < 5; ++i) {
        std::ofstream(file) << "bad " << i;
        std::string error;
        aside.push_back(engine::SetAsideFile(file, &error));
        ASSERT_FALSE(aside.back().empty()) << error;
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(aside.back().parent_path(), file.parent_path());
    }
    // A set drops equal paths, so equal sizes mean that all the paths differ.
    EXPECT_EQ(std::set<fs::path>(aside.begin(), aside.end()).size(), aside.size());
    // The contents are read only after all five moves, so a later move that overwrote an earlier
    // copy would show here.
    for (int i = 0; i < 5; ++i) {
        std::ifstream in(aside[size_t(i)]);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "bad " + std::to_string(i));
    }
    std::string error;
    // With nothing to move, the result is an empty path and error says why.
    EXPECT_TRUE(engine::SetAsideFile(dir.path() / "missing", &error).empty());
    EXPECT_FALSE(error.empty());
}
