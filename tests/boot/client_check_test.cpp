// The client version check and the loading window's model and mediator.
#include <filesystem>

#include <gtest/gtest.h>

#include "boot/ClientUpdateCheck.h"
#include "boot/LoadingModel.h"
#include "boot/SafeFiles.h"
#include "boot/VersionChecker.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "framework/mvc/Mvc.h"

namespace fs = std::filesystem;
using namespace boot;

TEST(ClientCheck, Decisions) {
    struct Case {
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

TEST(ClientCheck, VersionTextsLinksAndSaving) {
    EXPECT_EQ(ReadShippedClientVersion("x\ny\nclient:42\n", ":"), 42);
    EXPECT_EQ(ReadShippedClientVersion("x\ny\n", ":"), -1);
    EXPECT_EQ(ReadShippedClientVersion("x\ny\nnone\n", ":"), -1);
    struct Case {
        const char* os;
        bool secure;
    } os[] = {{"7.0", false}, {"7.1", true}, {"8.0", true}, {"10.3", true}, {"1.2", true}, {"6.9", false}, {"", false}};
    for (auto c : os) EXPECT_EQ(UsesSecureUpdateLink(c.os), c.secure) << c.os;
    EXPECT_EQ(UpdateLink("http://host/p", "8.0"), "https://host/p");
    EXPECT_EQ(UpdateLink("http://host/p", "7.0"), "http://host/p");

    fs::path p = fs::temp_directory_path() / ("boot_client_version_" + std::to_string(::getpid()));
    EXPECT_FALSE(SaveClientVersion(p.string(), 1, 2, 3));  // only an existing file
    engine::AtomicWriteFile(p.string(), "123456789\nold second line\n");
    ASSERT_TRUE(SaveClientVersion(p.string(), 7, 12, 3));
    EXPECT_EQ(ReadWholeFile(p.string()), "12\n");  // truncated, not written over the start
    fs::remove(p);
}

TEST(ClientCheck, ThePromptOffersTheLinkAndNeverAPackage) {
    struct Boxes final : framework::IMessageBox {
        std::vector<framework::MessageBoxRequest> shown;
        void Show(const framework::MessageBoxRequest& r) override { shown.push_back(r); }
    } boxes;
    engine::ScopedService<framework::IMessageBox> slot(&boxes);
    ShowClientUpdatePrompt("https://example.invalid/update", {}, {});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].message.find("https://example.invalid/update"), std::string::npos);
    EXPECT_EQ(boxes.shown[0].kind, 2);
}

TEST(LoadingModel, TicksButtonsAndSpeed) {
    LoadingModel m;
    auto t = m.OnProgressTick(99.99f, "P");
    EXPECT_FALSE(t.stop);
    EXPECT_EQ(t.barValue, 99);
    EXPECT_EQ(t.status, std::string("P0") + kSpeedUnitText + "99%");
    m.SampleSpeed(300);
    m.SampleSpeed(420);
    EXPECT_EQ(m.speed(), 120);
    auto over = m.OnProgressTick(130.5f, "P");
    EXPECT_EQ(over.barValue, 130);
    EXPECT_NE(over.status.find("100%"), std::string::npos);
    EXPECT_FALSE(over.stop);
    auto done = m.OnProgressTick(100.0f, "P");
    EXPECT_TRUE(done.stop);
    EXPECT_EQ(m.speed(), 0);

    LoadingFlowState running{true, false}, finished{false, true};
    EXPECT_FALSE(m.SetEnterEnabled(1, running));
    EXPECT_TRUE(m.SetEnterEnabled(1, finished));
    EXPECT_FALSE(m.SetEnterEnabled(0, finished));
    m.SetEnterEnabled(1, running);
    auto b = m.Refresh(finished);
    EXPECT_TRUE(b.enterActive);
    EXPECT_FALSE(b.startActive);
    EXPECT_EQ(b.barValue, 100);
    EXPECT_EQ(m.Refresh(running).startCaption, LoadingButtons::StartCaption::Downloading);
    EXPECT_EQ(m.Refresh(LoadingFlowState{}).startCaption, LoadingButtons::StartCaption::Start);
}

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
    framework::Notification wrongBody(kLoadingEnterEnabled.Name(), engine::Value(std::string("1")));
    framework::Notification other("Other");
    m.HandleNotification(enable);
    m.HandleNotification(refresh);
    m.HandleNotification(wrongBody);
    m.HandleNotification(other);
    EXPECT_EQ(view.enabled, std::vector<int32_t>{1});
    EXPECT_EQ(view.refreshes, 1);
}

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
    EXPECT_EQ(ChannelFolderFor(mapping, "11", "", "1.2.0"), std::nullopt);
    EXPECT_EQ(ChannelFolderFor(mapping, "12", "/set", "1.3.0"), "/gamma");
    EXPECT_EQ(ChannelFolderFor(mapping, "12", "", "9.9"), std::nullopt);
    EXPECT_EQ(ChannelFolderFor(mapping, "13", "", "1.2.0"), std::nullopt);  // refused name
    EXPECT_EQ(ChannelFolderFor(mapping, "14", "", "1.2.0"), "/first");
    EXPECT_EQ(RemoteVersionFromFile("a\nb\nres=17\n"), 17);
    EXPECT_EQ(RemoteVersionFromFile("a\nb\nres\n"), std::nullopt);
    EXPECT_EQ(RemoteVersionFromFile("a\n"), std::nullopt);
    EXPECT_FALSE(PackagesNeeded(std::nullopt, 5, 5));
    EXPECT_TRUE(PackagesNeeded(4, 9, 6));
    EXPECT_FALSE(PackagesNeeded(6, 1, 6));
}
