// The log catcher: off until started; engine lines to the file as they
// arrive (a new file with the byte-order mark, one run per file), errors
// to the screen list with their context, a screen list of at most 21, the
// joined text of several values, no file without the write switch, a file
// bounded by rotation, and credentials never written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "features/debug/DebugNames.h"
#include "features/debug/LogCatcher.h"

using features::LogCatcher;
namespace fs = std::filesystem;

namespace {

// The catcher keeps static state and writes under the application's data path, so each test gets a
// clean catcher and a directory of its own.
class LogCatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = fs::path(::testing::TempDir()) / ("log_catcher_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::Application::SetIsPlaying(true);
        LogCatcher::ResetForTests();
    }
    void TearDown() override {
        // The handle is let go before the engine shuts down and its object goes away. The
        // directory is removed last, when the catcher is reset and the data path no longer points
        // there.
        catcher_ = {};
        engine::test::Shutdown();
        LogCatcher::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(dir_);
    }
    // The switch decides only about the file; the screen list fills either way.
    LogCatcher& Start(bool write) {
        catcher_ = engine::GameObject::Create("catcher")->AddComponent<LogCatcher>();
        catcher_->Init(write);
        return *catcher_;
    }
    // Reads raw bytes, so the byte-order mark and line ends compare exactly. A file that cannot be
    // opened reads as an empty string.
    std::string File(const std::string& suffix = "") const {
        std::ifstream in(LogCatcher::LogPath() + suffix, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    engine::Handle<LogCatcher> catcher_;
};

}  // namespace

// Init has not run, so neither a direct line nor an engine error may be kept. The flush at the end
// checks that flushing with nothing started does no harm.
TEST_F(LogCatcherTest, NothingIsKeptBeforeTheStart) {
    LogCatcher::Log("早");
    engine::Debug::LogError("before");
    EXPECT_TRUE(LogCatcher::ScreenLines().empty());
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath()));
    LogCatcher::FlushToFile();
}

TEST_F(LogCatcherTest, LinesGoToTheFileAsTheyArriveAndErrorsToTheScreen) {
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before the catcher starts.
    std::ofstream(LogCatcher::LogPath()) << "last run\n";
    Start(true);
    // Starting removes the old file but does not create the new one; that happens with the first
    // line written.
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath())) << "the old run's file is gone";
    engine::Debug::LogWarning("a warning");
    EXPECT_EQ(File(),
              "\xEF\xBB\xBF"
              "a warning\n")
        << "written without waiting for a frame";
    EXPECT_TRUE(LogCatcher::ScreenLines().empty());
    // An error goes to both places, but its context is added only to the screen list, as a line of
    // its own.
    engine::Debug::Write(engine::LogType::Error, "an error", "the context");
    EXPECT_EQ(File(),
              "\xEF\xBB\xBF"
              "a warning\nan error\n");
    EXPECT_EQ(LogCatcher::ScreenLines(), (std::vector<std::string>{"an error", "the context"}));
}

TEST_F(LogCatcherTest, TheScreenListKeepsTwentyOneLinesOfJoinedValues) {
    Start(false);
    // Values of different types are turned into text and joined by single spaces into one line.
    LogCatcher::Log({engine::Value(int32_t{1}), engine::Value("x"), engine::Value(2.5)});
    EXPECT_EQ(LogCatcher::ScreenLines().back(), "1 x 2.5");
    for (int i = 0; i < 30; ++i) LogCatcher::Log("line " + std::to_string(i));
    EXPECT_EQ(LogCatcher::ScreenLines().size(), 21u);
    EXPECT_EQ(LogCatcher::ScreenLines().front(), "line 9");
    engine::Debug::LogError("not written");
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath())) << "no file without the write switch";
}

TEST_F(LogCatcherTest, AFullFileIsMovedAsideSoTheLogStaysBounded) {
    Start(true);
    const std::string line(1000, 'x');
    // The lines come to about twice the limit, and more with their line ends, so one file cannot
    // hold them and at least one move must happen.
    for (size_t i = 0; i < 2 * LogCatcher::kMaxFileBytes / line.size(); ++i) engine::Debug::Log(line);
    EXPECT_LE(fs::file_size(LogCatcher::LogPath()), LogCatcher::kMaxFileBytes);
    // Asking for the size of a missing file throws, so this also proves that the full file was
    // kept under the old suffix.
    EXPECT_LE(fs::file_size(LogCatcher::LogPath() + features::names::kLogCatcherOldSuffix), LogCatcher::kMaxFileBytes);
    EXPECT_EQ(File().substr(0, 3), "\xEF\xBB\xBF") << "the new file starts with the mark";
}

TEST_F(LogCatcherTest, CredentialsAreNeverWritten) {
    // Each pair is a line and its expected form. The key may be the tail of a longer name, as in
    // accessToken, and be followed by an equals sign or a colon, with quotes or spaces. Only the
    // value is replaced: it ends at a space, an ampersand or the closing quote, and the text after
    // it survives. The last line has no key with a value and must come back unchanged.
    for (auto [line, kept] : {std::pair{"login token=abc123 ok", "login token=*** ok"},
                              {"url ?accessToken=q1&x=2", "url ?accessToken=***&x=2"},
                              {"{\"password\": \"秘密\", \"user\": \"u\"}", "{\"password\": \"***\", \"user\": \"u\"}"},
                              {"api_key: K-9 sent", "api_key: *** sent"},
                              {"no secrets here", "no secrets here"}})
        EXPECT_EQ(LogCatcher::Redacted(line), kept) << line;
    Start(true);
    // Repeats the check through the engine's log, to show that the masking is applied on the way
    // to the file and not only when called directly.
    engine::Debug::Log("sign in with password=hunter2");
    EXPECT_EQ(File().find("hunter2"), std::string::npos);
}
