// The framework's calls into the layers above without those layers: each
// call does what the framework does alone, and each missing service is
// named once in the log.
#include "framework/mvc/Services.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"

using namespace framework;

namespace {

// Empties a service's slot for the test and puts the earlier one back.
template <class I>
struct Without {
    engine::ScopedService<I> slot{nullptr};
};

}  // namespace

TEST(Services, WithoutTheLayersAboveTheFallbacksHoldAndEachGapIsLoggedOnce) {
    Without<IMessageBox> a;
    Without<INoticeService> b;
    Without<IConfirmDialog> c;
    Without<IErrorCodeTable> d;
    Without<ISessionValues> e;
    Without<IFeatureSwitches> f;
    Without<IGameSettings> g;
    Without<IRouteLookup> h;
    Without<IResourceLists> i;
    engine::test::LogCapture log;

    for (int round = 0; round < 2; ++round) {
        MessageBoxRequest box;
        box.message = "lost";
        services::ShowMessageBox(box);
        services::ShowNotice("hello");
        ConfirmDialogRequest dialog;
        dialog.message = "sure?";
        services::ShowConfirmDialog(dialog);
        EXPECT_FALSE(services::IsSilentCode(-1002));
        EXPECT_EQ(services::ErrorCodeText(-7), "-7");
        services::SetSessionText(14, std::string("x"));
        EXPECT_EQ(services::SessionText(14), std::nullopt);
        EXPECT_EQ(services::SessionInt(26), 0);
        EXPECT_FALSE(services::DialogWindowEnabled());
        EXPECT_EQ(services::GuideLevelThreshold(), 0);
        EXPECT_FALSE(services::HasGameSettings());
        EXPECT_TRUE(services::MusicSwitchOn());
        EXPECT_TRUE(services::EffectsSwitchOn());
        EXPECT_EQ(services::RouteClassTable(), (std::array<int32_t, 4>{}));
        EXPECT_FALSE(services::HasResourceLists());
    }
    // The fallback lines, as the end-to-end runs read them: every time.
    EXPECT_EQ(log.Count(engine::LogType::Log, "message box: lost"), 2);
    EXPECT_EQ(log.Count(engine::LogType::Log, "notice: hello"), 2);
    EXPECT_EQ(log.Count(engine::LogType::Log, "confirm dialog: sure?"), 2);
    // The gaps: once each.
    for (const char* name : {"framework::IMessageBox", "framework::INoticeService", "framework::IConfirmDialog",
                             "framework::IErrorCodeTable", "framework::ISessionValues", "framework::IFeatureSwitches",
                             "framework::IGameSettings", "framework::IRouteLookup", "framework::IResourceLists"}) {
        EXPECT_EQ(log.Count(engine::LogType::Log, std::string("service ") + name + " is not installed"), 1) << name;
    }
}

TEST(Services, TheFrameworksOwnEffectsAreUsedSilentlyWhenNoneIsInstalled) {
    Without<IFrameworkEffects> none;
    engine::test::LogCapture log;
    services::GameLog("one line");
    EXPECT_NE(dynamic_cast<FrameworkEffects*>(&services::Effects()), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "one line"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "is not installed"), 0);
}
