// Module01's stage panel: the countdown's text and its end, no countdown
// without time, replies kept until the labels exist, and the extra line on
// the last chapter's maps.
#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module01/Module01Names.h"
#include "features/module01/Module01StageHud.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0347.h"
#include "ui/RegisterTypes.h"
#include "ui/skin/SkinAtlas.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using features::Module01StageHud;
namespace n = features::names;

namespace {

// The client's reading of an atlas bundle: the panel's art arrives as in the game.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// The panel is built from its real bundle, which arrives over several frames, so its labels do not
// exist right after creation. Tests wait through Built before reading them, and TearDown undoes
// the process-wide settings made here.
class StageHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The panel's own bundle, as the development data holds it.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        // Reset after the path is set, so that the loader starts empty and fetches the bundle from
        // the development data.
        framework::ResourceLoader::Instance().Reset();
        // The service is given the address of a fixture member, so TearDown has to uninstall it
        // before the fixture is destroyed.
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        ui::RegisterTypes();
        Module01StageHud::RegisterType();
        framework::SecondTicker::Reset();
        framework::TextTable::ResetForTests();
        // Short patterns keep the expected strings easy to derive: minutes and seconds join as
        // {0}:{1}, the fill 0 pads the seconds, and a status reads S{0}/{1}.
        framework::TextTable::Load(std::string(n::kModule01HudTimeText) + "={0}:{1}\n" + n::kModule01TextFill + "=0\n" +
                                   n::kModule01HudStatusText + "=S{0}/{1}\n");
        root_ = uikit::UITools::CreateUI(false);
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The manager and the fixture share this one object, so a test that writes own_->MapId
        // changes the map the panel sees.
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
        framework::SecondTicker::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // With build false the panel is returned before its labels exist, which lets a test deliver a
    // reply early and call Built afterwards.
    Module01StageHud* Hud(bool build = true) {
        auto go = engine::GameObject::Create("hud");
        go->transform()->SetParent(root_->transform());
        // Added by its class name, as the map panels add it.
        auto* hud = dynamic_cast<Module01StageHud*>(go->AddComponent(n::kModule01PanelClass).get());
        // EXPECT is used because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(hud, nullptr) << "no panel class " << n::kModule01PanelClass;
        if (build) Built(hud);
        return hud;
    }
    // Frames (with the loader's step) until the panel's bundle is there and
    // the panel has built.
    void Built(Module01StageHud* hud) {
        // The time label's existence is the sign that the panel has built. A failure here leaves
        // only this helper; the calling test goes on.
        ASSERT_TRUE(support::RunUntil([&] { return bool(hud->TimeLabel); },
                                      [] {
                                          // Both calls are needed in each round: the step runs the
                                          // panel's frame and the tick moves the loader on.
                                          engine::test::Step();
                                          framework::ResourceLoader::Instance().Tick();
                                      }))
            << "the panel's bundle never came";
    }
    SkinAtlasDecoder decoder_;
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module01StageHudTest = StageHudTest;

TEST_F(Module01StageHudTest, TheCountdownShowsMinutesAndSecondsAndEnds) {
    Module01StageHud* hud = Hud();
    EXPECT_EQ(Module01StageHud::Instance.get(), hud);
    // The backgrounds come from the panel's own atlas.
    ASSERT_TRUE(hud->Assets);
    auto backs = hud->GetComponentsInChildren<uikit::UIAtlasSprite>();
    ASSERT_FALSE(backs.empty());
    EXPECT_EQ(backs[0]->GetAtlas(), hud->Assets.get());
    EXPECT_EQ(backs[0]->GetSpriteName(), n::kModule01HudSprite);
    EXPECT_NE(framework::ResourceLoader::Instance().Loaded(Module01StageHud::BundlePath()), nullptr);
    // Tick takes a second off before it writes the text, so 65 shows 64 seconds as 1:04, 70 shows
    // 1:09 and 1 shows 0:00. Seconds are padded to two digits, minutes are not.
    for (auto [start, text] : {std::pair{65, "1:04"}, {70, "1:09"}, {1, "0:00"}}) {
        hud->RemainingSeconds = start;
        hud->Tick();
        EXPECT_EQ(hud->TimeLabel->GetText(), text) << start;
    }
    hud->RemainingSeconds = 0;
    hud->StartCountdown();
    // The direct Tick calls above registered nothing either, so the count is still zero here.
    EXPECT_EQ(framework::SecondTicker::ActiveCount(), 0u) << "no time, no countdown";
    hud->RemainingSeconds = 5;
    hud->StartCountdown();
    // Starting twice must not add a second entry, or the clock would lose two seconds for each one
    // that passes.
    hud->StartCountdown();
    EXPECT_EQ(framework::SecondTicker::ActiveCount(), 1u) << "registered once";
}

TEST_F(Module01StageHudTest, AStatusBeforeTheBuildIsShownWhenBuilt) {
    Module01StageHud* hud = Hud(false);
    net::Msg0347 status;
    status.count = 4;
    // The status message brings only the count; the second number comes from StageState, so 4 and
    // 2 give S4/2. No label exists yet, so the panel has to keep the reply until it builds.
    hud->StageState = 2;
    hud->OnStatus(status);
    Built(hud);
    // Built waits for the time label alone, so this one is checked before it is read.
    ASSERT_TRUE(hud->StatusLabel);
    EXPECT_EQ(hud->StatusLabel->GetText(), "S4/2");
}

TEST_F(Module01StageHudTest, TheLastChapterGetsAnExtraLine) {
    // The first two maps lie in chapter 7, whose maps begin with 297. 28700 has the same middle
    // digit but another beginning, so the digit alone must not bring the extra line.
    for (auto [map, extra] : {std::pair{29710, true}, {29780, true}, {29680, false}, {28700, false}}) {
        // The map is set before the panel is made, as the number of lines is settled when it
        // builds.
        own_->MapId = map;
        Module01StageHud* hud = Hud();
        EXPECT_EQ(hud->transform()->childCount(), extra ? 7 : 6) << map;
        engine::Object::Destroy(hud->gameObject());
        // Destroy takes effect with a frame; without this step the old panel would still be there
        // when the next one is made, and would still hold its bundle at the final check.
        engine::test::Step();
    }
    EXPECT_EQ(framework::ResourceLoader::Instance().Loaded(Module01StageHud::BundlePath()), nullptr)
        << "the last panel gave its bundle back";
}
