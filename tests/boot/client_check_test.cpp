// The client version check (its decisions, prompts and the checked client
// package), and the loading window's model and mediator.
#include <filesystem>

#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "boot/ClientUpdateCheck.h"
#include "boot/LoadingModel.h"
#include "boot/ResourceUpdater.h"
#include "boot/SafeFiles.h"
#include "boot/StartupInstaller.h"
#include "boot/VersionChecker.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Files.h"
#include "framework/mvc/Mvc.h"
#include "framework/text/Texts.h"
#include "platform/UIApplication.h"
#include "ui/overlays/LoadingOverlay.h"

namespace fs = std::filesystem;
using namespace boot;

// Runs the bare comparison without files or boxes. The local version goes in by reference, so each
// row checks two results: the decision, and the number left in the variable.
TEST(ClientCheck, Decisions) {
    struct Case {
        // `a` is the local version, `b` the server's, `c` the shipped one and `info` the client's
        // own number, which matters when `a` is -1. In the row {-1, 5, 4, 6} the local version
        // becomes 6, which is newer than 5, so the check continues; with `info` at -1 too it
        // stops.
        int64_t a, b, c, info;
        bool store;
        ClientDecision want;
        int64_t aAfter;
    } cases[] = {
        {0, 9, 1, 0, false, ClientDecision::Continue, 0},      // a = 0 always continues
        {5, 4, 0, 0, false, ClientDecision::Continue, 5},      // newer than the server's
        {3, 5, 5, 0, false, ClientDecision::Continue, 3},      // shipped one is current
        {5, 5, 4, 0, false, ClientDecision::UpdatePrompt, 5},  // equality is not enough
        {3, 5, 4, 0, true, ClientDecision::StorePrompt, 3},   {3, 5, 4, 0, false, ClientDecision::UpdatePrompt, 3},
        {-1, 5, 4, 6, false, ClientDecision::Continue, 6},  // takes the client's own version
        {-1, 5, 4, -1, false, ClientDecision::Stop, -1},      {2, -1, 0, 0, false, ClientDecision::Stop, 2},
    };
    for (auto c : cases) {
        int64_t a = c.a;
        EXPECT_EQ(CompareClientVersions(a, c.b, c.c, c.info, c.store), c.want) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(a, c.aAfter);
    }
}

// The shipped version is read from the third line, after the separator, and a local number below 1
// is then replaced by it. Both numbers are in-out parameters, so the rows also fix what a failed
// or partial read leaves behind.
TEST(ClientCheck, ShippedVersionTexts) {
    struct Case {
        const char* text;
        int64_t local;
        bool ok;
        int64_t shipped, localAfter;
    } cases[] = {
        {"x\ny\nclient=42\n", 0, true, 42, 42},  // a local number below 1 takes the shipped one
        {"x\ny\nclient=42\n", 7, true, 42, 7},
        {"x\ny", 7, true, 7, 7},                 // fewer than three lines: the shipped one is the local one
        {"x\ny\nnone\n", 0, true, 3, 3},         // no separator: the shipped version stays
        {"x\ny\nclient=abc\n", 0, false, 3, 0},  // no number: the check stops
    };
    for (const auto& c : cases) {
        // Starting from 3, a number found in none of the texts, shows whether the shipped version
        // was written: "none" leaves 3 and a local 0 takes it over, while "client=abc" leaves both
        // numbers as they were.
        int64_t shipped = 3, local = c.local;
        EXPECT_EQ(ReadShippedClientVersion(c.text, "=", shipped, local), c.ok) << c.text;
        EXPECT_EQ(shipped, c.shipped) << c.text;
        EXPECT_EQ(local, c.localAfter) << c.text;
    }
}

