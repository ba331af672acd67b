// The external link module's rules: which addresses reach the platform,
// the text window's text choice and its instance handle, and the banner's
// place, timing and release.
#include "features/externallink/ExternalLink.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/externallink/ExternalLinkViews.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "scene/main/SessionGlobals.h"
#include "ui/RegisterTypes.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

// An address passes when it has the scheme http or https in either case, the full "://" and
// something after it, and holds no space or line break. The cases that fail each break at least
// one of these.
TEST(ExternalLinkAddress, OnlyNonEmptyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://game.example.org/a?b=1", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"", false},
        {"https://", false},
        {"http:/example.org", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/;rm\n-rf", false},
        {"--help", false},
    };
    // The address is quoted in the message so that the empty case can be told apart in a failure.
    for (auto [address, openable] : cases)
        EXPECT_EQ(ExternalLinkWindow::IsOpenableAddress(address), openable) << "'" << address << "'";
}

// A reply tells its address by carrying field 2 (tag 18), an empty one too;
// without the field the window keeps the address it has.
TEST(ExternalLinkReply, OnlyACarriedAddressFieldCounts) {
    // The payloads are in the protobuf wire format, where a tag is the field number times 8 plus
    // the wire type: 18 is field 2 with a length, 10 is field 1 with a length, and 8 is field 1 as
    // a number.
    struct Case {
        std::vector<uint8_t> payload;
        bool carried;
    };
    // The walk has to go from field to field. In 10 2 8 1 18 1 'x' the length 2 skips 8 1 and the
    // next tag is 18, so the field is there. In 10 3 18 1 'x' the length 3 covers the 18, which is
    // then reward data. A plain search for the byte 18 would fail the last two cases.
    const Case cases[] = {
        {{}, false},
        {{18, 0}, true},                    // an empty address
        {{18, 2, 'a', 'b'}, true},          // an address
        {{10, 2, 8, 1}, false},             // one reward only
        {{10, 2, 8, 1, 18, 1, 'x'}, true},  // a reward, then the address
        {{8, 18}, false},                   // a number whose value looks like the tag
        {{10, 3, 18, 1, 'x'}, false},       // the tag inside a reward
    };
    // The first case passes a size of 0, for which the data pointer may be null. The payload bytes
    // are printed on failure, since the cases have no names.
    for (const Case& c : cases)
        EXPECT_EQ(ExternalLinkProxy::CarriesField(framework::PacketBytes(c.payload.data(), c.payload.size()),
                                                  ExternalLinkProxy::kAddressField),
                  c.carried)
            << testing::PrintToString(c.payload);
}

namespace {

// The windows, channels, texts and the facade are process-wide, so every test starts and ends with
// them reset. Without that, a window or banner of one test could be found by the next.
class ExternalLinkViewsTest : public ::testing::Test {
protected:
    // The engine and the widget types come first, then the shared registries are cleared, and only
    // then does the module register itself. Clearing after the registration could take the
    // module's own entries away.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // The first text is the fallback when no description is found, the second the pattern of
        // the number label: with the value -1 it reads "数值-1".
        framework::TextTable::Load("110567=暂无说明\n110568=数值{0}\n");
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        RegisterExternalLink();
        InstallExternalLinkServices();
        // The value is static and outlives a window, so it is set for each test; the number
        // label's expected text depends on it.
        ExternalLinkTextWindow::Value = -1;
    }
    // The engine shuts down last, after the registries and roots that deal with its objects have
    // let go.
    void TearDown() override {
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Opens the window by its registered name, as the game does, and steps the engine three times
    // so that it is built when the caller looks at it. The result is null if the name belongs to
    // another window class.
    ExternalLinkTextWindow* OpenTextWindow() {
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(n::kExternalLinkTextWindowName, true);
        view->Open(0);
        for (int i = 0; i < 3; ++i) engine::test::Step();
        return dynamic_cast<ExternalLinkTextWindow*>(view);
    }
};

}  // namespace

