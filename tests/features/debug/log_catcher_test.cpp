// The log catcher: off until started; engine lines queued and appended once
// a frame (a new file with the byte-order mark, one run per file), errors
// to the screen list with their context, a screen list of at most 21, the
// joined text of several values, no file without the write switch, failed
// writes kept for the next flush and passed on, and credentials never
// written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/render/Gui.h"
#include "features/RegisterTypes.h"
#include "features/debug/DebugNames.h"
#include "features/debug/DebugWindow.h"
#include "features/debug/LogCatcher.h"
#include "framework/connection/MessageHub.h"

using features::LogCatcher;
namespace fs = std::filesystem;

namespace {

// LogCatcher keeps its queue, screen list and log callback in static state shared by all catchers,
// so the fixture resets it before and after each test. Files go to a directory of this process,
// which keeps parallel test processes from touching each other's log.
class LogCatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        dir_ = fs::path(::testing::TempDir()) / ("log_catcher_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::Application::SetIsPlaying(true);
        LogCatcher::ResetForTests();
    }
    void TearDown() override {
        // The handle is dropped and the engine shut down before the static state is reset, so no
        // catcher is still at work when its state goes.
        catcher_ = {};
        engine::test::Shutdown();
        LogCatcher::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(dir_);
    }
    LogCatcher& Start(bool write) {
        catcher_ = engine::GameObject::Create("catcher")->AddComponent<LogCatcher>();
        catcher_->Init(write);
        return *catcher_;
    }
    // Binary mode keeps the byte-order mark and line ends as they are on disk. A file that cannot
    // be opened reads as an empty string.
    std::string File(const std::string& suffix = "") const {
        std::ifstream in(LogCatcher::LogPath() + suffix, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    engine::Handle<LogCatcher> catcher_;
};

}  // namespace

TEST_F(LogCatcherTest, NothingIsKeptBeforeTheStart) {
    LogCatcher::Log("早");
    engine::Debug::LogError("before");
    EXPECT_TRUE(LogCatcher::ScreenLines().empty());
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath()));
    // Flushing without a start has nothing to write and must not throw.
    LogCatcher::FlushToFile();
}

TEST_F(LogCatcherTest, LinesGoToTheFileOnceAFrameAndErrorsToTheScreen) {
    // This stands in for an earlier run's log; Init with the write switch deletes it before any
    // new line is written.
    std::ofstream(LogCatcher::LogPath()) << "last run\n";
    LogCatcher& catcher = Start(true);
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath())) << "the old run's file is gone";
    engine::Debug::LogWarning("a warning");
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath())) << "queued until the frame's flush";
    catcher.Update();
    EXPECT_EQ(File(),
              "\xEF\xBB\xBF"
              "a warning\n");
    // A warning goes to the file only; the screen list takes errors.
    EXPECT_TRUE(LogCatcher::ScreenLines().empty());
    engine::Debug::Write(engine::LogType::Error, "an error", "the context");
    LogCatcher::FlushToFile();
    // The second flush appends, so the mark stands once at the head of the file. The context goes
    // to the screen list but not into the file.
    EXPECT_EQ(File(),
              "\xEF\xBB\xBF"
              "a warning\nan error\n");
    EXPECT_EQ(LogCatcher::ScreenLines(), (std::vector<std::string>{"an error", "the context"}));
}

TEST_F(LogCatcherTest, TheScreenListKeepsTwentyOneLinesOfJoinedValues) {
    Start(false);
    LogCatcher::Log({engine::Value(int32_t{1}), engine::Value("x"), engine::Value(2.5)});
    // The values are joined with single spaces.
    EXPECT_EQ(LogCatcher::ScreenLines().back(), "1 x 2.5");
    for (int i = 0; i < 30; ++i) LogCatcher::Log("line " + std::to_string(i));
    EXPECT_EQ(LogCatcher::ScreenLines().size(), 21u);
    EXPECT_EQ(LogCatcher::ScreenLines().front(), "line 9");
    engine::Debug::LogError("not written");
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath())) << "no file without the write switch";
}

TEST_F(LogCatcherTest, ASecondStartTakesTheLogCallbackOverFromTheFirst) {
    Start(false);
    auto second = engine::GameObject::Create("second")->AddComponent<LogCatcher>();
    second->Init(false);
    engine::Debug::Write(engine::LogType::Error, "once", "here");
    EXPECT_EQ(LogCatcher::ScreenLines(), (std::vector<std::string>{"once", "here"})) << "one callback, not two";
    // The first catcher going leaves the second's callback in place.
    engine::Object::DestroyImmediate(catcher_->gameObject());
    engine::Debug::Write(engine::LogType::Error, "twice", "there");
    // Each error adds two entries, its message and its context, so two errors make four. Two
    // callbacks would have made more, and a callback lost with the first catcher would have left
    // two.
    EXPECT_EQ(LogCatcher::ScreenLines().size(), 4u);
}