// Covers the helpers that need no engine frames: the link for the system version, the saved
// version file, and the comparison of package bytes with the expected size and hash.
TEST(ClientCheck, UpdateLinksSavingAndPackageChecks) {
    struct Case {
        const char* os;
        bool secure;
    } os[] = {{"7.0", false}, {"7.1", true}, {"8.0", true}, {"10.3", true}, {"1.2", true}, {"6.9", false}, {"", false}};
    // The rule is no plain numeric threshold: "1.2" is below "7.1" and still gets the secure link,
    // while "7.0", "6.9" and an empty version do not.
    for (auto c : os) EXPECT_EQ(UsesSecureUpdateLink(c.os), c.secure) << c.os;
    // With the secure link, http becomes https and the .ipa ending becomes .plist, since
    // itms-services loads a manifest rather than the package. The last argument ends up behind
    // ?t=.
    EXPECT_EQ(UpdateLink("http://host/package/full/vrtk_client_10000.ipa", "8.0", 42),
              "itms-services://?action=download-manifest&url=https://host/package/full/vrtk_client_10000.plist?t=42");
    // Below 7.1 the address is passed on with its http scheme; an .apk ending stays as it is.
    EXPECT_EQ(UpdateLink("http://host/p/c.apk", "7.0", 1),
              "itms-services://?action=download-manifest&url=http://host/p/c.apk?t=1");

    // The process id keeps parallel runs apart. No file exists under this name yet, which the
    // first save depends on to fail.
    fs::path p = fs::temp_directory_path() / ("boot_client_version_" + std::to_string(::getpid()));
    EXPECT_FALSE(SaveClientVersion(p.string(), 1, 2, 3));  // only an existing file
    // The old content is longer than the new on purpose, so that leftover bytes would show.
    engine::AtomicWriteFile(p.string(), "123456789\nold second line\n");
    ASSERT_TRUE(SaveClientVersion(p.string(), 7, 12, 3));
    // Truncated: "12" written over the start would read 123456789.
    EXPECT_EQ(ReadWholeFile(p.string()), "12\n");
    fs::remove(p);

    const std::string package = "client package bytes";
    // A view of the bytes in `package`, not a copy; the string has to outlive it.
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(package.data()), package.size());
    const std::string hash = ContentHash(package);
    // Size and hash must both match. A size of -1 with the right hash is refused, and an empty
    // hash matches nothing rather than everything.
    struct Check {
        int64_t size;
        std::string hash;
        bool ok;
    } checks[] = {{int64_t(package.size()), hash, true},
                  {int64_t(package.size()) + 1, hash, false},
                  {int64_t(package.size()), ContentHash(std::string_view("other")), false},
                  {int64_t(package.size()), "", false},
                  {-1, hash, false}};
    for (const auto& c : checks) EXPECT_EQ(PackageMatches(bytes, c.size, c.hash), c.ok) << c.size << " " << c.hash;
}

namespace {

// Keeps the requests with their callbacks, so a test presses a button by calling `confirm` or
// `cancel` on the stored request.
struct Boxes final : framework::IMessageBox {
    std::vector<framework::MessageBoxRequest> shown;
    void Show(const framework::MessageBoxRequest& r) override { shown.push_back(r); }
};

// The client check on a start-up object with the resource updater beside
// it, on engine frames; the shipped client version is 4.
class ClientCheckRun : public ::testing::Test {
protected:
    // The folder name carries the process id and the test's name, so that tests do not share
    // files. Engine and start-up state are reset before the paths are set, because both are static
    // and may hold values of an earlier test.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("boot_client_check_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        engine::test::Reset();
        StartupState::Reset();
        StartupState::SetDownloadRoot((dir_ / "root").string());
        test::WriteFile(dir_ / "app" / "Raw" / clientcheck::kShippedVersionFile, "client\ntest\nclient=4\n");
        engine::Application::SetDataPath((dir_ / "app").string());
        session_.SetText(SessionFields::kNetworkState, std::string("mobile"));
        RegisterInstallerTypes();
    }
    // Puts back what outlives the fixture: the start-up state, the overlay, the data path and the
    // quit request. The folder goes last, after the engine that may use its files has been shut
    // down.
    void TearDown() override {
        StartupState::Reset();
        ui::LoadingOverlay::ResetForTests();
        engine::test::Shutdown();
        engine::Application::SetDataPath("");
        engine::Application::ClearQuitRequest();
        fs::remove_all(dir_);
    }
    // Runs the check with the local file's text and the server's client version.
    engine::Handle<ClientUpdateCheck> Check(const std::string& local, int64_t server) {
        auto go = engine::GameObject::Create("Start");
        auto updater = go->AddComponent<ResourceUpdater>();
        // An empty bundle name means the updater has no box atlas to load; the test tree contains
        // none.
        updater->atlasBundle = "";
        auto check = go->AddComponent<ClientUpdateCheck>();
        engine::test::Step(1);
        // Writing the file also creates the download root. File and server version have to be in
        // place before LoadLocalVersion, which starts the comparison.
        test::WriteFile(dir_ / "root" / clientcheck::kLocalVersionFile, local);
        StartupState::ClientVersion = server;
        check->LoadLocalVersion();
        // The check runs over several engine frames. The callers read its decision after this
        // fixed number, so a check that takes longer would be seen unfinished.
        for (int i = 0; i < 30; ++i) engine::test::Step(1);
        return check;
    }
    fs::path dir_;
    test::Session session_;
    // Installed when the fixture is constructed, so the services are there in SetUp and still in
    // TearDown. Each slot is declared after the object it points to and is therefore released
    // before it.
    engine::ScopedService<framework::ISessionValues> sessionSlot_{&session_};
    Boxes boxes_;
    engine::ScopedService<framework::IMessageBox> boxSlot_{&boxes_};
};

}  // namespace

