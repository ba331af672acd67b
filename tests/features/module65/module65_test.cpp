// Module65's window parts on their own: the heads-up page's entries, level
// line and effect model (requested once, its static cleared with the page),
// the request page's paging, bulk and row actions and score texts, the
// mediator's body checks and the overlay's life.
#include "features/module65/Module65.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/module01/Module01Names.h"
#include "features/module01/Module01Window.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Pages.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65Window.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

class Module65Parts : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module65Data::ResetForTests();
        Module65Hud::EffectState = -1;
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule65();
        // The pages' requests reach the command, which needs the proxy (not
        // connected: what it sends is dropped).
        AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>());
    }
    void RegisterProxies() override {}
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        Module65Hud::Current = {};
        Module65Overlay::Instance = {};
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        Module65Data::ResetForTests();
    }
    Module65State& Own() { return Module65StateOf(*own_); }
    template <class T>
    engine::Handle<T> Page() {
        return ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
    }
    void Configure(int entries) {
        std::string list;
        for (int i = 0; i < entries; ++i)
            list += std::string(i ? "," : "") + "{\"name\":\"" +
                    (i == entries - 1 ? n::kModule65MarkedEntryName : "e") + "\"}";
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule65WindowName, framework::Json::Deserialize("{\"maxLevel\":10,\"entries\":[" + list + "]}"));
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module65Parts, TheHudPlacesItsEntriesAndLoadsTheEffectOnce) {
    Configure(7);
    Own().Level = 10;
    auto hud = Page<Module65Hud>();
    hud->SetEffectState(1);
    EXPECT_EQ(hud->PendingEffectState, 1) << "a state before the entries waits";
    EXPECT_EQ(hud->effectRequests, 1);
    hud->Show();
    ASSERT_TRUE(hud->Built);
    ASSERT_EQ(hud->Items.size(), 7u);
    EXPECT_EQ(hud->Items[4]->transform()->localPosition(), engine::Vector3(60, -275, 0));
    EXPECT_EQ(hud->Items[6]->transform()->localPosition(), engine::Vector3(360, -275, 0));
    EXPECT_EQ(hud->LevelLabel->GetText(), "等级 10（已满级）") << "the maximum level shows no progress";
    // The icon is a sprite of the window's own bundle in the ui folder, not
    // of a bundle in an empty folder.
    ASSERT_TRUE(hud->Icon);
    const std::string icon = hud->Icon->GetSpritePath();
    EXPECT_NE(icon.find("/ui/Module65Window"), std::string::npos) << icon;
    EXPECT_EQ(icon.find("res//"), std::string::npos) << icon;
    hud->SetEffectState(1);
    hud->SetEffectState(0);
    EXPECT_FALSE(hud->EffectObject);
    hud->SetEffectState(1);
    EXPECT_EQ(hud->effectRequests, 1) << "the bundle is asked for once per page";
    EXPECT_EQ(Module65Hud::Current.get(), hud.get());

    // A closed window's page leaves no page behind its static.
    engine::Object::Destroy(hud->gameObject());
    Pump(1);
    EXPECT_FALSE(Module65Hud::Current);
    Module65Hud::SetCurrentVisible(false);
}

// Module01's window announces a stage entry first while the own
// character's state flag is set.
TEST_P(Module65Parts, Module01sStageEntryIsAnnouncedOnlyWhileTheOwnStateFlagIsSet) {
    IModule01Hooks* hooks = engine::Service<IModule01Hooks>::Get();
    ASSERT_NE(hooks, nullptr);
    for (bool flag : {false, true, false}) {
        Own().SetFlag(flag);
        EXPECT_EQ(hooks->StageEntryNoticeWanted(), flag);
    }
    Own().SetFlag(true);
    framework::DataManager::Instance().LocalPlayer.reset();
    EXPECT_FALSE(hooks->StageEntryNoticeWanted()) << "no own character";

    // Its help text comes from this module's configuration table.
    EXPECT_EQ(hooks->HelpText(n::kModule01HelpKey), "") << "no table";
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule65WindowName,
        framework::Json::Deserialize(std::string("{\"") + n::kModule01HelpKey + "\":\"四个难度\"}"));
    Module65Data::ResetForTests();
    EXPECT_EQ(hooks->HelpText(n::kModule01HelpKey), "四个难度");
}