TEST_F(LogCatcherTest, AFailedWriteKeepsTheLinesAndIsPassedOn) {
    LogCatcher& catcher = Start(true);
    // The folder is made after the start, because Init removes what it finds at this path.
    fs::create_directories(LogCatcher::LogPath());  // a folder where the file goes: no open
    engine::Debug::Log("one");
    engine::Debug::Log("two");
    EXPECT_THROW(catcher.Update(), std::runtime_error);
    EXPECT_THROW(LogCatcher::FlushToFile(), std::runtime_error);
    // Two failed flushes leave the count at two: lines leave the queue only once written, and a
    // retry does not queue them twice.
    EXPECT_EQ(LogCatcher::QueuedLines(), 2u) << "every line waits, none is dropped";
    fs::remove(LogCatcher::LogPath());
    catcher.Update();
    EXPECT_EQ(LogCatcher::QueuedLines(), 0u);
    // The mark is still written, since the file is first created by this successful flush, and the
    // lines keep their order.
    EXPECT_EQ(File(),
              "\xEF\xBB\xBF"
              "one\ntwo\n");
    const std::string big(600 * 1024, 'x');
    engine::Debug::Log(big);
    catcher.Update();
    EXPECT_FALSE(fs::exists(LogCatcher::LogPath() + ".1")) << "the run's file is never moved aside";
    // The size exceeds the big line because the earlier lines are still in the same file.
    EXPECT_GT(fs::file_size(LogCatcher::LogPath()), big.size());
}

TEST_F(LogCatcherTest, AnOldFileThatStaysStopsTheStart) {
    // A folder that is not empty cannot be removed by a plain file delete, so the old log stays in
    // place.
    fs::create_directories(fs::path(LogCatcher::LogPath()) / "inside");  // not deletable as a file
    catcher_ = engine::GameObject::Create("catcher")->AddComponent<LogCatcher>();
    EXPECT_THROW(catcher_->Init(true), std::runtime_error);
    // Init threw before the log callback was set, so this error reaches neither the screen list
    // nor the queue.
    engine::Debug::Write(engine::LogType::Error, "an error", "the context");
    EXPECT_TRUE(LogCatcher::ScreenLines().empty()) << "no log lines are taken";
    EXPECT_EQ(LogCatcher::QueuedLines(), 0u);
}

TEST_F(LogCatcherTest, CredentialsAreNeverWritten) {
    // The key stays readable and its value becomes "***". The value ends at a space, an "&" or the
    // closing quote, so the text after it survives, as "&x=2" does in the second row.
    for (auto [line, kept] : {std::pair{"login token=abc123 ok", "login token=*** ok"},
                              {"url ?accessToken=q1&x=2", "url ?accessToken=***&x=2"},
                              {"{\"password\": \"秘密\", \"user\": \"u\"}", "{\"password\": \"***\", \"user\": \"u\"}"},
                              {"api_key: K-9 sent", "api_key: *** sent"},
                              {"no secrets here", "no secrets here"}})
        EXPECT_EQ(LogCatcher::Redacted(line), kept) << line;
    Start(true);
    // This checks that the masking is applied on the way to the file, not only when Redacted is
    // called directly.
    engine::Debug::Log("sign in with password=hunter2");
    LogCatcher::FlushToFile();
    EXPECT_EQ(File().find("hunter2"), std::string::npos);
}

TEST_F(LogCatcherTest, APayloadThatCannotBeDecodedIsShownOnTheScreen) {
    // Installing the debug services connects the message hub's decode failures to the catcher; the
    // screen shows the error text without the message name.
    features::InstallDebugServices();
    Start(false);
    framework::MessageHub::LogDecodeFailure("Msg0012", "truncated field 2");
    EXPECT_EQ(LogCatcher::ScreenLines(), (std::vector<std::string>{"truncated field 2"}));
}

TEST_F(LogCatcherTest, TheWindowScrollsOverEveryLineOldestFirst) {
    features::RegisterTypes();  // the pass calls OnGUI by name
    LogCatcher& catcher = Start(false);
    for (int i = 0; i < 30; ++i) LogCatcher::Log("line " + std::to_string(i));
    catcher.showWindow = true;
    catcher.windowRect = engine::Rect(10, 10, 300, 200);  // room for a few lines only
    // Runs one GUI pass and returns its labels in drawing order. The items can still be read after
    // the pass is switched off.
    auto pass = [] {
        engine::GuiPass::SetEnabled(true);
        engine::GuiPass::Run();
        engine::GuiPass::SetEnabled(false);
        std::vector<engine::GuiItem> out;
        for (const engine::GuiItem& item : engine::GuiPass::items())
            if (item.kind == engine::GuiItem::Kind::Label) out.push_back(item);
        return out;
    };
    // Every one of the 21 kept lines is drawn, oldest first, in the window's
    // scroll area (the labels beyond the area are cut off when drawn).
    auto labels = pass();
    ASSERT_EQ(labels.size(), 21u);
    EXPECT_EQ(labels.front().text, "line 9");
    EXPECT_EQ(labels.back().text, "line 29");
    EXPECT_TRUE(labels.front().clipped);
    // At 18 units a line, 21 lines need 378, more than the visible area's height, so the list has
    // to scroll.
    EXPECT_LT(labels.front().clip.height, 21 * 18.0f);
    EXPECT_GT(labels.back().rect.yMax(), labels.back().clip.yMax()) << "the newest line lies below the area";
    // Scrolled to the end, the newest line stands inside the area.
    catcher.scrollPosition = engine::Vector2(0, 10000);
    labels = pass();
    // The small margin allows for float rounding where the last line meets the area's lower edge.
    EXPECT_LE(labels.back().rect.yMax(), labels.back().clip.yMax() + 0.01f);
    EXPECT_GE(labels.back().rect.y, labels.back().clip.y);
    EXPECT_LT(catcher.scrollPosition.y, 10000) << "kept within the view";
}