// Takes the decisions through the whole component: the local file is read, compared with the
// server's number and the shipped 4, and saved again, and a prompt appears as a message box.
TEST_F(ClientCheckRun, AnUpToDateClientGoesOnAndAnOldOneIsAskedToUpdate) {
    struct Case {
        const char* name;
        const char* local;
        int64_t server;
        int32_t platform;
        ClientDecision want;
        const char* message;  // the box's built-in text key; nullptr: no box
        // A local 0 is below 1 and takes the shipped 4; with the server also at 4 the client goes
        // on and "4" is saved. A prompt leaves the number in the file unchanged.
        const char* saved;    // the local file afterwards
    } cases[] = {
        {"shipped one is current", "0\n", 4, 0, ClientDecision::Continue, nullptr, "4\n"},
        {"newer than the server's", "9\n", 5, 0, ClientDecision::Continue, nullptr, "9\n"},
        {"equal is not enough", "5\n", 5, 0, ClientDecision::UpdatePrompt, clientcheck::kUpdateMessageKey, "5\n"},
        {"older, store platform", "2\n", 5, 10042, ClientDecision::StorePrompt, clientcheck::kStoreMessageKey, "2\n"},
        {"older elsewhere", "2\n", 5, 10000, ClientDecision::UpdatePrompt, clientcheck::kUpdateMessageKey, "2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder collects over all rows, so it is emptied before each; the count of one box
        // below depends on it.
        boxes_.shown.clear();
        // -1 marks the updater as not run: it stays after a prompt and becomes 0 once the updater
        // has been restarted.
        StartupState::LocalVersion = -1;
        // Set before the check runs, since the platform chooses between the store prompt and the
        // update prompt for the same versions, as the last two rows show.
        session_.ints[SessionFields::kPlatform] = c.platform;
        auto check = Check(c.local, c.server);
        EXPECT_EQ(check->decision(), c.want);
        EXPECT_EQ(ReadWholeFile((dir_ / "root" / clientcheck::kLocalVersionFile).string()), c.saved);
        // Going on restarts the resource updater (it reads its version file).
        EXPECT_EQ(StartupState::LocalVersion, c.want == ClientDecision::Continue ? 0 : -1);
        if (!c.message) {
            EXPECT_TRUE(boxes_.shown.empty());
        } else {
            // An assertion rather than an expectation, because the next line indexes the list and
            // would read past its end if no box came.
            ASSERT_EQ(boxes_.shown.size(), 1u);
            const auto& box = boxes_.shown[0];
            EXPECT_EQ(box.message, framework::BuiltinText::Get(c.message));
            EXPECT_EQ(box.kind, 2);
            EXPECT_EQ(box.confirmText, framework::BuiltinText::Get(clientcheck::kOkKey));
            EXPECT_EQ(box.secondText, framework::BuiltinText::Get(clientcheck::kCancelKey));
            // Cancel quits.
            box.cancel();
            EXPECT_TRUE(engine::Application::quitRequested());
            // The request is static; left set, it would make the next row's cancel check pass
            // without a cancel.
            engine::Application::ClearQuitRequest();
        }
        engine::Object::Destroy(check->gameObject());
        engine::test::Step(1);
        // The package name is static and outlives the destroyed object, so a name changed in one
        // row would otherwise carry over into the next.
        StartupState::PackageFileName = StartupState::kPackageFileName;
    }
}

// A local version file that does not read as a number (a cut write, a disk
// fault) is kept aside under a name of its own and made again with the
// default: the check goes on as with a new file, and the next start reads
// the number it saved.
TEST_F(ClientCheckRun, ADamagedLocalVersionIsSetAsideAndTheCheckGoesOn) {
    session_.ints[SessionFields::kPlatform] = 0;
    // Letters only, an empty file, an empty first line before a number, digits with letters behind
    // them, and bytes that are no text. "\n7\n" shows that a number on the second line does not
    // count, and "12abc" that leading digits are not accepted as 12.
    for (const char* damaged : {"x\n", "", "\n7\n", "12abc\n", "\xff\xfe\n"}) {
        // PrintToString escapes line breaks and raw bytes, so the trace stays readable for such
        // inputs.
        SCOPED_TRACE(testing::PrintToString(std::string(damaged)));
        // Clears the copies set aside by the previous input; otherwise the list below would hold
        // more than one.
        fs::remove_all(dir_ / "root");
        StartupState::LocalVersion = -1;
        // Server and shipped version are both 4, so once the damaged text is replaced the check
        // can go on, and 4 is what it saves.
        auto check = Check(damaged, 4);
        EXPECT_EQ(check->decision(), ClientDecision::Continue);
        EXPECT_EQ(ReadWholeFile((dir_ / "root" / clientcheck::kLocalVersionFile).string()), "4\n");
        // The resource updater was started again (it read its version file).
        EXPECT_EQ(StartupState::LocalVersion, 0);
        std::vector<std::string> aside;
        // Searching backwards from position 0 matches at the start of the name only. What follows
        // ".unreadable-" is left open, as the test does not depend on it.
        for (const auto& e : fs::directory_iterator(dir_ / "root"))
            if (e.path().filename().string().rfind(std::string(clientcheck::kLocalVersionFile) + ".unreadable-", 0) ==
                0)
                aside.push_back(ReadWholeFile(e.path().string()).value_or("(unreadable)"));
        // Exactly one copy, holding the damaged bytes unchanged.
        EXPECT_EQ(aside, std::vector<std::string>{damaged});
        engine::Object::Destroy(check->gameObject());
        engine::test::Step(1);
        StartupState::PackageFileName = StartupState::kPackageFileName;
    }
}

// Follows the prompt's confirm button: equal versions with an older shipped one (5, 5 and 4) bring
// up the box, and confirming it opens one address built from the package name.
TEST_F(ClientCheckRun, TheUpdatePromptOpensThePackagesUpdateAddress) {
    session_.ints[SessionFields::kPlatform] = 0;
    auto check = Check("5\n", 5);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    // The application object is shared by the whole process and may already list addresses, so the
    // tests compare counts instead of expecting an empty list.
    const size_t before = platform::UIApplication::sharedApplication().openedURLs().size();
    boxes_.shown[0].confirm();
    auto opened = platform::UIApplication::sharedApplication().openedURLs();
    ASSERT_EQ(opened.size(), before + 1);
    const std::string& url = opened.back();
    EXPECT_EQ(url.rfind(clientcheck::kUrlHead, 0), 0u) << url;
    // The package's name: the configured name, the platform's tag, the iPhone's ending made the manifest's.
    EXPECT_NE(url.find(std::string(clientcheck::kPackagePathB) + StartupState::kPackageFileName + "_0" +
                       clientcheck::kReplacementEnding + clientcheck::kUrlTail),
              std::string::npos)
        << url;
}

// Downloads one package against different expected sizes and hashes. Only a full match leaves a
// file, opens it and asks the application to quit; a mismatch leaves no file and puts the failure
// text on the loading overlay.
TEST_F(ClientCheckRun, APackageIsStoredAndHandedOverOnlyWhenItMatchesTheVersionFile) {
    const std::string package = "the new client";
    test::WriteFile(dir_ / "server" / "client.ipa", package);
    // A file address lets the download run without a server.
    const std::string address = "file://" + (dir_ / "server" / "client.ipa").string();
    // The row with size -1 and no hash stands for a version file that names neither: the package
    // is then refused, not taken unchecked.
    struct Case {
        const char* name;
        int64_t size;
        std::string hash;
        bool stored;
    } cases[] = {
        {"matches", int64_t(package.size()), ContentHash(package), true},
        {"another hash", int64_t(package.size()), ContentHash(std::string_view("other")), false},
        {"another size", int64_t(package.size()) - 1, ContentHash(package), false},
        {"nothing to check against", -1, "", false},
    };
    // Local 9 against the server's 5 continues without a prompt, which leaves a finished check
    // whose object can run the download coroutine for every row.
    auto check = Check("9\n", 5);
    const std::string stored = StartupState::DownloadRoot() + "/" + StartupState::PackageFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the package stored by an earlier row, so that its existence speaks for this row
        // alone.
        fs::remove(stored);
        // The expected size and hash are static start-up state that the download compares with, so
        // they are set before the coroutine starts.
        StartupState::PackageSize = c.size;
        StartupState::PackageHash = c.hash;
        const size_t before = platform::UIApplication::sharedApplication().openedURLs().size();
        // DownloadPackage is a coroutine and advances with the engine's frames; the loop below
        // gives it 40 to finish.
        check->StartCoroutine(check->DownloadPackage(address));
        for (int i = 0; i < 40; ++i) engine::test::Step(1);
        EXPECT_EQ(fs::exists(stored), c.stored);
        auto opened = platform::UIApplication::sharedApplication().openedURLs();
        EXPECT_EQ(opened.size(), before + (c.stored ? 1 : 0));
        if (c.stored) {
            EXPECT_EQ(opened.back(), stored);
            EXPECT_TRUE(engine::Application::quitRequested());
            engine::Application::ClearQuitRequest();
        } else {
            EXPECT_EQ(ui::LoadingOverlay::Instance()->message,
                      framework::BuiltinText::Get(clientcheck::kPackageFailedKey));
        }
    }
    // A stored package changed after its check is not handed over.
    StartupState::PackageSize = int64_t(package.size());
    StartupState::PackageHash = ContentHash(package);
    // The replacement is as long as the real package, 14 bytes, so the size still matches and only
    // the hash can reveal the change.
    test::WriteFile(stored, "swapped bytes!");
    const size_t before = platform::UIApplication::sharedApplication().openedURLs().size();
    // Called directly, without a new download, so the refusal comes from a second comparison made
    // at the handover.
    ClientUpdateCheck::InstallPackage();
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().size(), before);
    EXPECT_FALSE(engine::Application::quitRequested());
}