// The tab bar shows the page again each time its tab is chosen: the page
// then holds one set of entries, and the last showing's entries are gone.
TEST_P(Module65Parts, TheHudShownAgainKeepsOneSetOfEntries) {
    Configure(7);
    auto hud = Page<Module65Hud>();
    hud->OnShow();
    ASSERT_EQ(hud->Items.size(), 7u);
    const std::vector<engine::Handle<engine::GameObject>> first = hud->Items;
    hud->OnShow();
    hud->OnShow();
    Pump(1);
    for (const auto& entry : first) EXPECT_FALSE(entry) << "an entry of the first showing is left";
    ASSERT_EQ(hud->Items.size(), 7u);
    int entries = 0;
    for (int i = 0; i < hud->transform()->childCount(); ++i) {
        const std::string& name = hud->transform()->GetChild(i)->gameObject()->name();
        if (name == "e" || name == n::kModule65MarkedEntryName) ++entries;
    }
    EXPECT_EQ(entries, 7) << "the page holds one set of entries";
    EXPECT_EQ(hud->Items[6]->transform()->localPosition(), engine::Vector3(360, -275, 0));
    EXPECT_EQ(hud->FindItem(n::kModule65MarkedEntryName), hud->Items[6].get());

    // A closed page stays built: its level line still follows the state.
    hud->Close();
    EXPECT_TRUE(hud->Built);
    EXPECT_TRUE(hud->Items.empty());
    Own().Level = 10;
    hud->UpdateInfo();
    EXPECT_EQ(hud->LevelLabel->GetText(), "等级 10（已满级）");
}

// The development table's entries all stand on the page's panel: four to a
// row, rows 135 apart, an entry's icon 120 units square 50 right of and 37
// below the entry's place. A third row would hang below the panel's foot.
TEST_P(Module65Parts, TheDevelopmentTablesEntriesStandOnTheHudsPanel) {
    const std::string table = features::test::DevConfigText(std::string(n::kModule65WindowName) + ".json.gz");
    ASSERT_FALSE(table.empty()) << "no development table";
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65WindowName, framework::Json::Deserialize(table));
    auto hud = Page<Module65Hud>();
    hud->Show();
    ASSERT_TRUE(hud->Built);
    ASSERT_FALSE(hud->Items.empty());
    ASSERT_TRUE(hud->Background);
    const engine::Vector3 centre = hud->Background->transform()->localPosition();
    const float halfW = float(hud->Background->width) / 2, halfH = float(hud->Background->height) / 2;
    for (const auto& entry : hud->Items) {
        const engine::Vector3 icon = entry->transform()->localPosition() + engine::Vector3(50, -37, 0);
        EXPECT_GE(icon.x - 60, centre.x - halfW) << entry->name();
        EXPECT_LE(icon.x + 60, centre.x + halfW) << entry->name();
        EXPECT_LE(icon.y + 60, centre.y + halfH) << entry->name();
        EXPECT_GE(icon.y - 60, centre.y - halfH) << entry->name() << " hangs below the panel";
    }
}

TEST_P(Module65Parts, TheHudWithoutItsTableBuildsNoEntries) {
    auto hud = Page<Module65Hud>();
    hud->Show();
    EXPECT_FALSE(hud->Built);
    EXPECT_TRUE(hud->Items.empty());
    EXPECT_TRUE(hud->LevelLabel);
}

TEST_P(Module65Parts, TheRequestPagePagesActsOnceARowAndFormatsScores) {
    Own().StateId = Module65Data::StateIdB;
    support::NoticeLog notices;
    support::NotificationRecorder recorder(
        {Module65Notes::RequestPage, Module65Notes::RowsFirstAction, Module65Notes::RowsSecondAction});
    auto page = Page<Module65RequestPage>();
    page->OnShown();
    Pump(2);
    ASSERT_TRUE(page->Grid);
    EXPECT_TRUE(page->FirstButton->gameObject()->activeSelf());
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::RequestPage), 1);

    Module65Body body{{Module65Keys::Page, 3}, {Module65Keys::PageCount, 3}};
    body[Module65Keys::Items] =
        std::vector<Module65Record>{{21, 0, 0, "[b]甲", 999, 0, 1, true}, {22, 0, 0, "", 0, 0, 0, false}};
    page->ShowRows(&body);
    EXPECT_EQ(page->RowIds(), (std::vector<int64_t>{21, 22}));
    page->NextPage();
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(104842));
    page->Page = 1;
    page->PreviousPage();
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(104827));
    page->SecondAction(nullptr);
    EXPECT_EQ(*recorder.Last<std::vector<int64_t>>(Module65Notes::RowsSecondAction), (std::vector<int64_t>{21, 22}));

    Pump(3);
    auto cells = page->Grid->GetListB()->GetComponentsInChildren<Module65RequestCell>();
    ASSERT_FALSE(cells.empty());
    Module65RequestCell* cell = cells[0].get();
    for (const auto& c : cells)
        if (c->HasRow && c->Row.Id == 21) cell = c.get();
    ASSERT_EQ(cell->Row.Id, 21);
    EXPECT_EQ(cell->NameLabel->GetText(), uikit::UITextLayout::EscapeSymbols("[b]甲"));
    EXPECT_TRUE(cell->RowButton->GetComponent<uikit::UIScrollDragForwarder>()) << "a drag on the button scrolls";
    const size_t before = recorder.entries.size();
    cell->OnRowClicked(nullptr);
    cell->OnRowClicked(nullptr);
    EXPECT_EQ(recorder.entries.size(), before + 1) << "a row acts once a display";

    // A reply whose page numbers are no int32 fails; the rows stay.
    Module65Body foreign{{Module65Keys::Page, std::string("2")}, {Module65Keys::PageCount, 3}};
    EXPECT_THROW(page->ShowRows(&foreign), std::invalid_argument);
    EXPECT_EQ(page->RowIds(), (std::vector<int64_t>{21, 22}));

    page->OnRowsChanged(2);
    EXPECT_TRUE(page->RowIds().empty());
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::RequestPage), 1);

    Own().StateId = 0;
    page->UpdateButtons();
    EXPECT_FALSE(page->FirstButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->OptionLabel->gameObject()->activeSelf());

    // The development texts, numbered as the runtime's formatting numbers
    // its values: 110215 "{0}千{1}", 110216 "{0}".
    ASSERT_EQ(framework::TextTable::GetTextById(110215), "{0}千{1}");
    ASSERT_EQ(framework::TextTable::GetTextById(110216), "{0}");
    struct Score {
        int32_t score;
        std::string text;
    };
    for (const Score& s : {Score{999, "999"}, Score{1000, "1千0"}, Score{12345, "12千345"}})
        EXPECT_EQ(Module65RequestCell::ScoreText(s.score), s.text) << s.score;
}

