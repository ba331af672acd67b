// Module19's window: opening asks for page 0 once, the page record fills the
// panel (picture, lines, item list), paging stays within pages 0-3 and asks
// for each new page, the window's close resets the page and gives its
// mediator back; the window's picture.
#include <utility>
#include <vector>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

struct HookLog : IModule19WindowHooks {
    std::vector<std::string> calls;
    void RegisterMediator(Module19Window*) override { calls.push_back("register"); }
    void RemoveMediator() override { calls.push_back("remove"); }
    void ResetStore() override { calls.push_back("reset"); }
    void SetModule92OpenMode() override { calls.push_back("module92"); }
};

// The item windows the icon cells ask for.
struct ItemWindows : ui::IItemCellHooks {
    std::vector<std::string> opened;
    std::map<int32_t, ui::ItemRef> selection;
    bool SelectionMode() override { return false; }
    std::map<int32_t, ui::ItemRef>& Selection() override { return selection; }
    void PutItem(const ui::ItemRef&) override {}
    void OpenForItem(int32_t, const ui::ItemRef& item) override { opened.push_back(item ? item->IdText : ""); }
};

class Module19WindowTest : public features::test::ModuleWindowTest {
protected:
    // The panel's art, its arrows and background come from the development
    // resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    Module19WindowTest() { tickLoader_ = true; }
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        RegisterModule19Windows();
        Module19Panel::page = 0;
    }
    void RegisterProxies() override {}
    std::vector<int32_t> Pages(const support::NotificationRecorder& r) const {
        std::vector<int32_t> pages;
        for (const auto& e : r.entries)
            if (const int32_t* p = e.body.TryAs<int32_t>()) pages.push_back(*p);
        return pages;
    }
    HookLog hooks_;
    engine::ScopedService<IModule19WindowHooks> hookSlot_{&hooks_};
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    ItemWindows itemWindows_;
    engine::ScopedService<ui::IItemCellHooks> itemWindowSlot_{&itemWindows_};
};

}  // namespace

TEST_P(Module19WindowTest, OpeningAsksForPageZeroOnceAndTheRecordFillsThePanel) {
    support::NotificationRecorder pages({Module19Notes::SelectEntry.Name()});
    auto* window = OpenWindow<Module19Window>(n::kModule19WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    EXPECT_EQ(Pages(pages), (std::vector<int32_t>{0}));
    EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"register"}));
    EXPECT_EQ(Module19Window::instance.get(), window);
    window->ShowPage(Module19Entry{2, 4500, "60级", framework::Json::Deserialize(R"(["200001", "200002", "200003"])")});
    Pump(6);
    Module19Panel* panel = window->panel.get();
    EXPECT_EQ(panel->titleLabel->GetText(), "关卡：第三关");
    EXPECT_EQ(panel->valueLabel->GetText(), "推荐战力：4500");
    EXPECT_EQ(panel->textLabel->GetText(), "等级要求：60级");
    EXPECT_EQ(panel->picture->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(n::kModule19ArtBundle, n::kModule19PictureSprite3,
                                                      n::kModule19ArtFolder));
    // The module's own art shows once its atlas has come.
    EXPECT_TRUE(RunUntil([&] {
        return panel->picture->GetSpriteName() == n::kModule19PictureSprite3 &&
               window->marker->GetSpriteName() == n::kModule19DecorationSprite1 &&
               panel->previousButton->GetIcon() != nullptr && panel->nextButton->GetIcon() != nullptr;
    }));
    ASSERT_EQ(panel->entries.size(), 3u);
    EXPECT_EQ(panel->entries[1]->id, "200002");
    // The marker stands on the frame's top edge: its holder hangs from the
    // content root, as the panel does, not from the window a header higher.
    engine::Transform* holder = window->marker->transform()->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parent(), window->contentRoot->transform());
    support::CompareWithGolden(GoldenDir(), "module19_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A tap on a reward opens its item's window.
    std::vector<Module19EntryCell*> cells;
    for (auto& c : panel->gameObject()->GetComponentsInChildren<Module19EntryCell>())
        if (c->record) cells.push_back(c.get());
    ASSERT_FALSE(cells.empty());
    cells[0]->OnTap(nullptr);
    EXPECT_EQ(itemWindows_.opened, (std::vector<std::string>{cells[0]->record->id}));
    window->ShowPage(Module19Entry{0, 1, "", std::nullopt});
    Pump(2);
    EXPECT_TRUE(panel->entries.empty()) << "a page without entries empties the list";
}

TEST_P(Module19WindowTest, PagingStaysWithinTheFourPagesAndAReopenedWindowStartsAtZero) {
    support::NotificationRecorder pages({Module19Notes::SelectEntry.Name(), Module19Notes::Open.Name()});
    auto* window = OpenWindow<Module19Window>(n::kModule19WindowName);
    Pump(3);
    Module19Panel* panel = window->panel.get();
    panel->PreviousPage(nullptr);                          // on page 0: nothing
    for (int i = 0; i < 4; ++i) panel->NextPage(nullptr);  // the fourth does nothing
    panel->PreviousPage(nullptr);
    EXPECT_EQ(Pages(pages), (std::vector<int32_t>{0, 1, 2, 3, 2}));
    panel->OpenTarget(nullptr);
    EXPECT_EQ(pages.Names().back(), Module19Notes::Open.Name());
    window->SetMarkerVisible(false);
    EXPECT_FALSE(window->marker->gameObject()->activeSelf());
    window->Close();
    Pump(3);
    EXPECT_EQ(Module19Panel::page, 0);
    EXPECT_EQ(Module19Window::instance.get(), nullptr);
    EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"register", "reset", "remove"}));
    pages.entries.clear();
    OpenWindow<Module19Window>(n::kModule19WindowName);
    Pump(3);
    EXPECT_EQ(Pages(pages), (std::vector<int32_t>{0}));
}

// A feature link leaves the page the window opens on, taken once; a page
// outside the four opens the first.
TEST_P(Module19WindowTest, ALinksPageIsThePageTheWindowOpensOnOnce) {
    for (const auto& [linked, first] : {std::pair{2, 2}, std::pair{-1, 0}, std::pair{4, 0}}) {
        SCOPED_TRACE(linked);
        support::NotificationRecorder pages({Module19Notes::SelectEntry.Name()});
        PendingLinks::Module19Tab = linked;
        auto* window = OpenWindow<Module19Window>(n::kModule19WindowName);
        Pump(3);
        EXPECT_EQ(Pages(pages), (std::vector<int32_t>{first}));
        EXPECT_EQ(PendingLinks::Module19Tab, 0) << "taken";
        window->Close();
        Pump(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Module19WindowTest, backendtest::BothBackends(), backendtest::BackendName);