// Membership is read from the session's platform number at each call, so changing the number is
// enough to test the next one.
TEST(StartupStateSets, PlatformSetA) {
    test::Session session;
    engine::ScopedService<framework::ISessionValues> slot(&session);
    // The set is a list with gaps, not a range: 10029, 10030 and 10038 lie between members and are
    // expected to be outside it below.
    for (int32_t p : {10012, 10020, 10021, 10023, 10025, 10026, 10027, 10028, 10031, 10032, 10033,
                      10034, 10035, 10036, 10037, 10039, 10040, 10041, 10042, 10043, 10044}) {
        session.ints[SessionFields::kPlatform] = p;
        EXPECT_TRUE(StartupState::IsPlatformSetA()) << p;
    }
    // Set B's own members are not in it.
    for (int32_t p : {0, 10000, 10002, 10003, 10005, 10029, 10030, 10038, 10045}) {
        session.ints[SessionFields::kPlatform] = p;
        EXPECT_FALSE(StartupState::IsPlatformSetA()) << p;
    }
}

// Drives one model through a whole download, so the order matters: later expectations rest on the
// speed samples and ticks before them.
TEST(LoadingModel, TicksButtonsAndSpeed) {
    LoadingModel m;
    // The value is cut, not rounded: 99.99 shows 99, so the bar does not look finished before the
    // end. The 0 in the status is the speed, as nothing has been sampled yet.
    auto t = m.OnProgressTick(99.99f, "P");
    EXPECT_FALSE(t.stop);
    EXPECT_EQ(t.barValue, 99);
    EXPECT_EQ(t.status, std::string("P0") + kSpeedUnitText + "99%");
    // The samples are running totals and the speed is their difference: 420 - 300 = 120.
    m.SampleSpeed(300);
    m.SampleSpeed(420);
    EXPECT_EQ(m.speed(), 120);
    // Above 100 the bar keeps the whole number, 130, while the text is capped at 100%. It does not
    // stop the ticks either; a value of exactly 100 does so below, and that also sets the speed
    // back to 0.
    auto over = m.OnProgressTick(130.5f, "P");
    EXPECT_EQ(over.barValue, 130);
    EXPECT_NE(over.status.find("100%"), std::string::npos);
    EXPECT_FALSE(over.stop);
    auto done = m.OnProgressTick(100.0f, "P");
    EXPECT_TRUE(done.stop);
    EXPECT_EQ(m.speed(), 0);

    LoadingFlowState running{true, false}, finished{false, true};
    // Enabling takes both the value 1 and a finished flow; either one alone gives false.
    EXPECT_FALSE(m.SetEnterEnabled(1, running));
    EXPECT_TRUE(m.SetEnterEnabled(1, finished));
    EXPECT_FALSE(m.SetEnterEnabled(0, finished));
    // Asked for while the flow still runs, yet the refresh with the finished flow shows the enter
    // button and hides the start button.
    m.SetEnterEnabled(1, running);
    auto b = m.Refresh(finished);
    EXPECT_TRUE(b.enterActive);
    EXPECT_FALSE(b.startActive);
    EXPECT_EQ(b.barValue, 100);
    // With the flow not finished the caption depends on whether it is running: Downloading if so,
    // Start for a default state.
    EXPECT_EQ(m.Refresh(running).startCaption, LoadingButtons::StartCaption::Downloading);
    EXPECT_EQ(m.Refresh(LoadingFlowState{}).startCaption, LoadingButtons::StartCaption::Start);
}

