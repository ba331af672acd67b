// Module82's notice window drawn with the development skin and texts: the
// table fill (a grade and no time) and the record fill (an item, a count
// and a time left), and its action opening Module20's window without
// toggling it shut.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Reflection.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Windows.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowBase.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace p = features::names;

namespace {

// Module20's window, which the action opens: a plain window here.
class StandInModule20Window : public ui::WindowBase {};

class Module82NoticeOnScreen : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule82Windows();
    }
    void RegisterProxies() override {}
    void Unregister() override { framework::DataManager::Instance().LocalPlayer.reset(); }
};

}  // namespace

TEST_P(Module82NoticeOnScreen, TheTableAndTheRecordFillTheWindowAndTheActionOpensOnly) {
    auto* window = OpenWindow<Module82NoticeWindow>(p::kModule82NoticeWindowName);
    ASSERT_NE(window, nullptr);
    window->SetTable({{p::kModule82NoticeGradeKey, 101}, {p::kModule82NoticeTimeKey, 0}});
    Pump(4);
    // Its pictures are asked for from its own bundle.
    ASSERT_TRUE(window->panelSprite);
    EXPECT_EQ(window->panelSprite->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(p::kModule82NoticeBundle, p::kModule82NoticePanelSprite,
                                                      p::kModule82UiAssetKind));
    ASSERT_TRUE(window->nameLabel);
    EXPECT_EQ(window->nameLabel->GetText(), "云天行");
    EXPECT_EQ(window->gradeLabel->GetText(), framework::TextTable::GetTextById(105717));
    EXPECT_EQ(window->timeLabel->GetText(), framework::TextTable::GetTextById(105727)) << "no time: no duration";
    support::CompareWithGolden(GoldenDir(), "module82_notice", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    Module82NoticeRecord record;
    record.count = 3;
    record.seconds = 0;
    window->SetFillRecord(record, 1);
    EXPECT_EQ(window->timeLabel->GetText(), framework::TextTable::GetTextById(105725));
    EXPECT_EQ(window->countLabel->GetText(), "数量:3");
    engine::Class<StandInModule20Window>("StandInModule20Window").Base<ui::WindowBase>();
    ui::ComponentRegistry::Instance().ReplaceEntry(p::kModule82NoticeModule20Window, "StandInModule20Window");
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    window->OnActionTap(nullptr);
    const auto* request = opens.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, p::kModule82NoticeModule20Window);
    EXPECT_EQ(request->mode, 1) << "open only";
}

// The show step raises the panel the window stands on over the windows open
// so far; a shop record reaches the count window only through a receiver.
TEST_P(Module82NoticeOnScreen, TheShowStepRaisesItsPanelAndARecordNeedsAReceiver) {
    auto* window = OpenWindow<Module82NoticeWindow>(p::kModule82NoticeWindowName);
    ASSERT_NE(window, nullptr);
    Pump(2);
    ASSERT_NE(window->transform()->parent(), nullptr);
    auto panel = window->transform()->parent()->gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(panel);
    const int32_t before = panel->GetDepth();
    window->SetKind(1);
    EXPECT_GT(panel->GetDepth(), before);
    EXPECT_EQ(window->kind, 1);

    auto record = std::make_shared<Module20Record>();
    record->itemId = 300001;
    window->SetRecord(record);
    EXPECT_EQ(Module20Runner::Existing(), nullptr) << "no receiver: nothing";
    window->receiver = std::make_shared<framework::ItemData>();
    window->SetRecord(record);
    EXPECT_EQ(window->receiver->shopRecord, record);
    ASSERT_NE(Module20Runner::Existing(), nullptr);
    EXPECT_EQ(Module20Runner::Existing()->item, window->receiver);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module82NoticeOnScreen, backendtest::BothBackends(), backendtest::BackendName);