TEST_F(ExternalLinkViewsTest, TheTextWindowShowsModule42sTextElseTheConfiguredOneElseTheDefault) {
    // Rows are keyed by profile name. Only "dev" has a text; "other" is a bare number and not an
    // object.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kExternalLinkTextTable, framework::Json::Deserialize(R"({"dev": {"text": "配置说明"}, "other": 3})"));
    auto* views = engine::Service<IExternalLinkViews>::Get();
    ASSERT_NE(views, nullptr);
    // Without a window the call reports false, and the text is not kept for later: the window
    // opened below shows another one.
    EXPECT_FALSE(views->SetTextWindowText("早了")) << "no window yet";

    ExternalLinkTextWindow* window = OpenTextWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ExternalLinkTextWindow::Instance(), window);
    EXPECT_EQ(window->numberLabel->GetText(), "数值-1");
    // Its decorations are the pictures of its two texture folders.
    ASSERT_EQ(window->textureSprites.size(), 9u);
    EXPECT_EQ(window->textureSprites[0]->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(n::kExternalLinkTextBundleA, n::kExternalLinkTextDecoA,
                                                      n::kExternalLinkTextFolder));
    EXPECT_EQ(window->textureSprites[7]->GetSpritePath(), window->textureSprites[8]->GetSpritePath())
        << "the two bars share their picture";
    EXPECT_EQ(window->textureSprites[8]->requestedWidth, 380);
    ASSERT_TRUE(window->textArea);
    // The text area's content is built by a direct call, so the choice of the text can be checked
    // without relying on the scroll box to ask for it.
    window->BuildText(window->textArea->gameObject());
    // The profile may be unset, which counts here as an empty name. The expected text follows the
    // profile in force: the configured one for "dev", the default for others.
    const std::string profile = scene::SessionGlobals::GetString25().value_or("");
    EXPECT_EQ(window->textLabel->GetText(), profile == "dev" ? "配置说明" : "暂无说明");
    // The window's own text is emptied so that the second build has to choose again, this time
    // from a row whose text is empty.
    window->text = "";
    framework::ConfigTables::Instance().SetTableForTests(n::kExternalLinkTextTable,
                                                         framework::Json::Deserialize(R"({"dev": {"text": ""}})"));
    window->BuildText(window->textArea->gameObject());
    EXPECT_EQ(window->textLabel->GetText(), "暂无说明") << "an empty text counts as none";
    // With the window open the service reports true, and the label changes at once without another
    // build.
    EXPECT_TRUE(views->SetTextWindowText("模块说明"));
    EXPECT_EQ(window->textLabel->GetText(), "模块说明");

    // Once the window goes, the instance is gone and nothing reaches it.
    window->Close();
    // Close drops the sprites immediately, while the window object is still there to be read.
    // After the steps below the pointer must not be used; only the static instance is asked.
    EXPECT_TRUE(window->textureSprites.empty());
    for (int i = 0; i < 3; ++i) engine::test::Step();
    EXPECT_EQ(ExternalLinkTextWindow::Instance(), nullptr);
    EXPECT_FALSE(views->SetTextWindowText("晚了"));
}

TEST_F(ExternalLinkViewsTest, BannersStandBelowTheScreenFadeOnTheirOwnAndGo) {
    // At a height of 640 the lower edge lies at -320, and the banner starts 350 below it, at -670.
    engine::Screen::SetResolution(1136, 640, false);
    // With no root in the slot the banner takes its place from the screen size.
    ui::GameObjectUtil::SetSlot18(nullptr);
    ExternalLinkBanner* first = ExternalLinkBanner::Create();
    first->Show(1);
    EXPECT_EQ(first->baseY, -320 - 350);
    // Under the main screen's root the banner stands below the root's height.
    auto hudRoot = engine::GameObject::Create("hud");
    hudRoot->transform()->SetLocalPosition(engine::Vector3(0, -200, 0));
    ui::GameObjectUtil::SetSlot18(hudRoot.get());
    ExternalLinkBanner* underHud = ExternalLinkBanner::Create();
    underHud->Show(7);
    // The root's own y of -200 replaces the screen edge: -200 - 350 = -550.
    EXPECT_EQ(underHud->baseY, -200 - 350);
    // The root belongs to this test, so the slot is emptied again before the object goes. The
    // banner under it is released too, which leaves the first one alone for the live count below.
    ui::GameObjectUtil::SetSlot18(nullptr);
    underHud->Release();
    ASSERT_TRUE(first->panel);
    EXPECT_EQ(first->panel->GetDepth(), 600);
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // Ten ticks of head start put the two banners on different schedules. The frame counter below
    // therefore begins at 10, counting from the first banner's start.
    for (int i = 0; i < 10; ++i) channel->Tick();
    ExternalLinkBanner* second = ExternalLinkBanner::Create();
    second->Show(7);  // no picture; the same timing
    EXPECT_EQ(ExternalLinkBanner::LiveCountForTests(), 2u);
    // 51 ticks at full alpha (every second frame), then ten fade steps.
    int frames = 10;
    // The limit of 400 ends the loop if a banner never goes. The alpha is looked at in frame 100,
    // shortly before the fade is due.
    while (first->panel && frames < 400) {
        channel->Tick();
        ++frames;
        if (frames == 100) EXPECT_FLOAT_EQ(first->panel->GetAlpha(), 1.0f);
    }
    EXPECT_FALSE(first->panel);
    // 51 ticks at every second frame make about 102 frames, and ten fade steps another 20, so the
    // end is due near frame 122. The bounds 118 and 130 leave room for where the counting starts.
    EXPECT_GT(frames, 100 + 18);
    EXPECT_LT(frames, 100 + 30);
    EXPECT_TRUE(second->panel) << "the later banner fades on its own schedule";
    EXPECT_EQ(ExternalLinkBanner::Current(), nullptr) << "the first banner's end leaves none current";
    // The second banner started ten frames later and needs only a few more ticks. The counter runs
    // on, so both loops share the one limit.
    while (second->panel && frames < 400) {
        channel->Tick();
        ++frames;
    }
    EXPECT_EQ(ExternalLinkBanner::LiveCountForTests(), 0u);
    EXPECT_EQ(ExternalLinkBanner::Current(), nullptr);
}