// Calls the mediator directly with a recording view, so no notification has to travel through the
// framework.
TEST(LoadingModel, TheMediatorPassesItsTwoNotifications) {
    struct View final : ILoadingView {
        std::vector<int32_t> enabled;
        int refreshes = 0;
        void SetEnterEnabled(int32_t v) override { enabled.push_back(v); }
        void Refresh() override { ++refreshes; }
    } view;
    LoadingMediator m(&view);
    EXPECT_EQ(m.ListNotificationInterests(),
              (std::vector<std::string>{kLoadingEnterEnabled.Name(), kUpdateRefresh.Name()}));
    framework::Notification enable(kLoadingEnterEnabled.Name(), engine::Value(int32_t(1)));
    framework::Notification refresh(kUpdateRefresh.Name());
    // The right name with a string body: it has to be ignored, not converted to 1, so the view
    // still records a single call.
    framework::Notification wrongBody(kLoadingEnterEnabled.Name(), engine::Value(std::string("1")));
    framework::Notification other("Other");
    m.HandleNotification(enable);
    m.HandleNotification(refresh);
    m.HandleNotification(wrongBody);
    m.HandleNotification(other);
    EXPECT_EQ(view.enabled, std::vector<int32_t>{1});
    EXPECT_EQ(view.refreshes, 1);
}