// Without its window the mediator fails every case to the sender, the
// cases that do not look at the body as well.
TEST_P(Module65Parts, TheMediatorWithoutItsWindowFailsEveryCase) {
    Module65Mediator mediator(nullptr);
    struct Case {
        const char* name;
        engine::Value body;
    };
    const std::vector<Case> cases = {
        {Module65Notes::EntryPageArrived, engine::Value(Module65Body{})},
        {Module65Notes::OwnStateArrived, engine::Value()},
        {Module65Notes::EntryChosen, engine::Value(Module69Entry{})},
        {Module65Notes::NamePageArrived, engine::Value()},
        {Module65Notes::RecordPageArrived, engine::Value(Module65Body{})},
        {Module65Notes::ValueChanged, engine::Value(int32_t{1})},
        {Module65Notes::ModeChanged, engine::Value(int32_t{1})},
        {Module65Notes::ResultShown, engine::Value(int32_t{2})},
        {Module65Notes::PageShown, engine::Value()},
    };
    for (const Case& c : cases) {
        framework::Notification note(c.name, c.body);
        EXPECT_THROW(mediator.HandleNotification(note), std::invalid_argument) << c.name;
    }
    framework::Notification other("Module65Notes.Unknown", engine::Value(int32_t{1}));
    EXPECT_NO_THROW(mediator.HandleNotification(other)) << "a name outside the nine does nothing";
}

TEST_P(Module65Parts, TheOverlayIsOneAtATimeAndItsButtonsTakeItAway) {
    engine::Handle<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    // The windows the buttons toggle belong to other modules: stand-ins here.
    struct AnyWindow : framework::IViewRegistry, framework::IRegisteredView {
        framework::IRegisteredView* Get(const std::string&, bool) override { return this; }
        bool IsOpen() const override { return false; }
        engine::Vector3 OpenPosition() const override { return {}; }
        void SetOpenPosition(float, float, float) override {}
        void SetObjectName(const std::string&) override {}
        void Open(int32_t) override {}
        void Close() override {}
    } any;
    engine::ScopedService<framework::IViewRegistry> anyWindow{&any};
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    Module65Overlay* first = Module65Overlay::Open();
    ASSERT_TRUE(first);
    EXPECT_EQ(Module65Overlay::Open(), first);
    first->SetTexts();
    first->SetTexts();
    EXPECT_EQ(first->GetComponentsInChildren<ui::SpriteButton>().size(), 2u);
    first->OnFirstClicked(nullptr);
    EXPECT_FALSE(Module65Overlay::Instance);
    std::vector<std::string> toggled;
    for (const auto& e : recorder.entries)
        if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
            toggled.push_back(r->windowName + "/" + std::to_string(r->openArgument) + "/" + std::to_string(r->mode));
    EXPECT_EQ(toggled, (std::vector<std::string>{std::string(n::kModule65Feature59WindowName) + "/2/0",
                                                 std::string(n::kModule66WindowName) + "/0/0"}));
    Pump(1);
    Module65Overlay* second = Module65Overlay::Open();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetComponent<uikit::UIRenderPanel>()->GetDepth(), Module65Overlay::kPanelDepth);
    second->Close();
}

INSTANTIATE_TEST_SUITE_P(Software, Module65Parts, ::testing::Values(engine::RendererKind::Software),
                         backendtest::BackendName);

TEST_P(Module65Parts, CoveringWindowsHideAndShowTheHudsEffectModel) {
    // What TextPopup, Module09's window and the ranking windows reach
    // through the slot: the effect model of the page that built last.
    IModule65Hud& hud = Module65HudService();
    hud.SetVisible(false);  // no page: nothing to hide
    auto page = Page<Module65Hud>();
    page->Show();
    Module65Hud::Current = page;
    page->EffectObject = engine::GameObject::Create("effect");
    for (bool visible : {false, true, false}) {
        hud.SetVisible(visible);
        EXPECT_EQ(page->EffectObject->activeSelf(), visible);
    }
}