// Each mapping row is a channel, a folder and optionally a client version. The arguments after the
// mapping are the channel, the folder already set and the client's version; the result gains a
// leading slash, and nullopt means that the folder stays as it is.
TEST(VersionCheck, ChannelFolderMapping) {
    const char* mapping =
        "10,alpha\n"
        "11,none\n"
        "12,beta,1.2.0\n"
        "12,gamma,1.3.0\n"
        "13,../evil\n"
        "14,first\n"
        "14,second\n"
        "bad line\n";
    EXPECT_EQ(ChannelFolderFor(mapping, "10", "", "1.2.0"), "/alpha");
    EXPECT_EQ(ChannelFolderFor(mapping, "10", "/set", "1.2.0"), std::nullopt);  // a folder is set already
    // The word "none" in the folder column means no folder, not a folder of that name.
    EXPECT_EQ(ChannelFolderFor(mapping, "11", "", "1.2.0"), std::nullopt);
    // A row with a version applies to that version only, and it replaces a folder already set,
    // unlike the plain row for channel 10. Version 1.3.0 skips the 1.2.0 row and gives /gamma; 9.9
    // fits neither row.
    EXPECT_EQ(ChannelFolderFor(mapping, "12", "/set", "1.3.0"), "/gamma");
    EXPECT_EQ(ChannelFolderFor(mapping, "12", "", "9.9"), std::nullopt);
    EXPECT_EQ(ChannelFolderFor(mapping, "13", "", "1.2.0"), std::nullopt);  // refused name
    // With two plain rows for one channel the first one wins.
    EXPECT_EQ(ChannelFolderFor(mapping, "14", "", "1.2.0"), "/first");
    // The number comes from the third line, behind the equals sign; a missing sign or a missing
    // line gives nullopt instead of 0.
    EXPECT_EQ(RemoteVersionFromFile("a\nb\nres=17\n"), 17);
    EXPECT_EQ(RemoteVersionFromFile("a\nb\nres\n"), std::nullopt);
    EXPECT_EQ(RemoteVersionFromFile("a\n"), std::nullopt);
    // An unknown first version needs no packages, whatever the other numbers are. 4 against 9 and
    // 6 needs them, 6 against 1 and 6 does not.
    EXPECT_FALSE(PackagesNeeded(std::nullopt, 5, 5));
    EXPECT_TRUE(PackagesNeeded(4, 9, 6));
    EXPECT_FALSE(PackagesNeeded(6, 1, 6));
}
